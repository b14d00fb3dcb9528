/*
 * Converts text between code page 932 bytes and QString. Each direction keeps one converter per
 * thread and resets it before use, so that half a character left by one string cannot join the
 * next.
 */
#include "ShiftJis.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>

namespace {

bool IsAscii(std::string_view bytes) {
    // Compared as unsigned: where char is signed, bytes from 0x80 up are negative and would pass
    // as ASCII.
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
