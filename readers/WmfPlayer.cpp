#include "WmfPlayer.h"

#include "Bitmap.h"
#include "DeviceIndependentBitmap.h"
#include "Exceptions.h"
#include "Metafile.h"
#include "ShiftJis.h"
#include "WmfRecord.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

enum : std::uint16_t {
    META_EOF = 0x0000,
    META_SAVEDC = 0x001E,
    META_SETBKMODE = 0x0102,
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
    META_DIBBITBLT = 0x0940,
    META_EXTTEXTOUT = 0x0A32,
    META_DIBSTRETCHBLT = 0x0B41,
    META_STRETCHDIB = 0x0F43,
};

enum { kArc, kPie, kChord };

constexpr std::uint16_t ETO_OPAQUE = 0x0002;
constexpr std::uint16_t ETO_CLIPPED = 0x0004;
constexpr std::uint16_t TA_UPDATECP = 0x0001;
constexpr int kTransparent = 1;
// What a drawing record costs besides the pixels it covers.
constexpr double kRecordWork = 64;

bool IsShiftJisLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || c >= 0xE0; }

// The radial angle of `p` around the centre of `r` as Qt takes arc angles (degrees,
// counter-clockwise on screen), measured on the ellipse.
double EllipseAngle(const QRectF& r, const QPointF& p) {
    const QPointF c = r.center();
    const double rx = r.width() / 2, ry = r.height() / 2;
    if (rx <= 0 || ry <= 0) return 0;
    return std::atan2(-(p.y() - c.y()) / ry, (p.x() - c.x()) / rx) * 180 / std::numbers::pi;
}

// Records address bitmaps with 16-bit coordinates; larger ones are not drawn (they could not be
// recorded either: pictures keep images as PNG, which holds at most a million pixels a side).
bool IsAddressable(const TDibSize& size) { return size.Width <= 0xFFFF && size.Height <= 0xFFFF; }

} // namespace

TWmfPlayer::TWmfPlayer(QPainter& painter, QSize deviceSize, QPoint windowOrigin,
                       QPoint windowExtent)
    : FPainter(painter), FDevice(0, 0, deviceSize.width(), deviceSize.height()) {
    FState.WindowOrigin = windowOrigin;
    FState.WindowExtent = windowExtent;
    FState.ViewportExtent = QPointF(deviceSize.width(), deviceSize.height());
    FPainter.setRenderHint(QPainter::Antialiasing, false);
}

void TWmfPlayer::Play(const TLittleEndian& metafile) {
    // The header: type (1 or 2), its size in words (9), version, size, objects, largest
    // record, parameters.
    constexpr std::size_t kHeaderBytes = 18;
    if (!metafile.Has(0, kHeaderBytes)) RaiseBadMetafile();
    const std::uint16_t type = metafile.U16(0);
    if ((type != 1 && type != 2) || metafile.U16(2) != 9) RaiseBadMetafile();
    FObjects.resize(metafile.U16(10));

    std::size_t offset = kHeaderBytes;
    for (std::size_t count = 0; metafile.Has(offset, 6); ++count) {
        if (count >= kMaxRecords) RaiseTooManyRecords(kMaxRecords);
        const std::uint64_t words = metafile.U32(offset);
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
        SaveState();
        break;
    case META_RESTOREDC:
        RestoreState(r.Word(0));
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
        FState.WindowOrigin = r.PointYX(0);
        break;
    case META_SETWINDOWEXT:
        if (r.Word(0) != 0 && r.Word(1) != 0) FState.WindowExtent = r.PointYX(0);
        break;
    case META_SETVIEWPORTORG:
        FState.ViewportOrigin = r.PointYX(0);
        break;
    case META_SETVIEWPORTEXT:
        if (r.Word(0) != 0 && r.Word(1) != 0) FState.ViewportExtent = r.PointYX(0);
        break;
    case META_OFFSETWINDOWORG:
        FState.WindowOrigin += r.PointYX(0);
        break;
    case META_OFFSETVIEWPORTORG:
        FState.ViewportOrigin += r.PointYX(0);
        break;
    case META_MOVETO:
        FState.Position = r.PointYX(0);
        break;
    case META_LINETO:
        DrawLineTo(r);
        break;
    case META_SELECTOBJECT:
        SelectObject(r.UnsignedWord(0));
        break;
    case META_DELETEOBJECT:
        DeleteObject(r.UnsignedWord(0));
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
        AddObject(TWmfOtherObject{});
        break;
    case META_INTERSECTCLIPRECT:
        IntersectClip(r);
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
        DrawArc(r, kArc);
        break;
    case META_PIE:
        DrawArc(r, kPie);
        break;
    case META_CHORD:
        DrawArc(r, kChord);
        break;
    case META_TEXTOUT:
        DrawTextOut(r);
        break;
    case META_EXTTEXTOUT:
        DrawExtTextOut(r);
        break;
    case META_STRETCHDIB:
        // rop (2 words), usage, source height, width, y, x, destination height, width, y, x.
        DrawDib(r, 3, 11);
        break;
    case META_DIBSTRETCHBLT:
        // Without a bitmap (14 words) it only fills; that is not drawn.
        if (r.Words() > 11) DrawDib(r, 2, 10);
        break;
    case META_DIBBITBLT:
        if (r.Words() > 9) DrawDibBitBlt(r);
        break;
    default:
        break; // not drawn here
    }
}

