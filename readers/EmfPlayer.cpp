/*
 * Walks the records of an enhanced metafile in file order and turns each into a change of drawing
 * state or a call on the shared painter. Coordinates arrive in logical units and pass through the
 * world, page and reference transforms on their way to FGdi. Mapping, pen, brush, font, clip and
 * current position live in the state FState refers to, so a record's effect depends on those
 * played before it. Between a begin-path and an end-path record, shapes gather in FPath, and a
 * later fill, stroke or clip record uses that path up. Field offsets count from the record's
 * start, its type and size words included.
 */
#include "EmfPlayer.h"

#include "DeviceIndependentBitmap.h"
#include "EmfRecord.h"
#include "MetafileBase.h"

#include <QByteArray>
#include <algorithm>
#include <cmath>

namespace Readers {

namespace {

enum : std::uint32_t {
    EMR_HEADER = 1,
    EMR_POLYBEZIER = 2,
    EMR_POLYGON = 3,
    EMR_POLYLINE = 4,
    EMR_POLYBEZIERTO = 5,
    EMR_POLYLINETO = 6,
    EMR_POLYPOLYLINE = 7,
    EMR_POLYPOLYGON = 8,
    EMR_SETWINDOWEXTEX = 9,
    EMR_SETWINDOWORGEX = 10,
    EMR_SETVIEWPORTEXTEX = 11,
    EMR_SETVIEWPORTORGEX = 12,
    EMR_EOF = 14,
    EMR_SETMAPMODE = 17,
    EMR_SETBKMODE = 18,
    EMR_SETPOLYFILLMODE = 19,
    EMR_SETROP2 = 20,
    EMR_SETTEXTALIGN = 22,
    EMR_SETTEXTCOLOR = 24,
    EMR_SETBKCOLOR = 25,
    EMR_MOVETOEX = 27,
    EMR_EXCLUDECLIPRECT = 29,
    EMR_INTERSECTCLIPRECT = 30,
    EMR_SCALEVIEWPORTEXTEX = 31,
    EMR_SCALEWINDOWEXTEX = 32,
    EMR_SAVEDC = 33,
    EMR_RESTOREDC = 34,
    EMR_SETWORLDTRANSFORM = 35,
    EMR_MODIFYWORLDTRANSFORM = 36,
    EMR_SELECTOBJECT = 37,
    EMR_CREATEPEN = 38,
    EMR_CREATEBRUSHINDIRECT = 39,
    EMR_DELETEOBJECT = 40,
    EMR_ELLIPSE = 42,
    EMR_RECTANGLE = 43,
    EMR_ROUNDRECT = 44,
    EMR_ARC = 45,
    EMR_CHORD = 46,
    EMR_PIE = 47,
    EMR_CREATEPALETTE = 49,
    EMR_LINETO = 54,
    EMR_BEGINPATH = 59,
    EMR_ENDPATH = 60,
    EMR_CLOSEFIGURE = 61,
    EMR_FILLPATH = 62,
    EMR_STROKEANDFILLPATH = 63,
    EMR_STROKEPATH = 64,
    EMR_SELECTCLIPPATH = 67,
    EMR_ABORTPATH = 68,
    EMR_EXTSELECTCLIPRGN = 75,
    EMR_BITBLT = 76,
    EMR_STRETCHBLT = 77,
    EMR_SETDIBITSTODEVICE = 80,
    EMR_STRETCHDIBITS = 81,
    EMR_EXTCREATEFONTINDIRECTW = 82,
    EMR_EXTTEXTOUTA = 83,
    EMR_EXTTEXTOUTW = 84,
    EMR_POLYBEZIER16 = 85,
    EMR_POLYGON16 = 86,
    EMR_POLYLINE16 = 87,
    EMR_POLYBEZIERTO16 = 88,
    EMR_POLYLINETO16 = 89,
    EMR_POLYPOLYLINE16 = 90,
    EMR_POLYPOLYGON16 = 91,
    EMR_CREATEMONOBRUSH = 93,
    EMR_CREATEDIBPATTERNBRUSHPT = 94,
    EMR_EXTCREATEPEN = 95,
    EMR_POLYTEXTOUTA = 96,
    EMR_POLYTEXTOUTW = 97,
    EMR_ALPHABLEND = 114,
};

enum : int {
    MM_TEXT = 1,
    MM_LOMETRIC,
    MM_HIMETRIC,
    MM_LOENGLISH,
    MM_HIENGLISH,
    MM_TWIPS,
    MM_ISOTROPIC,
    MM_ANISOTROPIC
};
enum : std::uint32_t { RGN_AND = 1, RGN_OR = 2, RGN_XOR = 3, RGN_DIFF = 4, RGN_COPY = 5 };

// This top bit of an object index marks a built-in object; the remaining bits then number it, and
// the object table is not consulted.
constexpr std::uint32_t kStockObject = 0x80000000;
// ETO_GLYPH_INDEX makes the string 16-bit glyph numbers, even in an 8-bit text record. ETO_PDY
// makes each advance an x, y pair of 8 bytes.
constexpr std::uint32_t ETO_OPAQUE = 0x0002, ETO_CLIPPED = 0x0004, ETO_GLYPH_INDEX = 0x0010,
                        ETO_PDY = 0x2000;
constexpr std::uint32_t TA_UPDATECP = 0x0001;
constexpr std::uint32_t PS_GEOMETRIC = 0x00010000;
// The fixed part of an EMRTEXT: reference point, count, string offset, options, rectangle and
// advances offset.
constexpr std::size_t kEmrTextBytes = 40;

// Millimetres in one logical unit of the metric map modes.
double MillimetresPerUnit(int mode) {
    // The 0 for the other modes is a signal and not a scale: PageTransform tests for a positive
    // result to tell a metric mode from the rest. A twip is 1/1440 inch, so that 1440 of them make
    // 25.4 mm.
    switch (mode) {
    case MM_LOMETRIC:
        return 0.1;
    case MM_HIMETRIC:
        return 0.01;
    case MM_LOENGLISH:
        return 0.254;
    case MM_HIENGLISH:
        return 0.0254;
    case MM_TWIPS:
        return 25.4 / 1440;
    default:
        return 0;
    }
}

double Length(double x, double y) { return std::sqrt(x * x + y * y); }

} // namespace

// FState is a reference into FGdi, so FGdi must stay declared before it in the class: members are
// built in the order of their declaration.
TEmfPlayer::TEmfPlayer(QImage& image, TReadBudget& budget, const QTransform& referenceToPicture,
                       QPointF pixelsPerMillimetre, std::size_t objects)
    : FGdi(image, budget), FState(FGdi.State), FReferenceToPicture(referenceToPicture),
      FPixelsPerMillimetre(pixelsPerMillimetre) {
    // The count comes from the file's header, so the budget's limit caps it before the table is
    // sized.
    FGdi.SetObjectPlaces(
        std::min<std::size_t>(objects, static_cast<std::size_t>(budget.Limits().MaxObjects)));
}

// The loop has two ways out, an end-of-file record or an exception. Running off the data without
// an end record therefore fails the first Has check and raises.
void TEmfPlayer::Play(const TLittleEndian& metafile) {
    std::size_t offset = 0;
    for (bool first = true;; first = false) {
        FGdi.ChargeRecord();
        if (!metafile.Has(offset, 8)) RaiseBadMetafile();
        const std::uint32_t type = metafile.U32(offset);
        const std::uint32_t size = metafile.U32(offset + 4);
        // The size includes the 8 bytes of type and size. Anything smaller is refused, since a
        // size of 0 would leave the offset where it is and play the same record again.
        if (size < 8 || size % 4 != 0 || !metafile.Has(offset, size)) RaiseBadMetafile();
        // One comparison enforces two rules: the first record must be a header, and no later
        // record may be one.
        if (first != (type == EMR_HEADER)) RaiseBadMetafile();
        const TEmfRecord record(metafile, offset, size);
        // The end record passes the same size checks as the others, and bytes after it are not
        // looked at.
        if (type == EMR_EOF) return;
        PlayRecord(record);
        offset += size;
    }
}

// Builds the map from page units to the reference device's pixels. With a window extent of 1000 by
// 1000 and a viewport extent of 200 by 100, the anisotropic mode scales by 0.2 and 0.1, while the
// isotropic mode takes the smaller, 0.1, for both axes. In MM_TEXT the scale stays 1 and just the
// origins count.
QTransform TEmfPlayer::PageTransform() const {
    const TGdiMapping& m = FState.Mapping;
    double sx = 1, sy = 1;
    if (const double mm = MillimetresPerUnit(m.MapMode); mm > 0) {
        sx = mm * FPixelsPerMillimetre.x();
        // The metric modes have y growing upwards while pixel rows grow downwards, hence the minus
        // sign.
        sy = -mm * FPixelsPerMillimetre.y();
    } else if (m.MapMode == MM_ISOTROPIC || m.MapMode == MM_ANISOTROPIC) {
        sx = m.ViewportExtent.x() / m.WindowExtent.x();
        sy = m.ViewportExtent.y() / m.WindowExtent.y();
        if (m.MapMode == MM_ISOTROPIC) {
            // The smaller magnitude keeps the picture inside the viewport, and copysign preserves
            // an axis that the extents flip.
            const double s = std::min(std::abs(sx), std::abs(sy));
            sx = std::copysign(s, sx);
            sy = std::copysign(s, sy);
        }
    }
    // The shift puts the window origin exactly on the viewport origin. With a scale of 0.2, a
    // window origin x of 100 and a viewport origin x of 10, it is 10 - 20 = -10, and x = 100 lands
    // on 20 - 10 = 10.
    return QTransform(sx, 0, 0, sy, m.ViewportOrigin.x() - m.WindowOrigin.x() * sx,
                      m.ViewportOrigin.y() - m.WindowOrigin.y() * sy);
}

QTransform TEmfPlayer::Transform() const {
    // QTransform applies the left factor first, so this order means world, then page, then
    // picture; swapping factors changes the result. It is worked out anew on each call because any
    // mapping record may have changed a part of it.
    return FState.Mapping.World * PageTransform() * FReferenceToPicture;
}

// Reduces the transform to one factor for pen widths: the square root of its area scale. Scaling
// by 2 across and 8 down gives 4, and a rotation leaves the factor unchanged.
double TEmfPlayer::PenScale() const {
    const QTransform t = Transform();
    return std::sqrt(std::abs(t.determinant()));
}

// Under a rotation or shear the result is the upright bounding box of the mapped rectangle, not
// the turned rectangle itself.
QRectF TEmfPlayer::MapRect(const QRectF& logical) const {
    return Transform().mapRect(logical.normalized());
}

void TEmfPlayer::PlayRecord(const TEmfRecord& r) {
    TGdiMapping& mapping = FState.Mapping;
    switch (r.Type()) {
    case EMR_SETWINDOWEXTEX:
        // PageTransform divides by the window extent, and a zero viewport extent would flatten the
        // picture, so a record with a zero in either axis leaves the old extent in force.
        if (r.I32(8) != 0 && r.I32(12) != 0) mapping.WindowExtent = r.Point(8);
        break;
    case EMR_SETWINDOWORGEX:
        mapping.WindowOrigin = r.Point(8);
        break;
    case EMR_SETVIEWPORTEXTEX:
        if (r.I32(8) != 0 && r.I32(12) != 0) mapping.ViewportExtent = r.Point(8);
        break;
    case EMR_SETVIEWPORTORGEX:
        mapping.ViewportOrigin = r.Point(8);
        break;
    case EMR_SCALEVIEWPORTEXTEX:
    case EMR_SCALEWINDOWEXTEX: {
        // x numerator, x denominator, y numerator, y denominator
        if (r.I32(12) == 0 || r.I32(20) == 0) break;
        QPointF& extent =
            r.Type() == EMR_SCALEWINDOWEXTEX ? mapping.WindowExtent : mapping.ViewportExtent;
        // The product is formed before the division, in floating point: an extent of 300 with 1
        // over 3 becomes 100, and no fraction is lost along the way.
        const QPointF scaled(extent.x() * r.I32(8) / r.I32(12), extent.y() * r.I32(16) / r.I32(20));
        // A zero numerator passes the denominator test above and is caught here, which keeps the
        // extents non-zero for PageTransform.
        if (scaled.x() != 0 && scaled.y() != 0) extent = scaled;
        break;
    }
    case EMR_SETMAPMODE:
        if (r.I32(8) >= MM_TEXT && r.I32(8) <= MM_ANISOTROPIC) mapping.MapMode = r.I32(8);
        break;
    case EMR_SETWORLDTRANSFORM:
    case EMR_MODIFYWORLDTRANSFORM: {
        const QTransform x(r.F32(8), r.F32(12), r.F32(16), r.F32(20), r.F32(24), r.F32(28));
        // One sum tests all six entries, because an infinity or a NaN in any of them makes the
        // whole sum non-finite. A matrix without an inverse would squash everything onto a line or
        // a point.
        if (!x.isInvertible() ||
            !std::isfinite(x.m11() + x.m12() + x.m21() + x.m22() + x.dx() + x.dy()))
            break;
        // The set record has no mode word and acts as mode 4, which replaces the world transform;
        // offset 32 is read for the modify record alone.
        const std::uint32_t mode = r.Type() == EMR_SETWORLDTRANSFORM ? 4 : r.U32(32);
        // Mode 2 puts the new matrix on the left, so it acts on points before the existing world
        // transform does; mode 3 puts it on the right, so it acts after. An unknown mode changes
        // nothing.
        if (mode == 1)
            mapping.World = QTransform();
        else if (mode == 2)
            mapping.World = x * mapping.World;
        else if (mode == 3)
            mapping.World = mapping.World * x;
        else if (mode == 4)
            mapping.World = x;
        break;
    }
    case EMR_SETBKMODE:
        FState.BackgroundMode = r.I32(8);
        break;
    case EMR_SETPOLYFILLMODE:
        FState.FillRule = r.I32(8) == 2 ? Qt::WindingFill : Qt::OddEvenFill;
        break;
    case EMR_SETROP2:
        FState.Rop2 = r.I32(8);
        break;
    case EMR_SETTEXTALIGN:
        FState.TextAlign = r.U32(8);
        break;
    case EMR_SETTEXTCOLOR:
        FState.TextColor = ColorFromRef(r.U32(8));
        break;
    case EMR_SETBKCOLOR:
        FState.BackgroundColor = ColorFromRef(r.U32(8));
        break;
    case EMR_SAVEDC:
        FGdi.SaveState();
        break;
    case EMR_RESTOREDC:
        FGdi.RestoreState(r.I32(8));
        break;
    case EMR_INTERSECTCLIPRECT:
        FGdi.IntersectClip(MapRect(r.Rect(8)));
        break;
    case EMR_EXCLUDECLIPRECT:
        FGdi.ExcludeClip(MapRect(r.Rect(8)));
        break;
    case EMR_EXTSELECTCLIPRGN:
        SelectClipRegion(r);
        break;
    case EMR_SELECTOBJECT:
        SelectObject(r.U32(8));
        break;
    case EMR_DELETEOBJECT:
        FGdi.Objects().Remove(r.U32(8));
        break;
    case EMR_CREATEPEN:
        CreatePen(r);
        break;
    case EMR_EXTCREATEPEN:
        CreateExtPen(r);
        break;
    case EMR_CREATEBRUSHINDIRECT:
        CreateBrush(r);
        break;
    case EMR_CREATEMONOBRUSH:
    case EMR_CREATEDIBPATTERNBRUSHPT:
        CreatePatternBrush(r);
        break;
    case EMR_EXTCREATEFONTINDIRECTW:
        CreateFont(r);
        break;
    case EMR_CREATEPALETTE:
        // The palette's colours are not read; the placeholder only fills the handle's slot.
        FGdi.Objects().Put(r.U32(8), TGdiOtherObject{});
        break;
    case EMR_MOVETOEX:
        // The current position is kept in logical units, so it is mapped with whatever transform
        // is in force when it is next used, whereas the point put into the path is mapped now.
        FState.Position = r.Point(8);
        if (FInPath) FPath->moveTo(Transform().map(FState.Position));
        break;
    case EMR_LINETO:
        LineTo(r.Point(8));
        break;
    case EMR_RECTANGLE:
    case EMR_ELLIPSE:
    case EMR_ROUNDRECT: {
        // Corners may come in either order, hence the normalizing. The rounded rectangle's last
        // two fields are the full width and height of the corner ellipse, while Qt wants radii: 20
        // by 10 gives radii of 10 and 5.
        const QRectF box = r.Rect(8).normalized();
        QPainterPath path;
        if (r.Type() == EMR_RECTANGLE)
            path.addRect(box);
        else if (r.Type() == EMR_ELLIPSE)
            path.addEllipse(box);
        else
            path.addRoundedRect(box, std::abs(r.I32(24)) / 2.0, std::abs(r.I32(28)) / 2.0);
        Shape(path, true);
        break;
    }
    case EMR_ARC:
        Arc(r, TArcKind::Arc);
        break;
    case EMR_CHORD:
        Arc(r, TArcKind::Chord);
        break;
    case EMR_PIE:
        Arc(r, TArcKind::Pie);
        break;
    case EMR_POLYGON:
    case EMR_POLYGON16:
        Points(r, r.Type() == EMR_POLYGON, true, false, false);
        break;
    case EMR_POLYLINE:
    case EMR_POLYLINE16:
        Points(r, r.Type() == EMR_POLYLINE, false, false, false);
        break;
    case EMR_POLYBEZIER:
    case EMR_POLYBEZIER16:
        Points(r, r.Type() == EMR_POLYBEZIER, false, true, false);
        break;
    case EMR_POLYLINETO:
    case EMR_POLYLINETO16:
        Points(r, r.Type() == EMR_POLYLINETO, false, false, true);
        break;
    case EMR_POLYBEZIERTO:
    case EMR_POLYBEZIERTO16:
        Points(r, r.Type() == EMR_POLYBEZIERTO, false, true, true);
        break;
    case EMR_POLYPOLYLINE:
    case EMR_POLYPOLYLINE16:
        PolyPoints(r, r.Type() == EMR_POLYPOLYLINE, false);
        break;
    case EMR_POLYPOLYGON:
    case EMR_POLYPOLYGON16:
        PolyPoints(r, r.Type() == EMR_POLYPOLYGON, true);
        break;
    case EMR_BEGINPATH:
        // Replaces any earlier path that was not used. The move matters: without it a line-to
        // record coming straight after would start from Qt's default point, 0, 0, instead of the
        // current position.
        FPath = QPainterPath();
        FPath->setFillRule(FState.FillRule);
        FPath->moveTo(Transform().map(FState.Position));
        FInPath = true;
        break;
    case EMR_ENDPATH:
        // Ends the gathering but keeps FPath, since the fill, stroke and clip records that follow
        // work on it.
        FInPath = false;
        break;
    case EMR_CLOSEFIGURE:
        if (FInPath) FPath->closeSubpath();
        break;
    case EMR_ABORTPATH:
        FPath.reset();
        FInPath = false;
        break;
    case EMR_FILLPATH:
        FinishPath(true, false);
        break;
    case EMR_STROKEPATH:
        FinishPath(false, true);
        break;
    case EMR_STROKEANDFILLPATH:
        FinishPath(true, true);
        break;
    case EMR_SELECTCLIPPATH:
        SelectClipPath(r.U32(8));
        break;
    case EMR_EXTTEXTOUTA:
    case EMR_EXTTEXTOUTW:
        // bounds, graphics mode, x and y scale, then the EMRTEXT
        Text(r, 36, 36 + kEmrTextBytes, r.Type() == EMR_EXTTEXTOUTW);
        break;
    case EMR_POLYTEXTOUTA:
    case EMR_POLYTEXTOUTW:
        PolyText(r, r.Type() == EMR_POLYTEXTOUTW);
        break;
    case EMR_BITBLT:
        Blt(r, false);
        break;
    case EMR_STRETCHBLT:
    case EMR_ALPHABLEND:
        Blt(r, true);
        break;
    case EMR_STRETCHDIBITS:
        StretchDiBits(r);
        break;
    case EMR_SETDIBITSTODEVICE:
        SetDiBitsToDevice(r);
        break;
    default:
        break; // not drawn here
    }
}

void TEmfPlayer::CreatePen(const TEmfRecord& r) {
    // handle, style, width (x, y), colour
    TGdiPen pen;
    pen.Style = r.U32(12);
    // The record holds the width as a point; its y half at offset 20 is skipped.
    pen.Width = r.I32(16);
    pen.Color = ColorFromRef(r.U32(24));
    FGdi.Objects().Put(r.U32(8), pen);
}

void TEmfPlayer::CreateExtPen(const TEmfRecord& r) {
    // handle, bitmap offsets and sizes, then style, width, brush style, colour, hatch
    TGdiPen pen;
    pen.Style = r.U32(28);
    // A cosmetic pen is one device pixel wide whatever its width says.
    pen.Width = (pen.Style & PS_GEOMETRIC) ? r.U32(32) : 0;
    // The low four bits hold the line style, and 5 there means no line. They are cleared before
    // the 5 is set, so the other flags survive: 0x00010002 becomes 0x00010005.
    if (r.U32(36) == 1) pen.Style = (pen.Style & ~0x0Fu) | 5; // BS_NULL: no pen
    pen.Color = ColorFromRef(r.U32(40));
    FGdi.Objects().Put(r.U32(8), pen);
}

void TEmfPlayer::CreateBrush(const TEmfRecord& r) {
    // handle, style, colour, hatch
    TGdiBrush brush;
    brush.Style = r.U32(12);
    brush.Color = ColorFromRef(r.U32(16));
    brush.Hatch = r.U32(20);
    FGdi.Objects().Put(r.U32(8), brush);
}

void TEmfPlayer::CreatePatternBrush(const TEmfRecord& r) {
    // handle, usage, header offset and size, bits offset and size
    TGdiBrush brush;
    brush.Style = 5; // BS_DIBPATTERN
    brush.Pattern = RecordDib(r, 16);
    // If no image can be decoded, the handle still gets a brush, a solid one, so that later
    // records naming it find an object there.
    if (brush.Pattern.isNull()) brush.Style = 0;
    FGdi.Objects().Put(r.U32(8), std::move(brush));
}

void TEmfPlayer::CreateFont(const TEmfRecord& r) {
    // handle, then a LOGFONTW: height, width, escapement, orientation, weight, italic,
    // underline, strike-out, charset, 4 more bytes, the face name (32 UTF-16 units)
    TGdiFont font;
    font.Height = r.I32(12);
    // Tenths of a degree: a whole turn's remainder, which any value has.
    font.Escapement = r.I32(20) % 3600;
    font.Weight = r.I32(28);
    // The single bytes below are read straight from the record's data, so the record must first be
    // shown to reach offset 40.
    r.Need(32, 8);
    const TLittleEndian& b = r.Bytes();
    font.Italic = b.U8(32) != 0;
    font.Underline = b.U8(33) != 0;
    font.StrikeOut = b.U8(34) != 0;
    font.Charset = b.U8(35);
    // The name ends at a zero unit, after 32 units, or where the record stops, whichever comes
    // first. A record cut short in the name thus gives a shorter name and not an error.
    for (std::size_t i = 0; i < 32 && b.Has(40 + 2 * i, 2); ++i) {
        const std::uint16_t unit = b.U16(40 + 2 * i);
        if (unit == 0) break;
        font.Face += QChar(unit);
    }
    FGdi.Objects().Put(r.U32(8), std::move(font));
}

void TEmfPlayer::SelectObject(std::uint32_t index) {
    if (!(index & kStockObject)) {
        FGdi.SelectObject(index);
        return;
    }
    // WHITE_BRUSH .. NULL_BRUSH, WHITE_PEN, BLACK_PEN, NULL_PEN, the fonts
    switch (index & ~kStockObject) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4: {
        // Indexed by the stock number, from white at 0 to black at 4; stock brush 2 is the grey
        // 128. The case labels above must stay in step with the table's length.
        static constexpr int kGreys[] = {255, 192, 128, 64, 0};
        const int grey = kGreys[index & ~kStockObject];
        FState.Brush = TGdiBrush{0, QColor(grey, grey, grey), 0, {}};
        break;
    }
    case 5:
        // Only the style changes here; the brush's colour and pattern stay as they were. Stock pen
        // 8 below is handled the same way.
        FState.Brush.Style = 1;
        break;
    case 6:
    case 7:
        FState.Pen = TGdiPen{0, 0, (index & ~kStockObject) == 6 ? Qt::white : Qt::black};
        break;
    case 8:
        FState.Pen.Style = 5;
        break;
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 16:
    case 17:
        // All the stock fonts map to the same default font, with no difference between fixed-pitch
        // and proportional ones.
        FState.Font = TGdiFont{};
        break;
    default:
        break;
    }
}

