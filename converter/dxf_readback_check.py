#!/usr/bin/python3
"""Reads a DXF written by drawout back with ezdxf, audits it, and checks that the entities
and coordinates it holds match the plot file it was made from.

usage: dxf_readback_check.py PLOT DXF [DX DY]
Exit code 0 when everything matches; the differences are printed otherwise.
"""
import math
import re
import sys
from collections import Counter

import ezdxf

# Audit messages that follow from the document layout the converter writes on purpose
# (objects without owner groups, polylines without the vertices-follow flag).
KNOWN_AUDIT = [
    re.compile(r"Fixed invalid owner handle in (DICTIONARY|ACDBDICTIONARYWDFLT|MLINESTYLE|"
               r"ACDBPLACEHOLDER|LAYOUT)\(#[0-9A-F]+\)"),
    re.compile(r"Deleted SEQEND\(#[0-9A-F]+\) entity with invalid owner handle #None\."),
]

problems = []


def fail(msg):
    problems.append(msg)


def close(a, b, tol=1e-5):
    return abs(a - b) <= tol * max(1.0, abs(a), abs(b))


def same_point(p, q):
    return close(p[0], q[0]) and close(p[1], q[1])


def fields(line, count):
    rest = line[2:]
    out = rest.split(",", count - 1)
    out += [""] * (count - len(out))
    return out


def num(s):
    m = re.match(r"\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?", s)
    return float(m.group(0)) if m else 0.0


def inum(s):
    m = re.match(r"\s*[+-]?\d+", s)
    return int(m.group(0)) if m else 0


