# Textures of danger and damage, drawn pixel by pixel and written to
# content/resources/textures/<name>.png:
#   hazard: yellow and black diagonal stripes that tile, for whatever takes money off the
#           runner (the blade's stand, the band painted on the road before each hazard);
#   rubble: the bare concrete core a broken building leaves standing: floor slabs, gaping
#           window holes, cracks and soot, two storeys a tile.
import os
import sys

import bpy
import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import lowpoly as lp

rng = np.random.default_rng(5)


# Hazard stripes: four bands a tile, so the tile repeats seamlessly.
size = 64
ys, xs = np.mgrid[0:size, 0:size]
band = ((xs + ys) // (size // 4)) % 2 == 0
lp.save_texture("hazard", np.where(band[..., None], np.array([0.98, 0.78, 0.08]), np.array([0.08, 0.08, 0.08])))

# Rubble: concrete with two storeys a tile.
h, w = 128, 128
concrete = np.array([0.66, 0.64, 0.6])
rubble = np.ones((h, w, 3)) * concrete + lp.blotches(rng, h, w, 5, 0.05) + (rng.random((h, w, 1)) - 0.5) * 0.05
for top in (0, h // 2):
    # A window hole in each half of the storey, ragged at its edges.
    for left in (10, 74):
        hole = np.zeros((h, w), dtype=bool)
        y0, y1 = top + 16, top + 50
        # Broken edges: a wandering line along the top and the bottom.
        upper = np.clip(np.cumsum(rng.integers(-1, 2, 44)), -4, 4)
        lower = np.clip(np.cumsum(rng.integers(-1, 2, 44)), -4, 4)
        for i, x in enumerate(range(left, left + 44)):
            hole[y0 + upper[i]:y1 + lower[i], x] = True
        rubble[hole] = np.array([0.16, 0.15, 0.15])
        rubble[np.roll(hole, 2, 0) & ~hole] *= 0.8  # the sill's shadow
    # The floor slab: a lighter band with a dark line under it.
    rubble[top:top + 8] = concrete * 1.12 + lp.blotches(rng, 8, w, 2, 0.03)
    rubble[top + 8:top + 10] *= 0.6
# Cracks: short random walks from the holes' corners.
for _ in range(14):
    y, x = int(rng.integers(0, h)), int(rng.integers(0, w))
    for _ in range(int(rng.integers(12, 30))):
        rubble[y % h, x % w] *= 0.55
        y += int(rng.integers(-1, 2)) + 1
        x += int(rng.integers(-1, 2))
# Soot rising from below.
rubble *= (0.8 + 0.2 * np.linspace(1, 0, h) ** 0.5)[:, None, None][::-1]
lp.save_texture("rubble", rubble)
