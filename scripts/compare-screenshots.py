#!/usr/bin/env python3
"""Lists the screenshots that differ between two folders made by scripts/screenshots.sh.

    scripts/compare-screenshots.py BEFORE AFTER [--tolerance N]

A picture differs when more than N of its pixels (0 unless given) are not the same, or when
its size differs; a picture in only one of the folders is listed too. Exits 1 when anything is
listed. Reads the 8-bit, non-interlaced PNG files Qt writes, with nothing but the standard
library.
"""
import argparse
import struct
import sys
import zlib
from pathlib import Path


def chunks(data):
    pos = 8
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos : pos + 4])
        kind = data[pos + 4 : pos + 8]
        yield kind, data[pos + 8 : pos + 8 + length]
        pos += 12 + length


def read(path):
    """Width, height, bytes a pixel and the filtered scanlines of a PNG file."""
    data = path.read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG file")
    idat = []
    for kind, body in chunks(data):
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or interlace:
                raise ValueError(f"{path}: only 8-bit non-interlaced pictures are read")
            channels = {0: 1, 2: 3, 4: 2, 6: 4}.get(colour)
            if channels is None:
                raise ValueError(f"{path}: colour type {colour} is not read")
        elif kind == b"IDAT":
            idat.append(body)
    return width, height, channels, zlib.decompress(b"".join(idat))


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def pixels(width, height, channels, raw):
    """The picture's rows, unfiltered."""
    stride = width * channels
    rows = []
    previous = bytearray(stride)
    pos = 0
    for _ in range(height):
        kind = raw[pos]
        line = bytearray(raw[pos + 1 : pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + ((left + up) >> 1)) & 0xFF
            elif kind == 4:
                line[i] = (line[i] + paeth(left, up, corner)) & 0xFF
        rows.append(bytes(line))
        previous = line
    return rows


def differing(before, after):
    """How many pixels differ; None when the sizes differ."""
    w1, h1, c1, raw1 = read(before)
    w2, h2, c2, raw2 = read(after)
    if (w1, h1, c1) != (w2, h2, c2):
        return None
    if raw1 == raw2:
        return 0
    count = 0
    for row1, row2 in zip(pixels(w1, h1, c1, raw1), pixels(w2, h2, c2, raw2)):
        if row1 == row2:
            continue
        for x in range(w1):
            if row1[x * c1 : (x + 1) * c1] != row2[x * c1 : (x + 1) * c1]:
                count += 1
    return count


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("before", type=Path)
    parser.add_argument("after", type=Path)
    parser.add_argument("--tolerance", type=int, default=0)
    args = parser.parse_args()
    names = {p.relative_to(args.before) for p in args.before.rglob("*.png")}
    names |= {p.relative_to(args.after) for p in args.after.rglob("*.png")}
    listed = 0
    for name in sorted(names):
        one, two = args.before / name, args.after / name
        if not one.exists() or not two.exists():
            print(f"{name}: only in {'after' if two.exists() else 'before'}")
            listed += 1
            continue
        count = differing(one, two)
        if count is None:
            print(f"{name}: the size differs")
            listed += 1
        elif count > args.tolerance:
            print(f"{name}: {count} pixels differ")
            listed += 1
    print(f"{len(names)} pictures, {listed} listed")
    return 1 if listed else 0


if __name__ == "__main__":
    sys.exit(main())