void TEmfPlayer::Shape(const QPainterPath& logical, bool fill) {
    // Mapping comes before the path test because FPath holds picture pixels. A transform record in
    // the middle of a path therefore affects the shapes after it and leaves earlier ones where
    // they are.
    const QPainterPath device = Transform().map(logical);
    if (FInPath) {
        FPath->addPath(device);
        return;
    }
    QPainterPath filled = device;
    filled.setFillRule(FState.FillRule);
    FGdi.DrawPath(filled, fill, true, PenScale());
}

void TEmfPlayer::Points(const TEmfRecord& r, bool wide, bool closed, bool bezier,
                        bool fromCurrent) {
    // bounds, count, points (32-bit pairs, or 16-bit ones)
    const std::uint64_t count = r.U32(24);
    r.Need(28, count * (wide ? 8 : 4));
    FGdi.Spend(static_cast<double>(count));
    QPolygonF points;
    points.reserve(static_cast<qsizetype>(count));
    for (std::size_t i = 0; i < count; ++i)
        points.append(wide ? r.Point(28 + 8 * i) : r.Point16(28 + 4 * i));
    if (points.isEmpty()) return;
    QPainterPath path;
    qsizetype i = 0;
    // The "to" records start at the current position and use the whole list as targets; the others
    // spend their first point on the start, so the index begins at 1.
    if (fromCurrent) {
        path.moveTo(FState.Position);
    } else {
        path.moveTo(points[0]);
        i = 1;
    }
    if (bezier) {
        // Each curve takes two control points and an end point. After a start point, 6 more points
        // make two curves; one or two left over at the end are ignored.
        for (; i + 3 <= points.size(); i += 3)
            path.cubicTo(points[i], points[i + 1], points[i + 2]);
    } else {
        for (; i < points.size(); ++i)
            path.lineTo(points[i]);
    }
    if (closed) path.closeSubpath();
    // Taken from the unmapped path, so it stays in logical units. Records that do not start from
    // the current position leave it alone.
    if (fromCurrent) FState.Position = path.currentPosition();
    if (FInPath && fromCurrent) {
        // Continues the figure from the current point.
        const QPainterPath device = Transform().map(path);
        // Element 0 is the move to the start point. Copying it would break the figure in two, so
        // it is skipped and the segments are appended one by one.
        for (int e = 1; e < device.elementCount(); ++e) {
            const QPainterPath::Element el = device.elementAt(e);
            if (el.isLineTo()) {
                FPath->lineTo(el);
            } else if (el.type == QPainterPath::CurveToElement && e + 2 < device.elementCount()) {
                FPath->cubicTo(el, device.elementAt(e + 1), device.elementAt(e + 2));
                e += 2;
            }
        }
        return;
    }
    if (!closed && !FInPath) {
        // An open figure outside a path is stroked and not filled. Closed figures, and open ones
        // that belong to a path, fall through to Shape.
        if (bezier) {
            FGdi.DrawPath(Transform().map(path), false, true, PenScale());
        } else {
            // The points as they stand: a fill polygon would join the last to the first.
            QPolygonF line;
            line.reserve(path.elementCount());
            for (int e = 0; e < path.elementCount(); ++e)
                line.append(path.elementAt(e));
            FGdi.DrawPolyline(Transform().map(line), PenScale());
        }
        return;
    }
    Shape(path, closed);
}

