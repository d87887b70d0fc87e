#!/usr/bin/env python3
"""Draws the program's icons, round badges on a transparent ground.

form_icon.png is the window icon, main_icon.png the application icon, both 32 x 32. The badge
is drawn four times larger and scaled down, so its rim is smooth; in these two the alpha is
then cut to fully opaque or fully clear, as the icons carry a one-bit transparency mask.

desktop/icons/<size>.png are the application icon at the sizes a desktop's icon theme asks
for. They keep the smooth alpha: a one-bit rim looks ragged at 128 and 256 pixels.
desktop/icons/scalable.svg is the same badge as vector shapes, for any other size.

Run: python3 resources/make_icons.py   (needs Pillow: python3-pil)
"""
from pathlib import Path

from PIL import Image, ImageDraw

SIZE = 32
SCALE = 4
DESKTOP_SIZES = (16, 32, 48, 64, 128, 256)
HERE = Path(__file__).resolve().parent

FORM_COLOURS = ((30, 70, 140, 255), (235, 235, 225, 255), (200, 30, 30, 255))
MAIN_COLOURS = ((150, 30, 30, 255), (245, 215, 60, 255), (20, 20, 20, 255))

# The badge on a 32-unit grid, drawn in this order. Discs are (colour, centre x, centre y,
# radius); the needle is (colour, x0, y0, x1, y1, width) with square-cut ends.
CENTRE = SIZE // 2
TICKS = ((-9, 0), (-6, -6), (0, -9), (6, -6), (9, 0))


def shapes(rim, face, mark):
    yield "disc", (rim, CENTRE, CENTRE, CENTRE - 2)
    yield "disc", (face, CENTRE, CENTRE, CENTRE - 5)
    # A gauge needle from the centre up to the right, with its hub.
    yield "line", (mark, CENTRE, CENTRE, CENTRE + 7, CENTRE - 7, 2)
    yield "disc", (mark, CENTRE, CENTRE, 3)
    # Scale ticks along the upper half of the face.
    for dx, dy in TICKS:
        yield "disc", (mark, CENTRE + dx, CENTRE + dy, 1)


def smooth_badge(rim, face, mark, size=SIZE):
    # `unit` is one grid step in the large image, so every size divisible by 8 is drawn with
    # whole-pixel coordinates.
    unit = size * SCALE // SIZE
    big = size * SCALE
    image = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    for kind, shape in shapes(rim, face, mark):
        if kind == "disc":
            colour, x, y, r = shape
            draw.ellipse(((x - r) * unit, (y - r) * unit, (x + r) * unit, (y + r) * unit),
                         fill=colour)
        else:
            colour, x0, y0, x1, y1, width = shape
            draw.line((x0 * unit, y0 * unit, x1 * unit, y1 * unit), fill=colour,
                      width=width * unit)
    return image.resize((size, size), Image.LANCZOS)


def badge(rim, face, mark):
    small = smooth_badge(rim, face, mark)
    alpha = small.getchannel("A").point(lambda a: 255 if a >= 128 else 0)
    small.putalpha(alpha)
    return small


def svg_badge(rim, face, mark):
    def rgb(colour):
        return "#%02x%02x%02x" % colour[:3]

    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}"'
        f' viewBox="0 0 {SIZE} {SIZE}">',
    ]
    for kind, shape in shapes(rim, face, mark):
        if kind == "disc":
            colour, x, y, r = shape
            lines.append(f'  <circle cx="{x}" cy="{y}" r="{r}" fill="{rgb(colour)}"/>')
        else:
            colour, x0, y0, x1, y1, width = shape
            lines.append(f'  <line x1="{x0}" y1="{y0}" x2="{x1}" y2="{y1}"'
                         f' stroke="{rgb(colour)}" stroke-width="{width}"/>')
    lines.append("</svg>")
    return "\n".join(lines) + "\n"


def main():
    badge(*FORM_COLOURS).save(HERE / "form_icon.png")
    badge(*MAIN_COLOURS).save(HERE / "main_icon.png")
    desktop = HERE / "desktop" / "icons"
    desktop.mkdir(parents=True, exist_ok=True)
    for size in DESKTOP_SIZES:
        smooth_badge(*MAIN_COLOURS, size=size).save(desktop / f"{size}.png")
    (desktop / "scalable.svg").write_text(svg_badge(*MAIN_COLOURS))


if __name__ == "__main__":
    main()
