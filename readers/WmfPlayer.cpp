/*
 * Plays the records of a Windows metafile onto an image through FGdi. Play walks them in file
 * order, and PlayRecord turns each into a change of state, an object or a drawing call.
 * Coordinates kept in FState stay logical until a drawing method sends them through Map, so a
 * shape uses the mapping in force when its record is played. Objects go into a table and are
 * selected by their place, hence the order of creations and deletions matters. Parameter indices
 * count 16-bit words after the record's size and function.
 */
#include "WmfPlayer.h"

#include "DeviceIndependentBitmap.h"
#include "MetafileBase.h"
#include "WmfRecord.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace Readers {

namespace {

enum : std::uint16_t {
    META_EOF = 0x0000,
    META_SAVEDC = 0x001E,
    META_SETBKMODE = 0x0102,
    META_SETROP2 = 0x0104,
    META_SETPOLYFILLMODE = 0x0106,
    META_RESTOREDC = 0x0127,
    META_SELECTOBJECT = 0x012D,
    META_SETTEXTALIGN = 0x012E,
    META_DIBCREATEPATTERNBRUSH = 0x0142,
    META_DELETEOBJECT = 0x01F0,
    META_CREATEPATTERNBRUSH = 0x01F9,
    META_SETBKCOLOR = 0x0201,
    META_SETTEXTCOLOR = 0x0209,
    META_SETWINDOWORG = 0x020B,
    META_SETWINDOWEXT = 0x020C,
    META_SETVIEWPORTORG = 0x020D,
    META_SETVIEWPORTEXT = 0x020E,
    META_OFFSETWINDOWORG = 0x020F,
    META_OFFSETVIEWPORTORG = 0x0211,
    META_LINETO = 0x0213,
    META_MOVETO = 0x0214,
    META_CREATEPENINDIRECT = 0x02FA,
    META_CREATEFONTINDIRECT = 0x02FB,
    META_CREATEBRUSHINDIRECT = 0x02FC,
    META_CREATEPALETTE = 0x00F7,
    META_POLYGON = 0x0324,
    META_POLYLINE = 0x0325,
    META_EXCLUDECLIPRECT = 0x0415,
    META_INTERSECTCLIPRECT = 0x0416,
    META_ELLIPSE = 0x0418,
    META_RECTANGLE = 0x041B,
    META_TEXTOUT = 0x0521,
    META_POLYPOLYGON = 0x0538,
    META_ROUNDRECT = 0x061C,
    META_CREATEREGION = 0x06FF,
    META_ARC = 0x0817,
    META_PIE = 0x081A,
    META_CHORD = 0x0830,
    META_PATBLT = 0x061D,
    META_DIBBITBLT = 0x0940,
    META_EXTTEXTOUT = 0x0A32,
    META_DIBSTRETCHBLT = 0x0B41,
    META_STRETCHDIB = 0x0F43,
};

constexpr std::uint16_t ETO_OPAQUE = 0x0002;
constexpr std::uint16_t ETO_CLIPPED = 0x0004;
// Text then starts at the current position instead of the record's point and moves it on by the
// width drawn.
constexpr std::uint16_t TA_UPDATECP = 0x0001;
// Object indices are 16-bit.
constexpr std::size_t kObjectPlaces = 0xFFFF;

// Records address bitmaps with 16-bit coordinates; larger ones are not drawn.
bool IsAddressable(const TDibHeader& header) {
    return header.Width <= 0xFFFF && header.Height <= 0xFFFF;
}

} // namespace

// Maps the given window onto the whole image until the records change it: 200 units on an image
// 100 pixels wide start at half a pixel a unit. A negative extent mirrors its axis; for one of 0
// the scale methods answer 0.
TWmfPlayer::TWmfPlayer(QImage& image, TReadBudget& budget, QPoint windowOrigin, QPoint windowExtent)
    : FGdi(image, budget), FState(FGdi.State) {
    FState.Mapping.WindowOrigin = windowOrigin;
    FState.Mapping.WindowExtent = windowExtent;
    FState.Mapping.ViewportExtent = QPointF(image.width(), image.height());
    FGdi.SetObjectPlaces(
        std::min<std::size_t>(kObjectPlaces, static_cast<std::size_t>(budget.Limits().MaxObjects)));
}