double TWmfPlayer::ScaleX() const {
    return FState.WindowExtent.x() == 0 ? 0 : FState.ViewportExtent.x() / FState.WindowExtent.x();
}

double TWmfPlayer::ScaleY() const {
    return FState.WindowExtent.y() == 0 ? 0 : FState.ViewportExtent.y() / FState.WindowExtent.y();
}

QPointF TWmfPlayer::Map(int x, int y) const {
    return {FState.ViewportOrigin.x() + (x - FState.WindowOrigin.x()) * ScaleX(),
            FState.ViewportOrigin.y() + (y - FState.WindowOrigin.y()) * ScaleY()};
}

QRectF TWmfPlayer::MapRect(int left, int top, int right, int bottom) const {
    return QRectF(Map(left, top), Map(right, bottom)).normalized();
}

QPointF TWmfPlayer::PointAt(const TWmfRecord& record, std::size_t index) const {
    return Map(record.Word(index), record.Word(index + 1));
}

QRectF TWmfPlayer::RectAt(const TWmfRecord& record, std::size_t index) const {
    return MapRect(record.Word(index + 3), record.Word(index + 2), record.Word(index + 1),
                   record.Word(index));
}

void TWmfPlayer::AddObject(TWmfObject object) {
    // The lowest free place; a table that is full grows up to the largest index there is.
    auto free = std::find_if(FObjects.begin(), FObjects.end(),
                             [](const auto& o) { return !o.has_value(); });
    if (free == FObjects.end()) {
        if (FObjects.size() >= 0xFFFF) return;
        FObjects.emplace_back();
        free = FObjects.end() - 1;
    }
    *free = std::move(object);
}

void TWmfPlayer::SelectObject(std::uint16_t index) {
    if (index >= FObjects.size() || !FObjects[index]) return;
    const TWmfObject& object = *FObjects[index];
    if (const auto* pen = std::get_if<TWmfPen>(&object)) FState.Pen = *pen;
    if (const auto* brush = std::get_if<TWmfBrush>(&object)) FState.Brush = *brush;
    if (const auto* font = std::get_if<TWmfFont>(&object)) FState.Font = *font;
}

void TWmfPlayer::DeleteObject(std::uint16_t index) {
    if (index < FObjects.size()) FObjects[index].reset();
}

void TWmfPlayer::CreatePen(const TWmfRecord& r) {
    // style, width (x, y), colour
    TWmfPen pen;
    pen.Style = r.UnsignedWord(0);
    pen.Width = r.Word(1);
    pen.Color = ColorFromRef(r.DoubleWord(3));
    AddObject(pen);
}

void TWmfPlayer::CreateBrush(const TWmfRecord& r) {
    // style, colour, hatch
    TWmfBrush brush;
    brush.Style = r.UnsignedWord(0);
    brush.Color = ColorFromRef(r.DoubleWord(1));
    brush.Hatch = r.UnsignedWord(3);
    AddObject(brush);
}

void TWmfPlayer::CreatePatternBrush(const TWmfRecord& r) {
    // style, colour usage, then the DIB
    TWmfBrush brush;
    brush.Style = r.UnsignedWord(0);
    brush.Pattern = DecodeRecordDib(r.Tail(2));
    if (brush.Pattern.isNull()) brush.Style = 0;
    AddObject(std::move(brush));
}

