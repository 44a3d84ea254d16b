# The intact look of the level-end buildings, one model per kind and city
# (content/models/Building<Kind><city>.glb): walls in the city's colour, a framed window
# with a sill on every block of every storey of the front and the sides (where the
# breakable pieces of the same building show theirs; the player never sees the back),
# ledges between storeys, a door, and a roof of the kind's own.
# Sizes follow the building layout of scripts/make-levelend: blocks of 1.5 m, storeys of
# 1.5 m, the front facing -z (the player). Built in the game's axes like Weapons.py.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import lowpoly as lp  # noqa: E402
from cities import CITIES  # noqa: E402
from Weapons import block, post, profile  # noqa: E402

BLOCK = FLOOR = 1.5
KINDS = {"House": (2, 2, 3), "Shop": (3, 2, 3), "Block": (3, 3, 5), "Tower": (2, 2, 7), "Office": (3, 3, 6)}


def window(parts, mats, cx, cy, cz, normal):
    """A window on the face whose outward normal is `normal` ((0, -1) front, (1, 0) right...),
    centred at (cx, cy, cz) on the wall."""
    nx, nz = normal
    across = (abs(nz), abs(nx))  # extent along x and z of something lying flat on the face

    def piece(name, width, height, out, depth, y, mat):
        size = (width * across[0] + depth * abs(nx), height, width * across[1] + depth * abs(nz))
        parts.append(block(name, size, (cx + nx * out, y, cz + nz * out), mat))

    trim, glass = mats["Trim"], mats["Glass"]
    piece("Frame", 0.98, 1.08, 0.02, 0.04, cy + 0.03, trim)
    piece("Pane", 0.8, 0.9, 0.035, 0.04, cy + 0.04, glass)
    piece("Sill", 1.12, 0.08, 0.06, 0.12, cy - 0.53, trim)


def door(parts, mats, cx, cz):
    parts.append(block("DoorFrame", (1.0, 1.25, 0.06), (cx, 0.62, cz - 0.02), mats["Trim"]))
    parts.append(block("Door", (0.8, 1.12, 0.08), (cx, 0.56, cz - 0.03), mats["Accent"]))
    parts.append(block("Step", (1.2, 0.1, 0.3), (cx, 0.05, cz - 0.15), mats["Trim"]))


def shop_front(parts, mats, w, d):
    """A wide shop window along the ground floor under an awning in stripes."""
    parts.append(block("ShopFrame", (w - 0.3, 1.2, 0.06), (0, 0.7, -d / 2 - 0.02), mats["Trim"]))
    parts.append(block("ShopGlass", (w - 0.6, 1.0, 0.08), (0, 0.7, -d / 2 - 0.03), mats["Glass"]))
    stripes = 7
    for i in range(stripes):
        mat = mats["Accent"] if i % 2 == 0 else mats["Trim"]
        x = (i + 0.5) / stripes * w - w / 2
        parts.append(profile("Awning%d" % i, [(-d / 2, 1.45), (-d / 2 - 0.55, 1.25), (-d / 2 - 0.55, 1.15),
                                               (-d / 2, 1.35)], w / stripes, mat, x=x))


def roof(parts, mats, kind, w, d, h):
    r = mats["Roof"]
    if kind == "House":
        parts.append(profile("Roof", [(-d / 2 - 0.25, h - 0.05), (0, h + 1.1), (d / 2 + 0.25, h - 0.05)], w + 0.3, r))
        parts.append(block("Chimney", (0.35, 0.8, 0.35), (w * 0.25, h + 0.6, d * 0.15), mats["Trim"]))
        return
    parts.append(block("RoofSlab", (w + 0.12, 0.12, d + 0.12), (0, h + 0.06, 0), r))
    for s in (-1, 1):
        parts.append(block("ParapetZ", (w + 0.12, 0.35, 0.12), (0, h + 0.29, s * d / 2), mats["Trim"]))
        parts.append(block("ParapetX", (0.12, 0.35, d + 0.12), (s * w / 2, h + 0.29, 0), mats["Trim"]))
    if kind == "Tower":
        for x, z in ((-0.3, -0.3), (0.3, -0.3), (-0.3, 0.3), (0.3, 0.3)):
            parts.append(post("Leg", 0.05, 0.6, (x + 0.3, h + 0.42, z), mats["Trim"], sides=5))
        parts.append(post("Tank", 0.55, 0.9, (0.3, h + 1.15, 0), r, sides=10))
        parts.append(post("TankTop", 0.58, 0.3, (0.3, h + 1.75, 0), r, sides=10, radius2=0.05))
    elif kind in ("Block", "Office"):
        parts.append(block("Vent", (0.8, 0.5, 0.6), (-w * 0.22, h + 0.37, d * 0.15), mats["Trim"]))
        parts.append(block("Vent", (0.6, 0.4, 0.6), (w * 0.2, h + 0.32, -d * 0.1), mats["Trim"]))
        if kind == "Office":
            parts.append(post("Mast", 0.04, 1.6, (w * 0.3, h + 0.9, d * 0.3), mats["Trim"], sides=5))
    else:
        parts.append(block("Vent", (0.7, 0.4, 0.5), (w * 0.25, h + 0.32, d * 0.1), mats["Trim"]))


def building(kind, city):
    lp.reset()
    wall, trim, glass, roof_hex, accent = CITIES[city]
    mats = {"Wall": lp.material("Wall", wall), "Trim": lp.material("Trim", trim), "Glass": lp.material("Glass", glass),
            "Roof": lp.material("Roof", roof_hex), "Accent": lp.material("Accent", accent)}
    nx, nz, storeys = KINDS[kind]
    w, d, h = nx * BLOCK, nz * BLOCK, storeys * FLOOR
    parts = [block("Body", (w, h, d), (0, h / 2, 0), mats["Wall"])]
    for y in range(1, storeys):
        parts.append(block("Ledge", (w + 0.08, 0.1, d + 0.08), (0, y * FLOOR, 0), mats["Trim"]))
    entrance = nx // 2
    for y in range(storeys):
        cy = (y + 0.5) * FLOOR
        for ix in range(nx):
            x = (ix - (nx - 1) / 2) * BLOCK
            if y > 0 or (kind != "Shop" and ix != entrance):
                window(parts, mats, x, cy, -d / 2, (0, -1))
        for iz in range(nz):
            z = (iz - (nz - 1) / 2) * BLOCK
            for nxs in (-1, 1):
                window(parts, mats, nxs * w / 2, cy, z, (nxs, 0))
    if kind == "Shop":
        shop_front(parts, mats, w, d)
    else:
        door(parts, mats, (entrance - (nx - 1) / 2) * BLOCK, -d / 2)
    roof(parts, mats, kind, w, d, h)
    name = "Building%s%d" % (kind, city)
    lp.join(name, parts)
    lp.export(name)


if __name__ == "__main__":
    for c in CITIES:
        for k in KINDS:
            building(k, c)
