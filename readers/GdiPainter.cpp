#include "GdiPainter.h"

#include "DeviceIndependentBitmap.h"
#include "Exceptions.h"
#include "LittleEndian.h"
#include "Messages.h"
#include "PixelGraphic.h"

#include <QGlyphRun>
#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace Readers {

namespace {

// What a record costs besides the pixels it covers, and each point or glyph of it.
constexpr double kRecordWork = 64;
constexpr double kElementWork = 4;
// Each scanline an edge of a filled shape crosses.
constexpr double kCrossingWork = 64;
// A glyph costs this besides its box: laying it out and looking it up.
constexpr double kGlyphWork = 64;
constexpr int kTransparent = 1;
constexpr int kR2Nop = 11;

// SETROP2's binary raster operations (R2_BLACK = 1 .. R2_WHITE = 16) as Qt's composition
// modes on the bitmap; R2_NOP draws nothing.
QPainter::CompositionMode Rop2Mode(int rop) {
    switch (rop) {
    case 1:
        return QPainter::RasterOp_ClearDestination;
    case 2:
        return QPainter::RasterOp_NotSourceAndNotDestination;
    case 3:
        return QPainter::RasterOp_NotSourceAndDestination;
    case 4:
        return QPainter::RasterOp_NotSource;
    case 5:
        return QPainter::RasterOp_SourceAndNotDestination;
    case 6:
        return QPainter::RasterOp_NotDestination;
    case 7:
        return QPainter::RasterOp_SourceXorDestination;
    case 8:
        return QPainter::RasterOp_NotSourceOrNotDestination;
    case 9:
        return QPainter::RasterOp_SourceAndDestination;
    case 10:
        return QPainter::RasterOp_NotSourceXorDestination;
    case 12:
        return QPainter::RasterOp_NotSourceOrDestination;
    case 14:
        return QPainter::RasterOp_SourceOrNotDestination;
    case 15:
        return QPainter::RasterOp_SourceOrDestination;
    case 16:
        return QPainter::RasterOp_SetDestination;
    case kR2CopyPen:
    default: // a value out of range draws as R2_COPYPEN
        return QPainter::CompositionMode_SourceOver;
    }
}

// Scanlines crossed by the path's edges (curves by their control polygon): what filling it costs
// the rasterizer besides its area, large for a polygon whose many edges each span the picture.
double ScanlineCrossings(const QPainterPath& path) {
    double crossings = 0;
    for (int i = 1; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        // A move starts a new subpath, so the jump to it is no edge. A rectangle 50 high adds 50
        // for each upright side and 0 for the level ones, 100 in all.
        if (!e.isMoveTo()) crossings += std::abs(e.y - path.elementAt(i - 1).y);
    }
    return crossings;
}

// The length of the path's outline (curves by their control polygon, which is never shorter).
double OutlineLength(const QPainterPath& path) {
    double length = 0;
    for (int i = 1; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (!e.isMoveTo()) length += QLineF(path.elementAt(i - 1), e).length();
    }
    return length;
}

double Area(const QRectF& rect) {
    return std::max(0.0, rect.width()) * std::max(0.0, rect.height());
}

// The radial angle of `p` around the centre of `r` as Qt takes arc angles (degrees,
// counter-clockwise on screen), measured on the ellipse.
double EllipseAngle(const QRectF& r, const QPointF& p) {
    const QPointF c = r.center();
    const double rx = r.width() / 2, ry = r.height() / 2;
    if (rx <= 0 || ry <= 0) return 0;
    // Screen y grows downwards and is therefore negated, and dividing by the radii undoes the
    // ellipse's stretch. In a 200 by 100 rectangle centred on (0, 0), the point (0, -50) gives
    // atan2(1, 0), which is 90 degrees.
    return std::atan2(-(p.y() - c.y()) / ry, (p.x() - c.x()) / rx) * 180 / std::numbers::pi;
}

} // namespace

QPainterPath ArcPath(const QRectF& rect, QPointF start, QPointF end, TArcKind kind, bool mirrored) {
    // The sweep below is made counter-clockwise, so a clockwise arc is drawn by exchanging its
    // ends.
    if (mirrored) std::swap(start, end);
    const double from = EllipseAngle(rect, start);
    double sweep = EllipseAngle(rect, end) - from;
    // From 170 to -170 degrees the difference is -340, which becomes a sweep of 20 across the seam
    // at 180. Equal angles give 0 and become 360, the whole ellipse.
    if (sweep <= 0) sweep += 360;
    QPainterPath path;
    // A pie starts at the centre, from where arcTo draws the line to the arc's start.
    if (kind == TArcKind::Pie)
        path.moveTo(rect.center());
    else
        path.arcMoveTo(rect, from);
    path.arcTo(rect, from, sweep);
    if (kind != TArcKind::Arc) path.closeSubpath();
    return path;
}