void TEmfPlayer::PolyPoints(const TEmfRecord& r, bool wide, bool closed) {
    // bounds, number of polygons, total points, the counts, the points
    const std::uint64_t polygons = r.U32(24);
    // The total is checked against the record once, before any points are read; each polygon's
    // count is then held against what remains of it.
    const std::uint64_t total = r.U32(28);
    r.Need(32, polygons * 4);
    const std::size_t pointsAt = 32 + static_cast<std::size_t>(polygons) * 4;
    r.Need(pointsAt, total * (wide ? 8 : 4));
    // Polygons are charged as well as points, so a long list of empty polygons is not free.
    FGdi.Spend(static_cast<double>(total + polygons));
    QPainterPath path;
    std::uint64_t used = 0;
    for (std::size_t p = 0; p < polygons; ++p) {
        const std::uint64_t count = r.U32(32 + 4 * p);
        // Since used never exceeds total, the subtraction cannot wrap. With a total of 10, counts
        // of 6 and 5 raise at the second, as 5 is more than the 4 left. Counts adding up to less
        // than the total are accepted.
        if (count > total - used) RaiseBadMetafile();
        QPolygonF polygon;
        for (std::uint64_t i = used; i < used + count; ++i)
            polygon.append(wide ? r.Point(pointsAt + 8 * i) : r.Point16(pointsAt + 4 * i));
        used += count;
        if (polygon.isEmpty()) continue;
        // addPolygon leaves its figure open, so the first point is repeated to draw the closing
        // edge.
        if (closed) polygon.append(polygon.first());
        path.addPolygon(polygon);
    }
    // The polygons go out as one path, so the fill rule works across them and an inner one can cut
    // a hole in an outer one.
    Shape(path, closed);
}

