"""The store's items: two tabs of nine. Sleeves are models of built-in shapes and recolour
the hands' sleeves in play; weapon finishes are models from art/ and recolour the weapon's
dark and light metal."""

SKIN = (0.93, 0.72, 0.58, 1)


def part(shape, position, scale, color, rotation=(0, 0, 0)):
    return {"shape": shape, "position": position, "scale": scale, "color": color, "rotation": rotation}


def sleeve(color, cuff, extras=(), cuff_scale=(0.62, 0.08, 0.62)):
    """A forearm in a sleeve, hand up; extras are added parts."""
    return [
        part("Cylinder", (0, -0.15, 0), (0.56, 0.62, 0.56), color),
        part("Cylinder", (0, 0.5, 0), cuff_scale, cuff),
        part("Sphere", (0, 0.8, 0), (0.42, 0.5, 0.36), SKIN),
        part("Capsule", (0.2, 0.76, -0.05), (0.12, 0.13, 0.12), SKIN, (0, 0, -35)),
    ] + list(extras)


def ring(y, color, r=0.6, h=0.05):
    return part("Cylinder", (0, y, 0), (r, h, r), color)


def studs(color, rows=(-0.5, -0.1, 0.3), n=6, r=0.28):
    import math
    out = []
    for y in rows:
        for i in range(n):
            a = 2 * math.pi * (i + 0.5 * (rows.index(y) % 2)) / n
            out.append(part("Cube", (r * math.cos(a), y, r * math.sin(a)), (0.09, 0.09, 0.09), color, (45, -math.degrees(a), 45)))
    return out


def spots(color):
    pts = [(0.22, -0.45, -0.15), (-0.2, -0.2, -0.18), (0.1, 0.1, -0.25), (-0.15, 0.3, 0.2), (0.25, -0.05, 0.15),
           (-0.25, -0.6, 0.1), (0.05, -0.7, -0.25)]
    return [part("Sphere", p, (0.22, 0.16, 0.22), color) for p in pts]


SLEEVES = [
    ("Denim", (0.18, 0.48, 0.88, 1), sleeve((0.18, 0.48, 0.88, 1), (0.4, 0.62, 0.95, 1))),
    ("Racer", (0.85, 0.12, 0.12, 1), sleeve((0.85, 0.12, 0.12, 1), (1, 1, 1, 1),
                                            [ring(-0.35, (1, 1, 1, 1)), ring(-0.15, (1, 1, 1, 1))])),
    ("Camo", (0.36, 0.42, 0.2, 1), sleeve((0.36, 0.42, 0.2, 1), (0.25, 0.3, 0.14, 1), spots((0.18, 0.24, 0.1, 1)))),
    ("Royal", (0.45, 0.18, 0.7, 1), sleeve((0.45, 0.18, 0.7, 1), (1, 0.8, 0.2, 1),
                                           [part("Sphere", (0, 0.25, -0.29), (0.1, 0.1, 0.06), (1, 0.8, 0.2, 1)),
                                            part("Sphere", (0, 0.0, -0.29), (0.1, 0.1, 0.06), (1, 0.8, 0.2, 1))],
                                           cuff_scale=(0.7, 0.18, 0.7))),
    ("Punk", (0.1, 0.1, 0.12, 1), sleeve((0.1, 0.1, 0.12, 1), (0.75, 0.75, 0.8, 1), studs((0.85, 0.85, 0.9, 1)))),
    ("Arctic", (0.92, 0.95, 1, 1), sleeve((0.92, 0.95, 1, 1), (0.85, 0.8, 0.7, 1),
                                          [part("Sphere", (0, 0.48, 0), (0.85, 0.32, 0.85), (0.95, 0.92, 0.85, 1))],
                                          cuff_scale=(0.0, 0.0, 0.0))),
    ("Lava", (1, 0.45, 0.08, 1), sleeve((1, 0.45, 0.08, 1), (0.15, 0.1, 0.08, 1),
                                        [part("Cube", (0, -0.5, -0.05), (0.7, 0.35, 0.7), (0.15, 0.1, 0.08, 1), (0, 45, 0)),
                                         part("Cube", (0, -0.2, -0.05), (0.6, 0.12, 0.6), (0.15, 0.1, 0.08, 1), (0, 45, 0))])),
    ("Tuxedo", (0.06, 0.06, 0.08, 1), sleeve((0.06, 0.06, 0.08, 1), (1, 1, 1, 1),
                                             [part("Cube", (0, 0.55, -0.33), (0.1, 0.1, 0.06), (1, 0.8, 0.2, 1), (0, 0, 45))],
                                             cuff_scale=(0.6, 0.14, 0.6))),
    ("Candy", (1, 0.5, 0.75, 1), sleeve((1, 0.5, 0.75, 1), (1, 1, 1, 1),
                                        [ring(-0.55, (1, 1, 1, 1)), ring(-0.25, (1, 1, 1, 1)), ring(0.05, (1, 1, 1, 1)),
                                         part("Cube", (-0.13, 0.5, -0.34), (0.22, 0.16, 0.05), (1, 0.2, 0.5, 1), (0, 0, 25)),
                                         part("Cube", (0.13, 0.5, -0.34), (0.22, 0.16, 0.05), (1, 0.2, 0.5, 1), (0, 0, -25))])),
]

# Weapon finishes: body and accent colour, and the part that sets the finish apart. The
# models are built by art/Weapons.py (content/models/Finish<Name>.glb), their icons by
# art/WeaponIcons.py.
WEAPONS = [
    ("Gunmetal", [(0.2, 0.21, 0.24, 1), (0.62, 0.65, 0.7, 1)], None),
    ("Jungle", [(0.3, 0.42, 0.18, 1), (0.78, 0.68, 0.45, 1)], "scope"),
    ("Desert", [(0.8, 0.66, 0.42, 1), (0.4, 0.26, 0.14, 1)], "drum"),
    ("Golden", [(1, 0.78, 0.2, 1), (0.12, 0.1, 0.08, 1)], "fin"),
    ("Frost", [(0.9, 0.95, 1, 1), (0.35, 0.7, 1, 1)], "bayonet"),
    ("Toxic", [(0.55, 0.95, 0.15, 1), (0.45, 0.15, 0.6, 1)], "canister"),
    ("Ruby", [(0.75, 0.05, 0.12, 1), (0.95, 0.95, 0.95, 1)], "launcher"),
    ("Cobalt", [(0.1, 0.3, 0.85, 1), (1, 0.55, 0.1, 1)], "stock"),
    ("Neon", [(1, 0.2, 0.7, 1), (0.1, 0.95, 0.95, 1)], "ring"),
]