def main():
    plot_path, dxf_path = sys.argv[1], sys.argv[2]
    dx = float(sys.argv[3]) if len(sys.argv) > 3 else 0.0
    dy = float(sys.argv[4]) if len(sys.argv) > 4 else 0.0
    text = open(plot_path, "rb").read().decode("cp932")
    lines = text.replace("\r\n", "\n").split("\n")

    scale = None
    for ln in lines:
        if ln[:2] == "SC" and scale is None:
            v = inum(fields(ln, 3)[0])
            if v >= 0:
                scale = v
    if scale is None:
        fail("plot file without scale")
        return

    def pt(f, k):
        return ((num(f[k]) + dx) * scale, (num(f[k + 1]) + dy) * scale)

    expect = Counter()
    lines_xy = []      # (start, end) of LINE entities from DL records
    polylines = []     # (vertices, closed)
    centres = []       # (type, centre, radius or None)
    dims = []          # (kind, points)
    leaders = []       # vertex lists
    segments = re.compile(r"\\[MUDmud]")

    poly = None
    i = 0
    while i < len(lines):
        ln = lines[i]
        code = ln[:2]
        i += 1
        if code == "DL":
            f = fields(ln, 9)
            expect["LINE"] += 1
            lines_xy.append((pt(f, 5), pt(f, 7)))
        elif code == "LL":
            f = fields(ln, 10)
            kind, closed, fill = inum(f[7]), inum(f[8]), inum(f[9])
            if kind == 0:
                poly = []
                expect["POLYLINE"] += 1
            if poly is not None:
                poly.append(pt(f, 5))
            if kind == 2 and poly is not None:
                polylines.append((poly, closed == 1))
                if closed == 1 and fill == 1:
                    expect["HATCH"] += 1
                poly = None
        elif code == "VJ":
            f = fields(ln, 12)
            expect["TEXT"] += sum(1 for s in segments.split(f[11]) if s)
        elif code == "AP":
            f = fields(ln, 9)
            c = inum(f[8])
            tens, units = c // 10, c % 10
            if tens >= 5:
                continue
            expect["CIRCLE"] += {1: 1, 2: 2}.get(tens, 0)
            expect["POLYLINE"] += 1 if tens in (3, 4) else 0
            polylines += [None] if tens in (3, 4) else []
            expect["CIRCLE"] += 1 if units == 2 else 0
            expect["LINE"] += {3: 2, 4: 2, 5: 1, 6: 1}.get(units, 0)
            if tens == 1:
                centres.append(("CIRCLE", pt(f, 5), num(f[7]) * scale / 2))
        elif code == "EL":
            f = fields(ln, 13)
            expect["ELLIPSE"] += 1
            full = 359.999999 < abs(num(f[11]) - num(f[10])) < 360.000001
            if full and inum(f[12]) == 1:
                expect["HATCH"] += 1
            centres.append(("ELLIPSE", pt(f, 5), None))
        elif code == "GC":
            f = fields(ln, 13)
            s, c, e = pt(f, 5), pt(f, 7), pt(f, 9)
            r = (math.dist(s, c) + math.dist(e, c)) / 2
            if abs(s[0] - e[0]) < 1e-6 and abs(s[1] - e[1]) < 1e-6:
                expect["CIRCLE"] += 1
                if inum(f[12]) == 1:
                    expect["HATCH"] += 1
                centres.append(("CIRCLE", c, r))
            else:
                expect["ARC"] += 1
                centres.append(("ARC", c, r))
        elif code == "AH":
            f = fields(ln, 12)
            st = inum(f[11])
            expect["POLYLINE"] += 2 if st > 19 else 1
            polylines += [None] * (2 if st > 19 else 1)
            expect["LINE"] += 1 if st > 9 else 0
        elif code == "DS":
            f = fields(ln, 38)
            expect["DIMENSION"] += 1
            dims.append(("DS", [pt(f, 5 + 2 * k) for k in range(5)]))
        elif code == "DA":
            f = fields(ln, 40)
            expect["DIMENSION"] += 1
            dims.append(("DA", [pt(f, 5 + 2 * k) for k in range(6)]))
        elif code == "DR":
            f = fields(ln, 34)
            expect["DIMENSION"] += 1
            dims.append(("DR", [pt(f, 5 + 2 * k) for k in range(7)]))
        elif code == "DK":
            f = fields(ln, 42)
            if inum(f[34]) != 0 and f[41]:
                expect["TEXT"] += 1
            expect["LINE"] += (inum(f[26]) != 0) + (inum(f[27]) != 0)
            if inum(f[25]) != 0:
                expect["ARC"] += 1 + (inum(f[32]) == 2) + (inum(f[33]) == 2)
                for t, m in ((inum(f[28]), inum(f[32])), (inum(f[29]), inum(f[33]))):
                    if m in (1, 2) and 1 <= t <= 11:
                        expect["SOLID" if t == 6 else "INSERT"] += 1
        elif code == "LD":
            f = fields(ln, 17)
            n = max(0, inum(f[5]))
            pts, brk = [], []
            for _ in range(n):
                if i >= len(lines):
                    break
                p = fields(lines[i], 3)
                i += 1
                pts.append(pt(p, 0))
                brk.append(inum(p[2]))
            if inum(f[9]) == 1 and f[16]:
                expect["TEXT"] += 1
            start = 0
            for k in range(1, n - 1):
                if brk[k] == 1:
                    leaders.append(pts[start:k + 1])
                    start = k
            last = n - 1 if inum(f[6]) == 1 else n - 2
            if last - start + 1 >= 2:
                leaders.append(pts[start:last + 1])
            expect["LEADER"] = len(leaders)

    doc = ezdxf.readfile(dxf_path)
    auditor = doc.audit()
    for entry in list(auditor.errors) + list(auditor.fixes):
        if not any(k.fullmatch(entry.message) for k in KNOWN_AUDIT):
            fail("audit: %s" % entry.message)

    msp = list(doc.modelspace())
    got = Counter(e.dxftype() for e in msp)
    expect = +expect
    if got != expect:
        fail("entity counts: dxf %s, plot %s" % (dict(got), dict(expect)))

    for (s, e), ent in zip(lines_xy, [e for e in msp if e.dxftype() == "LINE"]):
        if not (same_point(ent.dxf.start, s) and same_point(ent.dxf.end, e)):
            fail("LINE %s-%s read as %s-%s" % (s, e, ent.dxf.start, ent.dxf.end))

    plines = [e for e in msp if e.dxftype() == "POLYLINE"]
    for item, ent in zip(polylines, plines):
        if item is None:   # a mark or an arrow head: its count is checked above
            continue
        verts, closed = item
        got_v = [v.dxf.location for v in ent.vertices]
        if len(got_v) != len(verts) or not all(same_point(a, b) for a, b in zip(got_v, verts)):
            fail("POLYLINE %s read as %s" % (verts, got_v))
        if ent.is_closed != closed:
            fail("POLYLINE closed flag %s read as %s" % (closed, ent.is_closed))

    for typ, c, r in centres:
        found = [e for e in msp if e.dxftype() == typ and same_point(e.dxf.center, c)
                 and (r is None or close(e.dxf.radius, r))]
        if not found:
            fail("%s about %s radius %s not found" % (typ, c, r))

    dimensions = [e for e in msp if e.dxftype() == "DIMENSION"]
    for k, ((kind, p), ent) in enumerate(zip(dims, dimensions)):
        if ent.dxf.geometry != "*D%d" % (k + 1):
            fail("DIMENSION %d refers to %s" % (k, ent.dxf.geometry))
        if ent.dxf.geometry not in doc.blocks:
            fail("block %s missing" % ent.dxf.geometry)
        if kind == "DS":
            checks = [("defpoint", p[3]), ("defpoint2", p[0]), ("defpoint3", p[1])]
        elif kind == "DA":
            checks = [("defpoint2", p[1]), ("defpoint3", p[2]), ("defpoint4", p[0])]
        else:
            checks = [("defpoint", p[0]), ("defpoint4", p[1])]
        for attr, want in checks:
            if not same_point(ent.dxf.get(attr), want):
                fail("DIMENSION %d %s %s read as %s" % (k, attr, want, ent.dxf.get(attr)))

    for verts, ent in zip(leaders, [e for e in msp if e.dxftype() == "LEADER"]):
        got_v = list(ent.vertices)
        if len(got_v) != len(verts) or not all(same_point(a, b) for a, b in zip(got_v, verts)):
            fail("LEADER %s read as %s" % (verts, got_v))


if __name__ == "__main__":
    try:
        main()
    except Exception as exc:  # a file ezdxf cannot read at all
        fail("%s: %s" % (type(exc).__name__, exc))
    for p in problems:
        print(p)
    sys.exit(1 if problems else 0)
