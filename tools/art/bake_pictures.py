#!/usr/bin/python3
"""Bakes the SVG pictures of a folder into the form that the game loads.

Each picture becomes one .pix file: premultiplied RGBA with a margin that repeats its edge, followed by its half and
quarter size, compressed with zlib. One over 512 pixels across as stored is cut into bands of 256 KiB, each compressed
on its own, so that several threads can unpack it together, as a frame that comes to show it while a reader has it
joins in: "pixbands", the bytes of a band and their count (little-endian, four bytes each), the packed size of each
band, and the bands. index.tsv lists name, file, size, pivot, border and pixels per unit. The game
packs the pictures that it draws into its atlas as it meets them (src/engine/render/atlas.h).

Results are kept in the user's cache folder under a hash of the source, so only new or changed pictures are drawn.
"""

import argparse
import hashlib
import io
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from xml.etree import ElementTree

from PIL import Image

FORMAT = b"pix 1\n"  # change it whenever the baked form changes
MARGIN = 4
LEVELS = 3
LARGEST_SIDE = 4088
BAND_BYTES = 256 << 10
BANDED_OVER_SIDE = 512  # stored pixels, as the game reads a smaller picture again rather than wait for a reader


class BakeError(Exception):
    pass


def cache_folder():
    base = os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache"
    return Path(base) / "fernhollow" / "pictures"


def rasterise(svg):
    """The picture in the given SVG text, at its own size."""
    run = subprocess.run(["rsvg-convert", "--format=png"], input=svg, capture_output=True, check=False)
    if run.returncode != 0:
        raise BakeError(run.stderr.decode(errors="replace").strip())
    return Image.open(io.BytesIO(run.stdout)).convert("RGBA")


def with_margin(image):
    """Surrounds the image with copies of its edge, up to a multiple of four, so that filtering finds no seam."""
    width, height = image.size
    full_width, full_height = (stored_side(side) for side in image.size)
    stored = Image.new(image.mode, (full_width, full_height))
    stored.paste(image, (MARGIN, MARGIN))
    for x in [*range(MARGIN), *range(MARGIN + width, full_width)]:
        edge = min(max(x, MARGIN), MARGIN + width - 1)
        stored.paste(stored.crop((edge, 0, edge + 1, full_height)), (x, 0))
    for y in [*range(MARGIN), *range(MARGIN + height, full_height)]:
        edge = min(max(y, MARGIN), MARGIN + height - 1)
        stored.paste(stored.crop((0, edge, full_width, edge + 1)), (0, y))
    return stored


def numbers(root, attribute, default):
    text = root.get(attribute)
    if text is None:
        return default
    try:
        values = [float(part) for part in text.replace(",", " ").split()]
    except ValueError:
        values = []
    if len(values) == 1:
        values *= len(default)
    if len(values) != len(default):
        raise BakeError(f'{attribute}="{text}" should be {len(default)} number(s)')
    return values


def write_whole(path, data):
    """Other builds share the cache, so a file appears complete or not at all."""
    with tempfile.NamedTemporaryFile(dir=path.parent, delete=False) as file:
        file.write(data)
    os.chmod(file.name, 0o644)
    os.replace(file.name, path)


def bake(svg, pixels_file, facts_file):
    try:
        root = ElementTree.fromstring(svg)
    except ElementTree.ParseError as error:
        raise BakeError(str(error)) from error
    image = rasterise(svg)
    if max(image.size) > LARGEST_SIDE:
        raise BakeError(f"larger than {LARGEST_SIDE} pixels")
    facts = [
        *image.size,
        *numbers(root, "data-pivot", [0.5, 0.5]),
        *numbers(root, "data-border", [0, 0, 0, 0]),
        *numbers(root, "data-ppu", [100]),
    ]
    stored = with_margin(image.convert("RGBa"))
    pixels = b"".join(stored.reduce(1 << level).tobytes() for level in range(LEVELS))
    write_whole(pixels_file, zlib.compress(pixels, 3))
    write_whole(facts_file, "\t".join(f"{value:g}" for value in facts).encode())


