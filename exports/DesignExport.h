// The designed calendars carried out: the fonts of the roles, the paper, the photos read and
// fitted, and the pages drawn into PDF, SVG and PNG.
#pragma once

#include "DesignRequest.h"

#include "Design.h"
#include "DesignFonts.h"
#include "PrintSettings.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// The families of the roles: as asked (resolved through fontconfig), or the defaults: Noto Sans
// CJK JP for every role where it is installed, else DejaVu Sans (a real bold, a plain zero) for
// the titles and numbers and IPAPGothic for the text.
TDesignFamilies DesignFamilies(const TDesignRequest& request);

// The paper as it lies for the design: the orientation asked, or by default portrait for all but
// the desk's landscape; the margins and line width of `settings`.
TDesignPaper DesignPaper(const TPrintSettings& settings, TDesignKind kind);

// The photo files asked for: --photo's in order, or the pictures of the --photos folder in the
// order of their names. Raises Exception for a folder that cannot be read or holds none.
QStringList DesignPhotoFiles(const TDesignRequest& request);

// A photo read through the readers' budget and turned upright by its EXIF orientation, with
// the file itself when it is a JPEG stored upright (for the PDF to embed as it is). Raises
// Exception naming the file.
struct TReadPhoto {
    QImage Image;
    QByteArray Jpeg;
};
TReadPhoto ReadDesignPhoto(const QString& fileName);

// The photo for an area of `box` millimetres printed at `dpi`: cut to the area's shape (cover)
// or whole (contain), and scaled down only where it would print finer than `dpi`.
QImage FittedPhoto(const QImage& photo, const TMmRect& box, TPhotoFit fit, int dpi);

// A photo as an area of a page shows it, with the JPEG file it was read from where its pixels
// are the file's own (for the PDF to embed as it is).
struct TFittedPhoto {
    QImage Image;
    QByteArray Jpeg;
};
// The photos of a page's areas, fitted for `dpi`, one for each of page.Photos: asked page by
// page, so that only the photos of one page are held at a time.
// The photos' pictures, as the drawing takes them.
std::vector<QImage> FittedImages(const std::vector<TFittedPhoto>& photos);
using TPagePhotos = std::function<std::vector<TFittedPhoto>(const TDesignPage& page, int dpi)>;

// The pages as a PDF document (title, creator "calendarx", a page of the paper each).
QByteArray DesignPdf(const std::vector<TDesignPage>& pages, const TDesignFonts& fonts,
                     const TPagePhotos& photos, const QString& title, int dpi);
// The pages one under another as one SVG drawing, in millimetres.
QByteArray DesignSvg(const std::vector<TDesignPage>& pages, const TDesignFonts& fonts,
                     const TPagePhotos& photos, int dpi);
// A page as a picture at `dpi`.
QImage DesignPicture(const TDesignPage& page, const TDesignFonts& fonts, const TPagePhotos& photos,
                     int dpi);
// The file of each page for --png NAME.png: NAME.png for one page, else NAME-01.png ... (the
// numbers as wide as the last one's, at least two digits).
QStringList DesignPngNames(const QString& path, std::size_t pages);
