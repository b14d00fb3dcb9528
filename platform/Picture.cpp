#include "Picture.h"

#include "Exceptions.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

std::vector<TFileFormat>& Registry() {
    static std::vector<TFileFormat> formats;
    return formats;
}

std::vector<TFileFormat>::iterator FindFormat(const QString& extension) {
    const QString key = extension.toLower();
    return std::find_if(Registry().begin(), Registry().end(),
                        [&](const TFileFormat& f) { return f.Extension == key; });
}

} // namespace

TBitmap& TPicture::Bitmap() {
    if (TBitmap* bitmap = AsBitmap()) return *bitmap;
    SetGraphic(std::make_unique<TBitmap>());
    return *AsBitmap();
}

void TPicture::SetGraphic(std::unique_ptr<TGraphic> graphic) {
    FGraphic = std::move(graphic);
    if (TBitmap* bitmap = AsBitmap()) bitmap->Canvas().OnChange = [this] { Changed(); };
    Changed();
}

void TPicture::Assign(const TBitmap& bitmap) {
    auto copy = std::make_unique<TBitmap>();
    copy->Assign(bitmap);
    SetGraphic(std::move(copy));
}

QString TPicture::FileExtension(const QString& fileName) {
    const QString name = QFileInfo(fileName).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

void TPicture::LoadFromFile(const QString& fileName) {
    const QString extension = FileExtension(fileName);
    const auto format = FindFormat(extension);
    if (format == Registry().end())
        throw EInvalidGraphic("拡張子 ." + extension.toStdString() + " の画像形式は処理できません");
    const TGraphicReader reader = format->Reader; // a reader may change the registry

    QFile file(fileName);
    const std::string fullName = QFileInfo(fileName).absoluteFilePath().toStdString();
    if (!file.open(QIODevice::ReadOnly) || QFileInfo(file).isDir())
        throw EFOpenError("ファイル " + fullName + " は開けません");
    if (file.size() > kMaxPictureFileBytes)
        throw EInvalidGraphic("ファイル " + fullName + " は大きすぎます (" +
                              std::to_string(file.size()) + " バイト)");
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EFOpenError("ファイル " + fullName + " は開けません");

    std::unique_ptr<TGraphic> graphic = reader(QByteArrayView(data));
    if (!graphic) throw EInvalidGraphic("画像を読めません: " + fileName.toStdString());
    SetGraphic(std::move(graphic));
}

void TPicture::RegisterFileFormat(const TFileFormat& format) {
    TFileFormat entry = format;
    entry.Extension = entry.Extension.toLower();
    if (const auto it = FindFormat(entry.Extension); it != Registry().end())
        *it = std::move(entry);
    else
        Registry().push_back(std::move(entry));
}

void TPicture::UnregisterFileFormat(const QString& extension) {
    if (const auto it = FindFormat(extension); it != Registry().end()) Registry().erase(it);
}

const std::vector<TFileFormat>& TPicture::FileFormats() { return Registry(); }
