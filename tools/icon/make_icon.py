#!/usr/bin/env python3
"""Draws Corvane's program icon: two 48x48 32-bit images (normal and high contrast) in one .ico."""
import struct
import sys

SIZE = 48


def pixel_rgba(x, y, back, ring, dot):
    # A rounded tile with a "C" ring and three Morse dots, anti-aliased by 4x4 supersampling.
    r = g = b = a = 0.0
    for sy in range(4):
        for sx in range(4):
            px, py = x + (sx + 0.5) / 4, y + (sy + 0.5) / 4
            colour = None
            cx, cy = min(max(px, 8), 40), min(max(py, 8), 40)
            if (px - cx) ** 2 + (py - cy) ** 2 <= 64:
                colour = back
                d = ((px - 22) ** 2 + (py - 24) ** 2) ** 0.5
                if 10 <= d <= 15 and not (px > 26 and abs(py - 24) < 7):
                    colour = ring
                for dx in (30, 35, 40):
                    if (px - dx) ** 2 + (py - 24) ** 2 <= 4:
                        colour = dot
            if colour:
                r, g, b, a = r + colour[0], g + colour[1], b + colour[2], a + 1
    if a == 0:
        return (0, 0, 0, 0)
    return (int(r / a), int(g / a), int(b / a), int(255 * a / 16))


def image(back, ring, dot):
    rows = []
    for y in reversed(range(SIZE)):  # bottom-up DIB
        for x in range(SIZE):
            r, g, b, a = pixel_rgba(x, y, back, ring, dot)
            rows.append(struct.pack("BBBB", b, g, r, a))
    xor = b"".join(rows)
    and_mask = b"\x00" * (SIZE * 8)  # 48 bits a row padded to 64: all opaque, alpha decides
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 32, 0, len(xor) + len(and_mask), 0, 0, 0, 0)
    return header + xor + and_mask


def main(path):
    images = [image((0x1C, 0x34, 0x3E), (0x7F, 0xEB, 0xF5), (0xF2, 0xFB, 0xFC)),
              image((0x00, 0x00, 0x00), (0xFF, 0xFF, 0xFF), (0x7F, 0xEB, 0xF5))]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for data in images:
        out += struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(path, "wb") as f:
        f.write(out + b"".join(images))


if __name__ == "__main__":
    main(sys.argv[1])
