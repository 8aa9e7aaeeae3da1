#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the program's pictures and writes them as XPM text beside this script.

The pictures are pixel art in the 16 colours of a VGA display: the class icon,
the nine button faces (600 to 608) and their gray versions (700 to 708), the
name picture, the authors' strip and the window's background tile. Text in the
two bitmaps is rendered with ImageMagick (`convert`) from the Liberation fonts
and then reduced to the palette, so the output stays crisp.

Run it after changing a picture: python3 draw_pictures.py
"""

import os
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))

PALETTE = {
    ".": None,
    "k": "#000000",  # black
    "r": "#800000",  # maroon
    "g": "#008000",  # green
    "o": "#808000",  # olive
    "n": "#000080",  # navy
    "p": "#800080",  # purple
    "t": "#008080",  # teal
    "s": "#C0C0C0",  # silver
    "d": "#808080",  # gray
    "R": "#FF0000",  # red
    "G": "#00FF00",  # lime
    "Y": "#FFFF00",  # yellow
    "B": "#0000FF",  # blue
    "M": "#FF00FF",  # fuchsia
    "C": "#00FFFF",  # aqua
    "w": "#FFFFFF",  # white
}


class Canvas:
    def __init__(self, width, height, ground="."):
        self.width = width
        self.height = height
        self.rows = [[ground] * width for _ in range(height)]

    def put(self, x, y, c):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.rows[y][x] = c

    def fill(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, c)

    def frame(self, x0, y0, x1, y1, c):
        self.line(x0, y0, x1, y0, c)
        self.line(x0, y1, x1, y1, c)
        self.line(x0, y0, x0, y1, c)
        self.line(x1, y0, x1, y1, c)

    def box(self, x0, y0, x1, y1, inside, edge="k"):
        self.fill(x0, y0, x1, y1, inside)
        self.frame(x0, y0, x1, y1, edge)

    def line(self, x0, y0, x1, y1, c):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.put(x0, y0, c)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def polygon(self, points, inside, edge=None):
        ys = [p[1] for p in points]
        for y in range(min(ys), max(ys) + 1):
            xs = []
            n = len(points)
            for i in range(n):
                (xa, ya), (xb, yb) = points[i], points[(i + 1) % n]
                if ya == yb:
                    continue
                if min(ya, yb) <= y < max(ya, yb) or (y == max(ys) and min(ya, yb) < y <= max(ya, yb)):
                    xs.append(xa + (y - ya) * (xb - xa) / (yb - ya))
            xs.sort()
            for i in range(0, len(xs) - 1, 2):
                for x in range(round(xs[i]), round(xs[i + 1]) + 1):
                    self.put(x, y, inside)
        if edge:
            for i in range(len(points)):
                (xa, ya), (xb, yb) = points[i], points[(i + 1) % len(points)]
                self.line(xa, ya, xb, yb, edge)

    def disc(self, cx, cy, r, inside, edge=None):
        for y in range(cy - r, cy + r + 1):
            for x in range(cx - r, cx + r + 1):
                d = (x - cx) ** 2 + (y - cy) ** 2
                if d <= r * r + r:
                    self.put(x, y, inside)
                    if edge and d > (r - 1) * (r - 1) + (r - 1):
                        self.put(x, y, edge)

    def art(self, x0, y0, lines):
        for dy, row in enumerate(lines):
            for dx, c in enumerate(row):
                if c != " ":
                    self.put(x0 + dx, y0 + dy, c)


# ---- the nine faces: pictures in the top 21 rows of a 32 x 32 icon -------------

def face_telephone():
    c = Canvas(32, 32)
    # A yellow desk telephone, 16 x 14, in the middle of the top rows.
    c.art(8, 0, [
        "  kkkkkkkkkkkk  ",
        " kYYYYYYYYYYYYk ",
        "kYYYkkkkkkkkYYYk",
        "kYYk        kYYk",
        " kk  kkkkkk  kk ",
        "    kYYYYYYk    ",
        "   kYYkkkkYYk   ",
        "  kYYkwkkwkYYk  ",
        "  kYYkkwwkkYYk  ",
        " kYYYYkkkkYYYYk ",
        " kYYYYYYYYYYYYk ",
        "kYYYYYYYYYYYYYYk",
        "kooooooooooooook",
        " kkkkkkkkkkkkkk ",
    ])
    return c


def face_cap():
    c = Canvas(32, 32)
    # A many-coloured cap with a red propeller on top, 16 x 14.
    c.art(8, 0, [
        " RRRRRR  RRRRRR ",
        "  RRRRRkkRRRRR  ",
        "       kk       ",
        "     kkkkkk     ",
        "   kkYYBBRRkk   ",
        "  kYYYYBBRRRRk  ",
        " kGYYYYBBRRRRMk ",
        " kGGYYYBBRRRMMk ",
        "kGGGYYYBBRRRMMMk",
        "kGGGYYYBBRRRMMMk",
        "kkkkkkkkkkkkkkkk",
        "kBBBBBBBBBBBBBBk",
        " kkkkkkkkkkkkkk ",
    ])
    return c


def face_envelope():
    c = Canvas(32, 32)
    c.box(3, 3, 28, 18, "w")
    # Stamp with a perforated edge.
    c.fill(22, 5, 26, 9, "R")
    c.fill(23, 6, 25, 8, "B")
    for x in range(22, 27, 2):
        c.put(x, 4, "d")
        c.put(x, 10, "d")
    # Return address and the address block.
    c.line(5, 5, 11, 5, "d")
    c.line(5, 7, 9, 7, "d")
    c.line(11, 11, 21, 11, "n")
    c.line(11, 13, 19, 13, "n")
    c.line(11, 15, 17, 15, "n")
    c.line(3, 19, 28, 19, "d")  # shadow
    c.line(29, 4, 29, 19, "d")
    return c


def face_labels():
    c = Canvas(32, 32)
    # Continuous backing with feed holes on both edges.
    c.box(4, 0, 27, 20, "w")
    for y in range(2, 20, 3):
        c.put(6, y, "d")
        c.put(25, y, "d")
    # Two labels on the strip.
    for top in (2, 11):
        c.box(9, top, 22, top + 7, "Y")
        c.line(11, top + 2, 19, top + 2, "n")
        c.line(11, top + 4, 18, top + 4, "n")
        c.line(11, top + 6 - 0, 16, top + 6 - 0, "Y")
    c.line(11, 7, 17, 7, "Y")
    return c


def face_page():
    c = Canvas(32, 32)
    c.polygon([(8, 0), (19, 0), (24, 5), (24, 19), (8, 19)], "w", "k")
    # The folded corner.
    c.polygon([(19, 0), (19, 5), (24, 5)], "s", "k")
    for y in range(4, 18, 2):
        right = 17 if y < 6 else 21
        if y in (10, 16):
            right -= 4
        c.line(10, y, right, y, "n")
    c.line(9, 20, 25, 20, "d")
    c.line(25, 6, 25, 20, "d")
    return c


def face_tools():
    c = Canvas(32, 32)
    # Set square: a yellow right triangle with a hole.
    c.polygon([(3, 7), (3, 20), (16, 20)], "Y", "k")
    c.polygon([(6, 13), (6, 17), (10, 17)], ".", "k")
    # Screwdriver from the top left: red handle, gray shaft, black tip.
    c.polygon([(3, 1), (6, 0), (10, 4), (7, 7)], "R", "k")
    c.line(9, 6, 15, 12, "d")
    c.line(10, 6, 16, 12, "d")
    c.line(16, 13, 17, 13, "k")
    # Scissors on the right: two blades crossing, blue rings.
    c.line(18, 1, 26, 13, "k")
    c.line(27, 1, 19, 13, "k")
    c.line(19, 1, 27, 13, "d")
    c.line(26, 1, 18, 13, "d")
    c.put(22, 7, "w")
    c.disc(19, 15, 2, "w", "B")
    c.disc(26, 15, 2, "w", "B")
    return c


def face_door():
    c = Canvas(32, 32)
    # Door frame with a dark opening.
    c.box(13, 1, 27, 20, "k", "r")
    c.frame(12, 0, 28, 20, "k")
    # The open door, swung towards the viewer.
    c.polygon([(27, 1), (31, 4), (31, 20), (27, 20)], "o", "k")
    c.put(29, 12, "Y")
    # Green arrow pointing into the doorway.
    c.polygon([(1, 9), (12, 9), (12, 6), (19, 11), (12, 16), (12, 13), (1, 13)], "G", "k")
    return c


def face_reports():
    c = Canvas(32, 32)
    # Three ruled sheets, stacked and offset.
    for i, (x, y) in enumerate(((12, 0), (9, 3), (6, 6))):
        c.box(x, y, x + 15, y + 13, "w")
        c.line(x + 1, y + 3, x + 14, y + 3, "R" if i == 2 else "C")
        for ly in range(y + 5, y + 13, 2):
            c.line(x + 2, ly, x + 13, ly, "C" if i < 2 else "t")
    c.line(7, 20, 22, 20, "d")
    c.line(22, 7, 22, 20, "d")
    return c


def face_question():
    c = Canvas(32, 32)
    c.art(9, 0, [
        "   kkkkkkkk   ",
        "  kYYYYYYYYk  ",
        " kYYYkkkkYYYk ",
        "kYYYk    kYYYk",
        "kYYYk    kYYYk",
        " kkk     kYYYk",
        "        kYYYk ",
        "       kYYYk  ",
        "      kYYYk   ",
        "     kYYYk    ",
        "     kYYYk    ",
        "     kYYYk    ",
        "      kkk     ",
        "              ",
        "      kkk     ",
        "     kYYYk    ",
        "     kYYYk    ",
        "      kkk     ",
    ])
    # A shadow to the lower right, as the other faces have.
    shadow = [(x + 1, y + 1) for y in range(32) for x in range(32) if c.rows[y][x] == "k"]
    for x, y in shadow:
        if c.rows[y][x] == "." and y < 21:
            c.put(x, y, "d")
    return c


FACES = [
    ("telephone", face_telephone),
    ("cap", face_cap),
    ("envelope", face_envelope),
    ("labels", face_labels),
    ("page", face_page),
    ("tools", face_tools),
    ("door", face_door),
    ("reports", face_reports),
    ("question", face_question),
]


def grayed(canvas):
    """The same picture in shades of gray, lighter, as a disabled face shows it."""
    out = Canvas(canvas.width, canvas.height)
    for y in range(canvas.height):
        for x in range(canvas.width):
            c = canvas.rows[y][x]
            if c == ".":
                continue
            rgb = PALETTE[c]
            r, g, b = int(rgb[1:3], 16), int(rgb[3:5], 16), int(rgb[5:7], 16)
            lum = 0.299 * r + 0.587 * g + 0.114 * b
            out.rows[y][x] = "d" if lum < 140 else ("s" if lum < 210 else "w")
    return out


# ---- the class icon --------------------------------------------------------------

def class_icon():
    c = Canvas(32, 32)
    # A navy order book with a white V on its cover and yellow page edges.
    c.polygon([(6, 2), (26, 2), (26, 27), (6, 27)], "n", "k")
    c.fill(26, 4, 28, 29, "Y")
    c.frame(26, 4, 28, 29, "k")
    c.line(8, 29, 28, 29, "k")
    c.line(7, 28, 27, 28, "Y")
    c.line(6, 28, 7, 29, "k")
    c.line(8, 2, 8, 27, "B")
    for i in range(4):
        c.line(11 + i, 7, 16, 20, "w")
        c.line(21 - i, 7, 16, 20, "w")
    c.fill(22, 0, 23, 5, "R")
    return c


def class_icon_small():
    """The class icon drawn again for 16 x 16 pixels, the size of menus and task bars."""
    c = Canvas(16, 16)
    c.art(0, 0, [
        "           R    ",
        "   kBkkkkkkRkk  ",
        "   kBnnnnnnRnkkk",
        "   kBnnnnnnnnkYk",
        "   kBwwnnnnwwkYk",
        "   kBwwnnnnwwkYk",
        "   kBnwwnnwwnkYk",
        "   kBnwwnnwwnkYk",
        "   kBnnwwwwnnkYk",
        "   kBnnnwwnnnkYk",
        "   kBnnnnnnnnkYk",
        "   kBnnnnnnnnkYk",
        "   kBkkkkkkkkkYk",
        "   kYYYYYYYYYYYk",
        "    kkkkkkkkkkkk",
    ])
    return c


# ---- bitmaps with text -------------------------------------------------------------

def text_mask(width, height, text, font, points, x, y):
    """A width x height mask (list of rows of 0..255 coverage) of the text."""
    out = subprocess.run(
        ["convert", "-size", f"{width}x{height}", "xc:black", "-font", font, "-pointsize", str(points),
         "-fill", "white", "-annotate", f"+{x}+{y}", text, "-colorspace", "Gray", "-depth", "8",
         "-compress", "none", "pgm:-"],
        check=True, capture_output=True, text=True).stdout.split()
    assert out[0] == "P2"
    w, h = int(out[1]), int(out[2])
    values = [int(v) for v in out[4:]]
    return [values[r * w:(r + 1) * w] for r in range(h)]


FONTS = "/usr/share/fonts/truetype/liberation/"


def name_bitmap():
    """The program's name in large dark-blue italic letters with a shadow."""
    c = Canvas(166, 42, "s")
    mask = text_mask(166, 42, "Vantrel", FONTS + "LiberationSerif-BoldItalic.ttf", 40, 10, 33)
    for y in range(42):
        for x in range(166):
            if mask[y][x] >= 128:
                c.put(x + 3, y + 3, "d")
    for y in range(42):
        for x in range(166):
            if mask[y][x] >= 128:
                c.put(x, y, "n")
    return c