void TEmfPlayer::LineTo(QPointF to) {
    const QTransform t = Transform();
    if (FInPath)
        FPath->lineTo(t.map(to));
    else
        FGdi.DrawPolyline(QPolygonF({t.map(FState.Position), t.map(to)}), PenScale());
    // Updated inside a path too, so that the next record starts from the right place once the path
    // has ended.
    FState.Position = to;
}

void TEmfPlayer::Arc(const TEmfRecord& r, TArcKind kind) {
    // box, start point, end point
    const QTransform t = Transform();
    // Flipping one axis reverses the direction in which an arc runs, while flipping both amounts
    // to a half turn and does not. A metric map mode with no other flip therefore counts as
    // mirrored.
    const bool mirrored = (t.m11() < 0) != (t.m22() < 0);
    const QPainterPath path =
        ArcPath(MapRect(r.Rect(8)), t.map(r.Point(24)), t.map(r.Point(32)), kind, mirrored);
    // Shape is bypassed because this path is built from mapped coordinates already; sending it
    // there would transform it twice.
    if (FInPath) {
        FPath->addPath(path);
        return;
    }
    FGdi.DrawPath(path, kind != TArcKind::Arc, true, PenScale());
}

// Uses the path once: it is copied and cleared before drawing, so a second fill or stroke without
// a new path does nothing. Fill rule, pen scale and pen are those in force now, not those of the
// begin-path record.
void TEmfPlayer::FinishPath(bool fill, bool stroke) {
    if (!FPath) return;
    QPainterPath path = *FPath;
    path.setFillRule(FState.FillRule);
    FPath.reset();
    FInPath = false;
    FGdi.DrawPath(path, fill, stroke, PenScale());
}

