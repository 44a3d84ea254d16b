# The three cities' building colours (hex, as on screen): wall, trim, glass, roof, accent.
# The facade textures (Textures.py) and the intact building models (Buildings.py) share
# them; scripts/make-levelend gives the pieces' roof slabs the same roof colours.
CITIES = {
    1: ("#eed3a4", "#fff6e6", "#5d8cc0", "#b9543f", "#3f9e5a"),
    2: ("#c86c55", "#f4e2c8", "#f2d98c", "#59545c", "#2f6fb5"),
    3: ("#b4c3d2", "#eef3f8", "#6fd6ee", "#40506a", "#e0703a"),
}
