#!/usr/bin/env python3
"""Draws the web edition's icons, the program's own badge (resources/make_icons.py) at the
sizes a web app manifest asks for, into web/icons/. Their output is committed.

180.png is the Apple touch icon: iOS asks for 180 pixels and fills a clear ground with black,
so it is the badge on the page's own ground colour.

Run: python3 web/make_icons.py   (needs Pillow: python3-pil)
"""
import shutil
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "resources"))

import make_icons  # noqa: E402  (the program's icon script)
from PIL import Image  # noqa: E402

# The page's ground in the light scheme (web/src/style.css, --ground).
PAGE_GROUND = (0xF4, 0xF3, 0xEF, 255)
TOUCH_ICON_SIZE = 180


def main():
    icons = HERE / "icons"
    icons.mkdir(exist_ok=True)
    for size in (192, 512):
        make_icons.smooth_badge(*make_icons.MAIN_COLOURS, size=size).save(icons / f"{size}.png")
    # Drawn at four times its size, a multiple of 8 as the badge's grid wants, and scaled down.
    badge = make_icons.smooth_badge(*make_icons.MAIN_COLOURS, size=4 * TOUCH_ICON_SIZE)
    ground = Image.new("RGBA", badge.size, PAGE_GROUND)
    ground.alpha_composite(badge)
    touch = ground.convert("RGB").resize((TOUCH_ICON_SIZE, TOUCH_ICON_SIZE), Image.LANCZOS)
    touch.save(icons / f"{TOUCH_ICON_SIZE}.png")
    shutil.copy(HERE.parent / "resources" / "desktop" / "icons" / "scalable.svg", icons)


if __name__ == "__main__":
    main()
