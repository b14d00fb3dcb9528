/*
 * Turns what the command line asks for into the types of Qt and the PDF writer, and carries file
 * names between QString and the bytes of the local encoding.
 */
#include "CommandLineRequests.h"

#include "WindowFonts.h"

#include <QFile>

TFont RequestedFont(const TFontRequest& request) {
    TFont font = StoredFont(QString::fromStdString(request.Family), request.Pixels);
    // Without the request for bold, the font keeps the style StoredFont gave it.
    if (request.Bold) font.SetStyle(fsBold);
    return font;
}

TPrintSettings RequestedPrintSettings(const TPrintRequest& request) {
    // In the order of TPaper and TPaperOrientation.
    constexpr QPageSize::PageSizeId kPapers[] = {
        QPageSize::A5,     QPageSize::A4,    QPageSize::A3, QPageSize::JisB5, QPageSize::JisB4,
        QPageSize::Letter, QPageSize::Legal, QPageSize::A2, QPageSize::A1,    QPageSize::Postcard};
    constexpr TPrintOrientation kOrientations[] = {
        TPrintOrientation::Auto, TPrintOrientation::Portrait, TPrintOrientation::Landscape};
    TPrintSettings settings;
    // The enum's value is the index, so value 1 takes A4. A paper added to TPaper needs its entry
    // at the same place in the table.
    settings.Paper = kPapers[static_cast<std::size_t>(request.Paper)];
    settings.Orientation = kOrientations[static_cast<std::size_t>(request.Orientation)];
    settings.MarginMillimetres = request.MarginMillimetres;
    settings.Dpi = request.Dpi;
    settings.LineMillimetres = request.LineMillimetres;
    settings.PagePerCalendarPage = request.PagePerCalendarPage;
    return settings;
}

// Reverses the encodeName that ParseCommandLine applies to each argument.
QString FileName(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

TCommandLine ParseCommandLine(const QStringList& arguments) {
    std::vector<std::string> bytes;
    bytes.reserve(static_cast<std::size_t>(arguments.size()));
    for (const QString& argument : arguments)
        bytes.push_back(QFile::encodeName(argument).toStdString());
    return ParseCommandLine(bytes);
}