void TEmfPlayer::SelectClipPath(std::uint32_t mode) {
    if (!FPath) return;
    QPainterPath path = *FPath;
    path.setFillRule(FState.FillRule);
    FPath.reset();
    FInPath = false;
    // With no clip set, the whole device area stands in for it, which gives the combining modes
    // something to work on: subtracting a path then leaves everything around it.
    QPainterPath all;
    all.addRect(FGdi.Device());
    const QPainterPath current = FState.Clip.value_or(all);
    switch (mode) {
    case RGN_AND:
        FGdi.SetClip(current.intersected(path));
        break;
    case RGN_OR:
        FGdi.SetClip(current.united(path));
        break;
    case RGN_DIFF:
        FGdi.SetClip(current.subtracted(path));
        break;
    default:
        FGdi.SetClip(path);
        break;
    }
}

void TEmfPlayer::SelectClipRegion(const TEmfRecord& r) {
    // region data size, mode, then a RGNDATAHEADER (size, type, count, bytes, bounds) and the
    // rectangles, in the reference device's pixels
    const std::uint32_t bytes = r.U32(8);
    const std::uint32_t mode = r.U32(12);
    // An empty record carries no region data. In copy mode it removes the clip altogether; in
    // other modes it has no effect.
    if (bytes == 0) {
        if (mode == RGN_COPY) FGdi.SetClip(std::nullopt);
        return;
    }
    // The region header starts at offset 16, which puts its rectangle count at 24 and, after 32
    // bytes of header, the first rectangle at 48.
    const std::uint64_t count = r.U32(24);
    r.Need(48, count * 16);
    FGdi.Spend(static_cast<double>(count));
    // World and page transforms are left out on purpose, as these rectangles are not in logical
    // units; applying them would scale the region a second time.
    QPainterPath region;
    for (std::size_t i = 0; i < count; ++i)
        region.addRect(FReferenceToPicture.mapRect(r.Rect(48 + 16 * i).normalized()));
    QPainterPath all;
    all.addRect(FGdi.Device());
    const QPainterPath current = FState.Clip.value_or(all);
    if (mode == RGN_AND)
        FGdi.SetClip(current.intersected(region));
    else if (mode == RGN_OR)
        FGdi.SetClip(current.united(region));
    else if (mode == RGN_DIFF)
        FGdi.SetClip(current.subtracted(region));
    else
        FGdi.SetClip(region);
}

