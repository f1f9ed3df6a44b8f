#!/usr/bin/env python3
"""Plays a fresh game with the autopilot and writes the balance report: docs/balance.md (a table
per day, between the markers) and docs/balance.png (game time and money per day).

usage: scripts/balance_report.py [--days N] [--binary build/default/sweepday]
"""
import argparse
import json
import pathlib
import struct
import subprocess
import sys
import tempfile
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
BEGIN = "<!-- balance table: scripts/balance_report.py writes from here -->"
END = "<!-- balance table: to here -->"


def play(binary, days):
    with tempfile.TemporaryDirectory() as data:
        run = subprocess.run([binary, "--headless", "--autoplay", "--days", str(days), "--data-dir", data],
                             capture_output=True, text=True, timeout=1800)
    lines = [json.loads(line) for line in run.stdout.splitlines() if line.startswith("{")]
    if run.returncode != 0 or len(lines) != days:
        sys.exit("the autopilot did not win %d days (exit %d):\n%s" % (days, run.returncode, run.stderr[-2000:]))
    return lines


PARTS = ("cleaning", "walking", "panels", "videos", "waiting")


def largest(day):
    return max(PARTS, key=lambda part: day["parts"][part])


def table(days):
    rows = ["| day | map | game time | " + " | ".join(PARTS) + " | largest | earned | spent | wallet | screws | power | range | capacity | pump | vacuum | videos watched |",
            "|---:|---:|---:|" + "---:|" * len(PARTS) + ":---|" + "---:|" * 10]
    for d in days:
        minutes, seconds = divmod(int(round(d["seconds"])), 60)
        shares = " | ".join("%.0f %%" % (100 * d["parts"][part] / max(d["seconds"], 1e-9)) for part in PARTS)
        rows.append("| %d | %d | %d:%02d | %s | %s | %d | %d | %d | %d | %d | %d | %d | %d | %d | %d |" % (
            d["day"], d["map"], minutes, seconds, shares, largest(d), d["earned"], d["spent"], d["money"],
            d["screws"], d["levels"]["power"], d["levels"]["range"], d["levels"]["capacity"],
            d["models"]["pump"], d["models"]["vacuum"], d["videos"]))
    return "\n".join(rows)


def write_png(path, width, height, pixels):
    raw = b"".join(b"\0" + bytes(pixels[y * width * 3:(y + 1) * width * 3]) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    path.write_bytes(png)


def chart(days, path):
    """Two panels, one bar per day: game minutes on top (grey lines at every minute, the
    2-to-6-minute band shaded, the share spent cleaning darker at the foot of each bar), money
    earned below (grey lines every 10 000)."""
    width, panel, gap, margin = 800, 220, 30, 20
    height = margin * 2 + panel * 2 + gap
    pixels = bytearray([255] * (width * height * 3))

    def fill(x0, y0, x1, y1, colour):
        for y in range(max(0, y0), min(height, y1)):
            row = y * width * 3
            for x in range(max(0, x0), min(width, x1)):
                pixels[row + x * 3:row + x * 3 + 3] = bytes(colour)

    def draw_panel(top, values, scale, step, colour, band=None, parts=None, part_colour=None):
        left, right = margin, width - margin
        bottom = top + panel
        if band:
            fill(left, bottom - int(band[1] * scale), right, bottom - int(band[0] * scale), (225, 240, 225))
        value = step
        while value * scale < panel:
            fill(left, bottom - int(value * scale), right, bottom - int(value * scale) + 1, (210, 210, 210))
            value += step
        fill(left, bottom, right, bottom + 2, (60, 60, 60))
        slot = (right - left) / len(values)
        for i, v in enumerate(values):
            x0 = int(left + i * slot + slot * 0.15)
            x1 = int(left + (i + 1) * slot - slot * 0.15)
            fill(x0, bottom - int(v * scale), x1, bottom, colour)
            if parts:
                fill(x0, bottom - int(parts[i] * scale), x1, bottom, part_colour)

    minutes = [d["seconds"] / 60 for d in days]
    top_minutes = max(7.0, max(minutes) * 1.1)
    cleaning = [d["parts"]["cleaning"] / 60 for d in days]
    draw_panel(margin, minutes, panel / top_minutes, 1, (70, 120, 200), band=(2, 6), parts=cleaning,
               part_colour=(30, 60, 120))
    earned = [d["earned"] for d in days]
    top_money = max(earned) * 1.1 or 1
    draw_panel(margin + panel + gap, earned, panel / top_money, 10000, (220, 150, 40))
    write_png(path, width, height, pixels)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--days", type=int, default=20)
    parser.add_argument("--binary", default=str(ROOT / "build/default/sweepday"))
    options = parser.parse_args()
    if not 1 <= options.days <= 1000:
        sys.exit("--days must be from 1 to 1000")
    days = play(options.binary, options.days)
    report = ROOT / "docs/balance.md"
    text = report.read_text()
    if BEGIN not in text or END not in text:
        sys.exit("docs/balance.md has lost its table markers")
    head, rest = text.split(BEGIN, 1)
    _, tail = rest.split(END, 1)
    report.write_text(head + BEGIN + "\n" + table(days) + "\n" + END + tail)
    chart(days, ROOT / "docs/balance.png")
    in_band = sum(1 for d in days if 120 <= d["seconds"] <= 360)
    cleaning_first = sum(1 for d in days if largest(d) == "cleaning")
    print("wrote docs/balance.md and docs/balance.png from %d days: %d in 2 to 6 minutes, cleaning the largest part on %d"
          % (len(days), in_band, cleaning_first))


if __name__ == "__main__":
    main()
