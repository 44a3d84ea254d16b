#!/usr/bin/env python3
"""Serves the built page (build-web/page) over HTTP: on 127.0.0.1, or with --lan on every
address so that a phone on the same network can open it; with --https over TLS, so that a
phone's browser sees a secure origin (service worker, install). Prints the address and
serves until stopped.

The certificate is made here with openssl and kept in the cache dir (never in the tree): a
local certificate authority, made once, that a phone is told to trust (served at /ca.crt),
and the server's certificate signed by it for the address served, made again when the
address changes or it nears its end."""
import argparse
import functools
import http.server
import os
import pathlib
import ssl
import subprocess
import sys

CACHE = pathlib.Path(os.environ.get("CITYSIEGE_WEB_CACHE") or
                     pathlib.Path(os.environ.get("XDG_CACHE_HOME") or pathlib.Path.home() / ".cache") / "citysiege-web")


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".data": "application/octet-stream",
        ".js": "text/javascript",
    }

    ca = None  # the local authority's certificate, served at /ca.crt over https

    def do_GET(self):
        if self.ca and self.path == "/ca.crt":
            body = self.ca.read_bytes()
            self.send_response(200)
            self.send_header("Content-Type", "application/x-x509-ca-cert")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
            return
        super().do_GET()

    def end_headers(self):
        # The service worker keeps the offline copy; the server always gives the latest.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        pass


class PageServer(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        # A phone that has not trusted the certificate yet hangs up in the handshake.
        if isinstance(sys.exc_info()[1], (ssl.SSLError, ConnectionError)):
            return
        super().handle_error(request, client_address)


def lan_address():
    """The machine's first network address other than the loopback, as hostname -I lists them."""
    try:
        listed = subprocess.run(["hostname", "-I"], capture_output=True, text=True, check=True).stdout.split()
    except (OSError, subprocess.CalledProcessError):
        listed = []
    return next((a for a in listed if ":" not in a), "127.0.0.1")


# What the local authority may vouch for: this machine and private networks, no public site.
PRIVATE_NAMES = ["DNS:localhost", "IP:127.0.0.0/255.0.0.0", "IP:10.0.0.0/255.0.0.0", "IP:172.16.0.0/255.240.0.0",
                 "IP:192.168.0.0/255.255.0.0", "IP:169.254.0.0/255.255.0.0", "IP:100.64.0.0/255.192.0.0"]


def openssl(*args):
    result = subprocess.run(["openssl", *args], capture_output=True, text=True)
    if result.returncode != 0:
        raise SystemExit(f"serve: openssl {args[0]} failed: {result.stderr.strip()}")
    return result.stdout


def certificate(host, tls=CACHE / "tls"):
    """(certificate, key, authority) for host, made as needed under tls."""
    tls.mkdir(parents=True, exist_ok=True)
    os.chmod(tls, 0o700)
    ca, ca_key = tls / "ca.crt", tls / "ca.key"
    if not ca.exists() or not ca_key.exists():
        openssl("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", str(ca_key), "-out", str(ca),
                "-days", "3650", "-subj", "/CN=City Siege local test authority",
                "-addext", "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign",
                "-addext", "nameConstraints=critical," + ",".join(f"permitted;{n}" for n in PRIVATE_NAMES))
    cert, key = tls / "server.crt", tls / "server.key"
    names = sorted({host, "127.0.0.1"})
    san = ",".join(["DNS:localhost"] + [f"IP:{n}" for n in names])
    wanted = tls / "server.names"
    fresh = (cert.exists() and key.exists() and wanted.exists() and wanted.read_text() == san and
             subprocess.run(["openssl", "x509", "-checkend", str(7 * 86400), "-noout", "-in", str(cert)],
                            capture_output=True).returncode == 0)
    if not fresh:
        request = tls / "server.csr"
        extensions = tls / "server.ext"
        extensions.write_text(f"subjectAltName={san}\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n"
                              "keyUsage=critical,digitalSignature,keyEncipherment\n")
        openssl("req", "-newkey", "rsa:2048", "-nodes", "-keyout", str(key), "-out", str(request),
                "-subj", f"/CN=City Siege on {host}")
        # Under 398 days: phones refuse server certificates that live longer.
        openssl("x509", "-req", "-in", str(request), "-CA", str(ca), "-CAkey", str(ca_key), "-CAcreateserial",
                "-out", str(cert), "-days", "397", "-extfile", str(extensions))
        wanted.write_text(san)
    return cert, key, ca


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("dir")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--lan", action="store_true", help="listen on every address, not only 127.0.0.1")
    parser.add_argument("--https", action="store_true", help="serve over TLS with a locally made certificate")
    args = parser.parse_args()
    host = lan_address() if args.lan else "127.0.0.1"
    handler = functools.partial(PageHandler, directory=args.dir)
    server = PageServer(("0.0.0.0" if args.lan else "127.0.0.1", args.port), handler)
    scheme = "http"
    if args.https:
        cert, key, PageHandler.ca = certificate(host)
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(cert, key)
        # Each connection's handshake in its own thread: one stalled client holds no other.
        server.socket = context.wrap_socket(server.socket, server_side=True, do_handshake_on_connect=False)
        scheme = "https"
    print(f"City Siege is served at {scheme}://{host}:{server.server_address[1]}/", flush=True)
    if args.https:
        print(f"A phone trusts it once told to trust {scheme}://{host}:{server.server_address[1]}/ca.crt "
              "(README: \"The web page\")", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
