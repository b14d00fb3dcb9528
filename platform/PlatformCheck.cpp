#include "PlatformCheck.h"

#include "Exceptions.h"
#include "Messages.h"
#include "ShiftJis.h"

#include <QStringDecoder>
#include <QStringEncoder>

void CheckPlatform() {
    const QStringDecoder decoder(kShiftJisCodec);
    const QStringEncoder encoder(kShiftJisCodec);
    // 日 both ways: a codec that is there but is not code page 932 fails here too.
    const std::string_view sunday = "\x93\xFA";
    if (!decoder.isValid() || !encoder.isValid() || SjisToUnicode(sunday) != QChar(0x65E5) ||
        UnicodeToSjis(QString(QChar(0x65E5))) != sunday)
        throw Exception(Message(QT_TRANSLATE_NOOP(
            "CommandLine", "this system's Qt cannot convert Shift-JIS (code page 932) text: its "
                           "CP932 codec is missing (Qt is built without ICU?)")));
}
