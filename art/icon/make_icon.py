#!/usr/bin/python3
"""Draws the City Siege icon: a dusk skyline under a gun sight, one tower already breaking.

Run from anywhere: writes content/resources/textures/Icon.png (512 x 512, transparent
corners). Needs python3-pil. Deterministic: the same picture every run.
"""
import math
import os
import random

from PIL import Image, ImageDraw, ImageFilter

SIZE = 512
SS = 4  # drawn at 4x, then scaled down: smooth edges
S = SIZE * SS
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "content", "resources", "textures", "Icon.png")


def lerp(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def sky():
    top, mid, low = (38, 32, 92), (222, 84, 62), (255, 190, 92)
    img = Image.new("RGB", (S, S))
    px = ImageDraw.Draw(img)
    for y in range(S):
        t = y / (S - 1)
        c = lerp(top, mid, t / 0.62) if t < 0.62 else lerp(mid, low, (t - 0.62) / 0.38)
        px.line([(0, y), (S, y)], fill=c)
    return img


def skyline(draw, rng):
    ground = int(S * 0.86)
    # Far row: lighter, lower; near row: dark, taller.
    rows = [((120, 50, 78), 0.30, 0.52, 70), ((34, 22, 48), 0.40, 0.70, 96)]
    for color, lo, hi, step in rows:
        x = -rng.randint(0, step)
        while x < S:
            w = rng.randint(step, step * 2) * SS // 2
            h = int(S * rng.uniform(lo, hi) * 0.62)
            draw.rectangle([x, ground - h, x + w, S], fill=color)
            if color[0] < 60:  # lit windows on the near row
                for wy in range(ground - h + 14 * SS, ground - 8 * SS, 22 * SS):
                    for wx in range(x + 10 * SS, x + w - 12 * SS, 20 * SS):
                        if rng.random() < 0.45:
                            draw.rectangle([wx, wy, wx + 9 * SS, wy + 11 * SS], fill=(255, 214, 120))
            x += w + rng.randint(2, 10) * SS
    draw.rectangle([0, ground, S, S], fill=(24, 16, 34))


def broken_tower(draw):
    # The tower in the sight: its top shears off in chunks.
    cx, base = S * 0.5, int(S * 0.86)
    w, h = int(S * 0.16), int(S * 0.50)
    x0, y0 = int(cx - w / 2), base - h
    body = [(x0, base), (x0, y0 + 60 * SS), (x0 + w * 0.35, y0 + 30 * SS), (x0 + w * 0.55, y0 + 75 * SS),
            (x0 + w * 0.8, y0 + 20 * SS), (x0 + w, y0 + 50 * SS), (x0 + w, base)]
    draw.polygon(body, fill=(20, 12, 30))
    for wy in range(y0 + 100 * SS, base - 10 * SS, 26 * SS):
        for i in range(3):
            wx = x0 + 14 * SS + i * (w - 28 * SS) // 2 - 6 * SS
            draw.rectangle([wx, wy, wx + 12 * SS, wy + 14 * SS], fill=(255, 196, 90))
    # Flying chunks and sparks.
    chunks = [(-70, -40, 26, 20), (60, -70, 22, 30), (110, -20, 16, 14), (-120, -90, 14, 12), (20, -120, 18, 16)]
    for dx, dy, cw, ch in chunks:
        x, y = cx + dx * SS, y0 + dy * SS
        draw.polygon([(x, y), (x + cw * SS, y + 4 * SS), (x + cw * SS * 0.8, y + ch * SS), (x - 4 * SS, y + ch * SS * 0.7)],
                     fill=(40, 24, 44))


def blast(img):
    # A glow behind the tower top, where the shots land.
    glow = Image.new("RGBA", (S, S), (0, 0, 0, 0))
    g = ImageDraw.Draw(glow)
    cx, cy = S * 0.5, S * 0.42
    for r, a in [(190, 70), (130, 120), (80, 190), (40, 255)]:
        g.ellipse([cx - r * SS, cy - r * SS, cx + r * SS, cy + r * SS], fill=(255, 236, 150, a))
    glow = glow.filter(ImageFilter.GaussianBlur(30 * SS))
    img.alpha_composite(glow)


def sight(draw):
    cx, cy, r = S * 0.5, S * 0.42, S * 0.30
    white, red = (255, 255, 255, 255), (255, 64, 64, 255)
    width = 16 * SS
    draw.ellipse([cx - r, cy - r, cx + r, cy + r], outline=white, width=width)
    gap, arm = r * 0.35, r * 1.18
    for ax, ay in [(1, 0), (-1, 0), (0, 1), (0, -1)]:
        draw.line([(cx + ax * gap, cy + ay * gap), (cx + ax * arm, cy + ay * arm)], fill=white, width=width)
    d = 14 * SS
    draw.ellipse([cx - d, cy - d, cx + d, cy + d], fill=red)


def main():
    rng = random.Random(7)
    img = sky().convert("RGBA")
    blast(img)
    draw = ImageDraw.Draw(img)
    skyline(draw, rng)
    broken_tower(draw)
    # The sight gets a soft dark shadow so it reads on the bright glow.
    shadow = Image.new("RGBA", (S, S), (0, 0, 0, 0))
    sight(ImageDraw.Draw(shadow))
    r, g, b, a = shadow.split()
    dark = Image.merge("RGBA", (r.point(lambda _: 20), g.point(lambda _: 10), b.point(lambda _: 30), a.point(lambda v: v * 0.6)))
    dark = dark.filter(ImageFilter.GaussianBlur(6 * SS))
    img.alpha_composite(dark, (0, 5 * SS))
    sight(draw)
    # Rounded corners, as a phone shows an app icon.
    mask = Image.new("L", (S, S), 0)
    ImageDraw.Draw(mask).rounded_rectangle([0, 0, S - 1, S - 1], radius=int(S * 0.2), fill=255)
    img.putalpha(mask)
    img = img.resize((SIZE, SIZE), Image.LANCZOS)
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    img.save(OUT, optimize=True)
    print("icon:", OUT)


if __name__ == "__main__":
    main()
