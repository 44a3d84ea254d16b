#!/usr/bin/python3
"""Draws the city assault's crosshair: a ring and a centre dot, white with a dark rim inside
and out, so that they read on the pale sky and on the buildings' facades alike (the game
tints them; the hit mark is drawn apart).

Writes content/resources/textures/icons/CrosshairRing.png and CrosshairDot.png (128 x 128).
Needs python3-pil.
"""
import os

from PIL import Image, ImageDraw

SIZE = 128
SS = 4
S = SIZE * SS
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ICONS = os.path.join(ROOT, "content", "resources", "textures", "icons")
RIM = (20, 24, 34)
WHITE = (255, 255, 255)


def disc(draw, r, fill):
    c = S / 2
    draw.ellipse([c - r, c - r, c + r, c + r], fill=fill)


def save(colour, alpha, name):
    """colour and alpha: drawn at SS times the size; saved at the size."""
    size = (SIZE, SIZE)
    out = colour.resize(size, Image.LANCZOS).convert("RGBA")
    out.putalpha(alpha.resize(size, Image.LANCZOS))
    path = os.path.join(ICONS, name)
    out.save(path)
    print("art: " + os.path.relpath(path, ROOT))


def shape(rings):
    """rings: (radius as a fraction of the half size, colour or None for a hole), outside in."""
    colour = Image.new("RGB", (S, S), RIM)
    alpha = Image.new("L", (S, S), 0)
    paint, cover = ImageDraw.Draw(colour), ImageDraw.Draw(alpha)
    for r, fill in rings:
        disc(paint, r * S / 2, fill or RIM)
        disc(cover, r * S / 2, 0 if fill is None else 255)
    return colour, alpha


def main():
    # The ring: a white band with a dark rim on both sides, an open middle.
    save(*shape([(0.98, RIM), (0.9, WHITE), (0.74, RIM), (0.66, None)]), "CrosshairRing.png")
    # The dot: white, in a dark rim.
    save(*shape([(0.98, RIM), (0.72, WHITE)]), "CrosshairDot.png")


if __name__ == "__main__":
    main()