void RaiseTooMuchDrawing() {
    throw EInvalidGraphic(Message(QT_TRANSLATE_NOOP("Picture", "The metafile draws too much")));
}

TGdiPainter::TGdiPainter(QImage& image, TReadBudget& budget)
    : FImage(image), FPainter(&image), FDevice(0, 0, image.width(), image.height()),
      FBudget(budget) {
    FPainter.setRenderHint(QPainter::Antialiasing, false);
    ApplyClip();
}

void TGdiPainter::ChargeRecord() { Spend(kRecordWork); }

void TGdiPainter::Spend(double units) {
    if (!FBudget.ChargeWork(units)) RaiseTooMuchDrawing();
}

void TGdiPainter::SpendArea(const QRectF& bounds) {
    // Normalizing lets a rectangle with negative width or height be charged as well, and cutting
    // it to the device keeps a huge shape from costing more area than the picture has.
    Spend(Area(bounds.normalized().intersected(FDevice)));
}

// The state takes a copy, so a selected pen, brush or font survives the removal of its object from
// the table. An empty place, an index past the table or an object of another kind leaves the
// selection as it was.
void TGdiPainter::SelectObject(std::size_t index) {
    const TGdiObject* object = FObjects.At(index);
    if (!object) return;
    if (const auto* pen = std::get_if<TGdiPen>(object)) State.Pen = *pen;
    if (const auto* brush = std::get_if<TGdiBrush>(object)) State.Brush = *brush;
    if (const auto* font = std::get_if<TGdiFont>(object)) State.Font = *font;
}

void TGdiPainter::SaveState() {
    // At the limit the save is dropped without an error, and a later restore by -1 goes back to
    // the last state that was kept.
    if (static_cast<std::int64_t>(FSaved.size()) < FBudget.Limits().MaxSavedStates)
        FSaved.push_back(State);
}

void TGdiPainter::RestoreState(int which) {
    // With three saved states, -1 gives level 2, the newest, and 1 gives level 0, the oldest. Zero
    // gives level -1 and is ignored, as is a number beyond the stack.
    const std::int64_t level =
        which < 0 ? static_cast<std::int64_t>(FSaved.size()) + which : which - 1;
    if (level < 0 || level >= static_cast<std::int64_t>(FSaved.size())) return;
    State = FSaved[static_cast<std::size_t>(level)];
    // The restored level leaves the stack together with the newer ones above it.
    FSaved.resize(static_cast<std::size_t>(level));
    ApplyClip();
}

void TGdiPainter::ApplyClip() {
    if (State.Clip)
        FPainter.setClipPath(*State.Clip);
    else
        FPainter.setClipRect(FDevice);
}

void TGdiPainter::SetClip(std::optional<QPainterPath> clip) {
    State.Clip = std::move(clip);
    ApplyClip();
}

void TGdiPainter::IntersectClip(const QRectF& rect) {
    QPainterPath area;
    area.addRect(rect.normalized().intersected(FDevice));
    // No clip means the whole device, so the rectangle alone becomes the clip.
    SetClip(State.Clip ? State.Clip->intersected(area) : area);
}

void TGdiPainter::ExcludeClip(const QRectF& rect) {
    QPainterPath all, area;
    all.addRect(FDevice);
    area.addRect(rect.normalized());
    SetClip((State.Clip ? *State.Clip : all).subtracted(area));
}

bool TGdiPainter::UseRop2() {
    if (State.Rop2 == kR2Nop) return false;
    FPainter.setCompositionMode(Rop2Mode(State.Rop2));
    return true;
}

void TGdiPainter::DrawPath(const QPainterPath& path, bool fill, bool stroke, double penScale) {
    const bool pen = stroke && !State.Pen.IsNull();
    const bool brush = fill && !State.Brush.IsNull();
    // The outline by its length times the pen's width and one; the fill by the area it covers
    // on the picture and the rows its edges cross.
    Spend(static_cast<double>(path.elementCount()) * kElementWork);
    if (pen) Spend(OutlineLength(path) * (State.Pen.DeviceWidth(penScale) + 1));
    if (brush) {
        SpendArea(path.controlPointRect());
        Spend(ScanlineCrossings(path) * kCrossingWork);
    }
    if ((!pen && !brush) || !UseRop2()) return;
    FPainter.setPen(pen ? State.Pen.ToQPen(penScale) : QPen(Qt::NoPen));
    FPainter.setBrush(brush ? State.Brush.ToQBrush() : QBrush(Qt::NoBrush));
    FPainter.drawPath(path);
}

