#include "ShiftJis.h"

#include "TextConversions.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>

namespace {

bool IsAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

QString SjisToUnicode(std::string_view bytes) {
    // Most engine lines are digits and spaces; they need no decoder.
    if (IsAscii(bytes))
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    static thread_local QStringDecoder decoder(kShiftJisCodec);
    decoder.resetState();
    return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string UnicodeToSjis(const QString& text) {
    static thread_local QStringEncoder encoder(kShiftJisCodec);
    encoder.resetState();
    const QByteArray bytes = encoder.encode(text);
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

void UseQtTextConversions() {
    SetTextConversions({
        [](std::string_view bytes) {
            QStringDecoder decoder(QStringDecoder::Utf8);
            // The decoder works when its result is taken.
            const QString decoded = decoder.decode(
                QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
            return !decoder.hasError();
        },
        [](std::string_view utf8) {
            return UnicodeToSjis(
                QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
        },
        [](std::string_view sjis) { return SjisToUnicode(sjis).toStdString(); },
    });
}