void TWmfPlayer::CreateFont(const TWmfRecord& r) {
    // height, width, escapement, orientation, weight, then bytes: italic, underline,
    // strike-out, charset, out precision, clip precision, quality, pitch and family; the
    // face name (up to 32 bytes, ended by a zero)
    TWmfFont font;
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
    if (const qsizetype end = face.indexOf('\0'); end >= 0) face.truncate(end);
    font.Face = font.IsShiftJis() ? SjisToUnicode(std::string_view(face.constData(), face.size()))
                                  : QString::fromLatin1(face);
    AddObject(std::move(font));
}

void TWmfPlayer::SaveState() {
    if (FSaved.size() < kMaxSavedStates) FSaved.push_back(FState);
}

void TWmfPlayer::RestoreState(int which) {
    // Negative: that many levels back; positive: the level of that number.
    const std::int64_t level =
        which < 0 ? static_cast<std::int64_t>(FSaved.size()) + which : which - 1;
    if (level < 0 || level >= static_cast<std::int64_t>(FSaved.size())) return;
    FState = FSaved[static_cast<std::size_t>(level)];
    FSaved.resize(static_cast<std::size_t>(level));
    ApplyClip();
}

void TWmfPlayer::ApplyClip() {
    // Never wider than the device, also where the picture is played back.
    FPainter.setClipRect(FState.Clip.value_or(FDevice));
}

void TWmfPlayer::IntersectClip(const TWmfRecord& r) {
    const QRectF rect = RectAt(r, 0);
    FState.Clip = FState.Clip ? FState.Clip->intersected(rect) : rect.intersected(FDevice);
    ApplyClip();
}

void TWmfPlayer::Spend(const QRectF& deviceBounds) {
    const QRectF visible = deviceBounds.intersected(FDevice);
    FWork += kRecordWork + std::max(0.0, visible.width()) * std::max(0.0, visible.height());
    if (FWork > kMaxDrawingWork) throw EInvalidGraphic("メタファイルの描画が多すぎます");
}

void TWmfPlayer::UsePenAndBrush(bool fill) {
    FPainter.setPen(FState.Pen.ToQPen(std::abs(ScaleX())));
    FPainter.setBrush(fill ? FState.Brush.ToQBrush() : QBrush(Qt::NoBrush));
}

void TWmfPlayer::DrawLineTo(const TWmfRecord& r) {
    const QPoint to = r.PointYX(0);
    const QPointF a = Map(FState.Position), b = Map(to);
    Spend(QRectF(a, b).normalized());
    UsePenAndBrush(false);
    FPainter.drawLine(a, b);
    FState.Position = to;
}

void TWmfPlayer::DrawPolygon(const TWmfRecord& r, bool closed) {
    const std::size_t count = r.UnsignedWord(0);
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(count));
    for (std::size_t i = 0; i < count; ++i)
        polygon.append(PointAt(r, 1 + 2 * i));
    Spend(polygon.boundingRect());
    FWork += static_cast<double>(count);
    UsePenAndBrush(closed);
    if (closed)
        FPainter.drawPolygon(polygon, FState.FillRule);
    else
        FPainter.drawPolyline(polygon);
}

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
        FWork += static_cast<double>(count);
    }
    Spend(path.boundingRect());
    UsePenAndBrush(true);
    FPainter.drawPath(path);
}

void TWmfPlayer::DrawRectangle(const TWmfRecord& r, bool rounded) {
    // [corner height, corner width,] bottom, right, top, left
    const std::size_t at = rounded ? 2 : 0;
    const QRectF rect = RectAt(r, at);
    Spend(rect);
    UsePenAndBrush(true);
    if (rounded)
        FPainter.drawRoundedRect(rect, std::abs(r.Word(1) * ScaleX()) / 2,
                                 std::abs(r.Word(0) * ScaleY()) / 2);
    else
        FPainter.drawRect(rect);
}

void TWmfPlayer::DrawEllipse(const TWmfRecord& r) {
    const QRectF rect = RectAt(r, 0);
    Spend(rect);
    UsePenAndBrush(true);
    FPainter.drawEllipse(rect);
}