bool TWmfPlayer::IsHeader(const TLittleEndian& metafile) {
    // The header: type (1 or 2), its size in words (9), version, size, objects, largest
    // record, parameters.
    constexpr std::size_t kHeaderBytes = 18;
    const std::uint16_t type = metafile.U16(0);
    return metafile.Has(0, kHeaderBytes) && (type == 1 || type == 2) && metafile.U16(2) == 9;
}

// Ends at META_EOF, or without an error when fewer than the six bytes of a record's size and
// function remain. A bad record size raises, and as the readers return their image only after
// Play, no partly drawn picture reaches their caller.
void TWmfPlayer::Play(const TLittleEndian& metafile) {
    constexpr std::size_t kHeaderBytes = 18;
    if (!IsHeader(metafile)) RaiseBadMetafile();
    std::size_t offset = kHeaderBytes;
    while (metafile.Has(offset, 6)) {
        FGdi.ChargeRecord();
        const std::uint64_t words = metafile.U32(offset);
        // The size counts the whole record in words: 5 is 10 bytes, three words of size and
        // function and two of parameters. A size of 0 would repeat the same record for ever. Held
        // in 64 bits, the doubled size cannot overflow.
        if (words < 3 || !metafile.Has(offset, words * 2)) RaiseBadMetafile();
        const TWmfRecord record(metafile, offset, static_cast<std::size_t>(words * 2));
        if (record.Function() == META_EOF) return;
        PlayRecord(record);
        offset += static_cast<std::size_t>(words * 2);
    }
}

void TWmfPlayer::PlayRecord(const TWmfRecord& r) {
    switch (r.Function()) {
    case META_SAVEDC:
        FGdi.SaveState();
        break;
    case META_RESTOREDC:
        FGdi.RestoreState(r.Word(0));
        break;
    case META_SETROP2:
        FState.Rop2 = r.Word(0);
        break;
    case META_SETBKMODE:
        FState.BackgroundMode = r.Word(0);
        break;
    case META_SETPOLYFILLMODE:
        FState.FillRule = r.Word(0) == 2 ? Qt::WindingFill : Qt::OddEvenFill;
        break;
    case META_SETTEXTALIGN:
        FState.TextAlign = r.UnsignedWord(0);
        break;
    case META_SETBKCOLOR:
        FState.BackgroundColor = ColorFromRef(r.DoubleWord(0));
        break;
    case META_SETTEXTCOLOR:
        FState.TextColor = ColorFromRef(r.DoubleWord(0));
        break;
    case META_SETWINDOWORG:
        FState.Mapping.WindowOrigin = r.PointYX(0);
        break;
    case META_SETWINDOWEXT:
        // Here and for the viewport, an extent with a 0 on either axis is ignored and the former
        // one stays, since it would scale that axis to nothing.
        if (r.Word(0) != 0 && r.Word(1) != 0) FState.Mapping.WindowExtent = r.PointYX(0);
        break;
    case META_SETVIEWPORTORG:
        FState.Mapping.ViewportOrigin = r.PointYX(0);
        break;
    case META_SETVIEWPORTEXT:
        if (r.Word(0) != 0 && r.Word(1) != 0) FState.Mapping.ViewportExtent = r.PointYX(0);
        break;
    case META_OFFSETWINDOWORG:
        FState.Mapping.WindowOrigin += r.PointYX(0);
        break;
    case META_OFFSETVIEWPORTORG:
        FState.Mapping.ViewportOrigin += r.PointYX(0);
        break;
    case META_MOVETO:
        FState.Position = r.PointYX(0);
        break;
    case META_LINETO:
        DrawLineTo(r);
        break;
    case META_SELECTOBJECT:
        FGdi.SelectObject(r.UnsignedWord(0));
        break;
    case META_DELETEOBJECT:
        FGdi.Objects().Remove(r.UnsignedWord(0));
        break;
    case META_CREATEPENINDIRECT:
        CreatePen(r);
        break;
    case META_CREATEBRUSHINDIRECT:
        CreateBrush(r);
        break;
    case META_DIBCREATEPATTERNBRUSH:
        CreatePatternBrush(r);
        break;
    case META_CREATEFONTINDIRECT:
        CreateFont(r);
        break;
    case META_CREATEPALETTE:
    case META_CREATEPATTERNBRUSH:
    case META_CREATEREGION:
        // These draw nothing but must take a place in the object table, or objects created later
        // would be selected under the wrong number.
        AddObject(TGdiOtherObject{});
        break;
    case META_INTERSECTCLIPRECT:
        FGdi.IntersectClip(RectAt(r, 0));
        break;
    case META_EXCLUDECLIPRECT:
        FGdi.ExcludeClip(RectAt(r, 0));
        break;
    case META_POLYGON:
        DrawPolygon(r, true);
        break;
    case META_POLYLINE:
        DrawPolygon(r, false);
        break;
    case META_POLYPOLYGON:
        DrawPolyPolygon(r);
        break;
    case META_RECTANGLE:
        DrawRectangle(r, false);
        break;
    case META_ROUNDRECT:
        DrawRectangle(r, true);
        break;
    case META_ELLIPSE:
        DrawEllipse(r);
        break;
    case META_ARC:
        DrawArc(r, TArcKind::Arc);
        break;
    case META_PIE:
        DrawArc(r, TArcKind::Pie);
        break;
    case META_CHORD:
        DrawArc(r, TArcKind::Chord);
        break;
    case META_TEXTOUT:
        DrawTextOut(r);
        break;
    case META_EXTTEXTOUT:
        DrawExtTextOut(r);
        break;
    // The usage word puts the sizes at word 3 and the bitmap at word 11, one further on than in
    // META_DIBSTRETCHBLT.
    case META_STRETCHDIB:
        // rop (2 words), usage, source height, width, y, x, destination height, width, y, x.
        DrawDib(r, 3, 11);
        break;
    // The length tells the two forms apart: without a bitmap there are 2 + 4 + 1 + 4 = 11
    // parameter words; with one, the reserved word is absent and the bitmap starts at word 10.
    case META_DIBSTRETCHBLT:
        // Without a bitmap: rop, source height, width, y, x, a reserved word, destination
        // height, width, y, x.
        if (r.Words() > 11)
            DrawDib(r, 2, 10);
        else
            FGdi.PatBlt(
                MapRect(r.Word(10), r.Word(9), r.Word(10) + r.Word(8), r.Word(9) + r.Word(7)),
                r.DoubleWord(0));
        break;
    case META_DIBBITBLT:
        // Without a bitmap: rop, a reserved word, height, width, y, x.
        if (r.Words() > 9)
            DrawDibBitBlt(r);
        else
            FGdi.PatBlt(MapRect(r.Word(6), r.Word(5), r.Word(6) + r.Word(4), r.Word(5) + r.Word(3)),
                        r.DoubleWord(0));
        break;
    case META_PATBLT:
        // rop, height, width, y, x
        FGdi.PatBlt(MapRect(r.Word(5), r.Word(4), r.Word(5) + r.Word(3), r.Word(4) + r.Word(2)),
                    r.DoubleWord(0));
        break;
    default:
        break; // not drawn here
    }
}

