# Scenery along the track and the city skyline: two kinds of tree, a house and two towers
# with rows of windows. Low-poly, faceted, bright.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import lowpoly as lp


def tree_round():
    lp.reset()
    bark = lp.material("Bark", "#8a5a3b")
    leaves = lp.material("Leaves", "#4fbf4a")
    light = lp.material("LeavesLight", "#7fd957")
    parts = [lp.cylinder("Trunk", 0.16, 1.6, (0, 0, 0.8), bark, sides=6, radius2=0.11),
             lp.ball("Crown", 1.0, (0, 0, 2.2), leaves, detail=1, scale=(1, 1, 0.9)),
             lp.ball("Top", 0.62, (0.25, -0.2, 2.9), light, detail=1)]
    lp.join("TreeRound", parts)
    lp.export("TreeRound")


def tree_pine():
    lp.reset()
    bark = lp.material("Bark", "#7a4f33")
    needles = lp.material("Needles", "#2f9e55")
    parts = [lp.cylinder("Trunk", 0.14, 1.0, (0, 0, 0.5), bark, sides=6)]
    for i, (r, z) in enumerate([(1.1, 1.5), (0.85, 2.3), (0.6, 3.0)]):
        parts.append(lp.cylinder("Tier%d" % i, r, 1.2, (0, 0, z), needles, sides=7, radius2=0.05))
    lp.join("TreePine", parts)
    lp.export("TreePine")


def windows(parts, glass, width, depth, height, floors, first=1.2, step=1.1, columns=3):
    """Rows of windows on the front (-Y) and back faces and both sides."""
    for f in range(floors):
        z = first + f * step
        if z + 0.5 > height:
            break
        for c in range(columns):
            x = (c + 0.5) / columns * width - width / 2
            parts.append(lp.box("WinF", (width / columns * 0.5, 0.04, 0.55), (x, -depth / 2 - 0.01, z), glass))
            parts.append(lp.box("WinB", (width / columns * 0.5, 0.04, 0.55), (x, depth / 2 + 0.01, z), glass))
            y = (c + 0.5) / columns * depth - depth / 2
            parts.append(lp.box("WinL", (0.04, depth / columns * 0.5, 0.55), (-width / 2 - 0.01, y, z), glass))
            parts.append(lp.box("WinR", (0.04, depth / columns * 0.5, 0.55), (width / 2 + 0.01, y, z), glass))


def house():
    lp.reset()
    wall = lp.material("Wall", "#f3e3c3")
    roof = lp.material("Roof", "#e0574a")
    glass = lp.material("Glass", "#7fc8f0")
    door = lp.material("Door", "#8a5a3b")
    parts = [lp.box("Walls", (4, 4, 3), (0, 0, 1.5), wall)]
    parts.append(lp.box("Roof", (4.6, 4.6, 1.6), (0, 0, 3.8), roof, taper=0.15))
    parts.append(lp.box("Door", (0.9, 0.06, 1.8), (0, -2.01, 0.9), door))
    windows(parts, glass, 4, 4, 3, 1, first=1.7, columns=2)
    lp.join("House", parts)
    lp.export("House")


def tower(name, width, height, body_hex, trim_hex):
    lp.reset()
    body = lp.material("Body", body_hex)
    trim = lp.material("Trim", trim_hex)
    glass = lp.material("Glass", "#9fd8f5")
    parts = [lp.box("Body", (width, width, height), (0, 0, height / 2), body)]
    parts.append(lp.box("Cap", (width + 0.3, width + 0.3, 0.4), (0, 0, height + 0.2), trim))
    parts.append(lp.box("Base", (width + 0.2, width + 0.2, 0.8), (0, 0, 0.4), trim))
    windows(parts, glass, width, width, height - 0.4, int(height / 1.1), first=1.6, columns=4)
    lp.join(name, parts)
    lp.export(name)


tree_round()
tree_pine()
house()
tower("TowerA", 6, 16, "#8fb5e8", "#e9eef5")
tower("TowerB", 5, 24, "#f0b27a", "#fff1df")