// Plays one string in three steps: check that string and advances lie inside the record, turn them
// into glyphs or characters with advances in pixels, then draw and perhaps move the current
// position. Offsets are relative to the whole record, also for the entries of a multi-string
// record.
void TEmfPlayer::Text(const TEmfRecord& r, std::size_t text, std::size_t fixedEnd, bool wide) {
    // EMRTEXT: reference point, characters, string offset, options, rectangle, advances offset
    const QPointF reference = r.Point(text);
    const std::uint64_t chars = r.U32(text + 8);
    const std::size_t stringAt = r.U32(text + 12);
    const std::uint32_t options = r.U32(text + 16);
    const QRectF rect = r.Rect(text + 20);
    const std::size_t dxAt = r.U32(text + 36);
    const bool glyphs = options & ETO_GLYPH_INDEX;
    const std::uint64_t unitBytes = wide || glyphs ? 2 : 1;
    // The string and the advances lie in the record, after its fixed fields.
    if (chars > 0 && stringAt < fixedEnd) RaiseBadMetafile();
    if (chars > 0) r.Need(stringAt, chars * unitBytes);
    // Of an x, y pair only the x is used below; the 8-byte step passes over the y.
    const std::uint64_t advanceBytes = (options & ETO_PDY) ? 8 : 4;
    // No advances at all (an offset of 0) is valid: the font's own are used.
    const bool hasAdvances = dxAt != 0 && chars > 0;
    if (hasAdvances && dxAt < fixedEnd) RaiseBadMetafile();
    if (hasAdvances) r.Need(dxAt, chars * advanceBytes);
    FGdi.Spend(static_cast<double>(chars));

    const QTransform t = Transform();
    const bool updatePosition = FState.TextAlign & TA_UPDATECP;
    TTextRun run;
    // With TA_UPDATECP the record's own reference point is ignored and the text starts where the
    // last drawing left off.
    run.Origin = t.map(updatePosition ? FState.Position : reference);
    if (options & (ETO_OPAQUE | ETO_CLIPPED)) run.Rect = MapRect(rect);
    run.Opaque = options & ETO_OPAQUE;
    run.Clipped = options & ETO_CLIPPED;
    // Text height follows the length of the mapped vertical unit and advances that of the
    // horizontal one, so both hold under rotation: a quarter turn at scale 2 has m11 = 0 and m12 =
    // 2, and the length is still 2.
    run.FontScale = Length(t.m21(), t.m22());
    const double advanceScale = Length(t.m11(), t.m12());
    const TLittleEndian& b = r.Bytes();
    std::vector<double> advances;
    if (hasAdvances)
        for (std::size_t i = 0; i < chars; ++i)
            advances.push_back(b.I32(dxAt + advanceBytes * i) * advanceScale);
    // Glyph numbers map one to one to advances, so no regrouping is needed.
    if (glyphs) {
        for (std::size_t i = 0; i < chars; ++i)
            run.Glyphs.push_back(b.U16(stringAt + 2 * i));
        run.Advances = advances;
    } else {
        if (wide) {
            for (std::size_t i = 0; i < chars; ++i) {
                const char16_t unit = b.U16(stringAt + 2 * i);
                // A low surrogate joins the high one before it to form a single character. The
                // size test keeps a third unit from being added to a finished pair. In wide text
                // Bytes counts 16-bit units, so a pair has 2.
                if (QChar::isLowSurrogate(unit) && !run.Characters.empty() &&
                    run.Characters.back().Text.size() == 1 &&
                    run.Characters.back().Text[0].isHighSurrogate()) {
                    run.Characters.back().Text += QChar(unit);
                    ++run.Characters.back().Bytes;
                } else {
                    run.Characters.push_back({QString(QChar(unit)), 1});
                }
            }
        } else {
            run.Characters = FGdi.Charsets().Decode(
                QByteArrayView(reinterpret_cast<const char*>(b.Data() + stringAt),
                               static_cast<qsizetype>(chars)),
                FState.Font.Charset);
        }
        // Each character's advance is that of its units.
        if (hasAdvances) {
            // Walks the per-unit advances in step with the characters: advances of 5, 7 and 6 for
            // a surrogate pair and a letter become 12 and 6. This relies on the Bytes of the run
            // adding up to no more than the characters in the record.
            std::size_t at = 0;
            for (const TTextCharacter& c : run.Characters) {
                double advance = 0;
                for (int k = 0; k < c.Bytes; ++k)
                    advance += advances[at++];
                run.Advances.push_back(advance);
            }
        }
    }
    const double width = FGdi.DrawText(run);
    // The drawn width is in pixels and the position in logical units: 60 pixels at a scale of 2
    // move it by 30. The test avoids dividing by zero.
    if (updatePosition && advanceScale > 0) FState.Position.rx() += width / advanceScale;
}