void TWmfPlayer::DrawArc(const TWmfRecord& r, int kind) {
    // end y, end x, start y, start x, bottom, right, top, left
    const QRectF rect = RectAt(r, 4);
    QPointF start = Map(r.PointYX(2)), end = Map(r.PointYX(0));
    // Arcs run counter-clockwise in logical space; a mirrored mapping turns them round.
    if ((ScaleX() < 0) != (ScaleY() < 0)) std::swap(start, end);
    const double from = EllipseAngle(rect, start);
    double sweep = EllipseAngle(rect, end) - from;
    if (sweep <= 0) sweep += 360;
    Spend(rect);
    QPainterPath path;
    // A pie starts at the centre, from where arcTo draws the line to the arc's start.
    if (kind == kPie)
        path.moveTo(rect.center());
    else
        path.arcMoveTo(rect, from);
    path.arcTo(rect, from, sweep);
    if (kind != kArc) path.closeSubpath();
    UsePenAndBrush(kind != kArc);
    FPainter.drawPath(path);
}

void TWmfPlayer::DrawTextOut(const TWmfRecord& r) {
    // length, the string (padded to whole words), y, x
    const std::size_t length = r.UnsignedWord(0);
    const std::size_t words = (length + 1) / 2;
    const QByteArray text = r.Bytes(1, length);
    const QPoint at = r.PointYX(1 + words);
    DrawText(at, text, {}, 0, std::nullopt);
}

void TWmfPlayer::DrawExtTextOut(const TWmfRecord& r) {
    // y, x, length, options, [rectangle,] the string (padded), [advances]
    const QPoint at = r.PointYX(0);
    const std::size_t length = r.UnsignedWord(2);
    const std::uint16_t options = r.UnsignedWord(3);
    std::size_t index = 4;
    std::optional<QRectF> rect;
    if (options & (ETO_OPAQUE | ETO_CLIPPED)) {
        rect = MapRect(r.Word(4), r.Word(5), r.Word(6), r.Word(7));
        index = 8;
    }
    const QByteArray text = r.Bytes(index, length);
    index += (length + 1) / 2;
    std::vector<int> dx;
    if (r.HasWords(index + length)) {
        dx.reserve(length);
        for (std::size_t i = 0; i < length; ++i)
            dx.push_back(r.Word(index + i));
    }
    DrawText(at, text, dx, options, rect);
}

void TWmfPlayer::DrawText(QPoint logical, const QByteArray& text, const std::vector<int>& dx,
                          std::uint16_t options, const std::optional<QRectF>& rect) {
    if (rect && (options & ETO_OPAQUE)) {
        Spend(*rect);
        FPainter.fillRect(*rect, FState.BackgroundColor);
    }
    if (text.isEmpty()) return;
    const bool updatePosition = FState.TextAlign & TA_UPDATECP;
    if (updatePosition) logical = FState.Position;

    // The characters, each with its bytes' advances (in logical units) when there are any.
    const bool shiftJis = FState.Font.IsShiftJis();
    QStringList characters;
    std::vector<double> advances;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype n = shiftJis && IsShiftJisLeadByte(static_cast<unsigned char>(text[i])) &&
                                    i + 1 < text.size()
                                ? 2
                                : 1;
        const QByteArray bytes = text.mid(i, n);
        characters.append(shiftJis ? SjisToUnicode(std::string_view(bytes.constData(), n))
                                   : QString::fromLatin1(bytes));
        if (!dx.empty()) {
            double advance = 0;
            for (qsizetype k = i; k < i + n; ++k)
                advance += dx[static_cast<std::size_t>(k)];
            advances.push_back(advance * ScaleX());
        }
        i += n;
    }

    const QFont font = FState.Font.ToQFont(std::abs(ScaleY()));
    const QFontMetricsF metrics(font);
    const QString whole = characters.join(QString());
    double width = 0;
    if (advances.empty())
        width = metrics.horizontalAdvance(whole);
    else
        for (double a : advances)
            width += std::abs(a);

    double x = 0;
    switch (FState.TextAlign & 0x0006) {
    case 0x0002: // TA_RIGHT
        x = -width;
        break;
    case 0x0006: // TA_CENTER
        x = -width / 2;
        break;
    default:
        break;
    }
    double baseline = metrics.ascent(); // TA_TOP
    switch (FState.TextAlign & 0x0018) {
    case 0x0008: // TA_BOTTOM
        baseline = -metrics.descent();
        break;
    case 0x0018: // TA_BASELINE
        baseline = 0;
        break;
    default:
        break;
    }

    const QPointF origin = Map(logical);
    const QRectF box(origin.x() + x, origin.y() + baseline - metrics.ascent(), width,
                     metrics.height());
    Spend(box);

    FPainter.save();
    if (rect && (options & ETO_CLIPPED)) FPainter.setClipRect(*rect, Qt::IntersectClip);
    FPainter.translate(origin);
    if (FState.Font.Escapement != 0) FPainter.rotate(-FState.Font.Escapement / 10.0);
    FPainter.setFont(font);
    if (FState.BackgroundMode != kTransparent)
        FPainter.fillRect(QRectF(x, baseline - metrics.ascent(), width, metrics.height()),
                          FState.BackgroundColor);
    FPainter.setPen(FState.TextColor);
    if (advances.empty()) {
        FPainter.drawText(QPointF(x, baseline), whole);
    } else {
        double at = x;
        for (qsizetype i = 0; i < characters.size(); ++i) {
            FPainter.drawText(QPointF(at, baseline), characters[i]);
            at += std::abs(advances[static_cast<std::size_t>(i)]);
        }
    }
    FPainter.restore();

    if (updatePosition) {
        const double logicalWidth = ScaleX() == 0 ? 0 : width / ScaleX();
        FState.Position.rx() += static_cast<int>(std::lround(logicalWidth));
    }
}

