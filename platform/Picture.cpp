/*
 * Holds one graphic and picks the reader for a file from a registry keyed by lower-case extension.
 * Loading looks up the reader, reads the bytes, lets the reader build a graphic and hands that to
 * SetGraphic, where every replacement passes and listeners are told. Head checks live in a second
 * list that follows the registry: changing a format's entry drops its check, so a format must be
 * registered before its check.
 */
#include "Picture.h"

#include "Exceptions.h"
#include "Messages.h"
#include "PictureFile.h"

#include <QFileInfo>
#include <algorithm>

namespace {

std::vector<TFileFormat>& Registry() {
    static std::vector<TFileFormat> formats;
    return formats;
}

// Only the query is lowered here, so entries must be stored in lower case. The iterator does not
// survive an insertion or removal.
std::vector<TFileFormat>::iterator FindFormat(const QString& extension) {
    const QString key = extension.toLower();
    return std::find_if(Registry().begin(), Registry().end(),
                        [&](const TFileFormat& f) { return f.Extension == key; });
}

std::vector<std::pair<QString, THeadCheck>>& Heads() {
    static std::vector<std::pair<QString, THeadCheck>> heads;
    return heads;
}

void DropHead(const QString& extension) {
    const QString key = extension.toLower();
    std::erase_if(Heads(), [&](const auto& head) { return head.first == key; });
}

THeadCheck HeadCheckOf(const QString& extension) {
    const QString key = extension.toLower();
    for (const auto& [name, check] : Heads())
        if (name == key) return check;
    return {};
}

} // namespace

TBitmap& TPicture::Bitmap() {
    if (TBitmap* bitmap = AsBitmap()) return *bitmap;
    SetGraphic(std::make_unique<TBitmap>());
    return *AsBitmap();
}

void TPicture::SetGraphic(std::unique_ptr<TGraphic> graphic) {
    FGraphic = std::move(graphic);
    // A bitmap's canvas reports drawing to this picture's address, so the picture must stay in
    // place while it holds the bitmap.
    if (TBitmap* bitmap = AsBitmap()) bitmap->Canvas().OnChange = [this] { Changed(); };
    Changed();
}

void TPicture::Assign(const TBitmap& bitmap) {
    // The copy is complete before the old graphic goes, so the picture's own bitmap can be passed
    // in.
    auto copy = std::make_unique<TBitmap>();
    copy->Assign(bitmap);
    SetGraphic(std::move(copy));
}

QString TPicture::FileExtension(const QString& fileName) {
    // The folder is cut off first, so a dot in it does not count: "a.b/photo" has no extension,
    // while "x.tar.GZ" gives "GZ".
    const QString name = QFileInfo(fileName).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

TGraphicReader TPicture::ReaderFor(const QString& fileName) {
    const QString extension = FileExtension(fileName);
    const auto format = FindFormat(extension);
    if (format == Registry().end())
        throw EInvalidGraphic(
            Message(QT_TRANSLATE_NOOP("Picture", "Unknown picture file extension (.%1)"),
                    {Printable(extension.toStdString())}));
    return format->Reader; // a copy: a reader may change the registry
}

std::unique_ptr<TGraphic> TPicture::ReadGraphic(const TGraphicReader& reader,
                                                const QString& fileName, TReadBudget& budget) {
    const QByteArray data = ReadPictureFile(fileName, budget);
    std::unique_ptr<TGraphic> graphic = reader(QByteArrayView(data), budget);
    if (!graphic)
        throw EInvalidGraphic(Message(QT_TRANSLATE_NOOP("Picture", "Cannot read the picture: %1"),
                                      {Printable(fileName.toStdString())}));
    return graphic;
}

void TPicture::CheckFileHead(const QString& fileName) {
    const TGraphicReader reader = ReaderFor(fileName);
    const THeadCheck head = HeadCheckOf(FileExtension(fileName));
    const std::optional<QByteArray> bytes = ReadPictureFileHead(fileName, kHeadBytes);
    // The file is opened even when no check is registered, so that opening errors still show. A
    // file that is not a regular one gives no bytes and passes unchecked.
    if (!bytes || !head || head(QByteArrayView(*bytes))) return;
    // The reader gets the rejected bytes so that its own, more exact error is raised; the general
    // one below covers a reader that returns normally.
    TReadBudget budget;
    (void)reader(QByteArrayView(*bytes), budget);
    throw EInvalidGraphic(Message(QT_TRANSLATE_NOOP("Picture", "Cannot read the picture: %1"),
                                  {Printable(fileName.toStdString())}));
}

void TPicture::LoadFromFile(const QString& fileName, const TReadRequest& request) {
    const TGraphicReader reader = ReaderFor(fileName);
    TReadBudget budget({}, request);
    SetGraphic(ReadGraphic(reader, fileName, budget));
}

void TPicture::RegisterFileFormat(const TFileFormat& format) {
    DropHead(format.Extension);
    TFileFormat entry = format;
    entry.Extension = entry.Extension.toLower();
    // An extension already known is overwritten in place and keeps its position in FileFormats.
    if (const auto it = FindFormat(entry.Extension); it != Registry().end())
        *it = std::move(entry);
    else
        Registry().push_back(std::move(entry));
}

void TPicture::RegisterFileHead(const QString& extension, THeadCheck check) {
    // The old check goes even when the extension turns out not to be registered, in which case the
    // new one is ignored.
    DropHead(extension);
    if (FindFormat(extension) != Registry().end())
        Heads().emplace_back(extension.toLower(), std::move(check));
}

void TPicture::UnregisterFileFormat(const QString& extension) {
    DropHead(extension);
    if (const auto it = FindFormat(extension); it != Registry().end()) Registry().erase(it);
}

const std::vector<TFileFormat>& TPicture::FileFormats() { return Registry(); }