void TGdiPainter::DrawPolyline(const QPolygonF& points, double penScale) {
    // Its length times the pen's width and one.
    Spend(static_cast<double>(points.size()) * kElementWork);
    if (State.Pen.IsNull()) return;
    double length = 0;
    for (qsizetype i = 1; i < points.size(); ++i)
        length += QLineF(points[i - 1], points[i]).length();
    Spend(length * (State.Pen.DeviceWidth(penScale) + 1));
    if (!UseRop2()) return;
    FPainter.setPen(State.Pen.ToQPen(penScale));
    FPainter.setBrush(Qt::NoBrush);
    FPainter.drawPolyline(points);
}

void TGdiPainter::FillRect(const QRectF& rect, const QColor& color) {
    SpendArea(rect);
    // Fills ignore State.Rop2; without this line the mode of the last shape would still apply.
    FPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    FPainter.fillRect(rect, color);
}

namespace {

// The font's own glyphs for the characters when it has every one of them (one glyph each), or
// nothing: text that needs another font for some character is laid out by Qt, with fallback.
std::optional<QList<quint32>> OwnGlyphs(const QRawFont& raw,
                                        const std::vector<TTextCharacter>& characters) {
    if (!raw.isValid()) return std::nullopt;
    QString whole;
    whole.reserve(static_cast<qsizetype>(characters.size()));
    for (const TTextCharacter& c : characters) {
        // One UTF-16 unit for each character keeps glyph i matched to character i, so a surrogate
        // pair sends the text to Qt's layout.
        if (c.Text.size() != 1) return std::nullopt;
        whole += c.Text;
    }
    QList<quint32> glyphs = raw.glyphIndexesForString(whole);
    // Glyph 0 stands for a character that the font lacks.
    if (glyphs.size() != whole.size() || glyphs.contains(0)) return std::nullopt;
    return glyphs;
}

} // namespace

