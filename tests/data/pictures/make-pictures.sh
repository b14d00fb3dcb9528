#!/usr/bin/env bash
# Makes the picture fixtures of this folder with the programs people make such files with
# (gnuplot, pstoedit, LibreOffice, ImageMagick, cjpeg, exiftool), and beside each the PNG an independent
# decoder shows for it: djpeg for JPEGs, ImageMagick for bitmaps and GIFs (over white), and
# LibreOffice for metafiles (cut to the drawing). Run once when a fixture changes; the tests need
# none of these programs. Needs: gnuplot-nox pstoedit libreoffice-draw-nogui imagemagick
# libjpeg-turbo-progs
# libimage-exiftool-perl.
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A metafile's reference: LibreOffice draws it on a page; the drawing is cut out of it.
metafile_reference() {
  soffice --headless --convert-to png --outdir "$work" "$1" >/dev/null 2>&1
  convert "$work/${1%.*}.png" -trim +repage "${1%.*}.png"
}

# 1, 10: gnuplot writes its text without advances, on a frame of 598 x 359 pixels at 96 ppi.
gnuplot -e "set terminal emf size 600,360 font 'Arial,12'; set output 'gnuplot-plot.emf';
  set samples 40; set title 'sin(x)'; plot sin(x) title 'sin', cos(x) with points title 'cos'"
metafile_reference gnuplot-plot.emf

# 2, 3: LibreOffice writes kanji in charset 134 (GB2312), ANSI text as cp1252, and clips a radial
# gradient to its ellipse with XOR raster operations.
cat >"$work/drawing.fodg" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.graphics">
<office:styles>
<draw:gradient draw:name="g1" draw:style="radial" draw:cx="50%" draw:cy="50%" draw:start-color="#ffff00" draw:end-color="#ff0000" draw:start-intensity="100%" draw:end-intensity="100%" draw:border="0%"/>
</office:styles>
<office:automatic-styles>
<style:page-layout style:name="pl"><style:page-layout-properties fo:margin-top="0cm" fo:margin-bottom="0cm" fo:margin-left="0cm" fo:margin-right="0cm" fo:page-width="PAGEWIDTH" fo:page-height="3cm"/></style:page-layout>
<style:style style:name="gr1" style:family="graphic"><style:graphic-properties draw:stroke="none" draw:fill="gradient" draw:fill-gradient-name="g1" draw:gradient-step-count="6"/></style:style>
<style:style style:name="gr2" style:family="graphic"><style:graphic-properties draw:stroke="none" draw:fill="none" draw:auto-grow-height="true"/></style:style>
<style:style style:name="P1" style:family="paragraph"><style:text-properties fo:font-size="16pt" fo:font-family="IPAGothic" style:font-family-asian="IPAGothic" fo:color="#000000"/></style:style>
<style:style style:name="P2" style:family="paragraph"><style:text-properties fo:font-size="16pt" fo:font-family="IPAGothic" fo:color="#0000c0"/></style:style>
<style:style style:name="dp1" style:family="drawing-page"/>
</office:automatic-styles>
<office:master-styles><style:master-page style:name="Default" style:page-layout-name="pl" draw:style-name="dp1"/></office:master-styles>
<office:body><office:drawing><draw:page draw:name="p1" draw:master-page-name="Default">
CONTENT
</draw:page></office:drawing></office:body></office:document>
XML
sed -e 's|PAGEWIDTH|8cm|' -e 's|CONTENT|<draw:frame draw:style-name="gr2" svg:x="0.2cm" svg:y="0.2cm" svg:width="7.5cm" svg:height="2cm"><draw:text-box><text:p text:style-name="P1">日本語の文字</text:p><text:p text:style-name="P2">café déjà vu</text:p></draw:text-box></draw:frame>|' \
  "$work/drawing.fodg" >"$work/libreoffice-text.fodg"
sed -e 's|PAGEWIDTH|4cm|' -e 's|CONTENT|<draw:ellipse draw:style-name="gr1" svg:x="0.5cm" svg:y="0.5cm" svg:width="3cm" svg:height="2cm"/>|' \
  "$work/drawing.fodg" >"$work/libreoffice-gradient.fodg"
