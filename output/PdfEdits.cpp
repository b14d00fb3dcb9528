/*
 * Edits a finished PDF as bytes, without parsing its objects. NameFontSubsets and EmbedJpegAsIs
 * search the text for the patterns Qt's writer produces and collect replacements as TEdit values,
 * all positioned in the original document. Apply then builds the new document in one pass and
 * shifts the offsets in the cross-reference table and startxref. When something expected is not
 * found, the input comes back unchanged, so a caller cannot tell from the result alone that an
 * edit was skipped.
 */
#include "PdfEdits.h"

#include <QRegularExpression>
#include <algorithm>
#include <optional>
#include <vector>

namespace {

// `Length` bytes at `At` of the original document replaced by `Text`.
struct TEdit {
    qsizetype At;
    qsizetype Length;
    QByteArray Text;
};

// Maps an offset of the original document to the edited one. An edit that starts exactly at the
// offset does not count, so an object whose start is replaced keeps its place. With 3 bytes at 100
// replaced by 5, offset 150 becomes 152 and offset 100 stays.
qsizetype Moved(qsizetype offset, const std::vector<TEdit>& edits) {
    qsizetype shift = 0;
    for (const TEdit& edit : edits)
        if (edit.At < offset) shift += edit.Text.size() - edit.Length;
    return offset + shift;
}

// The edits applied (none may overlap or reach the cross-reference table), and every offset of
// the table and startxref moved by what the edits before it added or took away.
QByteArray Apply(const QByteArray& pdf, std::vector<TEdit> edits) {
    if (edits.empty()) return pdf;
    // The copying below runs from front to back, so callers may list edits in any order.
    std::sort(edits.begin(), edits.end(),
              [](const TEdit& a, const TEdit& b) { return a.At < b.At; });
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    // The newlines on both sides keep this from matching inside the word startxref.
    const qsizetype xref = pdf.lastIndexOf("\nxref\n");
    const qsizetype end = startxref < 0 ? -1 : pdf.indexOf("%%EOF", startxref);
    if (startxref < 0 || xref < 0 || xref > startxref || end < 0) return pdf;

    QByteArray out;
    out.reserve(pdf.size() + 256);
    qsizetype from = 0;
    for (const TEdit& edit : edits) {
        // An overlap, or an edit reaching into the table, abandons all the edits and not just this
        // one.
        if (edit.At < from || edit.At + edit.Length > xref) return pdf;
        out += pdf.mid(from, edit.At - from);
        out += edit.Text;
        from = edit.At + edit.Length;
    }
    out += pdf.mid(from, xref + 1 - from);

    // Entries of the table: "oooooooooo ggggg n", offsets of ten digits.
    static const QRegularExpression entry(QStringLiteral("^(\\d{10}) (\\d{5}) n"),
                                          QRegularExpression::MultilineOption);
    // This stretch holds the trailer too, which is copied unchanged because only lines shaped like
    // in-use entries match.
    QByteArray table = pdf.mid(xref + 1, startxref - xref - 1);
    const QString tableText = QString::fromLatin1(table);
    for (auto match = entry.globalMatch(tableText); match.hasNext();) {
        const auto found = match.next();
        const qsizetype offset = found.captured(1).toLongLong();
        // Ten digits replace ten digits, so the positions found in tableText stay valid for the
        // later matches.
        table.replace(found.capturedStart(1), 10,
                      QByteArray::number(Moved(offset, edits)).rightJustified(10, '0'));
    }
    out += table;
    // Skips the 9 letters of startxref; what is left before %%EOF is the table's own offset, which
    // moves like any other.
    const qsizetype old = pdf.mid(startxref + 9, end - startxref - 9).trimmed().toLongLong();
    out += "startxref\n" + QByteArray::number(Moved(old, edits)) + "\n";
    out += pdf.mid(end);
    return out;
}

// Tells a whole name from the beginning of a longer one: a search for /Arial also hits /ArialBold,
// where the next byte is B and the match is refused.
bool EndsName(const QByteArray& pdf, qsizetype at) {
    return at >= pdf.size() || QByteArrayView(" \r\n/<>[]()").contains(pdf[at]);
}

struct TJpegFrame {
    int Width = 0;
    int Height = 0;
    int Components = 0;
};

// The frame header of a JPEG file: its size and number of colour components.
std::optional<TJpegFrame> JpegFrame(const QByteArray& jpeg) {
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(jpeg[i]); };
    if (jpeg.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8) return std::nullopt;
    // Walks the segments after the two-byte start marker. Each is 0xFF, a marker byte and a
    // big-endian length that counts its own two bytes but not the marker, hence the step of 2 +
    // length.
    for (qsizetype i = 2; i + 4 <= jpeg.size();) {
        if (byte(i) != 0xFF) return std::nullopt;
        const unsigned marker = byte(i + 1);
        // A marker may be preceded by extra 0xFF fill bytes, which are passed one at a time.
        if (marker == 0xFF) {
            ++i;
            continue;
        }
        const qsizetype length = byte(i + 2) << 8 | byte(i + 3);
        // C4, C8 and CC lie in the range of the frame markers but do not begin a frame.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // A length of at least 8 that ends inside the file makes byte i + 9, the last one read
            // below, certain to exist. Height comes before width: 04 38 07 80 means 1080 high and
            // 1920 wide.
            if (length < 8 || i + 2 + length > jpeg.size()) return std::nullopt;
            return TJpegFrame{byte(i + 7) << 8 | byte(i + 8), byte(i + 5) << 8 | byte(i + 6),
                              byte(i + 9)};
        }
        // The frame header has to come before the scan data, so there is nothing to find after
        // this.
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;
        i += 2 + length;
    }
    return std::nullopt;
}

} // namespace

