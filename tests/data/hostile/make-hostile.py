#!/usr/bin/env python3
# Writes the hostile files of this folder: small files that declare large pictures or draw much,
# as they were reported. They seed the fuzz targets (scripts/fuzz.sh) and are measured by
# bench/readers.sh.
import struct


def bmp(width, height, bits, compression, palette, data):
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, bits, compression, len(data), 3780,
                       3780, len(palette) // 4, 0)
    offset = 14 + len(info) + len(palette)
    return b'BM' + struct.pack('<IHHI', offset + len(data), 0, 0, offset) + info + palette + data


def record(function, params):
    return struct.pack('<IH', (6 + len(params)) // 2, function) + params


def placeable(right, bottom, records):
    words = [0xCDD7, 0x9AC6, 0, 0, 0, right, bottom, 96, 0, 0]
    checksum = 0
    for w in words:
        checksum ^= w
    header = struct.pack('<IHhhhhHIH', 0x9AC6CDD7, 0, 0, 0, right, bottom, 96, 0, checksum)
    body = b''.join(records) + struct.pack('<IH', 3, 0)
    return header + struct.pack('<HHHIHIH', 1, 9, 0x300, (18 + len(body)) // 2, 2, 0, 0) + body


files = {
    'bmp-1bit-16384-in-126-bytes.bmp':
        bmp(16384, 16384, 1, 0, b'\0\0\0\0\xff\xff\xff\0', b'\xaa' * 64),
    'bmp-rle8-16384-in-1080-bytes.bmp': bmp(16384, 16384, 8, 1, bytes(1024), b'\0\1'),
    'bmp-top-down-16384-in-118-bytes.bmp': bmp(16384, -16384, 24, 0, b'', b'\x80' * 64),
    'wmf-16384-in-46-bytes.wmf': placeable(16384, 16384, []),
}
# A pattern brush of a 4096 x 4096 RLE8 bitmap of two colours whose codes end at once, then
# rectangles filled with it.
dib = struct.pack('<IiiHHIIiiII', 40, 4096, 4096, 1, 8, 1, 2, 0, 0, 2, 0)
dib += b'\0\0\xff\0\xff\0\0\0' + b'\0\1'
brush = [record(0x0142, struct.pack('<HH', 5, 0) + dib), record(0x012D, struct.pack('<H', 0))]
rectangles = [record(0x041B, struct.pack('<hhhh', 400, 400, 0, 0)) for _ in range(20)]
files['wmf-rle-pattern-brush-4096.wmf'] = placeable(400, 400, brush + rectangles)
# A GIF of a 16384 x 16384 screen and one pixel, 70 bytes, named as an icon.
gif = b'GIF89a' + struct.pack('<HHBBB', 16384, 16384, 0x80, 0, 0) + b'\0\0\0\xff\xff\xff'
gif += b',' + struct.pack('<HHHHB', 0, 0, 1, 1, 0) + b'\x02\x02\x44\x01\x00;'
files['gif-16384-named-as-icon.ico'] = gif.ljust(70, b'\0')
# 180 lines of one pixel from corner to corner of 2000 x 1500 pixels, which open.
lines = [record(0x0213, struct.pack('<hh', 0, 0) if i % 2 else struct.pack('<hh', 1500, 2000))
         for i in range(180)]
files['wmf-180-diagonals.wmf'] = placeable(2000, 1500, lines)

for name, data in files.items():
    with open(name, 'wb') as f:
        f.write(data)