// Device pixels for one logical unit across, negative when the axis is mirrored. A window extent
// of 0 gives 0 instead of a division by zero.
double TWmfPlayer::ScaleX() const {
    const TGdiMapping& m = FState.Mapping;
    return m.WindowExtent.x() == 0 ? 0 : m.ViewportExtent.x() / m.WindowExtent.x();
}

double TWmfPlayer::ScaleY() const {
    const TGdiMapping& m = FState.Mapping;
    return m.WindowExtent.y() == 0 ? 0 : m.ViewportExtent.y() / m.WindowExtent.y();
}

// With window origin 50, window extent 200, viewport origin 0 and viewport extent 100, x = 150
// gives 0 + (150 - 50) * 0.5 = 50.
QPointF TWmfPlayer::Map(double x, double y) const {
    const TGdiMapping& m = FState.Mapping;
    return {m.ViewportOrigin.x() + (x - m.WindowOrigin.x()) * ScaleX(),
            m.ViewportOrigin.y() + (y - m.WindowOrigin.y()) * ScaleY()};
}

// A negative scale or size swaps the edges and normalizing puts them back in order, so a caller
// that has to mirror must find that out itself, as DrawDib does.
QRectF TWmfPlayer::MapRect(int left, int top, int right, int bottom) const {
    return QRectF(Map(left, top), Map(right, bottom)).normalized();
}

QPointF TWmfPlayer::PointAt(const TWmfRecord& record, std::size_t index) const {
    return Map(record.Word(index), record.Word(index + 1));
}