QByteArray NameFontSubsets(const QByteArray& pdf) {
    static const QRegularExpression tagged(
        QStringLiteral("/FontName /([A-Z]{6}\\+)([^\\s/<>\\[\\]()]+)"));
    std::vector<TEdit> edits;
    // Latin-1 turns each byte into one character, so positions in the text are also positions in
    // the document, even across binary streams.
    const QString text = QString::fromLatin1(pdf);
    for (auto match = tagged.globalMatch(text); match.hasNext();) {
        const auto found = match.next();
        const QByteArray tag = found.captured(1).toLatin1();
        const QByteArray untagged = "/BaseFont /" + found.captured(2).toLatin1();
        // The 11 characters of "/BaseFont /" put the tag right before the name. A font already
        // tagged is not matched, because its tag stands between the slash and the name.
        for (qsizetype at = pdf.indexOf(untagged); at >= 0; at = pdf.indexOf(untagged, at + 1))
            if (EndsName(pdf, at + untagged.size())) edits.push_back({at + 11, 0, tag});
    }
    return Apply(pdf, std::move(edits));
}

bool JpegShowsAsRead(const QByteArray& jpeg, QSize size) {
    const std::optional<TJpegFrame> frame = JpegFrame(jpeg);
    return frame && (frame->Components == 1 || frame->Components == 3) &&
           QSize(frame->Width, frame->Height) == size;
}

QByteArray EmbedJpegAsIs(const QByteArray& pdf, const QByteArray& jpeg) {
    const std::optional<TJpegFrame> frame = JpegFrame(jpeg);
    if (!frame || (frame->Components != 1 && frame->Components != 3)) return pdf;
    // Qt's image dictionary: its keys on lines of their own, the length in an object of its own.
    static const QRegularExpression image(QStringLiteral(
        "/Subtype /Image\\n/Width (\\d+)\\n/Height (\\d+)\\n/BitsPerComponent 8\\n"
        "/ColorSpace (/\\w+)\\n/Length (\\d+) 0 R\\n/Filter /DCTDecode\\n>>\\nstream\\n"));
    const QString text = QString::fromLatin1(pdf);
    for (auto match = image.globalMatch(text); match.hasNext();) {
        const auto found = match.next();
        // A grey photo is held in RGB pixels: its picture may say either.
        const QString colours = found.captured(3);
        if (found.captured(1).toInt() != frame->Width ||
            found.captured(2).toInt() != frame->Height ||
            (colours != QLatin1String("/DeviceRGB") &&
             !(colours == QLatin1String("/DeviceGray") && frame->Components == 1)))
            continue;
        // The match ends with the line break after the stream keyword, so the picture's data
        // begins here.
        const qsizetype data = found.capturedEnd(0);
        const qsizetype dataEnd = pdf.indexOf("\nendstream", data);
        // The leading newline keeps object 5 from being found inside "15 0 obj".
        const QByteArray lengthObject = "\n" + found.captured(4).toLatin1() + " 0 obj\n";
        const qsizetype lengthAt = pdf.indexOf(lengthObject);
        if (dataEnd < 0 || lengthAt < 0) return pdf;
        const qsizetype number = lengthAt + lengthObject.size();
        const qsizetype numberEnd = pdf.indexOf('\n', number);
        if (numberEnd < 0) return pdf;
        std::vector<TEdit> edits{{data, dataEnd - data, jpeg},
                                 {number, numberEnd - number, QByteArray::number(jpeg.size())}};
        const QByteArray spaceName = frame->Components == 1 ? "/DeviceGray" : "/DeviceRGB";
        // A grey JPEG in a picture declared /DeviceRGB would be read with three components per
        // pixel instead of one, so the dictionary is changed along with the data.
        if (colours.toLatin1() != spaceName)
            edits.push_back({found.capturedStart(3), found.capturedLength(3), spaceName});
        return Apply(pdf, std::move(edits));
    }
    return pdf;
}