def stored_side(side):
    """A side of a picture as stored, with its margin."""
    return (side + 3) // 4 * 4 + 2 * MARGIN


def banded(pixels_file, facts_file):
    """The file to publish for the picture baked into `pixels_file`: where it is large, its bands, kept beside it."""
    width, height = (int(value) for value in facts_file.read_text().split("\t")[:2])
    if max(stored_side(width), stored_side(height)) <= BANDED_OVER_SIDE:
        return pixels_file
    bands_file = pixels_file.with_name(f"{pixels_file.stem}b{BAND_BYTES >> 10}.pix")
    if not bands_file.exists():
        pixels = zlib.decompress(pixels_file.read_bytes())
        bands = [zlib.compress(pixels[at:at + BAND_BYTES], 3) for at in range(0, len(pixels), BAND_BYTES)]
        header = b"pixbands" + struct.pack(f"<II{len(bands)}I", BAND_BYTES, len(bands), *map(len, bands))
        write_whole(bands_file, header + b"".join(bands))
    return bands_file


def cut_out(svg, part):
    """The picture with nothing in it but the group that has this id, in the same frame."""
    root = ElementTree.fromstring(svg)

    def prune(parent):
        for child in list(parent):
            if child.get("id") == part or child.tag.endswith("defs"):
                continue
            if child.find(f".//*[@id='{part}']") is None:
                parent.remove(child)
            else:
                prune(child)

    prune(root)
    return ElementTree.tostring(root)


def publish_with_parts(source, name, cache, output):
    """A picture whose root has data-parts="head body" also gives <name>.head and <name>.body, for rigs."""
    svg = source.read_bytes()
    lines = publish(svg, name, cache, output)
    if b"data-parts" in svg:
        for part in ElementTree.fromstring(svg).get("data-parts").split():
            lines += publish(cut_out(svg, part), f"{name}.{part}", cache, output)
    return lines


def publish(svg, name, cache, output):
    """Puts one picture into the output folder and returns its line of the index."""
    key = hashlib.sha1(FORMAT + svg).hexdigest()[:20]
    pixels_file, facts_file = cache / f"{key}.pix", cache / f"{key}.txt"
    if not (pixels_file.exists() and facts_file.exists()):
        bake(svg, pixels_file, facts_file)
    pixels_file = banded(pixels_file, facts_file)
    target = output / pixels_file.name
    if not target.exists():
        try:
            os.link(pixels_file, target)
        except FileExistsError:
            pass
        except OSError:
            shutil.copyfile(pixels_file, target)
    return f"{name}\t{target.name}\t{facts_file.read_text()}\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("source", type=Path, help="folder of SVG files")
    parser.add_argument("output", type=Path, help="folder to fill")
    args = parser.parse_args()

    cache = cache_folder()
    cache.mkdir(parents=True, exist_ok=True)
    args.output.mkdir(parents=True, exist_ok=True)

    with ThreadPoolExecutor(os.cpu_count()) as pool:
        jobs = {
            source: pool.submit(
                publish_with_parts, source, source.relative_to(args.source).as_posix()[:-4], cache, args.output
            )
            for source in sorted(args.source.rglob("*.svg"))
        }
    lines, failed = [], False
    for source, job in jobs.items():
        try:
            lines.append(job.result())
        except BakeError as error:
            print(f"{source}: error: {error}", file=sys.stderr)
            failed = True
    if failed:
        return 1

    write_whole(args.output / "index.tsv", "".join(lines).encode())
    used = {line.split("\t")[1] for line in "".join(lines).splitlines()}
    for file in args.output.glob("*.pix"):
        if file.name not in used:
            file.unlink()
    return 0


if __name__ == "__main__":
    sys.exit(main())
