#!/usr/bin/env python3
"""The web page in Debian's headless chromium (software WebGL 2), in a 540x960 touch
viewport:

1. autoplay seed 1 wins level 1 as the desktop build's headless autoplay does: the same
   level_end milestone (level, result, simulated time), result line (money, kills) and
   store. The state hash (every pose to the bit) is compared and reported: the page's C
   library rounds sinf and cosf differently in the last bits for a few angles, which turns
   a static tree by a hair;
2. the canvas is not blank (a screenshot is kept);
3. a reload keeps the stored level and balance (IndexedDB), as the level's end left them;
   a second tab of the page does not play the same saved game: it says another tab plays;
4. a touch drag steers the runner as the mouse drag of the desktop does: right moves it
   right, left moves it left, and the pointer lands where the touch was; the sound, held
   back as a browser holds it until a gesture, starts with the first touch and the mixer's
   buffers carry the level's cues;
5. with the server stopped, a second visit still starts the game (the service worker);
6. served with --https, the page comes over TLS with a certificate for its address that the
   kept local authority signed.

    web/test_browser.py PAGE_DIR DESKTOP_CITYSIEGE [--out DIR]

Prints one line per check and a closing "N passed, N failed"; exits 1 on any failure."""
import argparse
import base64
import json
import os
import pathlib
import sqlite3
import ssl
import subprocess
import sys
import tempfile
import time
import urllib.request

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from browser import Browser, BrowserError  # noqa: E402

from PIL import Image, ImageStat  # noqa: E402

SERVE = pathlib.Path(__file__).resolve().parent / "serve.py"
AUTOPLAY_QUERY = "?autoplay&seed=1&levels=1&headless"
STORE = "/data/citysiege/prefs.sqlite"
KEPT_KEYS = ("CurrentLevel", "ReachedLevel", "PlayerMoney")


def milestone(text, name):
    try:
        line = json.loads(text)
    except ValueError:
        return None
    return line if isinstance(line, dict) and line.get("autoplay") == name else None


def store_values(path):
    with sqlite3.connect(path) as db:
        rows = dict(db.execute("select key, value from prefs"))
    return {key: rows.get(key) for key in KEPT_KEYS}


def level_result(text):
    try:
        line = json.loads(text)
    except ValueError:
        return None
    return line if isinstance(line, dict) and "result" in line and "autoplay" not in line else None


def desktop_autoplay(binary, work):
    data = pathlib.Path(work) / "desktop-data"
    out = subprocess.run([binary, "--headless", "--autoplay", "--seed", "1", "--levels", "1", "--data-dir", str(data)],
                         capture_output=True, text=True, timeout=300, check=True).stdout.splitlines()
    end = next(m for m in (milestone(line, "level_end") for line in out) if m)
    result = next(r for r in (level_result(line) for line in out) if r)
    return end, result, store_values(data / "prefs.sqlite")


def page_store(browser, work, name):
    encoded = browser.evaluate(f"""(() => {{ const bytes = Module.FS.readFile('{STORE}'); let s = '';
        for (let i = 0; i < bytes.length; i += 8192) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
        return btoa(s); }})()""")
    path = pathlib.Path(work) / name
    path.write_bytes(base64.b64decode(encoded))
    return store_values(path)


def same_or(browser, desktop):
    return "same" if browser == desktop else f"differs: browser {browser}, desktop {desktop}"


def wait_for_level(browser):
    """Until the game runs a level (its runner is there)."""
    browser.wait_for("typeof Module !== 'undefined' && Module.calledRun === true && "
                     "JSON.parse(UTF8ToString(Module._citysiege_probe())).player", 90)


def probe(browser):
    return json.loads(browser.evaluate("UTF8ToString(Module._citysiege_probe())"))


def not_blank(png):
    image = Image.open(png).convert("RGB")
    colours = len(image.getcolors(1 << 24) or [])
    spread = max(ImageStat.Stat(image).stddev)
    return colours > 200 and spread > 20, f"{colours} colours, spread {spread:.0f}"


