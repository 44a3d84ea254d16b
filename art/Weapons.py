# The seven weapons the caliber level picks (axe to rocket gun) and their upgrade parts:
# sights for the fire-rate stages, extra barrels for the burst stages, and the axe's own
# grip wraps and spikes. Every model is built in the game's axes (x right, y up, z the
# barrel's direction) around the point the right hand grips; the weapon prefab places the
# parts where the old stand-in shapes were. The dark and light metal are the materials
# "DarkSteel" and "Steel", which the store's weapon finishes recolour.
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bmesh  # noqa: E402
import bpy  # noqa: E402
from mathutils import Vector  # noqa: E402

import lowpoly as lp  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "store"))
from items import WEAPONS as FINISHES  # noqa: E402

PALETTE = {
    "Wood": (0.62, 0.38, 0.19), "WoodDark": (0.42, 0.24, 0.12), "Steel": (0.62, 0.65, 0.7),
    "DarkSteel": (0.2, 0.21, 0.24), "Edge": (0.9, 0.93, 0.96), "Gold": (0.97, 0.76, 0.18),
    "Brass": (0.84, 0.62, 0.26), "Olive": (0.38, 0.44, 0.2), "Rocket": (0.3, 0.52, 0.28),
    "Warhead": (0.9, 0.24, 0.16), "Grip": (0.12, 0.12, 0.13), "Leather": (0.45, 0.22, 0.12),
    "Lens": (0.95, 0.15, 0.2), "Glass": (0.45, 0.8, 1.0), "String": (0.95, 0.9, 0.6),
    "Accent": (1.0, 0.55, 0.1),
}


def m(name):
    return lp.material(name, PALETTE[name])


def at(x, y, z):
    """Game (x right, y up, z forward) to Blender: the glTF exporter turns Blender's -Y into
    +Z and the engine mirrors x."""
    return (-x, -z, y)


def block(name, size, pos, mat, bevel=0.0):
    """A box of game size (x, y, z)."""
    sx, sy, sz = size
    return lp.box(name, (sx, sz, sy), at(*pos), mat, bevel=bevel)


def tube(name, radius, length, pos, mat, sides=10, radius2=None):
    """A cylinder along the game's z; radius2 is its front end."""
    return lp.cylinder(name, radius, length, at(*pos), mat, sides=sides, rot=(90, 0, 0), radius2=radius2)


def post(name, radius, length, pos, mat, sides=8, radius2=None):
    """A cylinder along the game's y; radius2 is its top."""
    return lp.cylinder(name, radius, length, at(*pos), mat, sides=sides, radius2=radius2)


def profile(name, points, thickness, mat, x=0.0):
    """A side profile (points as game (z, y), counter-clockwise seen from the right)
    extruded across the game's x: stocks, receivers, blades."""

    def build(bm):
        half = thickness / 2
        right = [bm.verts.new(at(x + half, y, z)) for z, y in points]
        left = [bm.verts.new(at(x - half, y, z)) for z, y in points]
        bm.faces.new(right)
        bm.faces.new(list(reversed(left)))
        n = len(points)
        for i in range(n):
            j = (i + 1) % n
            bm.faces.new([right[j], right[i], left[i], left[j]])
        bmesh.ops.recalc_face_normals(bm, faces=bm.faces)

    return lp._finish(lp._object(name, build), mat, None, False)


def beam(name, a, b, thickness, mat):
    """A square rod from game point a to b."""
    pa, pb = Vector(at(*a)), Vector(at(*b))
    d = pb - pa
    obj = lp.box(name, (thickness, thickness, d.length), tuple((pa + pb) / 2), mat)
    obj.rotation_mode = "QUATERNION"
    obj.rotation_quaternion = d.to_track_quat("Z", "Y")
    return obj


def save(name, parts):
    lp.join(name, parts)
    lp.export(name)


def start():
    lp.reset()


# --- The weapons -------------------------------------------------------------------------

