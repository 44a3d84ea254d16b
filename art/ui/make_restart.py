#!/usr/bin/python3
"""Draws the restart button's icon: a round arrow that almost closes on itself, white with a
dark rim so it reads over the sky and the track alike.

Writes content/resources/textures/icons/Restart.png (128 x 128). Needs python3-pil.
"""
import math
import os

from PIL import Image, ImageDraw

SIZE = 128
SS = 4
S = SIZE * SS
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "content", "resources", "textures", "icons", "Restart.png")


def arrow(draw, grow, fill):
    """The arc and its head, grown by grow pixels (for the rim pass)."""
    c, r, w = S / 2, S * 0.32, S * 0.11 + 2 * grow
    start, end = 40, 320  # degrees, clockwise from +x in image space; the gap is at the right
    draw.arc([c - r - w / 2, c - r - w / 2, c + r + w / 2, c + r + w / 2], start, end, fill=fill, width=int(w))
    a = math.radians(end)
    tip = (c + r * math.cos(a), c + r * math.sin(a))
    # The head points along the arc's way round (clockwise in image space).
    along = (-math.sin(a), math.cos(a))
    out = (math.cos(a), math.sin(a))
    h = S * 0.17 + 2.5 * grow
    draw.polygon([(tip[0] + along[0] * h, tip[1] + along[1] * h),
                  (tip[0] + out[0] * h * 0.9 - along[0] * grow, tip[1] + out[1] * h * 0.9 - along[1] * grow),
                  (tip[0] - out[0] * h * 0.9 - along[0] * grow, tip[1] - out[1] * h * 0.9 - along[1] * grow)],
                 fill=fill)


def main():
    image = Image.new("RGBA", (S, S), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    arrow(draw, 3 * SS, (20, 26, 44, 255))
    arrow(draw, 0, (255, 255, 255, 255))
    image.resize((SIZE, SIZE), Image.LANCZOS).save(OUT, optimize=True)
    print("wrote", os.path.relpath(OUT, ROOT))


if __name__ == "__main__":
    main()
