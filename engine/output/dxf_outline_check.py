#!/usr/bin/python3
"""Reads a dimension drawing (DXF) back with ezdxf, audits it, and checks that every
expected line segment is drawn as a LINE entity (either direction).

usage: dxf_outline_check.py DXF EXPECTED
EXPECTED holds one segment a line: x1 y1 x2 y2 in drawing units.
Exit code 0 when the drawing audits clean and holds every segment; the differences are
printed otherwise.
"""
import re
import sys

import ezdxf

# Audit messages that follow from the document layout the converter writes on purpose.
KNOWN_AUDIT = [
    re.compile(r"Fixed invalid owner handle in (DICTIONARY|ACDBDICTIONARYWDFLT|MLINESTYLE|"
               r"ACDBPLACEHOLDER|LAYOUT)\(#[0-9A-F]+\)"),
    re.compile(r"Deleted SEQEND\(#[0-9A-F]+\) entity with invalid owner handle #None\."),
]

TOL = 1e-6


def close(a, b):
    return abs(a - b) <= TOL * max(1.0, abs(a), abs(b))


def same(p, q):
    return close(p[0], q[0]) and close(p[1], q[1])


def main():
    problems = []
    doc = ezdxf.readfile(sys.argv[1])
    auditor = doc.audit()
    for entry in list(auditor.errors) + list(auditor.fixes):
        if not any(k.fullmatch(entry.message) for k in KNOWN_AUDIT):
            problems.append("audit: %s" % entry.message)
    lines = [(tuple(e.dxf.start)[:2], tuple(e.dxf.end)[:2])
             for e in doc.modelspace() if e.dxftype() == "LINE"]
    expected = []
    for row in open(sys.argv[2]):
        v = [float(t) for t in row.split()]
        if len(v) == 4:
            expected.append(((v[0], v[1]), (v[2], v[3])))
    if not expected:
        problems.append("no expected segments")
    for s, e in expected:
        if not any((same(a, s) and same(b, e)) or (same(a, e) and same(b, s)) for a, b in lines):
            problems.append("segment %s-%s not drawn" % (s, e))
    return problems


if __name__ == "__main__":
    try:
        found = main()
    except Exception as exc:  # a file ezdxf cannot read at all
        found = ["%s: %s" % (type(exc).__name__, exc)]
    for p in found:
        print(p)
    sys.exit(1 if found else 0)
