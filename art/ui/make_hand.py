#!/usr/bin/python3
"""Draws the tutorial's pointing hand: a white glove-like hand, index finger up, with a dark
outline so it reads over the bright track and the dark sky alike.

Writes content/resources/textures/Hand.png (256 x 256; the fingertip is at (126, 10)). Needs python3-pil.
"""
import os

from PIL import Image, ImageDraw, ImageFilter

SIZE = 256
SS = 4
S = SIZE * SS
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "content", "resources", "textures", "Hand.png")


def shapes(draw, grow, fill):
    """The hand's parts, each grown by grow pixels (for the outline pass)."""
    def rr(box, r):
        x0, y0, x1, y1 = (v * SS for v in box)
        draw.rounded_rectangle([x0 - grow, y0 - grow, x1 + grow, y1 + grow], radius=r * SS + grow, fill=fill)
    rr((104, 10, 148, 150), 22)   # index finger, pointing up
    rr((146, 92, 184, 170), 19)   # middle finger, curled
    rr((178, 104, 212, 176), 17)  # ring finger
    rr((204, 118, 234, 182), 15)  # little finger
    rr((98, 120, 232, 236), 40)   # palm
    rr((66, 150, 146, 192), 21)  # thumb, folded across


def main():
    img = Image.new("RGBA", (S, S), (0, 0, 0, 0))
    shadow = Image.new("RGBA", (S, S), (0, 0, 0, 0))
    shapes(ImageDraw.Draw(shadow), 10 * SS, (0, 0, 0, 110))
    shadow = shadow.filter(ImageFilter.GaussianBlur(6 * SS))
    img.alpha_composite(shadow, (4 * SS, 6 * SS))
    draw = ImageDraw.Draw(img)
    shapes(draw, 7 * SS, (40, 30, 60, 255))      # outline
    shapes(draw, 0, (255, 255, 255, 255))        # the hand
    # Knuckle creases and the finger's nail for a little shape.
    ink = (190, 186, 205, 255)
    for x0, y0, x1, y1 in [(150, 130, 180, 134), (182, 140, 208, 144), (207, 150, 230, 154)]:
        draw.rounded_rectangle([x0 * SS, y0 * SS, x1 * SS, y1 * SS], radius=2 * SS, fill=ink)
    draw.rounded_rectangle([114 * SS, 22 * SS, 138 * SS, 46 * SS], radius=9 * SS, fill=(232, 228, 240, 255))
    img = img.resize((SIZE, SIZE), Image.LANCZOS)
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    img.save(OUT, optimize=True)
    print("hand:", OUT)


if __name__ == "__main__":
    main()