double TGdiPainter::DrawText(const TTextRun& run) {
    if (run.Rect && run.Opaque) FillRect(*run.Rect, State.BackgroundColor);
    const std::size_t count = run.Glyphs.empty() ? run.Characters.size() : run.Glyphs.size();
    // The opaque rectangle above is filled even when there is no text to draw.
    if (count == 0) return 0;
    const TResolvedFont& font = State.Font.Resolve(run.FontScale);
    const QFontMetricsF& metrics = font.Metrics;

    // Glyphs of the font are drawn as a glyph run, without shaping; other text through Qt.
    std::optional<QList<quint32>> glyphs;
    if (!run.Glyphs.empty())
        glyphs = QList<quint32>(run.Glyphs.begin(), run.Glyphs.end());
    else
        glyphs = OwnGlyphs(font.Raw, run.Characters);
    std::vector<double> natural(count);
    if (glyphs) {
        // Glyph indices from the record may meet an invalid raw font. Zero advances then keep the
        // lists equally long, and the run is measured and charged but its glyphs are not drawn.
        const QList<QPointF> advances =
            font.Raw.isValid() ? font.Raw.advancesForGlyphIndexes(*glyphs, QRawFont::KernedAdvances)
                               : QList<QPointF>(glyphs->size());
        for (std::size_t i = 0; i < count; ++i)
            natural[i] = advances[static_cast<qsizetype>(i)].x();
    } else {
        for (std::size_t i = 0; i < count; ++i)
            natural[i] = metrics.horizontalAdvance(run.Characters[i].Text);
    }
    // Each glyph costs its own box, wherever the advances put it.
    double cost = 0, width = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // An advance of 10 at height 20 costs 200 + 64 = 264 units; an advance below one pixel
        // counts as one.
        cost += std::max(std::abs(natural[i]), 1.0) * metrics.height() + kGlyphWork;
        // A non-empty Advances needs an entry for each character or glyph, since it is indexed up
        // to count without a check.
        width += run.Advances.empty() ? natural[i] : std::abs(run.Advances[i]);
    }
    Spend(cost);

    // x and baseline are offsets from run.Origin, so the rotation below turns the text around that
    // point. A run 100 wide starts at -100 when right-aligned and at -50 when centred.
    double x = 0;
    switch (State.TextAlign & 0x0006) {
    case 0x0002: // TA_RIGHT
        x = -width;
        break;
    case 0x0006: // TA_CENTER
        x = -width / 2;
        break;
    default:
        break;
    }
    // Qt places text by its baseline: with an ascent of 15, top alignment puts it 15 below the
    // origin, and with a descent of 4, bottom alignment puts it 4 above.
    double baseline = metrics.ascent(); // TA_TOP
    switch (State.TextAlign & 0x0018) {
    case 0x0008: // TA_BOTTOM
        baseline = -metrics.descent();
        break;
    case 0x0018: // TA_BASELINE
        baseline = 0;
        break;
    default:
        break;
    }
    const QRectF box(x, baseline - metrics.ascent(), width, metrics.height());
    if (State.BackgroundMode != kTransparent) Spend(Area(box));

    // Confines the clip, the move, the rotation and the pen to this run; without the matching
    // restore, later shapes would be drawn shifted and clipped.
    FPainter.save();
    FPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Must come before the translation and rotation, because the rectangle is in device pixels and
    // must not move with the text.
    if (run.Rect && run.Clipped) FPainter.setClipRect(*run.Rect, Qt::IntersectClip);
    FPainter.translate(run.Origin);
    // Escapement counts counter-clockwise and rotate() turns clockwise on screen, so 900 becomes
    // -90 degrees and the text runs upwards.
    if (State.Font.Escapement != 0) FPainter.rotate(-State.Font.Escapement / 10.0);
    if (State.BackgroundMode != kTransparent) FPainter.fillRect(box, State.BackgroundColor);
    FPainter.setPen(State.TextColor);
    if (glyphs) {
        QList<QPointF> positions;
        positions.reserve(static_cast<qsizetype>(count));
        double at = x;
        for (std::size_t i = 0; i < count; ++i) {
            positions.append(QPointF(at, baseline));
            at += run.Advances.empty() ? natural[i] : std::abs(run.Advances[i]);
        }
        QGlyphRun glyphRun;
        glyphRun.setRawFont(font.Raw);
        glyphRun.setGlyphIndexes(*glyphs);
        glyphRun.setPositions(positions);
        glyphRun.setUnderline(font.Font.underline());
        glyphRun.setStrikeOut(font.Font.strikeOut());
        if (font.Raw.isValid()) FPainter.drawGlyphRun(QPointF(0, 0), glyphRun);
    } else {
        FPainter.setFont(font.Font);
        // Without advances the string goes to Qt whole, so that it can shape across characters;
        // with them, each character is placed on its own.
        if (run.Advances.empty()) {
            QString whole;
            for (const TTextCharacter& c : run.Characters)
                whole += c.Text;
            FPainter.drawText(QPointF(x, baseline), whole);
        } else {
            double at = x;
            for (std::size_t i = 0; i < count; ++i) {
                FPainter.drawText(QPointF(at, baseline), run.Characters[i].Text);
                at += std::abs(run.Advances[i]);
            }
        }
    }
    FPainter.restore();
    return width;
}

namespace {

// The operation index of a ternary raster operation: its truth table over pattern (4), source
// (2) and destination (1).
unsigned OperationIndex(std::uint32_t rop) { return (rop >> 16) & 0xFFu; }

constexpr unsigned kCopySource = 0xCC, kKeepDestination = 0xAA;

// Whether the operation's result depends on the pattern, on the source.
bool UsesPattern(unsigned operation) { return ((operation >> 4) & 0x0Fu) != (operation & 0x0Fu); }
bool UsesSource(unsigned operation) { return ((operation >> 2) & 0x33u) != (operation & 0x33u); }

// SETROP2's code of the binary operation that `operation`, which depends on the destination and
// on the operand of index bit `other` alone (2: the source, 4: the pattern), does with them.
int BinaryOperation(unsigned operation, unsigned other) {
    int table = 0;
    for (unsigned o = 0; o < 2; ++o)
        for (unsigned d = 0; d < 2; ++d)
            if (operation & (1u << ((o != 0 ? other : 0) | d))) table |= 1 << (2 * o + d);
    return table + 1;
}

// What combining the three pixels by hand costs besides the area drawn.
constexpr double kCombinedWork = 8;

// The operation on each bit of the three pixels.
QRgb Combine(unsigned operation, QRgb p, QRgb s, QRgb d) {
    QRgb result = 0;
    for (unsigned i = 0; i < 8; ++i) {
        if (!(operation & (1u << i))) continue;
        result |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
    }
    return result | 0xFF000000u;
}

} // namespace

