/*
 * Translates between the command line's plain types (standard strings, its own enumerations) and
 * Qt's. Arguments go in as bytes through ParseCommandLine; the requests that describe a font, a
 * print job or a file come back through the other functions as Qt values.
 */
#include "CommandLineRequests.h"

#include "WindowFonts.h"

#include <QFile>

TFont RequestedFont(const TFontRequest& request) {
    TFont font = StoredFont(QString::fromStdString(request.Family), request.Pixels);
    // Without Bold the style stays as StoredFont set it.
    if (request.Bold) font.SetStyle(fsBold);
    return font;
}

TPrintSettings RequestedPrintSettings(const TPrintRequest& request) {
    TPrintSettings settings;
    // The switch has no default: a value outside the enumeration would leave the paper that
    // TPrintSettings starts with.
    switch (request.Paper) {
    case TPaper::A5:
        settings.Paper = QPageSize::A5;
        break;
    case TPaper::A4:
        settings.Paper = QPageSize::A4;
        break;
    case TPaper::A3:
        settings.Paper = QPageSize::A3;
        break;
    case TPaper::JisB5:
        settings.Paper = QPageSize::JisB5;
        break;
    case TPaper::JisB4:
        settings.Paper = QPageSize::JisB4;
        break;
    case TPaper::Letter:
        settings.Paper = QPageSize::Letter;
        break;
    case TPaper::Legal:
        settings.Paper = QPageSize::Legal;
        break;
    }
    switch (request.Orientation) {
    case TPaperOrientation::Auto:
        settings.Orientation = TPrintOrientation::Auto;
        break;
    case TPaperOrientation::Portrait:
        settings.Orientation = TPrintOrientation::Portrait;
        break;
    case TPaperOrientation::Landscape:
        settings.Orientation = TPrintOrientation::Landscape;
        break;
    }
    settings.MarginMillimetres = request.MarginMillimetres;
    settings.Dpi = request.Dpi;
    settings.LineMillimetres = request.LineMillimetres;
    settings.PagePerCalendarPage = request.PagePerCalendarPage;
    return settings;
}

QString FileName(const std::string& path) {
    // The reverse of the encodeName used on the arguments, so a path returns to the file name it
    // was given as.
    return QFile::decodeName(QByteArray::fromStdString(path));
}

TCommandLine ParseCommandLine(const QStringList& arguments) {
    std::vector<std::string> bytes;
    bytes.reserve(static_cast<std::size_t>(arguments.size()));
    for (const QString& argument : arguments)
        bytes.push_back(QFile::encodeName(argument).toStdString());
    // The vector of bytes selects the other overload; this is not a recursion.
    return ParseCommandLine(bytes);
}