def authors_bitmap():
    """The authors' strip along the bottom of the splash screen."""
    c = Canvas(299, 34, "s")
    c.fill(0, 4, 298, 5, "n")
    c.fill(0, 28, 298, 29, "n")
    c.fill(0, 7, 298, 7, "d")
    c.fill(0, 26, 298, 26, "d")
    mask = text_mask(299, 34, "the Vantrel authors", FONTS + "LiberationSans-Bold.ttf", 15, 6, 22)
    for y in range(34):
        for x in range(299):
            if mask[y][x] >= 110:
                c.put(x, y, "t")
    return c


def tile_bitmap():
    c = Canvas(8, 8, "s")
    c.put(1, 3, "w")
    c.put(4, 4, "d")
    return c


# ---- XPM output --------------------------------------------------------------------------

def write_xpm(name, canvas):
    used = sorted({ch for row in canvas.rows for ch in row}, key=list(PALETTE).index)
    lines = [f'"{canvas.width} {canvas.height} {len(used)} 1"']
    for ch in used:
        colour = PALETTE[ch] or "None"
        lines.append(f'"{ch} c {colour}"')
    lines += ['"' + "".join(row) + '"' for row in canvas.rows]
    text = "/* XPM */\n/* SPDX-License-Identifier: GPL-3.0-or-later */\n"
    text += "static const char* const " + name + "_xpm[] = {\n"
    text += ",\n".join(lines) + "};\n"
    with open(os.path.join(HERE, name + ".xpm"), "w") as f:
        f.write(text)


def clear_of_caption(canvas):
    """Keeps a large face's picture above row 20, where the caption begins."""
    while any(c != "." for c in canvas.rows[20]):
        del canvas.rows[10]
        canvas.rows.append(["."] * canvas.width)
    return canvas


def main():
    for k, (name, draw) in enumerate(FACES, start=1):
        picture = draw() if k <= 2 else clear_of_caption(draw())
        write_xpm(f"face{k}_{name}", picture)
        write_xpm(f"grayface{k}_{name}", grayed(picture))
    write_xpm("vantrel_icon", class_icon())
    write_xpm("vantrel_icon16", class_icon_small())
    write_xpm("vantrel_name", name_bitmap())
    write_xpm("authors", authors_bitmap())
    write_xpm("tile", tile_bitmap())


if __name__ == "__main__":
    main()