void TEmfPlayer::PolyText(const TEmfRecord& r, bool wide) {
    // bounds, graphics mode, x and y scale, the number of strings, their EMRTEXTs
    const std::uint64_t strings = r.U32(36);
    r.Need(40, strings * kEmrTextBytes);
    // Strings must lie behind the whole table of entries, not just behind their own. With two
    // strings the limit is 40 + 80 = 120.
    const std::size_t fixedEnd = 40 + kEmrTextBytes * static_cast<std::size_t>(strings);
    for (std::size_t i = 0; i < strings; ++i)
        Text(r, 40 + kEmrTextBytes * i, fixedEnd, wide);
}

// Finds the DIB through four consecutive fields and decodes it, in place when possible. A missing
// or unreadable header gives a null image, which callers take as nothing to draw, while offsets
// outside the record go through Need like other fields.
QImage TEmfPlayer::RecordDib(const TEmfRecord& r, std::size_t headerField) {
    // The header's offset and size, then the bits' offset and size.
    const std::size_t headerAt = r.U32(headerField), headerBytes = r.U32(headerField + 4);
    const std::size_t bitsAt = r.U32(headerField + 8), bitsBytes = r.U32(headerField + 12);
    if (headerBytes == 0) return {};
    r.Need(headerAt, headerBytes);
    r.Need(bitsAt, bitsBytes);
    const TLittleEndian& b = r.Bytes();
    const std::optional<TDibHeader> header =
        ReadDibHeader(TLittleEndian(b.Data() + headerAt, headerBytes), 0);
    // The part before the bits must fit in the header bytes checked above, because the copy below
    // takes that many from headerAt.
    if (!header || header->BitsOffset > headerBytes) return {};
    // When the bits directly follow the header, the record's bytes already form one DIB and no
    // copy is made.
    if (bitsAt == headerAt + header->BitsOffset)
        return FGdi.DecodeDib(b, headerAt, header->BitsOffset + bitsBytes);
    // The bits lie apart from the header: joined, as a DIB keeps them.
    QByteArray dib(reinterpret_cast<const char*>(b.Data() + headerAt),
                   static_cast<qsizetype>(header->BitsOffset));
    dib.append(reinterpret_cast<const char*>(b.Data() + bitsAt), static_cast<qsizetype>(bitsBytes));
    return FGdi.DecodeDib(TLittleEndian(reinterpret_cast<const unsigned char*>(dib.constData()),
                                        static_cast<std::size_t>(dib.size())),
                          0, static_cast<std::size_t>(dib.size()));
}

