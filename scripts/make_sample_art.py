#!/usr/bin/env python3
"""Writes the generated art and sounds of the sample content (run once; the
results are committed). Pure standard library: PNG through zlib, WAV by hand."""

import math
import struct
import sys
import wave
import zlib
from pathlib import Path


def write_png(path, width, height, rows):
    """rows: list of bytes, RGBA, one per line. Each line uses the Sub filter,
    so flat runs compress to almost nothing."""
    raw = bytearray()
    for row in rows:
        raw.append(1)
        prev = [0, 0, 0, 0]
        for x in range(width):
            px = row[x * 4:x * 4 + 4]
            raw.extend((px[i] - prev[i]) & 0xFF for i in range(4))
            prev = px
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    Path(path).write_bytes(png)


def background(path):
    w, h = 1280, 800
    rows = []
    for y in range(h):
        if y < 560:  # sky: dusk blue to pale orange
            t = y / 559
            c = (int(40 + 200 * t), int(60 + 120 * t), int(120 + 40 * t), 255)
        else:  # ground
            c = (46, 64, 40, 255) if (y // 40) % 2 == 0 else (52, 72, 44, 255)
        rows.append(bytes(c) * w)
    write_png(path, w, h, rows)


def star(path):
    """A five-pointed star, anti-aliased, on a transparent square."""
    size = 64
    cx = cy = size / 2
    pts = []
    for i in range(10):
        r = 30 if i % 2 == 0 else 13
        a = -math.pi / 2 + i * math.pi / 5
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))

    def inside(x, y):
        hit = False
        j = len(pts) - 1
        for i in range(len(pts)):
            xi, yi = pts[i]
            xj, yj = pts[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                hit = not hit
            j = i
        return hit

    rows = []
    for y in range(size):
        row = bytearray()
        for x in range(size):
            n = sum(inside(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4) for sx in range(4) for sy in range(4))
            a = n * 255 // 16
            row.extend((255, 204, 51, a) if a else (0, 0, 0, 0))
        rows.append(bytes(row))
    write_png(path, size, size, rows)


def publisher_picture(path):
    """The publisher's emblem that its splash logotype shows on top: a gold ring
    around a diamond, on a transparent 480 x 300 picture."""
    w, h = 480, 300
    cx, cy = w / 2, h / 2
    rows = []
    for y in range(h):
        row = bytearray()
        for x in range(w):
            dx, dy = (x + 0.5 - cx) / 220, (y + 0.5 - cy) / 140
            r = math.hypot(dx, dy)
            if 0.82 <= r <= 1.0:
                row.extend((242, 193, 78, 255))
            elif abs(x + 0.5 - cx) / 90 + abs(y + 0.5 - cy) / 90 <= 1:
                row.extend((58, 110, 165, 255))
            else:
                row.extend((0, 0, 0, 0))
        rows.append(bytes(row))
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    write_png(path, w, h, rows)


def click(path):
    rate = 22050
    frames = bytearray()
    for i in range(int(rate * 0.04)):
        env = math.exp(-i / (rate * 0.008))
        frames.append(int(128 + 100 * env * math.sin(2 * math.pi * 1800 * i / rate)))
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(1)
        w.setframerate(rate)
        w.writeframes(bytes(frames))


if __name__ == "__main__":
    root = Path(sys.argv[1] if len(sys.argv) > 1 else "content/sample/packages/sample")
    background(root / "art/background.png")
    star(root / "art/star.png")
    click(root / "sounds/click.wav")
    # Pictures read as plain files, beside the packages.
    content = root.parent.parent
    publisher_picture(content / "res/publisherLogo.png")
