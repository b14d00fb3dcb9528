// Writes the translations of the messages of core/Messages.h as a C++ table, so that the program
// speaks the user's language without Qt: calendarx_catalog OUTPUT.cpp calendarx_<lang>.ts...
// Every finished translation of the contexts in kContexts goes in, under the language of its
// file ("ja" for language="ja_JP").
#include <QFile>
#include <QString>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

// The contexts of the texts that Message() translates: the command line, the days files, the
// pictures and the calendar's stored properties.
constexpr const char* kContexts[] = {"CommandLine", "DaysFile", "Picture", "Calendar"};

bool IsCatalogContext(const QString& context) {
    return std::any_of(std::begin(kContexts), std::end(kContexts),
                       [&](const char* name) { return context == QLatin1String(name); });
}

// A C string literal of the UTF-8 bytes, escaped so that the compiler reads them back as they
// are.
QByteArray Literal(const QString& text) {
    QByteArray out = "\"";
    for (const char c : text.toUtf8()) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte >= 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\%03o", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

bool AddFile(const QString& path, QByteArray& entries, int& count) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "calendarx_catalog: cannot read %s\n", qPrintable(path));
        return false;
    }
    QXmlStreamReader xml(&file);
    QString language, context, source, translation;
    bool finished = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("TS")) {
                language = xml.attributes().value(QLatin1String("language")).toString();
                language = language.left(language.indexOf(QLatin1Char('_')));
            } else if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                const QString type = xml.attributes().value(QLatin1String("type")).toString();
                finished = type.isEmpty();
                translation = xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            if (IsCatalogContext(context) && finished && !translation.isEmpty()) {
                entries += "    {" + Literal(language) + ", " + Literal(source) + ", " +
                           Literal(translation) + "},\n";
                ++count;
            }
            finished = false;
        }
    }
    if (xml.hasError()) {
        std::fprintf(stderr, "calendarx_catalog: %s: %s\n", qPrintable(path),
                     qPrintable(xml.errorString()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: calendarx_catalog OUTPUT.cpp FILE.ts...\n");
        return 2;
    }
    QByteArray entries;
    int count = 0;
    for (int i = 2; i < argc; ++i)
        if (!AddFile(QString::fromLocal8Bit(argv[i]), entries, count)) return 1;
    QByteArray text = "// Written by calendarx_catalog from translations/*.ts; do not edit.\n"
                      "#include \"MessageCatalog.h\"\n\n"
                      "const TCatalogEntry kMessageCatalog[] = {\n" +
                      entries + "    {nullptr, nullptr, nullptr},\n};\n" +
                      "const std::size_t kMessageCatalogSize = " + QByteArray::number(count) +
                      ";\n";
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size()) {
        std::fprintf(stderr, "calendarx_catalog: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
