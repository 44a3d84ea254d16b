#!/usr/bin/env python3
"""Figures of the web page in Debian's headless chromium (software WebGL 2, 540x960):

- frame time of level 1 at its busiest, next to the desktop build on llvmpipe: the same
  scene and moment as bench/render_level (GameScene1 autoplayed with seed 1 to 14.2 s, then
  held still and drawn over and over, each frame finished before the next);
- the page's download: wasm, data and js, raw and gzip-compressed;
- the time from opening the page (a fresh profile, nothing cached) to its first drawn frame
  and to the first playable frame (level 1 waiting for its tap: the autoplay's first tap).

    web/bench_browser.py PAGE_DIR [DESKTOP_RENDER_LEVEL_BENCH]

Prints the figures as JSON."""
import gzip
import json
import pathlib
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from browser import Browser  # noqa: E402
from test_browser import milestone, serve  # noqa: E402

BUSIEST = "?scene=GameScene1&autoplay&seed=1&seconds=14.2&headless"
DRAWN_FRAMES = 200


def download_size(page):
    files = {name: (page / name).read_bytes() for name in ("citysiege.js", "citysiege.wasm", "citysiege.data")}
    raw = sum(len(b) for b in files.values())
    packed = sum(len(gzip.compress(b, 9)) for b in files.values())
    return {"raw_mb": round(raw / 1e6, 2), "gzip_mb": round(packed / 1e6, 2),
            **{name + "_gzip_mb": round(len(gzip.compress(b, 9)) / 1e6, 2) for name, b in files.items()}}


def desktop_frame_ms(bench):
    out = subprocess.run([bench, "--benchmark_format=json", "--benchmark_min_time=3"], capture_output=True, text=True,
                         timeout=600, check=True).stdout
    run = json.loads(out)["benchmarks"][0]
    return round(run["real_time"], 2)


def main():
    page = pathlib.Path(sys.argv[1])
    figures = {"download": download_size(page)}
    server, address = serve(page)
    try:
        browser = Browser()
        try:
            browser.open(address + "?autoplay&seed=1")
            figures["first_playable_s"] = round(browser.wait_for_console(lambda t: milestone(t, "level_started"), 120)[0], 2)
            figures["first_frame_s"] = round(browser.evaluate("Module.citysiegeFirstFrameMs") / 1000, 2)
        finally:
            browser.close()
        browser = Browser()
        try:
            browser.open(address + BUSIEST)
            browser.wait_for_console(lambda t: t.startswith("citysiege: the run ended"), 600)
            browser.evaluate("Module._citysiege_draw_held_frames(20)")
            figures["web_frame_ms"] = round(browser.evaluate(f"Module._citysiege_draw_held_frames({DRAWN_FRAMES})"), 2)
            browser.screenshot(page.parent / "bench-busiest.png")
        finally:
            browser.close()
    finally:
        server.terminate()
    if len(sys.argv) > 2:
        figures["desktop_llvmpipe_frame_ms"] = desktop_frame_ms(sys.argv[2])
        figures["web_over_desktop"] = round(figures["web_frame_ms"] / figures["desktop_llvmpipe_frame_ms"], 2)
    print(json.dumps(figures, indent=2))
    return 0


if __name__ == "__main__":
    sys.exit(main())