def axe():
    start()
    parts = [post("Handle", 0.026, 0.72, (0, 0.14, 0), m("Wood"), radius2=0.022),
             post("Pommel", 0.034, 0.05, (0, -0.22, 0), m("DarkSteel"), radius2=0.028),
             block("Collar", (0.05, 0.13, 0.07), (0, 0.47, 0.0), m("DarkSteel"), bevel=0.008),
             profile("Blade", [(0.03, 0.53), (0.14, 0.57), (0.24, 0.65), (0.27, 0.47), (0.24, 0.29), (0.14, 0.37),
                               (0.03, 0.41)], 0.03, m("Steel")),
             profile("Edge", [(0.24, 0.65), (0.3, 0.67), (0.325, 0.47), (0.3, 0.27), (0.24, 0.29), (0.27, 0.47)],
                     0.016, m("Edge")),
             profile("Poll", [(-0.03, 0.51), (-0.11, 0.48), (-0.12, 0.47), (-0.11, 0.46), (-0.03, 0.43)], 0.04,
                     m("DarkSteel"))]
    save("WeaponAxe", parts)


def crossbow():
    start()
    wood, dark = m("Wood"), m("DarkSteel")
    parts = [profile("Stock", [(-0.3, -0.04), (-0.3, 0.04), (-0.1, 0.05), (0.46, 0.05), (0.48, 0.02), (0.46, -0.01),
                               (0.06, -0.01), (0.0, -0.12), (-0.07, -0.12), (-0.06, -0.03)], 0.07, wood),
             block("Rail", (0.03, 0.014, 0.52), (0, 0.056, 0.2), dark),
             block("Trigger", (0.014, 0.05, 0.02), (0, -0.03, 0.05), dark),
             block("Riser", (0.1, 0.06, 0.06), (0, 0.02, 0.43), dark, bevel=0.01)]
    tips = []
    for side in (-1, 1):
        parts.append(beam("Limb", (side * 0.05, 0.03, 0.44), (side * 0.24, 0.03, 0.41), 0.04, wood))
        parts.append(beam("LimbTip", (side * 0.24, 0.03, 0.41), (side * 0.4, 0.03, 0.34), 0.03, wood))
        parts.append(block("Cap", (0.03, 0.04, 0.03), (side * 0.4, 0.03, 0.34), m("Accent")))
        tips.append((side * 0.4, 0.04, 0.34))
    for t in tips:
        parts.append(beam("String", t, (0, 0.06, 0.18), 0.008, m("String")))
    parts.append(tube("Bolt", 0.009, 0.36, (0, 0.07, 0.34), m("Steel"), sides=6))
    parts.append(tube("Tip", 0.018, 0.05, (0, 0.07, 0.545), m("Steel"), sides=6, radius2=0.001))
    parts.append(block("Fletch", (0.002, 0.03, 0.05), (0, 0.08, 0.19), m("Warhead")))
    save("WeaponCrossbow", parts)


def pirate_shotgun():
    start()
    wood, brass, dark = m("Wood"), m("Brass"), m("DarkSteel")
    parts = [profile("Stock", [(-0.4, -0.13), (-0.38, 0.0), (-0.12, 0.04), (0.04, 0.05), (0.3, 0.03), (0.3, -0.01),
                               (0.04, -0.03), (-0.02, -0.04), (-0.1, -0.09), (-0.2, -0.16)], 0.075, wood),
             tube("Barrel", 0.032, 0.52, (0, 0.045, 0.3), brass, sides=10, radius2=0.045),
             tube("Bell", 0.046, 0.1, (0, 0.045, 0.6), brass, sides=10, radius2=0.072),
             tube("Mouth", 0.074, 0.02, (0, 0.045, 0.655), dark, sides=10),
             tube("Band0", 0.04, 0.025, (0, 0.045, 0.12), dark, sides=10),
             tube("Band1", 0.043, 0.025, (0, 0.045, 0.36), dark, sides=10),
             block("Lock", (0.08, 0.04, 0.1), (0, 0.03, -0.02), dark, bevel=0.006),
             profile("Hammer", [(-0.05, 0.05), (-0.07, 0.1), (-0.05, 0.11), (-0.03, 0.05)], 0.02, dark),
             block("Trigger", (0.012, 0.05, 0.014), (0, -0.04, 0.0), brass)]
    save("WeaponPirateShotgun", parts)