soffice --headless --convert-to wmf --outdir . "$work/libreoffice-text.fodg" \
  "$work/libreoffice-gradient.fodg" >/dev/null 2>&1
metafile_reference libreoffice-text.wmf
metafile_reference libreoffice-gradient.wmf

# 4: pstoedit's OpenOffice-compatible EMF has a frame whose top is negative.
cat >"$work/pstoedit-negative-top.ps" <<'PS'
%!PS-Adobe-3.0 EPSF-3.0
%%BoundingBox: 0 -40 200 100
newpath 10 -30 moveto 190 -30 lineto 190 90 lineto 10 90 lineto closepath 0 0 1 setrgbcolor fill
newpath 100 30 50 0 360 arc closepath 1 0 0 setrgbcolor fill
showpage
PS
pstoedit -q -f "emf:-OO" "$work/pstoedit-negative-top.ps" pstoedit-negative-top.emf >/dev/null 2>&1
metafile_reference pstoedit-negative-top.emf

# 6: a 16-bit 5-5-5 bitmap (its white is 31, 31, 31), and a top-down one (negative height),
# turned over from a bottom-up one by this script.
convert -size 48x32 gradient:white-blue -fill red -draw 'rectangle 4,4 20,12' "$work/source.png"
convert "$work/source.png" -define bmp:subtype=RGB555 imagemagick-555.bmp
convert imagemagick-555.bmp imagemagick-555.png
convert "$work/source.png" -type TrueColor BMP3:"$work/bottom-up.bmp"
python3 - "$work/bottom-up.bmp" top-down.bmp <<'PY'
import struct, sys
data = bytearray(open(sys.argv[1], 'rb').read())
offset, = struct.unpack_from('<I', data, 10)
width, height = struct.unpack_from('<ii', data, 18)
stride = (width * 3 + 3) & ~3
rows = [data[offset + y * stride:offset + (y + 1) * stride] for y in range(height)]
struct.pack_into('<i', data, 22, -height)
data[offset:offset + stride * height] = b''.join(reversed(rows))
open(sys.argv[2], 'wb').write(data)
PY
convert "$work/bottom-up.bmp" top-down.png

# 7: JPEG warnings djpeg shows through: bytes before a marker, no end marker, a cut-off scan.
convert -size 64x48 -seed 7 plasma:red-blue "$work/photo.ppm"
cjpeg -quality 90 "$work/photo.ppm" >"$work/photo.jpg"
python3 - "$work/photo.jpg" <<'PY'
import sys
data = open(sys.argv[1], 'rb').read()
eoi = data.rindex(b'\xff\xd9')
open('cjpeg-extraneous-bytes.jpg', 'wb').write(data[:eoi] + b'\x00\x17\x2a' + data[eoi:])
open('cjpeg-no-end-marker.jpg', 'wb').write(data[:eoi])
scan = data.index(b'\xff\xda')
open('cjpeg-truncated.jpg', 'wb').write(data[:scan + (len(data) - scan) // 2])
PY
for f in cjpeg-extraneous-bytes cjpeg-no-end-marker cjpeg-truncated; do
  djpeg "$f.jpg" 2>/dev/null >"$work/$f.ppm" || true
  convert "$work/$f.ppm" "$f.png"
done

# 8: a phone photo turned on its side: EXIF orientation 6.
cp "$work/photo.jpg" exiftool-orientation-6.jpg
exiftool -q -overwrite_original -Orientation#=6 exiftool-orientation-6.jpg

# 9: a red circle on transparency, and a first frame smaller than the screen.
convert -size 40x40 xc:none -fill red -draw 'circle 20,20 20,6' imagemagick-circle.gif
convert imagemagick-circle.gif -background white -flatten imagemagick-circle.png
convert -size 16x12 xc:blue -page 48x32+20+10 imagemagick-small-frame.gif
convert 'imagemagick-small-frame.gif[0]' -background white -flatten imagemagick-small-frame.png
