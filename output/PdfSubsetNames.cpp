/*
 * Renames subset fonts in a finished PDF by inserting text only; nothing is removed or replaced
 * outside the cross-reference offsets. It first collects the insertion points from the
 * descriptors' tagged names, then copies the document with the tags spliced in, and last rewrites
 * the table and startxref through Shifted. Positions refer to the original document throughout,
 * which is why the offsets can be worked out after the copying.
 */
#include "PdfSubsetNames.h"

#include <QRegularExpression>
#include <algorithm>
#include <vector>

namespace {

// Where a text is inserted: at `At` of the original document.
struct TInsertion {
    qsizetype At;
    QByteArray Text;
};

// Adds up the texts inserted before `offset`; one inserted exactly there does not count. With 7
// bytes inserted at 120 and at 300, offset 300 becomes 307 and 301 becomes 314.
qsizetype Shifted(qsizetype offset, const std::vector<TInsertion>& insertions) {
    qsizetype shift = 0;
    for (const TInsertion& insertion : insertions)
        if (insertion.At < offset) shift += insertion.Text.size();
    return offset + shift;
}

} // namespace

QByteArray NameFontSubsets(const QByteArray& pdf) {
    static const QRegularExpression tagged(
        QStringLiteral("/FontName /([A-Z]{6}\\+)([^\\s/<>\\[\\]()]+)"));
    std::vector<TInsertion> insertions;
    const QString text = QString::fromLatin1(pdf);
    for (auto match = tagged.globalMatch(text); match.hasNext();) {
        const auto found = match.next();
        const QByteArray tag = found.captured(1).toLatin1();
        const QByteArray untagged = "/BaseFont /" + found.captured(2).toLatin1();
        for (qsizetype at = pdf.indexOf(untagged); at >= 0; at = pdf.indexOf(untagged, at + 1)) {
            const qsizetype end = at + untagged.size();
            // The whole name only, not a longer one that begins with it.
            if (end < pdf.size() && !QByteArrayView(" \r\n/<>[]()").contains(pdf[end])) continue;
            // Skips the 11 characters of "/BaseFont /", so the tag lands directly before the name.
            insertions.push_back({at + 11, tag});
        }
    }
    if (insertions.empty()) return pdf;
    // Insertions are found font by font, not in document order, while the copy below only moves
    // forward.
    std::sort(insertions.begin(), insertions.end(),
              [](const TInsertion& a, const TInsertion& b) { return a.At < b.At; });

    const qsizetype startxref = pdf.lastIndexOf("startxref");
    const qsizetype xref = pdf.lastIndexOf("\nxref\n");
    if (startxref < 0 || xref < 0 || xref > startxref) return pdf;
    QByteArray out;
    // A tag is 7 bytes (six letters and "+"), so 16 for each leaves room to spare. This is only
    // capacity, not a limit.
    out.reserve(pdf.size() + 16 * static_cast<qsizetype>(insertions.size()));
    qsizetype from = 0;
    for (const TInsertion& insertion : insertions) {
        // A match beyond the start of the table means the layout is not the expected one, so the
        // original is returned.
        if (insertion.At > xref) return pdf;
        out += pdf.mid(from, insertion.At - from);
        out += insertion.Text;
        from = insertion.At;
    }
    out += pdf.mid(from, xref + 1 - from);

    // The table: "xref", subsections "first count", entries of 20 bytes "oooooooooo ggggg n".
    static const QRegularExpression entry(QStringLiteral("^(\\d{10}) (\\d{5}) n"),
                                          QRegularExpression::MultilineOption);
    QByteArray table = pdf.mid(xref + 1, startxref - xref - 1);
    QString tableText = QString::fromLatin1(table);
    for (auto match = entry.globalMatch(tableText); match.hasNext();) {
        const auto found = match.next();
        const qsizetype offset = found.captured(1).toLongLong();
        const QByteArray moved =
            QByteArray::number(Shifted(offset, insertions)).rightJustified(10, '0');
        // The width stays at ten digits, which keeps the entries at their fixed length and the
        // match positions of `tableText` valid in `table`.
        table.replace(found.capturedStart(1), 10, moved);
    }
    out += table;
    // Steps over the 9 characters of "startxref" to the old table offset, which is read up to
    // "%%EOF" and trimmed of its line breaks.
    const qsizetype number = startxref + 9;
    const qsizetype numberEnd = pdf.indexOf("%%EOF", number);
    if (numberEnd < 0) return pdf;
    const qsizetype oldXref = pdf.mid(number, numberEnd - number).trimmed().toLongLong();
    out += "startxref\n" + QByteArray::number(Shifted(oldXref, insertions)) + "\n";
    out += pdf.mid(numberEnd);
    return out;
}
