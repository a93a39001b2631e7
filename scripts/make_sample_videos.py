#!/usr/bin/env python3
"""Writes the sample's cutscene clips with Debian's ffmpeg program: short clips of
1024 x 600 at 25 frames a second whose picture shows its own time code, with a tone.
Nothing is downloaded; the clips are made anew from the generators of the program.

    scripts/make_sample_videos.py OUT_FOLDER
"""
import os
import subprocess
import sys

# (file below the output folder, seconds, tone in Hz)
CLIPS = [
    ("basegame/res/videos/intro.mp4", 6, 440),
    ("basegame/res/videos/tycoonsWard_01.mp4", 8, 330),
    ("Brimwald/res/videos/lakeBW_01.mp4", 5, 550),
]


def make(out_root, rel, seconds, tone):
    out = os.path.join(out_root, rel)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    tmp = out + ".part.mp4"
    subprocess.run(
        ["ffmpeg", "-loglevel", "error", "-y",
         "-f", "lavfi", "-i", "testsrc=size=1024x600:rate=25:duration=%d" % seconds,
         "-f", "lavfi", "-i", "sine=frequency=%d:sample_rate=44100:duration=%d" % (tone, seconds),
         "-c:v", "libx264", "-preset", "veryfast", "-pix_fmt", "yuv420p", "-g", "25",
         "-c:a", "aac", "-b:a", "64k", "-shortest", tmp],
        check=True)
    os.replace(tmp, out)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    for rel, seconds, tone in CLIPS:
        make(sys.argv[1], rel, seconds, tone)


if __name__ == "__main__":
    main()