void TGdiPainter::DrawImage(const QRectF& target, const QImage& image, const QRectF& source,
                            std::uint32_t rop) {
    const unsigned operation = OperationIndex(rop);
    if (!UsesSource(operation)) {
        PatBlt(target, rop);
        return;
    }
    Spend(Area(target.normalized()));
    if (operation == kCopySource) {
        FPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        FPainter.drawImage(target, image, source);
        return;
    }
    if (!UsesPattern(operation)) {
        // Of the source and the destination alone: Qt's raster operation for it.
        FPainter.setCompositionMode(Rop2Mode(BinaryOperation(operation, 2)));
        FPainter.drawImage(target, image, source);
        return;
    }
    Spend(Area(target.normalized()) * kCombinedWork);
    CombineRaster(target, &image, source, operation);
}

void TGdiPainter::PatBlt(const QRectF& target, std::uint32_t rop) {
    Spend(Area(target.normalized()));
    const unsigned operation = OperationIndex(rop);
    if (UsesSource(operation)) {
        // No source to take: it counts as black.
        Spend(Area(target.normalized()) * kCombinedWork);
        CombineRaster(target, nullptr, {}, operation);
        return;
    }
    // A null brush paints nothing, also as a pattern.
    const int binary = BinaryOperation(operation, 4);
    if (binary == kR2Nop || (UsesPattern(operation) && State.Brush.IsNull())) return;
    FPainter.setCompositionMode(Rop2Mode(binary));
    FPainter.fillRect(target.normalized(),
                      UsesPattern(operation) ? State.Brush.ToQBrush() : QBrush(Qt::black));
}

void TGdiPainter::CombineRaster(const QRectF& target, const QImage* image, const QRectF& source,
                                unsigned operation) {
    const QRect area = target.normalized().toAlignedRect().intersected(FImage.rect());
    const bool usesPattern = UsesPattern(operation), usesSource = UsesSource(operation) && image;
    // A null brush paints nothing, also as a pattern.
    if (area.isEmpty() || operation == kKeepDestination || (usesPattern && State.Brush.IsNull()))
        return;
    // In bands of rows, so that the pattern, the source and the result need little memory.
    constexpr int kBandRows = 64;
    const std::int64_t bandBytes = std::int64_t{3} * 4 * area.width() * kBandRows;
    FBudget.ChargeMemory(bandBytes);
    FPainter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int top = area.top(); top <= area.bottom(); top += kBandRows) {
        const QRect band(area.left(), top, area.width(),
                         std::min(kBandRows, area.bottom() + 1 - top));
        const auto layer = [&] {
            QImage pixels = AllocatePixels(band.width(), band.height(), QImage::Format_RGB32);
            pixels.fill(Qt::black);
            return pixels;
        };
        QImage pattern, sourcePixels;
        if (usesPattern) {
            pattern = layer();
            QPainter p(&pattern);
            p.setBrushOrigin(-band.topLeft());
            p.fillRect(pattern.rect(), State.Brush.ToQBrush());
        }
        if (usesSource) {
            sourcePixels = layer();
            QPainter p(&sourcePixels);
            p.translate(-band.topLeft());
            p.drawImage(target, *image, source);
        }
        QImage result = FImage.copy(band).convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < band.height(); ++y) {
            auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
            const auto* p =
                usesPattern ? reinterpret_cast<const QRgb*>(pattern.constScanLine(y)) : nullptr;
            const auto* s =
                usesSource ? reinterpret_cast<const QRgb*>(sourcePixels.constScanLine(y)) : nullptr;
            for (int x = 0; x < band.width(); ++x)
                out[x] = Combine(operation, p ? p[x] : 0, s ? s[x] : 0, out[x]);
        }
        // Through the clip, as every drawing.
        FPainter.drawImage(band.topLeft(), result);
    }
    FBudget.ReleaseMemory(bandBytes);
}

QImage TGdiPainter::DecodeDib(const TLittleEndian& bytes, std::size_t offset, std::size_t size) {
    // The leading :: is needed to reach the free function, since the bare name would find this
    // method. A null image has no width or height and costs nothing more.
    QImage image = ::DecodeDib(bytes, offset, size, FBudget);
    Spend(static_cast<double>(image.width()) * image.height());
    return image;
}

void TGdiPainter::ReleaseBitmap(const QImage& image) {
    // Counts four bytes a pixel in 64-bit arithmetic: 1000 by 500 gives back 2000000 bytes, and a
    // null image gives back 0.
    FBudget.ReleaseMemory(4 * static_cast<std::int64_t>(image.width()) * image.height());
}

} // namespace Readers
