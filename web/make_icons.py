#!/usr/bin/env python3
"""Draws the web edition's icons, the program's own badge (resources/make_icons.py) at the
sizes a web app manifest asks for, into web/icons/. Their output is committed.

Run: python3 web/make_icons.py   (needs Pillow: python3-pil)
"""
import shutil
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "resources"))

import make_icons  # noqa: E402  (the program's icon script)


def main():
    icons = HERE / "icons"
    icons.mkdir(exist_ok=True)
    for size in (192, 512):
        make_icons.smooth_badge(*make_icons.MAIN_COLOURS, size=size).save(icons / f"{size}.png")
    shutil.copy(HERE.parent / "resources" / "desktop" / "icons" / "scalable.svg", icons)


if __name__ == "__main__":
    main()