// Rectangles are stored backwards from `index` on: bottom, right, top, left.
QRectF TWmfPlayer::RectAt(const TWmfRecord& record, std::size_t index) const {
    return MapRect(record.Word(index + 3), record.Word(index + 2), record.Word(index + 1),
                   record.Word(index));
}

void TWmfPlayer::AddObject(TGdiObject object) { FGdi.Objects().Add(std::move(object)); }

void TWmfPlayer::CreatePen(const TWmfRecord& r) {
    // style, width (x, y), colour
    TGdiPen pen;
    pen.Style = r.UnsignedWord(0);
    pen.Width = r.Word(1);
    pen.Color = ColorFromRef(r.DoubleWord(3));
    AddObject(pen);
}

void TWmfPlayer::CreateBrush(const TWmfRecord& r) {
    // style, colour, hatch
    TGdiBrush brush;
    brush.Style = r.UnsignedWord(0);
    brush.Color = ColorFromRef(r.DoubleWord(1));
    brush.Hatch = r.UnsignedWord(3);
    AddObject(brush);
}

void TWmfPlayer::CreatePatternBrush(const TWmfRecord& r) {
    // style, colour usage, then the DIB
    TGdiBrush brush;
    brush.Style = r.UnsignedWord(0);
    brush.Pattern = DecodeRecordDib(r.Tail(2));
    // A pattern that cannot be decoded leaves a solid brush, so the object still takes its place
    // in the table.
    if (brush.Pattern.isNull()) brush.Style = 0;
    AddObject(std::move(brush));
}

void TWmfPlayer::CreateFont(const TWmfRecord& r) {
    // height, width, escapement, orientation, weight, then bytes: italic, underline,
    // strike-out, charset, out precision, clip precision, quality, pitch and family; the
    // face name (up to 32 bytes, ended by a zero)
    TGdiFont font;
    font.Height = r.Word(0);
    font.Escapement = r.Word(2);
    font.Weight = r.Word(4);
    const QByteArray flags = r.Bytes(5, 8);
    font.Italic = flags[0] != 0;
    font.Underline = flags[1] != 0;
    font.StrikeOut = flags[2] != 0;
    font.Charset = static_cast<std::uint8_t>(flags[3]);
    const std::size_t faceBytes = std::min<std::size_t>(32, (r.Words() - 9) * 2);
    QByteArray face = r.Bytes(9, faceBytes);
    // Cut before decoding, so that bytes after the zero do not become characters. The charset must
    // be set by then, as it decides how the bytes are read.
    if (const qsizetype end = face.indexOf('\0'); end >= 0) face.truncate(end);
    for (const TTextCharacter& c : FGdi.Charsets().Decode(face, font.Charset))
        font.Face += c.Text;
    AddObject(std::move(font));
}

// The position is kept in logical units and mapped here, so a change of mapping after META_MOVETO
// moves the line's start as well.
void TWmfPlayer::DrawLineTo(const TWmfRecord& r) {
    const QPoint to = r.PointYX(0);
    FGdi.DrawPolyline(QPolygonF({Map(FState.Position), Map(to)}), std::abs(ScaleX()));
    FState.Position = to;
}

// Point i is at words 1 + 2i and 2 + 2i, so the third is at words 5 and 6. An open line is drawn
// without a fill; a closed one gets its last edge from closeSubpath, so the record need not repeat
// the first point.
void TWmfPlayer::DrawPolygon(const TWmfRecord& r, bool closed) {
    const std::size_t count = r.UnsignedWord(0);
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(count));
    for (std::size_t i = 0; i < count; ++i)
        polygon.append(PointAt(r, 1 + 2 * i));
    if (!closed) {
        FGdi.DrawPolyline(polygon, std::abs(ScaleX()));
        return;
    }
    QPainterPath path;
    path.setFillRule(FState.FillRule);
    path.addPolygon(polygon);
    path.closeSubpath();
    FGdi.DrawPath(path, true, true, std::abs(ScaleX()));
}

// The counts come first, then the points of all polygons in one run, which `point` walks. Counts
// of 3 and 4 are words 1 and 2; the first polygon is then words 3 to 8, the second 9 to 16. All go
// into one path, so the fill rule decides whether a polygon inside another is a hole.
void TWmfPlayer::DrawPolyPolygon(const TWmfRecord& r) {
    const std::size_t polygons = r.UnsignedWord(0);
    std::size_t point = 1 + polygons;
    QPainterPath path;
    path.setFillRule(FState.FillRule);
    for (std::size_t p = 0; p < polygons; ++p) {
        const std::size_t count = r.UnsignedWord(1 + p);
        QPolygonF polygon;
        for (std::size_t i = 0; i < count; ++i, point += 2)
            polygon.append(PointAt(r, point));
        if (!polygon.isEmpty()) {
            polygon.append(polygon.first());
            path.addPolygon(polygon);
        }
    }
    FGdi.DrawPath(path, true, true, std::abs(ScaleX()));
}

