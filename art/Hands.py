# The first-person hands: a skin-coloured hand with jointed fingers and a thumb, a white cuff
# and a sleeve that widens towards the elbow and is long enough to run out of the picture
# (its open end is never seen). HandLeft is open and relaxed; HandRight closes round a grip.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import lowpoly as lp


def hand(name, thumb_side, grip):
    lp.reset()
    skin = lp.material("Skin", "#f4bf96")
    knuckle = lp.material("SkinShade", "#e6a67c")
    sleeve = lp.material("Sleeve", "#2d7be0")
    cuff = lp.material("Cuff", "#ffffff")
    parts = [lp.box("Palm", (0.092, 0.105, 0.042), (0, 0, 0), skin, bevel=0.012)]
    curl = (70, 95) if grip else (18, 28)
    for i in range(4):
        x = -0.0345 + i * 0.023
        length = 0.040 if i in (0, 3) else 0.046
        # Two segments, the second bent further down from the first.
        parts.append(lp.box("Finger%dA" % i, (0.02, length, 0.022), (x, -0.052 - length * 0.45, 0.004), skin,
                            bevel=0.006, rot=(-curl[0] * 0.4, 0, 0)))
        y2 = -0.052 - length * 0.95
        z2 = -0.008 - (0.02 if grip else 0.004)
        parts.append(lp.box("Finger%dB" % i, (0.019, length * 0.8, 0.02), (x, y2 + (0.018 if grip else 0), z2 - (0.012 if grip else 0)),
                            knuckle if grip else skin, bevel=0.006, rot=(-curl[1], 0, 0)))
    parts.append(lp.box("Thumb", (0.024, 0.052, 0.024), (thumb_side * 0.052, -0.04, -0.006), skin, bevel=0.007,
                        rot=(-10 if not grip else -40, 0, thumb_side * -28)))
    parts.append(lp.cylinder("Wrist", 0.036, 0.05, (0, 0.06, -0.002), skin, sides=10, rot=(90, 0, 0)))
    parts.append(lp.cylinder("Cuff", 0.048, 0.035, (0, 0.095, -0.002), cuff, sides=12, rot=(90, 0, 0)))
    parts.append(lp.cylinder("Sleeve", 0.085, 1.3, (0, 0.76, -0.004), sleeve, sides=12, rot=(90, 0, 0), radius2=0.05))
    lp.join(name, parts)
    lp.export(name)


hand("HandLeft", -1, grip=False)
hand("HandRight", 1, grip=True)