def m1():
    start()
    wood, dark = m("Wood"), m("DarkSteel")
    parts = [profile("Stock", [(-0.48, -0.11), (-0.46, 0.02), (-0.1, 0.03), (0.55, 0.03), (0.57, 0.0), (0.55, -0.02),
                               (0.12, -0.03), (0.03, -0.04), (-0.02, -0.09), (-0.1, -0.09), (-0.14, -0.04),
                               (-0.3, -0.06)], 0.07, wood),
             block("Receiver", (0.06, 0.05, 0.26), (0, 0.05, 0.02), dark, bevel=0.006),
             tube("Barrel", 0.016, 0.5, (0, 0.055, 0.5), dark, sides=8),
             tube("Muzzle", 0.022, 0.04, (0, 0.055, 0.74), dark, sides=8),
             block("FrontSight", (0.012, 0.04, 0.012), (0, 0.085, 0.72), dark),
             block("Clip", (0.04, 0.035, 0.1), (0, 0.085, 0.05), m("Brass")),
             block("Band", (0.076, 0.07, 0.025), (0, 0.02, 0.4), m("Steel")),
             block("Guard", (0.015, 0.04, 0.06), (0, -0.05, 0.03), dark)]
    save("WeaponM1", parts)


def rifle(body, metal, furniture, grip, s=1.0):
    """The M4A1's parts at scale s."""
    def p(v):
        return tuple(c * s for c in v)

    def q(points):
        return [(a * s, b * s) for a, b in points]

    return [profile("Receiver", q([(-0.12, -0.03), (-0.12, 0.06), (0.2, 0.06), (0.2, -0.03), (0.12, -0.05),
                                   (-0.04, -0.05)]), 0.07 * s, body),
            profile("Grip", q([(-0.06, -0.03), (-0.01, -0.03), (-0.04, -0.16), (-0.09, -0.16)]), 0.05 * s, grip),
            profile("Magazine", q([(0.04, -0.04), (0.12, -0.04), (0.15, -0.22), (0.08, -0.24)]), 0.05 * s, furniture),
            block("Handguard", p((0.075, 0.075, 0.26)), p((0, 0.02, 0.33)), furniture, bevel=0.01 * s),
            tube("Barrel", 0.014 * s, 0.3 * s, p((0, 0.03, 0.55)), body, sides=8),
            tube("Brake", 0.022 * s, 0.06 * s, p((0, 0.03, 0.69)), metal, sides=8),
            block("Rail", p((0.04, 0.02, 0.3)), p((0, 0.07, 0.05)), metal),
            profile("Stock", q([(-0.42, -0.1), (-0.42, 0.05), (-0.3, 0.05), (-0.12, 0.03), (-0.12, -0.01),
                                (-0.3, -0.04)]), 0.06 * s, body),
            block("Pad", p((0.065, 0.16, 0.02)), p((0, -0.02, -0.43)), grip),
            block("FrontPost", p((0.014, 0.05, 0.014)), p((0, 0.075, 0.45)), body)]


def m4a1():
    start()
    save("WeaponM4A1", rifle(m("DarkSteel"), m("Steel"), m("Olive"), m("Grip")))


def minigun():
    start()
    dark, steel = m("DarkSteel"), m("Steel")
    parts = [tube("Motor", 0.1, 0.16, (0, 0, -0.12), dark, sides=12),
             tube("Cap", 0.07, 0.04, (0, 0, -0.22), m("Accent"), sides=12),
             tube("Clamp0", 0.1, 0.03, (0, 0, 0.06), steel, sides=12),
             tube("Clamp1", 0.09, 0.03, (0, 0, 0.42), steel, sides=12),
             tube("Spindle", 0.02, 0.6, (0, 0, 0.3), dark, sides=6),
             block("Handle", (0.04, 0.04, 0.22), (0, 0.15, -0.05), steel, bevel=0.008),
             block("HandleFoot0", (0.03, 0.06, 0.03), (0, 0.11, -0.13), dark),
             block("HandleFoot1", (0.03, 0.06, 0.03), (0, 0.11, 0.03), dark),
             block("AmmoBox", (0.1, 0.12, 0.14), (-0.16, -0.04, -0.1), m("Olive"), bevel=0.01),
             beam("Belt", (-0.11, -0.0, -0.06), (-0.05, 0.0, 0.02), 0.03, m("Brass"))]
    for i in range(6):
        a = math.radians(60 * i)
        parts.append(tube("Tube%d" % i, 0.02, 0.62, (0.06 * math.cos(a), 0.06 * math.sin(a), 0.34), steel, sides=6))
        parts.append(tube("Tip%d" % i, 0.024, 0.03, (0.06 * math.cos(a), 0.06 * math.sin(a), 0.64), dark, sides=6))
    save("WeaponMinigun", parts)


