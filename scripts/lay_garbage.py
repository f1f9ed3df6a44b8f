#!/usr/bin/env python3
"""Lays each map's field of loose garbage: a jittered grid of single bushes over the open ground,
clear of the pads, the cart and its path, the drop zone, the coin machine, the client, the
screws, the props and the starting spot. The field is what makes cleaning the work of the day:
the piles lie far enough apart that the vacuum draws them in one after another as the cleaner
sweeps through, rather than a whole group in one gulp (docs/balance.md).

Rewrites the "bushes" and "size" of the maps named in FIELDS (the hand-placed bushes come
first and are kept: HAND_PLACED says how many) and moves the props along the fence out to a new
size. Deterministic: the
same table gives the same files.

usage: scripts/lay_garbage.py [MAP ...]
"""
import json
import math
import pathlib
import random
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
MAPS = ROOT / "content/data/maps"

# Per map: the size (the square's side), the distance between the rows, the kinds of the field
# with their weights.
FIELDS = {
    0: {"size": 70, "rows": 6, "kinds": {"leaves": 16, "junk": 1}},
    1: {"size": 106, "rows": 8, "kinds": {"leaves": 16, "junk": 1}},
    2: {"size": 104, "rows": 8, "kinds": {"leaves": 1}},
    3: {"size": 104, "rows": 8, "kinds": {"leaves": 16, "scrap": 1}},
    4: {"size": 106, "rows": 8, "kinds": {"leaves": 16, "scrap": 1}},
    5: {"size": 104, "rows": 8, "kinds": {"leaves": 16, "scrap": 1}},
    6: {"size": 106, "rows": 8, "kinds": {"leaves": 16, "sludge": 1}},
    7: {"size": 108, "rows": 8, "kinds": {"leaves": 16, "sludge": 1}},
    8: {"size": 104, "rows": 8, "kinds": {"leaves": 16, "sludge": 1}},
    9: {"size": 108, "rows": 8.5, "kinds": {"leaves": 16, "sludge": 1}},
}
# How many of each map's first bushes were placed by hand; the rest are this script's.
HAND_PLACED = {0: 6, 1: 7, 2: 8, 3: 9, 4: 10, 5: 11, 6: 12, 7: 13, 8: 14, 9: 15}
# Along a row the piles lie this far apart: walking at full speed, the next one comes into reach
# as the last is drawn in (0.5 s), so the vacuum draws all the way along.
STEP = 4.0
EDGE = 2.0          # from the fence
PAD = 3.6           # from a pad's middle (a 3 x 3 pad and a step round it)
CART = 3.5          # from the cart's zone and the truck's stops
PATH = 2.0          # from the truck's path
SPOT = 2.5          # from the client, the coin machine, the drop zone, the start
SCREW = 1.2
PROP = 2.2
GROUP = 1.0         # beyond a group's spread


def segment_distance(p, a, b):
    ax, az, bx, bz = a[0], a[2], b[0], b[2]
    dx, dz = bx - ax, bz - az
    length = dx * dx + dz * dz
    t = 0 if length == 0 else max(0, min(1, ((p[0] - ax) * dx + (p[1] - az) * dz) / length))
    return math.hypot(p[0] - ax - t * dx, p[1] - az - t * dz)


def clearances(m):
    points = [(m["upgradeZone"], PAD), (m["boostZone"], PAD), (m["cart"]["zone"], CART),
              (m["cart"]["dump"], CART), (m["moneySpawner"], SPOT), (m["client"]["position"], SPOT),
              ([0, 0, 0], SPOT)]
    if "dustBox" in m:
        points.append((m["dustBox"], PAD))
    points += [(s["position"], SCREW) for s in m["screws"]]
    points += [(p["position"], PROP) for p in m["props"]]
    density = m["density"]
    points += [(g["center"], math.sqrt(g["count"] / (density * math.pi)) * 1.42 + GROUP) for g in m["groups"]]
    points += [(b["position"], 1.0) for b in m["bushes"]]
    path = [m["cart"]["zone"]] + m["cart"]["path"] + [m["cart"]["dump"]]
    return points, list(zip(path, path[1:]))


def widen(m, size):
    """Moves what stands along the fence out with it; the middle of the map stays as it was."""
    old = m["size"] / 2
    new = size / 2
    for prop in m["props"]:
        p = prop["position"]
        edge = [axis for axis in (0, 2) if abs(p[axis]) >= old - 3]
        for axis in (0, 2):
            if axis in edge:
                p[axis] = round(math.copysign(abs(p[axis]) + new - old, p[axis]), 2)
            elif edge:
                p[axis] = round(p[axis] * new / old, 2)
    m["size"] = size


def lay(index, field):
    path = MAPS / ("map%d.json" % index)
    m = json.loads(path.read_text())
    keep = HAND_PLACED[index]
    m["bushes"] = m["bushes"][:keep]
    if field["size"] != m["size"]:
        widen(m, field["size"])
    points, segments = clearances(m)
    rng = random.Random(index)
    kinds = list(field["kinds"])
    weights = [field["kinds"][k] for k in kinds]
    half = m["size"] / 2 - EDGE
    laid = []
    z = -half
    while z <= half:
        x = -half
        while x <= half:
            px = x + rng.uniform(-0.3, 0.3)
            pz = z + rng.uniform(-0.3, 0.3)
            kind = rng.choices(kinds, weights)[0]
            x += STEP
            if max(abs(px), abs(pz)) > half:
                continue
            if any(math.hypot(px - p[0], pz - p[2]) < r for p, r in points):
                continue
            if any(segment_distance((px, pz), a, b) < PATH for a, b in segments):
                continue
            laid.append({"kind": kind, "position": [round(px, 1), 0, round(pz, 1)]})
        z += field["rows"]
    m["bushes"] += laid
    path.write_text(dump(m))
    print("map %d: size %g, %d bushes laid, %d by hand" % (index, m["size"], len(laid), keep))


def dump(m):
    """One bush or prop a line, as the files have been written by hand."""
    lines = ["{"]
    items = list(m.items())
    for n, (key, value) in enumerate(items):
        comma = "," if n + 1 < len(items) else ""
        if key in ("bushes", "groups", "screws", "props") and value:
            indent = " " if key == "props" else ""
            lines.append(indent + ' "%s": [' % key)
            lines += [indent * 2 + "  %s%s" % (json.dumps(v), "," if k + 1 < len(value) else "") for k, v in enumerate(value)]
            lines.append(indent + " ]" + comma)
        elif key == "cart":
            lines.append(' "cart": {')
            parts = list(value.items())
            lines += ['  "%s": %s%s' % (k, json.dumps(v), "," if n + 1 < len(parts) else "") for n, (k, v) in enumerate(parts)]
            lines.append(" }" + comma)
        else:
            lines.append(' "%s": %s%s' % (key, json.dumps(value), comma))
    lines.append("}")
    return "\n".join(lines) + "\n"


def main():
    chosen = [int(a) for a in sys.argv[1:]] or sorted(FIELDS)
    for index in chosen:
        lay(index, FIELDS[index])


if __name__ == "__main__":
    main()
