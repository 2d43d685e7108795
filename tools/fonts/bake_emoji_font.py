#!/usr/bin/env python3
"""Bakes content/emoji_font/ into the font of the game's own emoji, which text falls back on for a face or a flower
that a player writes and no other font of the game has.

Each file is named by its character's code point in hexadecimal and draws on a square of 100: what it draws is filled,
and an element of the class "cut" is left open where it lies over a filled part. Circles, ellipses and paths are read.
The glyphs are drawn in the colour of the text around them, as the letters are.

usage: bake_emoji_font.py SOURCE_FOLDER OUTPUT_FILE
"""
import math
import pathlib
import sys
import xml.etree.ElementTree as ElementTree

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.recordingPen import RecordingPen
from fontTools.pens.reverseContourPen import ReverseContourPen
from fontTools.pens.t2CharStringPen import T2CharStringPen
from fontTools.pens.transformPen import TransformPen
from fontTools.svgLib.path import parse_path

UNITS_PER_EM = 1000
ADVANCE = 1000
# The square of 100 stands on the baseline less a little, as tall as a capital and an accent.
SCALE = 8.8
LEFT = 60
TOP = 760
KAPPA = 0.5522847498  # a quarter circle as a cubic curve


def ellipse_path(cx, cy, rx, ry):
    kx, ky = rx * KAPPA, ry * KAPPA
    return (f"M{cx + rx} {cy} C{cx + rx} {cy + ky} {cx + kx} {cy + ry} {cx} {cy + ry} "
            f"C{cx - kx} {cy + ry} {cx - rx} {cy + ky} {cx - rx} {cy} "
            f"C{cx - rx} {cy - ky} {cx - kx} {cy - ry} {cx} {cy - ry} "
            f"C{cx + kx} {cy - ry} {cx + rx} {cy - ky} {cx + rx} {cy} Z")


def element_path(element):
    tag = element.tag.split("}")[-1]
    number = lambda name: float(element.get(name, "0"))
    if tag == "circle":
        return ellipse_path(number("cx"), number("cy"), number("r"), number("r"))
    if tag == "ellipse":
        return ellipse_path(number("cx"), number("cy"), number("rx"), number("ry"))
    if tag == "path":
        return element.get("d")
    if tag in ("svg", "style"):
        return None
    raise ValueError(f"{tag} is not read: draw with circles, ellipses and paths")


def contours(recording):
    """Splits a recording into its closed contours."""
    current = []
    for operator, operands in recording.value:
        current.append((operator, operands))
        if operator in ("closePath", "endPath"):
            yield current
            current = []
    if current:
        yield current


def signed_area(contour):
    points = [point for _, operands in contour for point in operands]
    return sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1])) / 2


def draw_glyph(svg_file, pen):
    """Filled parts wind one way and cuts the other, so that a cut over a filled part leaves it open."""
    transformed = TransformPen(pen, (SCALE, 0, 0, -SCALE, LEFT, TOP))
    for element in ElementTree.parse(svg_file).getroot().iter():
        d = element_path(element)
        if d is None:
            continue
        recording = RecordingPen()
        parse_path(d, recording)
        cut = "cut" in element.get("class", "").split()
        for contour in contours(recording):
            single = RecordingPen()
            single.value = contour
            # In the square's own axes, downwards: a filled part runs clockwise on the screen.
            clockwise = signed_area(contour) > 0
            target = transformed if clockwise != cut else ReverseContourPen(transformed)
            single.replay(target)


def main():
    source, output = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    files = sorted(source.glob("*.svg"))
    names = [".notdef", "space"] + [f"u{file.stem.upper()}" for file in files]
    char_strings, metrics, cmap = {}, {}, {0x20: "space"}
    for name in (".notdef", "space"):
        pen = T2CharStringPen(ADVANCE, None)
        char_strings[name] = pen.getCharString()
        metrics[name] = (ADVANCE if name == ".notdef" else ADVANCE // 3, 0)
    for file, name in zip(files, names[2:]):
        pen = T2CharStringPen(ADVANCE, None)
        draw_glyph(file, pen)
        char_strings[name] = pen.getCharString()
        metrics[name] = (ADVANCE, LEFT)
        cmap[int(file.stem, 16)] = name

    builder = FontBuilder(UNITS_PER_EM, isTTF=False)
    builder.setupGlyphOrder(names)
    builder.setupCharacterMap(cmap)
    builder.setupCFF("FernhollowEmoji-Regular", {"FullName": "Fernhollow Emoji"}, char_strings, {})
    builder.setupHorizontalMetrics(metrics)
    builder.setupHorizontalHeader(ascent=900, descent=-200)
    builder.setupNameTable({"familyName": "Fernhollow Emoji", "styleName": "Regular"})
    builder.setupOS2(sTypoAscender=900, sTypoDescender=-200, usWinAscent=900, usWinDescent=200)
    builder.setupPost()
    output.parent.mkdir(parents=True, exist_ok=True)
    builder.save(str(output))


if __name__ == "__main__":
    main()
