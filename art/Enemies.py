# The runner's enemies, one per rank: a stocky brawler with an angry face, the rank shown
# by shirt colour, size and gear (a club, a helmet and shoulder pads for the big one).
# Front faces -Y; the feet stand on the origin.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import lowpoly as lp


def enemy(name, shirt_hex, pants_hex, helmet=False, pads=False):
    lp.reset()
    skin = lp.material("Skin", "#f2b48c")
    shirt = lp.material("Shirt", shirt_hex)
    pants = lp.material("Pants", pants_hex)
    shoe = lp.material("Shoe", "#2b2b33")
    white = lp.material("EyeWhite", "#ffffff")
    dark = lp.material("Dark", "#1d1d24")
    mouth = lp.material("Mouth", "#7a2430")
    wood = lp.material("Club", "#9b6a3f")
    parts = []
    for side in (-1, 1):
        parts.append(lp.box("Leg", (0.17, 0.2, 0.62), (side * 0.12, 0, 0.36), pants, bevel=0.03))
        parts.append(lp.box("Shoe", (0.19, 0.28, 0.1), (side * 0.12, -0.04, 0.05), shoe, bevel=0.03))
        parts.append(lp.box("Arm", (0.14, 0.15, 0.5), (side * 0.34, 0, 0.98), shirt, bevel=0.04, rot=(0, side * -8, 0)))
        parts.append(lp.box("Hand", (0.13, 0.13, 0.13), (side * 0.37, -0.02, 0.68), skin, bevel=0.03))
    parts.append(lp.box("Torso", (0.56, 0.34, 0.6), (0, 0, 1.0), shirt, bevel=0.07))
    parts.append(lp.box("Belt", (0.57, 0.35, 0.08), (0, 0, 0.72), dark, bevel=0.02))
    # Head with an angry face on the front (-Y).
    parts.append(lp.box("Head", (0.4, 0.38, 0.38), (0, 0, 1.55), skin, bevel=0.08))
    for side in (-1, 1):
        parts.append(lp.box("Eye", (0.1, 0.03, 0.08), (side * 0.09, -0.19, 1.57), white, bevel=0.015))
        parts.append(lp.box("Pupil", (0.045, 0.03, 0.05), (side * 0.075, -0.205, 1.565), dark))
        parts.append(lp.box("Brow", (0.13, 0.03, 0.035), (side * 0.09, -0.2, 1.65), dark, rot=(0, side * 18, 0)))
    parts.append(lp.box("Mouth", (0.15, 0.03, 0.04), (0, -0.195, 1.45), mouth))
    if helmet:
        parts.append(lp.box("Helmet", (0.46, 0.44, 0.16), (0, 0, 1.76), dark, bevel=0.05))
    else:
        parts.append(lp.box("Hair", (0.42, 0.4, 0.09), (0, 0.01, 1.74), dark, bevel=0.03))
    if pads:
        for side in (-1, 1):
            parts.append(lp.box("Pad", (0.22, 0.3, 0.12), (side * 0.32, 0, 1.3), dark, bevel=0.04))
    # A club in the right hand (the model's right is +X here, -X in the game).
    parts.append(lp.cylinder("Club", 0.05, 0.55, (-0.37, -0.12, 0.78), wood, sides=6, rot=(60, 0, 0), radius2=0.08))
    lp.join(name, parts)
    lp.export(name)


enemy("EnemySmall", "#e8453c", "#3b4a7a")
enemy("EnemyMedium", "#f08a24", "#2f3550", pads=True)
enemy("EnemyBig", "#7b3fc4", "#23283d", helmet=True, pads=True)
