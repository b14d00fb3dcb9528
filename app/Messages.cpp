/*
 * Translates a command line text and fills in its numbered places, working in QString and
 * returning UTF-8.
 */
#include "Messages.h"

#include "Translations.h"

std::string Message(const char* source, const QStringList& arguments) {
    const QString text = Translate(kCommandLineContext, source);
    // One pass, so that a %1 inside an argument (a file name) is not replaced in turn.
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // "%12" is read as %1 followed by a 2. A place without an argument, such as %3 with two
        // arguments, and a % at the end are copied as they stand.
        if (c == QLatin1Char('%') && i + 1 < text.size() && text[i + 1] >= QLatin1Char('1') &&
            text[i + 1] <= QLatin1Char('9')) {
            const auto index = static_cast<qsizetype>(text[i + 1].unicode() - '1');
            if (index < arguments.size()) {
                result += arguments[index];
                ++i;
                continue;
            }
        }
        result += c;
    }
    return result.toStdString();
}

QString Quoted(const QString& text) { return QLatin1Char('\'') + text + QLatin1Char('\''); }
