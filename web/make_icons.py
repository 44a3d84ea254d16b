#!/usr/bin/env python3
"""Writes the page's icons into DIR/icons from the game's icon (content/resources/textures/
Icon.png): the sizes phones ask for, and a maskable one whose picture keeps inside the safe
circle a launcher may cut it to."""
import pathlib
import sys

from PIL import Image

SOURCE = pathlib.Path(__file__).resolve().parent.parent / "content/resources/textures/Icon.png"


def main(out_dir):
    icons = pathlib.Path(out_dir) / "icons"
    icons.mkdir(parents=True, exist_ok=True)
    icon = Image.open(SOURCE).convert("RGBA")
    for size in (180, 192, 512):
        icon.resize((size, size), Image.LANCZOS).save(icons / f"icon-{size}.png", optimize=True)
    # The safe zone is the middle 80%; the rest is the icon's own backdrop colour.
    backdrop = icon.getpixel((icon.width // 2, 2))[:3] + (255,)
    maskable = Image.new("RGBA", (512, 512), backdrop)
    inner = icon.resize((410, 410), Image.LANCZOS)
    maskable.alpha_composite(inner, (51, 51))
    maskable.save(icons / "icon-maskable-512.png", optimize=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
