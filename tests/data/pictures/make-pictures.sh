#!/usr/bin/env bash
# Makes the sample pictures of the picture-file tests with ImageMagick
# (convert) and, for the two files it cannot write, python3. Each picture is
# blue with a red left half and a green square in its top left corner, so a
# test can tell its orientation; each kind has a size of its own.
set -euo pipefail
cd "$(dirname "$0")"

sample() { # width height: the pattern as an image on standard output
  convert -size "$1x$2" xc:blue -fill red -draw "rectangle 0,0 $(($1 / 2 - 1)),$(($2 - 1))" \
    -fill lime -draw "rectangle 0,0 $(($2 / 4 - 1)),$(($2 / 4 - 1))" png:-
}

sample 48 32 | convert png:- sample.gif
sample 60 40 | convert png:- -quality 95 sample.jpg
sample 36 24 | convert png:- -type TrueColor BMP3:sample.bmp
sample 50 30 | convert png:- sample.pcx
sample 16 16 | convert png:- /tmp/icon16.png
sample 48 48 | convert png:- /tmp/icon48.png
convert /tmp/icon16.png /tmp/icon48.png sample.ico
rm -f /tmp/icon16.png /tmp/icon48.png

python3 - <<'PY'
import struct

# sample.wmf: a placeable metafile 1 by 2/3 inch (1440 units per inch), so
# 96 by 64 pixels at 96 dots per inch, in the same pattern.
def record(function, *words):
    return struct.pack('<IH', 3 + len(words), function) + struct.pack('<%dh' % len(words), *words)

def brush(bgr):  # a solid brush, selected as object 1 (deleted after its rectangle)
    return struct.pack('<IHHIH', 7, 0x02FC, 0, bgr, 0) + record(0x012D, 1)

def rectangle(left, top, right, bottom):
    return record(0x041B, bottom, right, top, left) + record(0x01F0, 1)

body = record(0x020B, 0, 0) + record(0x020C, 960, 1440)  # window origin, extent (y, x)
body += struct.pack('<IHHhhI', 8, 0x02FA, 5, 0, 0, 0) + record(0x012D, 0)  # no outlines: object 0
body += brush(0xFF0000) + rectangle(0, 0, 1440, 960)
body += brush(0x0000FF) + rectangle(0, 0, 720, 960)
body += brush(0x00FF00) + rectangle(0, 0, 240, 240)
body += record(0x0000)  # end of file
header = struct.pack('<HHHIHIH', 1, 9, 0x0300, (18 + len(body)) // 2, 2, 8, 0)
placeable = struct.pack('<IHhhhhHI', 0x9AC6CDD7, 0, 0, 0, 1440, 960, 1440, 0)
checksum = 0
for i in range(10):
    checksum ^= struct.unpack_from('<H', placeable, 2 * i)[0]
open('sample.wmf', 'wb').write(placeable + struct.pack('<H', checksum) + header + body)

# sample-rotated.jpg: sample.jpg with an EXIF orientation of 6 (turn 90
# degrees clockwise to show it), so it shows upright as 40 by 60.
exif = b'Exif\0\0' + b'II*\0' + struct.pack('<I', 8) + struct.pack('<H', 1)
exif += struct.pack('<HHIHH', 0x0112, 3, 1, 6, 0) + struct.pack('<I', 0)
jpeg = open('sample.jpg', 'rb').read()
open('sample-rotated.jpg', 'wb').write(jpeg[:2] + b'\xff\xe1' + struct.pack('>H', len(exif) + 2) + exif + jpeg[2:])
PY
