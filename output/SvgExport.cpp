#include "SvgExport.h"

#include "PdfExport.h"
#include "SheetDrawing.h"

#include "Exceptions.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

namespace {

// A picture pixel at the usual screen resolution.
constexpr int kSvgPixelsPerInch = 96;

} // namespace

QByteArray SvgFromCalendar(const TSheetLayout& layout, const TFont& font, const QImage& underlay) {
    const TDrawnPart part = WholeSheetPart(layout);
    if (part.Size.isEmpty()) throw Exception("the calendar has nothing to draw");
    QByteArray svg;
    QBuffer buffer(&svg);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(kSvgPixelsPerInch);
    generator.setSize(part.Size);
    generator.setViewBox(QRect(QPoint(0, 0), part.Size));
    generator.setTitle(CalendarTitle(layout));
    generator.setDescription(QStringLiteral("calendarx"));
    QPainter painter(&generator);
    if (!painter.isActive()) throw Exception("the SVG cannot be drawn");
    DrawPart(painter, part, layout, font, underlay, 1.0);
    painter.end();
    return svg;
}
