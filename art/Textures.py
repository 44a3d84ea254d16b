# The world's textures, drawn pixel by pixel: asphalt with lane marks, red and white kerb
# stripes, grass. Written to content/resources/textures/<name>.png.
import os
import sys

import bpy
import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import lowpoly as lp
from cities import CITIES

rng = np.random.default_rng(7)


os.makedirs(lp.TEXTURES, exist_ok=True)

# Asphalt, one tile across the road's full width and 10 m of its length: dark grey with
# grain, solid white edge lines and dashed lane lines between three lanes.
h, w = 256, 256
road = np.ones((h, w, 3)) * np.array([0.36, 0.37, 0.40])
road += lp.blotches(rng, h, w, 4, 0.012) + (rng.random((h, w, 1)) - 0.5) * 0.03
u = np.arange(w) / w
v = np.arange(h) / h
white = np.array([0.95, 0.95, 0.92])
for edge in (0.035, 0.965):
    road[:, np.abs(u - edge) < 0.012] = white
dash = (v % 1.0) < 0.45
for lane in (1 / 3, 2 / 3):
    cols = np.abs(u - lane) < 0.008
    road[np.ix_(dash, cols)] = white
lp.save_texture("asphalt", road)

# Kerb: red and white blocks along the length.
h, w = 64, 256
kerb = np.where(((np.arange(w) // 32) % 2 == 0)[None, :, None], np.array([0.86, 0.16, 0.14]), np.array([0.97, 0.97, 0.95]))
kerb = np.broadcast_to(kerb, (h, w, 3)).copy() + (rng.random((h, w, 1)) - 0.5) * 0.04
kerb[:6] *= 0.85
lp.save_texture("kerb", kerb)

# Grass: bright green with darker patches.
h, w = 256, 256
grass = np.ones((h, w, 3)) * np.array([0.42, 0.76, 0.33])
grass += lp.blotches(rng, h, w, 10, 0.05) * np.array([0.6, 1.0, 0.5]) + (rng.random((h, w, 1)) - 0.5) * 0.04
lp.save_texture("grass", grass)


def rounded_box(h, w, cx, cy, hx, hy, r):
    """Signed distance (pixels, negative inside) to a box centred at (cx, cy), rows down."""
    y, x = np.mgrid[0:h, 0:w] + 0.5
    qx, qy = np.abs(x - cx) - hx + r, np.abs(y - cy) - hy + r
    return np.hypot(np.maximum(qx, 0), np.maximum(qy, 0)) + np.minimum(np.maximum(qx, qy), 0) - r


def circle(h, w, cx, cy, r):
    y, x = np.mgrid[0:h, 0:w] + 0.5
    return np.hypot(x - cx, y - cy) - r


def paint(image, d, rgb, edge=1.0):
    """Paints the inside of distance field d, antialiased over `edge` pixels."""
    a = np.clip(0.5 - d / edge, 0, 1)[..., None]
    image[..., :3] = image[..., :3] * (1 - a) + np.array(color_of(rgb)) * a
    image[..., 3:] = np.maximum(image[..., 3:], a)


def color_of(rgb):
    return lp.color(rgb)


def save_rgba(name, rgba):
    h, w, _ = rgba.shape
    img = bpy.data.images.new(name, width=w, height=h, alpha=True)
    img.pixels.foreach_set(np.clip(rgba[::-1], 0, 1).astype(np.float32).ravel())
    os.makedirs(os.path.join(lp.TEXTURES, "icons"), exist_ok=True)
    img.filepath_raw = os.path.join(lp.TEXTURES, "icons", name + ".png")
    img.file_format = "PNG"
    img.alpha_mode = "STRAIGHT"
    img.save()
    print("art: wrote " + os.path.relpath(img.filepath_raw, lp.ROOT))


# A banknote: green with a dark rim, a pale oval and a round seal in the middle.
h, w = 96, 160
bill = np.zeros((h, w, 4))
paint(bill, rounded_box(h, w, 80, 48, 76, 44, 10), "#1f6b2e")
paint(bill, rounded_box(h, w, 80, 48, 70, 38, 7), "#43b649")
paint(bill, rounded_box(h, w, 80, 48, 52, 28, 14), "#7ed27a")
paint(bill, circle(h, w, 80, 48, 19), "#2e8a3c")
paint(bill, circle(h, w, 80, 48, 13), "#bff0b0")
for cx in (22, 138):
    paint(bill, circle(h, w, cx, 48, 7), "#2e8a3c")
save_rgba("Bill", bill)

# A pointing hand: a white glove with a dark rim, the index finger up at the left of the
# fist, the other three folded over the palm, the thumb alongside.
h, w = 160, 128
index = rounded_box(h, w, 40, 50, 12, 40, 12)
folded = [rounded_box(h, w, x, 92, 9.5, 13, 9) for x in (62, 82, 102)]
palm = rounded_box(h, w, 70, 120, 40, 30, 18)
thumb = rounded_box(h, w, 22, 112, 11, 20, 10)
shape = np.minimum.reduce([index, palm, thumb] + folded)
hand = np.zeros((h, w, 4))
paint(hand, shape - 6, "#23324a")
paint(hand, shape, "#ffffff")
for f in folded:  # each folded finger keeps a thin rim so they read as three
    paint(hand, np.abs(f) - 1.2, "#23324a")
paint(hand, np.abs(index) - 1.2, "#23324a")
save_rgba("Pointer", hand)

# Building fronts, one tile per breakable block (one storey, one window): the wall in the
# city's colour with a floor ledge, a framed window with a sill, glass with a sheen.
# Written as textures/Facade<city>.png; the level-end buildings and their pieces wear them.
for city, (wall, trim, glass, _, _) in CITIES.items():
    h = w = 128
    face = np.zeros((h, w, 4))
    face[..., :3] = np.array(color_of(wall))
    face[..., 3] = 1
    face[..., :3] += lp.blotches(rng, h, w, 3, 0.015) + (rng.random((h, w, 1)) - 0.5) * 0.025
    face[h - 8:, :, :3] *= 0.82  # the ledge between storeys
    face[h - 10:h - 8, :, :3] *= 0.93
    paint(face, rounded_box(h, w, 64, 60, 36, 42, 4), trim)
    glass_rgb = np.array(color_of(glass))
    inside = rounded_box(h, w, 64, 58, 29, 35, 2)
    a = np.clip(0.5 - inside, 0, 1)[..., None]
    y, x = np.mgrid[0:h, 0:w]
    shade = (1.12 - 0.3 * (y / h))[..., None]
    sheen = (np.abs((x - y * 0.6) - 40) < 7)[..., None] * 0.18
    face[..., :3] = face[..., :3] * (1 - a) + np.clip(glass_rgb * shade + sheen, 0, 1) * a
    paint(face, rounded_box(h, w, 64, 58, 2, 35, 0.5), trim)  # mullion
    paint(face, rounded_box(h, w, 64, 46, 29, 2, 0.5), trim)  # transom
    paint(face, rounded_box(h, w, 64, 104, 42, 4, 1.5), trim)  # sill
    face[109:112, 22:106, :3] *= 0.8  # its shadow
    lp.save_texture("Facade%d" % city, face[..., :3])
