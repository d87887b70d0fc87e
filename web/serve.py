#!/usr/bin/env python3
"""Serves the built site on 127.0.0.1 as a static host does: files as they are over connections
kept open, and text and WebAssembly compressed with gzip for a browser that accepts it.

Usage: serve.py SITE_DIR PORT
"""
import functools
import gzip
import http.server
import io
import sys
from pathlib import Path

COMPRESSED_TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".svg": "image/svg+xml",
    ".wasm": "application/wasm",
}


class Handler(http.server.SimpleHTTPRequestHandler):
    # Connections kept open between requests, as every web server keeps them.
    protocol_version = "HTTP/1.1"
    # The compressed bytes of each file, by path and modification time.
    cache = {}

    def send_head(self):
        path = Path(self.translate_path(self.path))
        if path.is_dir():
            if not self.path.split("?")[0].endswith("/"):
                return super().send_head()  # the redirect to the folder's own address
            path = path / "index.html"
        accepts_gzip = "gzip" in self.headers.get("Accept-Encoding", "")
        if not (accepts_gzip and path.suffix in COMPRESSED_TYPES and path.is_file()):
            return super().send_head()
        key = (path, path.stat().st_mtime_ns)
        if key not in self.cache:
            self.cache[key] = gzip.compress(path.read_bytes(), compresslevel=9, mtime=0)
        body = self.cache[key]
        self.send_response(200)
        self.send_header("Content-Type", COMPRESSED_TYPES[path.suffix])
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        return io.BytesIO(body)


def main():
    site, port = sys.argv[1], int(sys.argv[2])
    handler = functools.partial(Handler, directory=site)
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        print(f"serving {site} at http://127.0.0.1:{port}/", flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main()
