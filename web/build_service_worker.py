#!/usr/bin/env python3
"""Writes the site's service worker from its template: the list of every file of the build and
the build's content hash, which names the cache. Run by scripts/web.sh after the site is built.

Usage: build_service_worker.py SITE_DIR TEMPLATE
"""
import hashlib
import json
import sys
from pathlib import Path


def main():
    site, template = Path(sys.argv[1]), Path(sys.argv[2])
    files = sorted(p.relative_to(site).as_posix() for p in site.rglob("*")
                   if p.is_file() and p.name != "sw.js")
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0" + (site / name).read_bytes() + b"\0")
    version = digest.hexdigest()[:16]
    # The page's own address is cached as "./", the start address of the manifest.
    cached = ["./"] + files
    text = template.read_text()
    text = text.replace("self.BUILD_VERSION", json.dumps(version))
    text = text.replace("self.BUILD_FILES", json.dumps(cached))
    (site / "sw.js").write_text(text)


if __name__ == "__main__":
    main()
