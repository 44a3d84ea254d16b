# The world's textures, drawn pixel by pixel: asphalt with lane marks, red and white kerb
# stripes, grass. Written to content/resources/textures/<name>.png.
import os
import sys

import bpy
import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import lowpoly as lp

OUT = os.path.join(lp.ROOT, "content", "resources", "textures")
rng = np.random.default_rng(7)


def save(name, rgb):
    """rgb: rows from the top, float 0..1, shape (h, w, 3)."""
    h, w, _ = rgb.shape
    img = bpy.data.images.new(name, width=w, height=h, alpha=False)
    rgba = np.concatenate([np.clip(rgb, 0, 1), np.ones((h, w, 1))], axis=2)
    img.pixels.foreach_set(rgba[::-1].astype(np.float32).ravel())  # Blender's rows go up
    img.filepath_raw = os.path.join(OUT, name + ".png")
    img.file_format = "PNG"
    img.save()
    print("art: wrote " + os.path.relpath(img.filepath_raw, lp.ROOT))


def blotches(h, w, scale, amount):
    """Soft noise: random values blurred by repeated box filters (tiles seamlessly)."""
    n = rng.random((h, w))
    for _ in range(scale):
        n = (n + np.roll(n, 1, 0) + np.roll(n, -1, 0) + np.roll(n, 1, 1) + np.roll(n, -1, 1)) / 5
    n = (n - n.mean()) / (n.std() + 1e-6)
    return n[..., None] * amount


os.makedirs(OUT, exist_ok=True)

# Asphalt, one tile across the road's full width and 10 m of its length: dark grey with
# grain, solid white edge lines and dashed lane lines between three lanes.
h, w = 256, 256
road = np.ones((h, w, 3)) * np.array([0.36, 0.37, 0.40])
road += blotches(h, w, 4, 0.012) + (rng.random((h, w, 1)) - 0.5) * 0.03
u = np.arange(w) / w
v = np.arange(h) / h
white = np.array([0.95, 0.95, 0.92])
for edge in (0.035, 0.965):
    road[:, np.abs(u - edge) < 0.012] = white
dash = (v % 1.0) < 0.45
for lane in (1 / 3, 2 / 3):
    cols = np.abs(u - lane) < 0.008
    road[np.ix_(dash, cols)] = white
save("asphalt", road)

# Kerb: red and white blocks along the length.
h, w = 64, 256
kerb = np.where(((np.arange(w) // 32) % 2 == 0)[None, :, None], np.array([0.86, 0.16, 0.14]), np.array([0.97, 0.97, 0.95]))
kerb = np.broadcast_to(kerb, (h, w, 3)).copy() + (rng.random((h, w, 1)) - 0.5) * 0.04
kerb[:6] *= 0.85
save("kerb", kerb)

# Grass: bright green with darker patches.
h, w = 256, 256
grass = np.ones((h, w, 3)) * np.array([0.42, 0.76, 0.33])
grass += blotches(h, w, 10, 0.05) * np.array([0.6, 1.0, 0.5]) + (rng.random((h, w, 1)) - 0.5) * 0.04
save("grass", grass)
