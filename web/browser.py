"""A small DevTools-protocol driver for Debian's chromium, headless with software WebGL 2:
starts the browser with a fresh profile, opens a page in a phone-sized touch viewport,
collects the console, evaluates script, dispatches touches and takes screenshots."""
import base64
import json
import os
import pathlib
import shutil
import subprocess
import tempfile
import threading
import time
import urllib.request

import websocket  # python3-websocket

CHROMIUM = shutil.which("chromium") or "/usr/bin/chromium"
WIDTH, HEIGHT = 540, 960


class BrowserError(Exception):
    pass


class Browser:
    def __init__(self, profile=None, tab_of=None):
        """A new browser, or with tab_of another Browser: a new tab of that one's browser."""
        self.tab_of = tab_of
        if tab_of:
            self.process = tab_of.process
            self.port = tab_of.port
            request = urllib.request.Request(f"http://127.0.0.1:{self.port}/json/new?about:blank", method="PUT")
            self._connect(json.load(urllib.request.urlopen(request)))
            return
        self.profile = profile or tempfile.mkdtemp(prefix="citysiege-chromium-")
        self.own_profile = profile is None
        args = [CHROMIUM, "--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                "--no-first-run", "--no-default-browser-check", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--disable-quic", "--disable-extensions",
                "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
                "--disable-backgrounding-occluded-windows", "--mute-audio",
                # Sound only after a gesture, as on a phone.
                "--autoplay-policy=user-gesture-required",
                f"--user-data-dir={self.profile}", f"--window-size={WIDTH},{HEIGHT}",
                "--remote-debugging-port=0", "about:blank"]
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")
        self.process = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = pathlib.Path(self.profile) / "DevToolsActivePort"
        deadline = time.time() + 30
        while not port_file.exists() or len(port_file.read_text().split()) < 2:
            if time.time() > deadline or self.process.poll() is not None:
                self.close()
                raise BrowserError("chromium did not start")
            time.sleep(0.1)
        self.port = int(port_file.read_text().split()[0])
        pages = json.load(urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json"))
        self._connect(next(p for p in pages if p.get("type") == "page"))

    def _connect(self, page):
        self.target = page["id"]
        self.socket = websocket.create_connection(page["webSocketDebuggerUrl"], timeout=300, suppress_origin=True)
        self.next_id = 0
        self.replies = {}
        self.console = []  # (seconds since the last navigation, text)
        self.paused = None  # where the page stopped, when the debugger paused it
        self.navigated_at = time.time()
        self.lock = threading.Condition()
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()
        self.call("Runtime.enable")
        self.call("Page.enable")
        self.call("Emulation.setDeviceMetricsOverride", width=WIDTH, height=HEIGHT, deviceScaleFactor=1, mobile=True)
        self.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    def _read(self):
        while True:
            try:
                message = json.loads(self.socket.recv())
            except Exception:
                with self.lock:
                    self.lock.notify_all()
                return
            with self.lock:
                if "id" in message:
                    self.replies[message["id"]] = message
                elif message.get("method") == "Runtime.consoleAPICalled":
                    params = message["params"]
                    text = " ".join(str(a.get("value", a.get("description", ""))) for a in params["args"])
                    self.console.append((time.time() - self.navigated_at, text))
                elif message.get("method") == "Runtime.exceptionThrown":
                    details = message["params"]["exceptionDetails"]
                    text = details.get("exception", {}).get("description", details.get("text", ""))
                    self.console.append((time.time() - self.navigated_at, "uncaught: " + text))
                elif message.get("method") == "Debugger.paused":
                    self.paused = message["params"]
                self.lock.notify_all()

    def call(self, method, timeout=120, **params):
        with self.lock:
            self.next_id += 1
            ident = self.next_id
        self.socket.send(json.dumps({"id": ident, "method": method, "params": params}))
        deadline = time.time() + timeout
        with self.lock:
            while ident not in self.replies:
                if time.time() > deadline or not self.reader.is_alive():
                    raise BrowserError(f"no answer to {method}")
                self.lock.wait(1)
            reply = self.replies.pop(ident)
        if "error" in reply:
            raise BrowserError(f"{method}: {reply['error']}")
        return reply.get("result", {})

    def open(self, url):
        with self.lock:
            self.console.clear()
            self.navigated_at = time.time()
        self.call("Page.navigate", url=url)

    def evaluate(self, expression, awaited=False):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=awaited)
        if "exceptionDetails" in result:
            raise BrowserError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def wait_for_console(self, predicate, timeout):
        """The first console line (seconds, text) since the last navigation that predicate
        accepts; BrowserError after timeout seconds."""
        deadline = time.time() + timeout
        seen = 0
        with self.lock:
            while True:
                for line in self.console[seen:]:
                    if predicate(line[1]):
                        return line
                seen = len(self.console)
                if time.time() > deadline:
                    raise BrowserError(f"not seen on the console in {timeout} s")
                self.lock.wait(0.5)

    def wait_for(self, expression, timeout):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if self.evaluate(expression):
                return
            time.sleep(0.2)
        raise BrowserError(f"{expression} did not come true in {timeout} s")

    def touch(self, kind, x=None, y=None):
        points = [] if kind == "touchEnd" else [{"x": x, "y": y, "id": 0, "radiusX": 4, "radiusY": 4, "force": 1}]
        self.call("Input.dispatchTouchEvent", type=kind, touchPoints=points)

    def drag(self, start, end, seconds, steps=12):
        self.touch("touchStart", *start)
        for i in range(1, steps + 1):
            time.sleep(seconds / steps)
            f = i / steps
            self.touch("touchMove", start[0] + (end[0] - start[0]) * f, start[1] + (end[1] - start[1]) * f)
        self.touch("touchEnd")

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        pathlib.Path(path).write_bytes(base64.b64decode(data))

    def new_tab(self):
        return Browser(tab_of=self)

    def close(self):
        try:
            self.socket.close()
        except Exception:
            pass
        if self.tab_of:
            urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json/close/{self.target}").read()
            return
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
        if self.own_profile:
            shutil.rmtree(self.profile, ignore_errors=True)
