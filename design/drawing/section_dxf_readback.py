#!/usr/bin/python3
"""Reads a cross-section DXF back with ezdxf, audits it and lists its lines and texts.

usage: section_dxf_readback.py DXF OUT
OUT receives one line per entity: "LINE x1 y1 x2 y2" and "TEXT x y text".
Exit code 0 when the drawing reads and audits clean; the problems are printed otherwise.
"""
import os
import sys

import ezdxf

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "converter"))
from dxf_readback_check import KNOWN_AUDIT  # noqa: E402


def main():
    dxf_path, out_path = sys.argv[1], sys.argv[2]
    doc = ezdxf.readfile(dxf_path)
    problems = []
    auditor = doc.audit()
    for entry in list(auditor.errors) + list(auditor.fixes):
        if not any(p.match(entry.message) for p in KNOWN_AUDIT):
            problems.append("audit: %s" % entry.message)
    with open(out_path, "w", encoding="utf-8") as out:
        for e in doc.modelspace():
            kind = e.dxftype()
            if kind == "LINE":
                s, t = e.dxf.start, e.dxf.end
                out.write("LINE %.6f %.6f %.6f %.6f\n" % (s[0], s[1], t[0], t[1]))
            elif kind in ("TEXT", "MTEXT"):
                p = e.dxf.insert
                text = e.dxf.text if kind == "TEXT" else e.text
                out.write("TEXT %.6f %.6f %s\n" % (p[0], p[1], text))
    return problems


if __name__ == "__main__":
    try:
        problems = main()
    except Exception as exc:  # a file ezdxf cannot read at all
        problems = ["%s: %s" % (type(exc).__name__, exc)]
    for p in problems:
        print(p)
    sys.exit(1 if problems else 0)
