#!/usr/bin/env python3
"""Serves the built page (build-web/page) over HTTP: on 127.0.0.1, or with --lan on every
address so that a phone on the same network can open it. Prints the address and serves
until stopped."""
import argparse
import functools
import http.server
import subprocess
import sys


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".data": "application/octet-stream",
        ".js": "text/javascript",
    }

    def end_headers(self):
        # The service worker keeps the offline copy; the server always gives the latest.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        pass


def lan_address():
    """The machine's first network address other than the loopback, as hostname -I lists them."""
    try:
        listed = subprocess.run(["hostname", "-I"], capture_output=True, text=True, check=True).stdout.split()
    except (OSError, subprocess.CalledProcessError):
        listed = []
    return next((a for a in listed if ":" not in a), "127.0.0.1")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("dir")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--lan", action="store_true", help="listen on every address, not only 127.0.0.1")
    args = parser.parse_args()
    handler = functools.partial(PageHandler, directory=args.dir)
    server = http.server.ThreadingHTTPServer(("0.0.0.0" if args.lan else "127.0.0.1", args.port), handler)
    host = lan_address() if args.lan else "127.0.0.1"
    print(f"City Siege is served at http://{host}:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