def rocket_gun():
    start()
    green, dark = m("Rocket"), m("DarkSteel")
    parts = [tube("Tube", 0.085, 0.9, (0, 0.05, 0.08), green, sides=12),
             tube("Rear", 0.085, 0.1, (0, 0.05, -0.42), dark, sides=12, radius2=0.095),
             tube("Front", 0.095, 0.05, (0, 0.05, 0.53), dark, sides=12),
             tube("Warhead", 0.075, 0.08, (0, 0.05, 0.59), m("Warhead"), sides=10, radius2=0.06),
             tube("Nose", 0.06, 0.12, (0, 0.05, 0.69), m("Warhead"), sides=10, radius2=0.012),
             tube("Band0", 0.09, 0.03, (0, 0.05, -0.2), m("Accent"), sides=12),
             tube("Band1", 0.09, 0.03, (0, 0.05, 0.3), m("Accent"), sides=12),
             profile("Grip", [(-0.03, -0.02), (0.02, -0.02), (0.0, -0.15), (-0.05, -0.15)], 0.045, m("Grip")),
             profile("FrontGrip", [(0.18, -0.02), (0.22, -0.02), (0.22, -0.12), (0.18, -0.12)], 0.04, m("Grip")),
             block("SightBox", (0.04, 0.06, 0.12), (0.1, 0.16, 0.05), dark, bevel=0.008),
             block("SightLens", (0.03, 0.04, 0.004), (0.1, 0.165, 0.112), m("Glass"))]
    save("WeaponRocketGun", parts)


# --- Upgrade parts ------------------------------------------------------------------------

def sights():
    """Fire-rate stages of the guns: iron sight, red dot, gold scope."""
    start()
    dark = m("DarkSteel")
    save("SightIron", [block("Base", (0.04, 0.02, 0.06), (0, 0, 0), dark),
                       block("EarL", (0.01, 0.03, 0.02), (-0.014, 0.02, -0.015), dark),
                       block("EarR", (0.01, 0.03, 0.02), (0.014, 0.02, -0.015), dark)])
    start()
    dark = m("DarkSteel")
    save("SightDot", [block("Base", (0.04, 0.02, 0.1), (0, -0.01, 0), dark),
                      tube("Body", 0.026, 0.1, (0, 0.025, 0), dark, sides=10),
                      tube("Lens", 0.02, 0.004, (0, 0.025, 0.051), m("Lens"), sides=10)])
    start()
    dark, gold = m("DarkSteel"), m("Gold")
    save("SightScope", [block("Mount0", (0.03, 0.04, 0.025), (0, -0.02, -0.06), dark),
                        block("Mount1", (0.03, 0.04, 0.025), (0, -0.02, 0.06), dark),
                        tube("Body", 0.022, 0.2, (0, 0.02, 0), dark, sides=10),
                        tube("Bell", 0.022, 0.05, (0, 0.02, 0.11), gold, sides=10, radius2=0.032),
                        tube("Eye", 0.028, 0.04, (0, 0.02, -0.11), gold, sides=10, radius2=0.022),
                        tube("Glass", 0.03, 0.004, (0, 0.02, 0.136), m("Glass"), sides=10)])


def burst_barrel():
    """One extra barrel of a burst stage."""
    start()
    steel, dark = m("Steel"), m("DarkSteel")
    save("BurstBarrel", [tube("Tube", 0.014, 0.24, (0, 0, 0), steel, sides=8),
                         tube("Brake", 0.019, 0.04, (0, 0, 0.12), dark, sides=8),
                         block("Clamp", (0.03, 0.03, 0.03), (0, 0.015, -0.08), dark)])


def axe_parts():
    """The axe's own stages: grip wraps for the fire rate, spikes on the blade for the burst."""
    for i, mats in enumerate((("Leather",), ("Leather", "Brass"), ("Gold", "Gold"))):
        start()
        parts = [post("Wrap", 0.031, 0.16, (0, 0, 0), m(mats[0]), sides=8)]
        if len(mats) > 1:
            parts.append(post("RingLow", 0.034, 0.02, (0, -0.09, 0), m(mats[1]), sides=8))
            parts.append(post("RingHigh", 0.034, 0.02, (0, 0.09, 0), m(mats[1]), sides=8))
        save("AxeWrap%d" % i, parts)
    start()
    save("AxeSpike", [post("Spike", 0.02, 0.07, (0, 0, 0), m("Edge"), sides=5, radius2=0.002),
                      post("Foot", 0.022, 0.015, (0, -0.035, 0), m("DarkSteel"), sides=5)])




