# The effects' sprite sheet: eight 64 px cells of white shapes that a particle's colour
# tints, written to content/resources/textures/fx/Particles.png. The particle materials in
# content/resources/materials/fx pick one cell each (scale 1/4 by 1/2, offset by cell).
#   top row:    glow, spark streak, smoke puff, flame tongue
#   bottom row: debris shard, ring, four-point glint, paper strip
# A stretched particle runs along a cell's height, its head at the top.
import os
import sys

import bpy
import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import lowpoly as lp

OUT = os.path.join(lp.ROOT, "content", "resources", "textures", "fx")
CELL = 64
MARGIN = 3  # transparent pixels round each cell, so filtering never reaches a neighbour
rng = np.random.default_rng(11)

# Cell coordinates: x right, y up, both -1..1 across the drawable area.
inner = CELL - 2 * MARGIN
ys, xs = np.mgrid[0:inner, 0:inner]
X = (xs + 0.5) / inner * 2 - 1
Y = 1 - (ys + 0.5) / inner * 2
R = np.sqrt(X * X + Y * Y)


def smooth(edge0, edge1, x):
    t = np.clip((x - edge0) / (edge1 - edge0), 0, 1)
    return t * t * (3 - 2 * t)


def blur(a, times):
    for _ in range(times):
        a = (a + np.roll(a, 1, 0) + np.roll(a, -1, 0) + np.roll(a, 1, 1) + np.roll(a, -1, 1)) / 5
    return a


def white(alpha, shade=None):
    rgb = np.ones(alpha.shape + (3,)) if shade is None else np.repeat(shade[..., None], 3, axis=2)
    return np.concatenate([rgb, alpha[..., None]], axis=2)


def glow():
    return white(np.clip(1 - R, 0, 1) ** 2.2)


def spark():
    # A round hot head tapering into a thin tail.
    along = (Y + 1) / 2  # 0 tail, 1 head
    width = 0.1 + 0.25 * along**2
    body = smooth(width, width * 0.35, np.abs(X)) * smooth(0.0, 0.3, along) * smooth(0.8, 0.7, along)
    head = np.clip(1 - np.sqrt(X * X + ((Y - 0.45) * 1.3) ** 2) / 0.38, 0, 1) ** 0.8
    return white(np.clip(body * (0.5 + 0.5 * along) + head, 0, 1))


def smoke():
    # Three overlapping lumps with blotchy density, shaded darker at the bottom.
    lumps = np.zeros_like(R)
    for cx, cy, r in ((-0.3, -0.15, 0.55), (0.3, -0.1, 0.5), (0.0, 0.25, 0.6)):
        d = np.sqrt((X - cx) ** 2 + (Y - cy) ** 2) / r
        lumps = np.maximum(lumps, np.clip(1 - d, 0, 1))
    noise = blur(rng.random(R.shape), 6)
    noise = (noise - noise.min()) / (np.ptp(noise) + 1e-6)
    alpha = smooth(0.0, 0.55, lumps) * (0.65 + 0.35 * noise) * smooth(1.0, 0.85, R)
    shade = 0.72 + 0.28 * np.clip((Y + 1) / 2 + 0.2 * noise, 0, 1)
    return white(alpha, shade)


def flame():
    # A teardrop: a round base licking up to a bent point, with a bright core low down.
    base_y, base_r, tip_y = -0.4, 0.55, 0.95
    bend = 0.12 * np.sin((Y - base_y) * 3.0) * np.clip((Y - base_y) / (tip_y - base_y), 0, 1)
    x = X - bend
    half = base_r * np.clip((tip_y - Y) / (tip_y - base_y), 0, 1)
    cone = np.where((Y > base_y) & (half > 0.01), smooth(half + 0.01, half * 0.5, np.abs(x)), 0)
    bulb = smooth(base_r, base_r * 0.6, np.sqrt(x * x + (Y - base_y) ** 2))
    core = smooth(0.3, 0.05, np.sqrt(x * x + ((Y - base_y - 0.1) * 0.7) ** 2))
    return white(np.clip(np.maximum(cone, bulb), 0, 1), 0.8 + 0.2 * core)


def shard():
    # An irregular chip of five corners, lit on one facet.
    corners = np.array([[-0.8, -0.5], [-0.2, -0.85], [0.75, -0.35], [0.55, 0.7], [-0.5, 0.6]])
    inside = np.ones_like(R, dtype=bool)
    for i in range(len(corners)):
        a, b = corners[i], corners[(i + 1) % len(corners)]
        inside &= (b[0] - a[0]) * (Y - a[1]) - (b[1] - a[1]) * (X - a[0]) >= 0
    alpha = blur(inside.astype(float), 1)
    shade = np.where(X + Y > 0.1, 1.0, 0.68)
    shade = np.where(np.abs(X + Y - 0.1) < 0.06, 0.85, shade)
    return white(alpha, shade)


def ring():
    return white(smooth(0.22, 0.0, np.abs(R - 0.7)) + 0.25 * np.clip(1 - R, 0, 1) ** 3)


def glint():
    # Four sharp rays and a round heart: reads as a sparkle, not a dot.
    rays = np.maximum(np.clip(1 - np.abs(X) / 0.09, 0, 1) * np.clip(1 - np.abs(Y), 0, 1) ** 1.5,
                      np.clip(1 - np.abs(Y) / 0.09, 0, 1) * np.clip(1 - np.abs(X), 0, 1) ** 1.5)
    heart = np.clip(1 - R / 0.35, 0, 1) ** 1.5
    return white(np.clip(rays + heart, 0, 1))


def strip():
    # A paper strip with a fold: one half in shade.
    alpha = smooth(0.62, 0.55, np.abs(X)) * smooth(0.95, 0.88, np.abs(Y))
    shade = np.where(Y > 0.08 * X, 1.0, 0.75)
    return white(alpha, shade)


CELLS = [[glow, spark, smoke, flame], [shard, ring, glint, strip]]
sheet = np.zeros((CELL * len(CELLS), CELL * len(CELLS[0]), 4))
for row, makers in enumerate(CELLS):
    for col, make in enumerate(makers):
        y0, x0 = row * CELL + MARGIN, col * CELL + MARGIN
        sheet[y0:y0 + inner, x0:x0 + inner] = np.clip(make(), 0, 1)

os.makedirs(OUT, exist_ok=True)
h, w, _ = sheet.shape
img = bpy.data.images.new("Particles", width=w, height=h, alpha=True)
img.pixels.foreach_set(sheet[::-1].astype(np.float32).ravel())  # Blender's rows go up
img.filepath_raw = os.path.join(OUT, "Particles.png")
img.file_format = "PNG"
img.alpha_mode = "STRAIGHT"
img.save()
print("art: wrote " + os.path.relpath(img.filepath_raw, lp.ROOT))
