#!/usr/bin/env python3
"""The keyed transposition of tarvelin's encryption as a short script would write it.

Usage: permute.py WIDTH HEIGHT [KEY] < text > cryptogram

Reads all of standard input as UTF-8, removes the spaces, fills the last block up with random
letters, permutes each block's UTF-16 code units with one strided slice per cell over all blocks
at once, and writes the result as UTF-8 (a split surrogate pair is an error).
"""
import random
import sys
from array import array


def main():
    width, height = int(sys.argv[1]), int(sys.argv[2])
    key = sys.argv[3].encode("utf-16-le") if len(sys.argv) > 3 else b""
    key = [int.from_bytes(key[i:i + 2], "little") for i in range(0, len(key), 2)]
    order = sorted(range(len(key)), key=key.__getitem__)
    rows = [order[j] if j < len(order) else j for j in range(height)]
    columns = [order[j] if j < len(order) else j for j in range(width)]
    size = width * height

    text = sys.stdin.buffer.read().decode("utf-8").replace(" ", "")
    units = array("H", text.encode("utf-16-le"))
    units.extend(ord(random.choice("абвгдежзийклмнопрстуфхцчш"))
                 for _ in range(-len(units) % size))

    out = array("H", bytes(2 * len(units)))
    source, target = memoryview(units), memoryview(out)
    cell = 0
    for x in range(width):
        for y in range(height):
            row = rows[y]
            column = columns[x] if row <= width else x
            target[cell::size] = source[row * width + column::size]
            cell += 1
    sys.stdout.buffer.write(out.tobytes().decode("utf-16-le").encode("utf-8"))


main()
