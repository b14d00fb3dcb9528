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
#include <optional>
#include <vector>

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

QByteArray CompactGroups(const QByteArray& svg) {
    // A stack of the groups open in the output: where each starts, its opening tag, and whether
    // anything but spaces came inside it; a group left empty once those inside it are gone goes
    // too.
    struct TOpen {
        qsizetype Start;
        QByteArray Tag;
        bool Holds;
    };
    std::vector<TOpen> open;
    // The group closed last, while only spaces follow it.
    std::optional<TOpen> closed;
    qsizetype closedAt = 0;
    QByteArray out;
    out.reserve(svg.size());
    const char* data = svg.constData();
    const qsizetype size = svg.size();
    const auto isSpace = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
    for (qsizetype i = 0; i < size;) {
        if (data[i] == '<' && i + 2 < size && data[i + 1] == 'g' &&
            (data[i + 2] == ' ' || data[i + 2] == '>' || data[i + 2] == '\n')) {
            const qsizetype close = svg.indexOf('>', i);
            if (close < 0) break;
            QByteArray tag(data + i, close + 1 - i);
            i = close + 1;
            if (closed && closed->Tag == tag) {
                // The same look as the group just closed: it goes on.
                out.truncate(closedAt);
                open.push_back(*closed);
            } else {
                open.push_back({out.size(), tag, false});
                out.append(tag);
            }
            closed.reset();
            continue;
        }
        if (data[i] == '<' && i + 3 < size && std::memcmp(data + i, "</g>", 4) == 0 &&
            !open.empty()) {
            TOpen group = std::move(open.back());
            open.pop_back();
            i += 4;
            closed.reset();
            if (group.Holds) {
                if (!open.empty()) open.back().Holds = true;
                closedAt = out.size();
                out.append("</g>", 4);
                closed = std::move(group);
            } else {
                out.truncate(group.Start);
                // The blank lines after it go with it.
                while (i < size && data[i] == '\n')
                    ++i;
            }
            continue;
        }
        if (!isSpace(data[i])) {
            closed.reset();
            if (!open.empty()) open.back().Holds = true;
        }
        if (data[i] == '<' && i + 5 < size && std::memcmp(data + i, "<text ", 6) == 0 &&
            !open.empty()) {
            // The font the group around it names already, said again: left out.
            const qsizetype close = svg.indexOf('>', i);
            if (close < 0) break;
            QByteArray tag(data + i, close + 1 - i);
            i = close + 1;
            const QByteArray& group = open.back().Tag;
            const qsizetype from = group.indexOf("font-family=");
            const qsizetype style = group.indexOf("font-style=\"", from);
            const qsizetype to = style < 0 ? -1 : group.indexOf('"', style + 12);
            if (from >= 0 && to >= 0) {
                const QByteArray font = group.mid(from, to + 1 - from);
                const qsizetype at = tag.indexOf(font);
                if (at >= 0) tag.remove(at, font.size());
            }
            out.append(tag);
            continue;
        }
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
    svg = WithFallbackFamily(CompactGroups(svg), GenericFamily(font));
    if (!embeds) return svg;
    if (JpegShowsAsRead(underlayJpeg, underlay.size()))
        return WithImageData(svg, "image/jpeg", underlayJpeg);
    return WithImageData(svg, "image/png", EncodePng(underlay));
}
