"""Writes Windows icon files from PNG pictures, byte by byte.

Usage: ico.py OUT.ico SOURCE...
A SOURCE is `picture.png` (kept at 32 bits with its alpha), `picture.png@8`
(256 colours with a one-bit mask), or `blank:WxH` (an icon in 16 colours in
which every pixel is transparent: colour bits 0, mask bits 1).
Pixels are read through ImageMagick's `convert`.
"""

import struct
import subprocess
import sys


def read_rgba(path):
    size = subprocess.run(["identify", "-format", "%w %h", path], check=True,
                          capture_output=True, text=True).stdout.split()
    width, height = int(size[0]), int(size[1])
    data = subprocess.run(["convert", path, "-depth", "8", "RGBA:-"], check=True, capture_output=True).stdout
    return width, height, data


def mask_rows(width, height, transparent):
    """The one-bit AND mask, bottom-up, rows padded to 32 bits; 1 means see-through."""
    stride = (width + 31) // 32 * 4
    out = bytearray()
    for y in reversed(range(height)):
        row = bytearray(stride)
        for x in range(width):
            if transparent(x, y):
                row[x // 8] |= 0x80 >> (x % 8)
        out += row
    return bytes(out)


def header(width, height, bits, palette_size=0, image_size=0):
    return struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, bits, 0, image_size, 0, 0, palette_size, 0)


def true_colour(width, height, rgba):
    pixels = bytearray()
    for y in reversed(range(height)):
        for x in range(width):
            r, g, b, a = rgba[(y * width + x) * 4:(y * width + x) * 4 + 4]
            pixels += bytes((b, g, r, a))
    mask = mask_rows(width, height, lambda x, y: rgba[(y * width + x) * 4 + 3] == 0)
    return header(width, height, 32, 0, len(pixels) + len(mask)) + bytes(pixels) + mask, 0, 32


def indexed(width, height, rgba):
    """256 colours: pixels at least half opaque keep their colour, the rest are masked out."""
    opaque = lambda x, y: rgba[(y * width + x) * 4 + 3] >= 128
    palette = []
    index = {}
    for y in range(height):
        for x in range(width):
            if opaque(x, y):
                colour = tuple(rgba[(y * width + x) * 4:(y * width + x) * 4 + 3])
                if colour not in index:
                    index[colour] = len(palette)
                    palette.append(colour)
    if len(palette) > 255:
        raise SystemExit("indexed icon source must hold at most 255 colours; quantise it first")
    palette = [(0, 0, 0)] + palette
    stride = (width + 3) // 4 * 4
    pixels = bytearray()
    for y in reversed(range(height)):
        row = bytearray(stride)
        for x in range(width):
            if opaque(x, y):
                row[x] = index[tuple(rgba[(y * width + x) * 4:(y * width + x) * 4 + 3])] + 1
        pixels += row
    mask = mask_rows(width, height, lambda x, y: not opaque(x, y))
    table = b"".join(bytes((b, g, r, 0)) for r, g, b in palette) + bytes(4 * (256 - len(palette)))
    body = header(width, height, 8, 256, len(pixels) + len(mask)) + table + bytes(pixels) + mask
    return body, 0, 8


def blank(width, height):
    stride = (width // 2 + 3) // 4 * 4
    pixels = bytes(stride * height)
    mask = mask_rows(width, height, lambda x, y: True)
    body = header(width, height, 4, 16, len(pixels) + len(mask)) + bytes(16 * 4) + pixels + mask
    return body, 16, 4


def image_for(source):
    if source.startswith("blank:"):
        width, height = (int(v) for v in source[6:].split("x"))
        return width, height, blank(width, height)
    path, _, mode = source.partition("@")
    width, height, rgba = read_rgba(path)
    return width, height, indexed(width, height, rgba) if mode == "8" else true_colour(width, height, rgba)


def write_ico(out_path, sources):
    images = [image_for(s) for s in sources]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries, bodies = b"", b""
    for width, height, (body, colours, bits) in images:
        entries += struct.pack("<BBBBHHII", width % 256, height % 256, colours, 0, 1, bits, len(body), offset)
        bodies += body
        offset += len(body)
    with open(out_path, "wb") as f:
        f.write(directory + entries + bodies)


if __name__ == "__main__":
    write_ico(sys.argv[1], sys.argv[2:])
