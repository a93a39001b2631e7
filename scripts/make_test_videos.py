#!/usr/bin/env python3
"""Writes the unit tests' video fixtures with Debian's ffmpeg program, from its generators;
nothing is downloaded.

    scripts/make_test_videos.py OUT_FOLDER

resized.ts  2.2 s: one second at 64 x 40, then from 1.2 s a second at 128 x 96 (two MPEG-TS
            pieces joined, so the picture changes size midway)
huge.mkv    one picture of 8192 x 8192, larger than any the game shows
"""
import os
import subprocess
import sys


def ffmpeg(*args):
    subprocess.run(["ffmpeg", "-loglevel", "error", "-y", *args], check=True)


def resized(out):
    pieces = []
    for size, offset in (("64x40", 0), ("128x96", 1.2)):
        piece = "%s.%s.ts" % (out, size)
        ffmpeg("-f", "lavfi", "-i", "testsrc=size=%s:rate=25:duration=1" % size,
               "-c:v", "libx264", "-preset", "veryfast", "-pix_fmt", "yuv420p", "-g", "25",
               "-output_ts_offset", str(offset), "-f", "mpegts", piece)
        pieces.append(piece)
    tmp = out + ".part"
    with open(tmp, "wb") as joined:
        for piece in pieces:
            with open(piece, "rb") as f:
                joined.write(f.read())
            os.remove(piece)
    os.replace(tmp, out)


def huge(out):
    tmp = out + ".part.mkv"
    ffmpeg("-f", "lavfi", "-i", "color=size=8192x8192:rate=25:duration=0.04", "-frames:v", "1",
           "-c:v", "png", tmp)
    os.replace(tmp, out)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    os.makedirs(sys.argv[1], exist_ok=True)
    resized(os.path.join(sys.argv[1], "resized.ts"))
    huge(os.path.join(sys.argv[1], "huge.mkv"))


if __name__ == "__main__":
    main()