class Checks:
    def __init__(self):
        self.passed = self.failed = 0

    def check(self, name, ok, detail=""):
        print(f"{'ok  ' if ok else 'FAIL'} {name}{': ' + detail if detail else ''}", flush=True)
        if ok:
            self.passed += 1
        else:
            self.failed += 1
        return ok


def serve(page):
    server = subprocess.Popen([sys.executable, str(SERVE), str(page), "--port", "0"], stdout=subprocess.PIPE, text=True)
    address = server.stdout.readline().strip().rsplit(" ", 1)[-1]
    return server, address


def https_serves(page, work):
    """Whether serve.py --https serves the page with a certificate its local authority vouches for."""
    env = dict(os.environ, CITYSIEGE_WEB_CACHE=str(pathlib.Path(work) / "cache"))
    server = subprocess.Popen([sys.executable, str(SERVE), str(page), "--port", "0", "--https"], stdout=subprocess.PIPE,
                              text=True, env=env)
    try:
        address = server.stdout.readline().strip().rsplit(" ", 1)[-1]
        context = ssl.create_default_context(cafile=str(pathlib.Path(work) / "cache" / "tls" / "ca.crt"))
        with urllib.request.urlopen(address, context=context, timeout=30) as reply:
            body = reply.read().decode()
        return address.startswith("https://") and "<title>City Siege</title>" in body, address
    except (OSError, ssl.SSLError, IndexError) as e:
        return False, str(e)
    finally:
        server.terminate()
        server.wait(10)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("page")
    parser.add_argument("desktop")
    parser.add_argument("--out", default=None, help="where the screenshots go (default: PAGE/../browser-test)")
    args = parser.parse_args()
    out = pathlib.Path(args.out or pathlib.Path(args.page).parent / "browser-test")
    out.mkdir(parents=True, exist_ok=True)
    checks = Checks()
    work = tempfile.mkdtemp(prefix="citysiege-web-test-")
    expected, expected_result, desktop_store = desktop_autoplay(args.desktop, work)
    server, address = serve(args.page)
    browser = Browser()
    figures = {}
    try:
        # 1. Autoplay, seed 1, level 1.
        browser.open(address + AUTOPLAY_QUERY)
        started = browser.wait_for_console(lambda t: milestone(t, "level_started"), 120)
        figures["first_playable_s"] = round(started[0], 2)
        at, text = browser.wait_for_console(lambda t: milestone(t, "level_end"), 600)
        figures["level_1_wall_s"] = round(at - started[0], 1)
        got = milestone(text, "level_end")
        result = level_result(browser.wait_for_console(level_result, 30)[1])
        outcome = ("level", "result", "t")
        checks.check("autoplay seed 1 wins level 1 as on the desktop",
                     all(got.get(k) == expected.get(k) for k in outcome) and got.get("result") == "complete",
                     f"browser {json.dumps(got)}, desktop {json.dumps(expected)}")
        browser.wait_for("Module.citysiegePersisted > 0 && !Module.citysiegePersisting", 30)
        stored = page_store(browser, work, "after-level.sqlite")
        checks.check("the same seed ends level 1 with the desktop's result line and store",
                     result == expected_result and stored == desktop_store,
                     f"result {same_or(result, expected_result)}; store {same_or(stored, desktop_store)}")
        figures["state_hash"] = same_or(got.get("state"), expected.get("state"))

        # 2. The canvas shows the game.
        shot = out / "level-end.png"
        browser.screenshot(shot)
        ok, detail = not_blank(shot)
        checks.check("the canvas is drawn", ok, f"{detail} ({shot})")

        # 3. A reload keeps the level and the balance.
        browser.open(address + "?seed=1")
        wait_for_level(browser)
        reloaded = page_store(browser, work, "after-reload.sqlite")
        checks.check("a reload keeps the stored level and balance", reloaded == stored,
                     f"after reload {reloaded}, before {stored}")

        # 3b. A second tab on the same saved game says so and waits instead of playing.
        second = browser.new_tab()
        try:
            second.open(address + "?seed=1")
            status = "(document.getElementById('status') || {}).textContent || ''"
            try:
                second.wait_for(f"/another tab/.test({status})", 60)
            except BrowserError:
                pass
            message = second.evaluate(status)
            runs = second.evaluate("typeof Module !== 'undefined' && Module.calledRun === true")
            checks.check("a second tab shows that another plays and does not start", "another tab" in message and not runs,
                         f"{message!r}, started: {runs}")
        finally:
            second.close()

        # 4. Touch: a tap starts the level (and the sound), drags steer it. Headless chromium
        # lets a page play without a gesture; a phone's browser holds the audio context
        # suspended until one, as here.
        time.sleep(1)
        audio_state = "Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'"
        browser.evaluate("Module.SDL2.audioContext.suspend()", awaited=True)
        held_back = browser.evaluate(audio_state)
        silent = probe(browser)["audio"]
        browser.touch("touchStart", 270, 700)
        browser.touch("touchEnd")
        time.sleep(1.5)
        before = probe(browser)
        browser.drag((200, 700), (340, 700), 0.4)
        time.sleep(0.5)
        right = probe(browser)
        browser.drag((340, 700), (200, 700), 0.4)
        time.sleep(0.5)
        left = probe(browser)
        checks.check("a drag to the right steers right, back to the left steers left",
                     right["x"] > before["x"] + 0.2 and left["x"] < right["x"] - 0.2,
                     f"x {before['x']:.2f} -> {right['x']:.2f} -> {left['x']:.2f}")
        browser.touch("touchStart", 123, 456)
        time.sleep(0.3)
        held = probe(browser)
        browser.touch("touchEnd")
        pointer_ok = held["held"] and abs(held["pointer"][0] - 123) < 1.5 and abs(held["pointer"][1] - (960 - 456)) < 1.5
        checks.check("a touch is the finger at the point it touches", pointer_ok, json.dumps(held))
        sounding = browser.evaluate(audio_state)
        mixed = probe(browser)["audio"]
        checks.check("the sound starts on the first touch and the level's cues are mixed",
                     held_back == "suspended" and sounding == "running" and mixed["audible"] > silent["audible"] + 10,
                     f"audio context {held_back} -> {sounding}, audible buffers {silent['audible']} -> {mixed['audible']}"
                     f" of {mixed['buffers']} mixed")
        browser.screenshot(out / "touch-steering.png")

        # 5. Offline: the service worker's copy.
        browser.wait_for("navigator.serviceWorker.controller !== null", 60)
        cached = browser.evaluate("caches.keys().then(k => Promise.all(k.map(n => caches.open(n).then(c => c.keys()))))"
                                  ".then(l => l.flat().map(r => r.url))", awaited=True)
        server.terminate()
        server.wait(10)
        browser.open(address + "?seed=1")
        try:
            wait_for_level(browser)
            offline = True
        except BrowserError as e:
            offline = False
            print(e)
        checks.check("with the server stopped the game still starts", offline, f"{len(cached)} files kept")
        browser.screenshot(out / "offline.png")

        # 6. Over https, for a phone on the network.
        ok, detail = https_serves(args.page, work)
        checks.check("served with --https, the certificate of the kept local authority is valid for the address",
                     ok, detail)
    except BrowserError as e:
        checks.check("the browser test ran to its end", False, str(e))
        for t, line in browser.console[-20:]:
            print(f"  console {t:7.2f} {line[:300]}")
    finally:
        browser.close()
        if server.poll() is None:
            server.terminate()
    print("figures: " + json.dumps(figures))
    print(f"{checks.passed} passed, {checks.failed} failed")
    return 0 if checks.failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
