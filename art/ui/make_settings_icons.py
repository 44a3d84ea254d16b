#!/usr/bin/python3
"""Draws the settings panel's pictures: the button's gear (a white eight-toothed wheel with a
round hole, to sit on the same dark card as the shop button) and the switches' knob and
track (a white disc and a white pill, tinted by the game).

Writes content/resources/textures/icons/Gear.png, Knob.png (256 x 256) and Track.png
(512 x 256). Needs python3-pil.
"""
import math
import os

from PIL import Image, ImageDraw

SIZE = 256
SS = 4
S = SIZE * SS
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ICONS = os.path.join(ROOT, "content", "resources", "textures", "icons")

TEETH = 8
OUTER = 0.46 * S   # tip of a tooth
INNER = 0.36 * S   # the wheel between teeth
HOLE = 0.15 * S


def gear_outline():
    """The wheel's edge: flat-topped teeth, slightly narrower at the tip than at the root."""
    points = []
    c = S / 2
    step = 2 * math.pi / TEETH
    for i in range(TEETH):
        a = i * step
        for da, r in ((-0.30, INNER), (-0.19, OUTER), (0.19, OUTER), (0.30, INNER)):
            t = a + da * step * 1.25
            points.append((c + r * math.cos(t), c + r * math.sin(t)))
    return points


def save(mask, name):
    """mask: the shape in white at SS times the size; saved as white with that alpha."""
    size = (mask.width // SS, mask.height // SS)
    out = Image.new("RGBA", size, (255, 255, 255, 0))
    out.putalpha(mask.resize(size, Image.LANCZOS))
    path = os.path.join(ICONS, name)
    out.save(path)
    print("art: " + os.path.relpath(path, ROOT))


def main():
    gear = Image.new("L", (S, S), 0)
    draw = ImageDraw.Draw(gear)
    draw.polygon(gear_outline(), fill=255)
    c = S / 2
    draw.ellipse([c - INNER, c - INNER, c + INNER, c + INNER], fill=255)
    draw.ellipse([c - HOLE, c - HOLE, c + HOLE, c + HOLE], fill=0)
    save(gear, "Gear.png")

    knob = Image.new("L", (S, S), 0)
    ImageDraw.Draw(knob).ellipse([4 * SS, 4 * SS, S - 4 * SS, S - 4 * SS], fill=255)
    save(knob, "Knob.png")

    track = Image.new("L", (2 * S, S), 0)
    ImageDraw.Draw(track).rounded_rectangle([4 * SS, 4 * SS, 2 * S - 4 * SS, S - 4 * SS], radius=S // 2 - 4 * SS,
                                            fill=255)
    save(track, "Track.png")


if __name__ == "__main__":
    main()
