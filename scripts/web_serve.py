#!/usr/bin/env python3
"""Serves the web build on the loopback address, as a static host would.

Files go out compressed (gzip) to a browser that accepts it, the way a production server sends
them, so the download measured in the browser is the real one; .wasm with its MIME type, which
the browser needs to compile it while it streams. The page is single-threaded, so it needs no
cross-origin isolation headers. A browser keeps no file without asking (a rebuilt game is seen at
once: every file is revalidated, by its ETag, and one that has not changed is not sent again).
Prints "serving http://127.0.0.1:PORT/" once it listens (port 0: any free port)."""

import argparse
import gzip
import http.server
import os
import sys
import threading

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".txt": "text/plain; charset=utf-8",
    ".png": "image/png",
    ".webmanifest": "application/manifest+json",
}


class Handler(http.server.BaseHTTPRequestHandler):
    root = "."
    compressed = {}  # path -> (mtime, gzip bytes)
    lock = threading.Lock()

    def log_message(self, fmt, *args):
        pass

    def do_GET(self):
        self.send_file(head_only=False)

    def do_HEAD(self):
        self.send_file(head_only=True)

    def send_file(self, head_only):
        path = self.path.split("?", 1)[0].split("#", 1)[0]
        if path.endswith("/"):
            path += "index.html"
        rel = os.path.normpath(path.lstrip("/"))
        full = os.path.join(self.root, rel)
        if rel.startswith("..") or not os.path.isfile(full):
            self.send_error(404)
            return
        ext = os.path.splitext(full)[1]
        st = os.stat(full)
        etag = f'"{st.st_mtime_ns:x}-{st.st_size:x}"'
        if etag in [t.strip() for t in self.headers.get("If-None-Match", "").split(",")]:
            self.send_response(304)
            self.send_header("ETag", etag)
            self.send_header("Cache-Control", "no-cache")
            self.end_headers()
            return
        with open(full, "rb") as f:
            body = f.read()
        gz = "gzip" in self.headers.get("Accept-Encoding", "")
        if gz:
            mtime = os.path.getmtime(full)
            with self.lock:
                cached = self.compressed.get(full)
                if not cached or cached[0] != mtime:
                    cached = (mtime, gzip.compress(body, compresslevel=9))
                    self.compressed[full] = cached
            body = cached[1]
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(ext, "application/octet-stream"))
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Cache-Control", "no-cache")
        self.send_header("ETag", etag)
        self.send_header("Vary", "Accept-Encoding")
        if gz:
            self.send_header("Content-Encoding", "gzip")
        self.end_headers()
        if not head_only:
            self.wfile.write(body)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("root")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.root, "index.html")):
        print(f"error: {args.root} holds no index.html (build it with ./scripts/web.sh)", file=sys.stderr)
        return 2
    Handler.root = os.path.abspath(args.root)
    try:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), Handler)
    except OSError as e:
        print(f"error: cannot listen on 127.0.0.1:{args.port}: {e.strerror}", file=sys.stderr)
        return 2
    print(f"serving http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
