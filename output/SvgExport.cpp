#include "SvgExport.h"

#include "PdfEdits.h"
#include "PdfExport.h"
#include "PngEncoder.h"
#include "SheetDrawing.h"

#include "Exceptions.h"

#include <QBuffer>
#include <QFontInfo>
#include <QPainter>
#include <QSvgGenerator>
#include <cstring>

namespace {

// A picture pixel at the usual screen resolution.
constexpr int kSvgPixelsPerInch = 96;

// Where an embedded picture's data begins, as the generator writes it.
constexpr char kImageData[] = "xlink:href=\"data:image/png;base64,";

// The generic family a viewer without the calendar font takes instead: of its kind.
const char* GenericFamily(const TFont& font) {
    if (QFontInfo(font.QtFont()).fixedPitch()) return "monospace";
    return font.QtFont().styleHint() == QFont::Serif ? "serif" : "sans-serif";
}

// Every font-family="F" of the generator as "'F', generic".
QByteArray WithFallbackFamily(const QByteArray& svg, const char* generic) {
    static const QByteArray attribute("font-family=\"");
    QByteArray out;
    out.reserve(svg.size() + svg.size() / 32);
    qsizetype at = 0;
    for (qsizetype found = svg.indexOf(attribute); found >= 0; found = svg.indexOf(attribute, at)) {
        const qsizetype name = found + attribute.size();
        const qsizetype end = svg.indexOf('"', name);
        if (end < 0) break;
        out.append(svg.constData() + at, name - at);
        out.append('\'').append(svg.constData() + name, end - name).append("', ").append(generic);
        at = end;
    }
    out.append(svg.constData() + at, svg.size() - at);
    return out;
}

// The embedded picture's data (the placeholder's) replaced by `mime` data in base 64.
QByteArray WithImageData(const QByteArray& svg, const char* mime, const QByteArray& data) {
    const qsizetype found = svg.indexOf(kImageData);
    if (found < 0) throw Exception("the SVG has no picture to embed");
    const qsizetype begin = found + static_cast<qsizetype>(std::strlen(kImageData));
    const qsizetype end = svg.indexOf('"', begin);
    if (end < 0) throw Exception("the SVG has no picture to embed");
    QByteArray out;
    const QByteArray encoded = data.toBase64();
    out.reserve(svg.size() + encoded.size());
    out.append(svg.constData(), found);
    out.append("xlink:href=\"data:").append(mime).append(";base64,").append(encoded);
    out.append(svg.constData() + end, svg.size() - end);
    return out;
}

} // namespace

QByteArray WithoutEmptyGroups(const QByteArray& svg) {
    // A group left empty once those inside it are gone goes too: a stack of the groups open in
    // the output, each with where it starts and whether anything but spaces came after it.
    struct TOpen {
        qsizetype Start;
        bool Holds;
    };
    std::vector<TOpen> open;
    QByteArray out;
    out.reserve(svg.size());
    const char* data = svg.constData();
    const qsizetype size = svg.size();
    for (qsizetype i = 0; i < size;) {
        if (data[i] == '<' && i + 2 < size && data[i + 1] == 'g' &&
            (data[i + 2] == ' ' || data[i + 2] == '>' || data[i + 2] == '\n')) {
            const qsizetype close = svg.indexOf('>', i);
            if (close < 0) break;
            open.push_back({out.size(), false});
            out.append(data + i, close + 1 - i);
            i = close + 1;
            continue;
        }
        if (data[i] == '<' && i + 3 < size && std::memcmp(data + i, "</g>", 4) == 0 &&
            !open.empty()) {
            const TOpen group = open.back();
            open.pop_back();
            if (group.Holds) {
                out.append("</g>", 4);
                if (!open.empty()) open.back().Holds = true;
            } else {
                out.truncate(group.Start);
                // The blank lines after it go with it.
                i += 4;
                while (i < size && data[i] == '\n')
                    ++i;
                continue;
            }
            i += 4;
            continue;
        }
        if (!open.empty() && data[i] != ' ' && data[i] != '\n' && data[i] != '\r' &&
            data[i] != '\t')
            open.back().Holds = true;
        out.append(data[i]);
        ++i;
    }
    return out;
}

QByteArray SvgFromCalendar(const TSheetLayout& layout, const TFont& font, const QImage& underlay,
                           const QByteArray& underlayJpeg) {
    const TDrawnPart part = WholeSheetPart(layout);
    if (part.Size.isEmpty()) throw Exception("the calendar has nothing to draw");
    // The picture is drawn as a pixel's placeholder, whose data is replaced afterwards: the
    // generator's own encoding of a large picture would take seconds.
    const bool embeds = part.OverPicture && !underlay.isNull();
    QImage placeholder;
    if (embeds) {
        placeholder = QImage(1, 1, QImage::Format_RGB32);
        placeholder.fill(Qt::white);
    }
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
    DrawPart(painter, part, layout, font, placeholder, 1.0);
    painter.end();
    buffer.close();
    svg = WithFallbackFamily(WithoutEmptyGroups(svg), GenericFamily(font));
    if (!embeds) return svg;
    if (JpegShowsAsRead(underlayJpeg, underlay.size()))
        return WithImageData(svg, "image/jpeg", underlayJpeg);
    return WithImageData(svg, "image/png", EncodePng(underlay));
}