QImage TWmfPlayer::DecodeRecordDib(const TLittleEndian& bits) {
    TDibSize size;
    if (!ReadDibSize(bits, 0, size) || !IsAddressable(size)) return {};
    CheckBitmapSize(size.Width, size.Height);
    Spend(QRectF(0, 0, static_cast<double>(size.Width), static_cast<double>(size.Height)));
    return DecodeDib(bits, 0, bits.Size());
}

void TWmfPlayer::DrawDib(const TWmfRecord& r, std::size_t srcHeight, std::size_t dib) {
    // From `srcHeight`: source height, width, y, x, destination height, width, y, x. Every
    // raster operation is drawn as a copy.
    const int sh = r.Word(srcHeight), sw = r.Word(srcHeight + 1);
    const int sy = r.Word(srcHeight + 2), sx = r.Word(srcHeight + 3);
    const int dh = r.Word(srcHeight + 4), dw = r.Word(srcHeight + 5);
    const int dy = r.Word(srcHeight + 6), dxp = r.Word(srcHeight + 7);
    const TLittleEndian bits = r.Tail(dib);
    QImage image = DecodeRecordDib(bits);
    if (image.isNull()) return;

    const QPointF a = Map(dxp, dy), b = Map(dxp + dw, dy + dh);
    const QRectF target = QRectF(a, b).normalized();
    Spend(target);
    // Bottom-up DIBs count the source's y from their bottom row.
    const int top = IsBottomUp(bits, 0) ? image.height() - sy - sh : sy;
    const bool mirrorX = b.x() < a.x(), mirrorY = b.y() < a.y();
    if (mirrorX || mirrorY) image = image.mirrored(mirrorX, mirrorY);
    QRectF source(sx, top, sw, sh);
    if (mirrorX) source.moveLeft(image.width() - sx - sw);
    if (mirrorY) source.moveTop(image.height() - top - sh);
    FPainter.drawImage(target, image, source);
}

void TWmfPlayer::DrawDibBitBlt(const TWmfRecord& r) {
    // rop (2 words), source y, source x, height, width, destination y, x, the DIB
    const int sy = r.Word(2), sx = r.Word(3), h = r.Word(4), w = r.Word(5);
    const int dy = r.Word(6), dxp = r.Word(7);
    const TLittleEndian bits = r.Tail(8);
    const QImage image = DecodeRecordDib(bits);
    if (image.isNull()) return;
    const QRectF target = MapRect(dxp, dy, dxp + w, dy + h);
    Spend(target);
    const int top = IsBottomUp(bits, 0) ? image.height() - sy - h : sy;
    FPainter.drawImage(target, image, QRectF(sx, top, w, h));
}
