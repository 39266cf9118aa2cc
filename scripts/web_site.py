#!/usr/bin/env python3
"""Writes the site's service worker: app/web/sw.js with the build's name and the SHA-256 of every
file of the site filled in (the build runs this after linking).

usage: web_site.py TEMPLATE SITE_DIR

The build's name is a digest of every file's name and digest, so two builds with the same files
share it and any changed file makes a new one. sw.js itself is written only when it changes."""

import hashlib
import json
import os
import sys


def main():
    if len(sys.argv) != 3:
        print(__doc__.splitlines()[2], file=sys.stderr)
        return 2
    template_path, site = sys.argv[1], sys.argv[2]
    files = {}
    for name in sorted(os.listdir(site)):
        full = os.path.join(site, name)
        if name == "sw.js" or not os.path.isfile(full):
            continue
        digest = hashlib.sha256()
        with open(full, "rb") as f:
            for block in iter(lambda: f.read(1 << 20), b""):
                digest.update(block)
        files[name] = digest.hexdigest()
    if "index.html" not in files:
        print(f"error: {site} holds no index.html", file=sys.stderr)
        return 1
    build = hashlib.sha256("".join(f"{n}\0{d}\n" for n, d in files.items()).encode()).hexdigest()[:16]
    with open(template_path, encoding="utf-8") as f:
        text = f.read()
    if "'@BUILD@'" not in text or "@FILES@" not in text:
        print(f"error: {template_path} has no @BUILD@ or @FILES@ to fill in", file=sys.stderr)
        return 1
    text = text.replace("@BUILD@", build).replace("@FILES@", json.dumps(files, indent=2))
    out = os.path.join(site, "sw.js")
    try:
        with open(out, encoding="utf-8") as f:
            if f.read() == text:
                return 0
    except FileNotFoundError:
        pass
    with open(out + ".tmp", "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(out + ".tmp", out)
    print(f"service worker for build {build} ({len(files)} files)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
