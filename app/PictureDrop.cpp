/*
 * Finds the file to open in a drag by comparing extensions, in the drag's order and regardless of
 * case, with the formats TPicture lists.
 */
#include "PictureDrop.h"

#include "Picture.h"

#include <QMimeData>
#include <QUrl>
#include <algorithm>

std::optional<QString> DroppedPicture(const QMimeData& data) {
    if (!data.hasUrls()) return std::nullopt;
    const std::vector<TFileFormat>& formats = TPicture::FileFormats();
    for (const QUrl& url : data.urls()) {
        // Web addresses are passed over rather than ending the search, so a mixed drag still
        // yields its first local picture.
        if (!url.isLocalFile()) continue;
        const QString file = url.toLocalFile();
        const QString extension = TPicture::FileExtension(file);
        if (std::any_of(formats.begin(), formats.end(), [&](const TFileFormat& format) {
                return extension.compare(format.Extension, Qt::CaseInsensitive) == 0;
            }))
            return file;
    }
    return std::nullopt;
}