def projectiles():
    """What the crossbow and the rocket gun fire (the axe throws its own model)."""
    start()
    save("Bolt", [tube("Shaft", 0.008, 0.24, (0, 0, 0), m("Wood"), sides=6),
                  tube("Tip", 0.015, 0.05, (0, 0, 0.145), m("Steel"), sides=6, radius2=0.001),
                  block("FletchV", (0.003, 0.035, 0.05), (0, 0, -0.1), m("Warhead")),
                  block("FletchH", (0.035, 0.003, 0.05), (0, 0, -0.1), m("Warhead"))])
    start()
    save("RocketShell", [tube("Body", 0.03, 0.16, (0, 0, 0), m("Rocket"), sides=8),
                         tube("Nose", 0.03, 0.07, (0, 0, 0.115), m("Warhead"), sides=8, radius2=0.004),
                         tube("Nozzle", 0.022, 0.03, (0, 0, -0.095), m("DarkSteel"), sides=8, radius2=0.028),
                         block("FinV", (0.004, 0.09, 0.04), (0, 0, -0.065), m("Accent")),
                         block("FinH", (0.09, 0.004, 0.04), (0, 0, -0.065), m("Accent"))])


# --- The store's weapon finishes ---------------------------------------------------------

FINISH_SCALE = 3.4  # fills the store's turning preview


def finish_extra(kind, body, accent, dark):
    s = FINISH_SCALE
    if kind == "scope":
        return [tube("Scope", 0.03 * s, 0.22 * s, (0, 0.12 * s, -0.05 * s), dark, sides=10),
                tube("ScopeBell", 0.03 * s, 0.05 * s, (0, 0.12 * s, 0.085 * s), dark, sides=10, radius2=0.042 * s),
                block("ScopeMount", (0.03 * s, 0.04 * s, 0.1 * s), (0, 0.09 * s, -0.05 * s), accent)]
    if kind == "drum":
        return [lp.cylinder("Drum", 0.11 * s, 0.09 * s, at(0, -0.14 * s, 0.02 * s), accent, sides=12, rot=(0, 90, 0))]
    if kind == "fin":
        return [profile("Fin", [(-0.08 * s, 0.06 * s), (0.12 * s, 0.06 * s), (0.02 * s, 0.17 * s)], 0.012 * s, accent)]
    if kind == "bayonet":
        return [profile("Bayonet", [(0.62 * s, -0.02 * s), (0.62 * s, 0.0), (0.86 * s, -0.01 * s)], 0.01 * s, accent)]
    if kind == "canister":
        return [lp.ball("Canister", 0.07 * s, at(0.07 * s, 0.0, -0.06 * s), accent, detail=1)]
    if kind == "launcher":
        return [tube("Launcher", 0.03 * s, 0.24 * s, (0, -0.05 * s, 0.36 * s), accent, sides=10)]
    if kind == "stock":
        return [block("HeavyStock", (0.07 * s, 0.14 * s, 0.16 * s), (0, -0.01 * s, -0.34 * s), accent, bevel=0.01 * s)]
    if kind == "ring":
        return [tube("Ring", 0.04 * s, 0.02 * s, (0, 0.03 * s, 0.73 * s), accent, sides=12)]
    return []


def finishes():
    for name, (body_rgba, accent_rgba), kind in FINISHES:
        start()
        body = lp.material("Body", body_rgba[:3])
        accent = lp.material("Accent", accent_rgba[:3])
        dark = m("Grip")
        parts = rifle(body, accent, accent, dark, s=FINISH_SCALE)
        save("Finish" + name, parts + finish_extra(kind, body, accent, dark))


if __name__ == "__main__":
    axe()
    crossbow()
    pirate_shotgun()
    m1()
    m4a1()
    minigun()
    rocket_gun()
    sights()
    burst_barrel()
    axe_parts()
    projectiles()
    finishes()