// The corner sizes are whole widths and heights, while Qt wants radii: a corner 20 units wide at
// scale 0.5 is 10 pixels and gives a radius of 5.
void TWmfPlayer::DrawRectangle(const TWmfRecord& r, bool rounded) {
    // [corner height, corner width,] bottom, right, top, left
    const std::size_t at = rounded ? 2 : 0;
    const QRectF rect = RectAt(r, at);
    QPainterPath path;
    if (rounded)
        path.addRoundedRect(rect, std::abs(r.Word(1) * ScaleX()) / 2,
                            std::abs(r.Word(0) * ScaleY()) / 2);
    else
        path.addRect(rect);
    FGdi.DrawPath(path, true, true, std::abs(ScaleX()));
}

void TWmfPlayer::DrawEllipse(const TWmfRecord& r) {
    QPainterPath path;
    path.addEllipse(RectAt(r, 0));
    FGdi.DrawPath(path, true, true, std::abs(ScaleX()));
}

// Mirroring one axis reverses the direction in which the arc runs from start to end; mirroring
// both is a half turn and leaves it. The open arc is not filled.
void TWmfPlayer::DrawArc(const TWmfRecord& r, TArcKind kind) {
    // end y, end x, start y, start x, bottom, right, top, left
    const bool mirrored = (ScaleX() < 0) != (ScaleY() < 0);
    const QPainterPath path =
        ArcPath(RectAt(r, 4), Map(r.PointYX(2)), Map(r.PointYX(0)), kind, mirrored);
    FGdi.DrawPath(path, kind != TArcKind::Arc, true, std::abs(ScaleX()));
}

// The position lies after the string and moves with its length: 5 bytes take (5 + 1) / 2 = 3
// words, so y and x are words 4 and 5.
void TWmfPlayer::DrawTextOut(const TWmfRecord& r) {
    // length, the string (padded to whole words), y, x
    const std::size_t length = r.UnsignedWord(0);
    const std::size_t words = (length + 1) / 2;
    const QByteArray text = r.Bytes(1, length);
    const QPoint at = r.PointYX(1 + words);
    DrawText(at, text, {}, 0, std::nullopt);
}

// `index` follows the optional parts. With a rectangle and 3 bytes of text, the rectangle is words
// 4 to 7, the string words 8 and 9, the advances words 10 to 12.
void TWmfPlayer::DrawExtTextOut(const TWmfRecord& r) {
    // y, x, length, options, [rectangle,] the string (padded), [advances]
    const QPoint at = r.PointYX(0);
    const std::size_t length = r.UnsignedWord(2);
    const std::uint16_t options = r.UnsignedWord(3);
    std::size_t index = 4;
    std::optional<QRectF> rect;
    if (options & (ETO_OPAQUE | ETO_CLIPPED)) {
        // Stored left, top, right, bottom, unlike the rectangles RectAt reads.
        rect = MapRect(r.Word(4), r.Word(5), r.Word(6), r.Word(7));
        index = 8;
    }
    const QByteArray text = r.Bytes(index, length);
    index += (length + 1) / 2;
    std::vector<int> dx;
    // Unless there is an advance for each byte, `dx` stays empty and DrawText passes none on.
    if (r.HasWords(index + length)) {
        dx.reserve(length);
        for (std::size_t i = 0; i < length; ++i)
            dx.push_back(r.Word(index + i));
    }
    DrawText(at, text, dx, options, rect);
}