// Brings source and target into line before drawing. With both flags set, a source of top 10 and
// height 20 in an image 100 rows high becomes top 70. Source is taken by value because it is
// adjusted here.
void TEmfPlayer::DrawDib(const QImage& image, const QRectF& logicalTarget, QRectF source,
                         bool bottomUp, bool fromBottom, std::uint32_t rop) {
    // Bottom-up DIBs of the DIB records count the source's y from their bottom row.
    if (bottomUp && fromBottom) source.moveTop(image.height() - source.top() - source.height());
    const QTransform t = Transform();
    const QPointF a = t.map(logicalTarget.topLeft()), b = t.map(logicalTarget.bottomRight());
    // Comparing the mapped corners catches both causes of mirroring, a negative width or height in
    // the record and a flipping transform; when the two meet they cancel out.
    const bool mirrorX = b.x() < a.x(), mirrorY = b.y() < a.y();
    QImage drawn = image;
    if (mirrorX || mirrorY) {
        // The source rectangle has to move with the pixels: in an image 100 wide, a part from 10
        // with width 30 is found at 60 after mirroring.
        drawn = image.mirrored(mirrorX, mirrorY);
        if (mirrorX) source.moveLeft(image.width() - source.left() - source.width());
        if (mirrorY) source.moveTop(image.height() - source.top() - source.height());
    }
    FGdi.DrawImage(QRectF(a, b).normalized(), drawn, source, rop);
    // Takes the decoded image itself, not the mirrored copy that may have been drawn.
    FGdi.ReleaseBitmap(image);
}

void TEmfPlayer::Blt(const TEmfRecord& r, bool stretch) {
    // bounds, destination x, y, width, height, raster operation, source x, y, transform,
    // background colour, usage, the DIB's offsets and sizes, [source width, height]
    // (an alpha blend keeps its blend function where the others have their raster operation)
    const QRectF target(r.I32(24), r.I32(28), r.I32(32), r.I32(36));
    const std::uint32_t rop = r.Type() == EMR_ALPHABLEND ? kSrcCopy : r.U32(40);
    // Offset 88 is the size field of the DIB header whose offset stands at 84, so zero means that
    // the record brings no bitmap.
    if (r.U32(88) == 0) {
        // No source: the destination is made from the brush and itself.
        FGdi.PatBlt(MapRect(target), rop);
        return;
    }
    const QImage image = RecordDib(r, 84);
    if (image.isNull()) return;
    // The plain form has no source size fields, so the source takes the target's width and height
    // as numbers; offsets 100 and 104 are read for the stretching forms alone.
    const QSizeF sourceSize = stretch ? QSizeF(r.I32(100), r.I32(104)) : target.size();
    DrawDib(image, target, QRectF(QPointF(r.I32(44), r.I32(48)), sourceSize), false, false, rop);
}

void TEmfPlayer::StretchDiBits(const TEmfRecord& r) {
    // bounds, destination x, y, source x, y, width, height, the DIB's offsets and sizes, usage,
    // raster operation, destination width, height
    const QImage image = RecordDib(r, 48);
    if (image.isNull()) return;
    // The destination's size sits at the end of the record, apart from its position, with the
    // source rectangle and the DIB fields between them.
    const QRectF target(r.I32(24), r.I32(28), r.I32(72), r.I32(76));
    const QRectF source(r.I32(32), r.I32(36), r.I32(40), r.I32(44));
    // The decoded image does not tell the row order, so the header is read again. The null test
    // above must come first: a non-null image means that RecordDib has checked this range.
    const std::optional<TDibHeader> header =
        ReadDibHeader(TLittleEndian(r.Bytes().Data() + r.U32(48), r.U32(52)), 0);
    DrawDib(image, target, source, header && header->BottomUp, true, r.U32(68));
}

void TEmfPlayer::SetDiBitsToDevice(const TEmfRecord& r) {
    // bounds, destination x, y, source x, y, width, height, the DIB's offsets and sizes, usage,
    // first scan, scans
    const QImage image = RecordDib(r, 48);
    if (image.isNull()) return;
    // One width and height, at offsets 40 and 44, serve both rectangles, as this record has no
    // separate destination size.
    const QRectF target(r.I32(24), r.I32(28), r.I32(40), r.I32(44));
    const QRectF source(r.I32(32), r.I32(36), r.I32(40), r.I32(44));
    const std::optional<TDibHeader> header =
        ReadDibHeader(TLittleEndian(r.Bytes().Data() + r.U32(48), r.U32(52)), 0);
    DrawDib(image, target, source, header && header->BottomUp, true, kSrcCopy);
}

} // namespace Readers