void TWmfPlayer::DrawText(QPoint logical, const QByteArray& text, const std::vector<int>& dx,
                          std::uint16_t options, const std::optional<QRectF>& rect) {
    const bool updatePosition = FState.TextAlign & TA_UPDATECP;
    if (updatePosition) logical = FState.Position.toPoint();
    TTextRun run;
    run.Origin = Map(logical);
    run.Rect = rect;
    run.Opaque = options & ETO_OPAQUE;
    run.Clipped = options & ETO_CLIPPED;
    run.FontScale = std::abs(ScaleY());
    run.Characters = FGdi.Charsets().Decode(text, FState.Font.Charset);
    // Each character's advance is that of its bytes, in logical units.
    if (!dx.empty()) {
        std::size_t at = 0;
        // A two-byte character with advances 6 and 6 at scale 0.5 moves on by 6 pixels. The byte
        // counts from Decode must not add up to more than the length of `text`, or `at` would run
        // past the end of `dx`.
        for (const TTextCharacter& c : run.Characters) {
            double advance = 0;
            for (int k = 0; k < c.Bytes; ++k)
                advance += dx[at++];
            run.Advances.push_back(advance * ScaleX());
        }
    }
    const double width = FGdi.DrawText(run);
    if (updatePosition) {
        // The drawn width is in device pixels, the position in logical units: 30 pixels at scale
        // 0.5 move it by 60. A scale of 0 leaves it in place.
        const double logicalWidth = ScaleX() == 0 ? 0 : width / ScaleX();
        FState.Position.rx() += std::round(logicalWidth);
    }
}

// Reads the header first, so that a bitmap with too large sides is refused before its pixels are
// decoded. A null image tells the callers to draw nothing.
QImage TWmfPlayer::DecodeRecordDib(const TLittleEndian& bits) {
    const std::optional<TDibHeader> header = ReadDibHeader(bits, 0);
    if (!header || !IsAddressable(*header)) return {};
    return FGdi.DecodeDib(bits, 0, bits.Size());
}

void TWmfPlayer::DrawDib(const TWmfRecord& r, std::size_t srcHeight, std::size_t dib) {
    // From `srcHeight`: source height, width, y, x, destination height, width, y, x; the raster
    // operation first.
    const int sh = r.Word(srcHeight), sw = r.Word(srcHeight + 1);
    const int sy = r.Word(srcHeight + 2), sx = r.Word(srcHeight + 3);
    const int dh = r.Word(srcHeight + 4), dw = r.Word(srcHeight + 5);
    const int dy = r.Word(srcHeight + 6), dxp = r.Word(srcHeight + 7);
    const TLittleEndian bits = r.Tail(dib);
    QImage image = DecodeRecordDib(bits);
    if (image.isNull()) return;

    const QPointF a = Map(dxp, dy), b = Map(dxp + dw, dy + dh);
    const QRectF target = QRectF(a, b).normalized();
    // Bottom-up DIBs count the source's y from their bottom row.
    const int top = ReadDibHeader(bits, 0)->BottomUp ? image.height() - sy - sh : sy;
    // `target` has lost the order of its corners, so `a` and `b` show whether the mapping or a
    // negative size mirrors the picture.
    const bool mirrorX = b.x() < a.x(), mirrorY = b.y() < a.y();
    if (mirrorX || mirrorY) image = image.mirrored(mirrorX, mirrorY);
    QRectF source(sx, top, sw, sh);
    // The part must follow its pixels to the other side of the flipped image: 30 columns from 10
    // in a width of 100 now start at 100 - 10 - 30 = 60.
    if (mirrorX) source.moveLeft(image.width() - sx - sw);
    if (mirrorY) source.moveTop(image.height() - top - sh);
    FGdi.DrawImage(target, image, source, r.DoubleWord(0));
    FGdi.ReleaseBitmap(image);
}

void TWmfPlayer::DrawDibBitBlt(const TWmfRecord& r) {
    // rop (2 words), source y, source x, height, width, destination y, x, the DIB
    const int sy = r.Word(2), sx = r.Word(3), h = r.Word(4), w = r.Word(5);
    const int dy = r.Word(6), dxp = r.Word(7);
    const TLittleEndian bits = r.Tail(8);
    const QImage image = DecodeRecordDib(bits);
    if (image.isNull()) return;
    const QRectF target = MapRect(dxp, dy, dxp + w, dy + h);
    // In a bottom-up bitmap 100 rows high, 20 rows from y 10 begin at 100 - 10 - 20 = 70. The
    // header can be dereferenced, as DecodeRecordDib gives a null image without one.
    const int top = ReadDibHeader(bits, 0)->BottomUp ? image.height() - sy - h : sy;
    FGdi.DrawImage(target, image, QRectF(sx, top, w, h), r.DoubleWord(0));
    FGdi.ReleaseBitmap(image);
}

} // namespace Readers
