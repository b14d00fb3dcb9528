/*
 * Chooses a design's fonts, paper and photos, and turns its laid-out pages into a PDF, an SVG or a
 * picture. A photo goes through ReadDesignPhoto and FittedPhoto, and FittedImages strips it to its
 * pixels for DrawDesignPage, which all outputs share; they differ in the units they give it for a
 * millimetre. The PDF alone has a second stage, in which its finished bytes are edited to name the
 * font subsets and embed whole JPEG files.
 */
#include "DesignExport.h"
#include "DesignDocument.h"

#include "FontInUse.h"
#include "UnderlayFit.h"

#include "DesignPainter.h"
#include "Exceptions.h"
#include "Messages.h"
#include "PdfEdits.h"
#include "Picture.h"
#include "PictureFile.h"
#include "ReadBudget.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr int kPdfUnitsPerInch = 1200;
// The SVG's user unit: a tenth of a millimetre.
constexpr double kSvgUnitsPerMillimetre = 10;

// The fallback is returned as it stands; only a family that was asked for goes through
// ResolveFontFamily.
QString Family(const std::string& asked, const QString& fallback) {
    if (asked.empty()) return fallback;
    return ResolveFontFamily(QString::fromStdString(asked));
}

// Judged by the name's ending alone, in either case, so IMG.JPG counts; the content is tested when
// the photo is read.
bool IsPhotoName(const QString& name) {
    const QString extension = QFileInfo(name).suffix().toLower();
    return extension == "jpg" || extension == "jpeg" || extension == "png" || extension == "bmp" ||
           extension == "gif";
}

// 100 mm at 300 dpi is 1181 pixels. At least one pixel is given each way, so a very thin area
// still has a size to scale to.
QSize PixelsOf(double widthMm, double heightMm, int dpi) {
    return {std::max(1, static_cast<int>(std::lround(widthMm / kMillimetresPerInch * dpi))),
            std::max(1, static_cast<int>(std::lround(heightMm / kMillimetresPerInch * dpi)))};
}

} // namespace

TDesignFamilies DesignFamilies(const TDesignRequest& request) {
    const QString noto = QStringLiteral("Noto Sans CJK JP");
    const bool hasNoto = FamilyInstalled(noto);
    // Without Noto the two defaults part: DejaVu Sans has no Japanese glyphs, so the text falls
    // back to a Japanese font instead.
    const QString latin = hasNoto ? noto : QStringLiteral("DejaVu Sans");
    const QString text = hasNoto ? noto : QStringLiteral("IPAPGothic");
    return {Family(request.TitleFont, latin), Family(request.NumberFont, latin),
            Family(request.TextFont, text)};
}

TDesignPaper DesignPaper(const TPrintSettings& settings, TDesignKind kind) {
    const QSizeF portrait = QPageSize(settings.Paper).size(QPageSize::Millimeter);
    // Auto lays only the desk calendar on its side; A4 is then 297 x 210 mm. The size taken from
    // QPageSize is upright for the papers offered, so landscape swaps its sides.
    const bool landscape = settings.Orientation == TPrintOrientation::Auto
                               ? kind == TDesignKind::Desk
                               : settings.Orientation == TPrintOrientation::Landscape;
    TDesignPaper paper;
    paper.Width = landscape ? portrait.height() : portrait.width();
    paper.Height = landscape ? portrait.width() : portrait.height();
    paper.Margin = settings.MarginMillimetres;
    paper.LineWidth = settings.LineMillimetres;
    return paper;
}

QStringList DesignPhotoFiles(const TDesignRequest& request) {
    QStringList files;
    for (const std::string& photo : request.Photos)
        files.push_back(QFile::decodeName(QByteArray::fromStdString(photo)));
    // Without a folder the list may be empty, which is no error: the design is then drawn without
    // photos.
    if (!request.PhotoFolder) return files;
    const QString folder = QFile::decodeName(QByteArray::fromStdString(*request.PhotoFolder));
    const QDir dir(folder);
    if (!dir.exists())
        throw Exception(Message(QT_TRANSLATE_NOOP("CommandLine", "--photos: %1 is not a folder"),
                                {Quoted(folder.toStdString())}));
    // The names are in plain text order, which decides the photos' places: 10.jpg comes before
    // 2.jpg. They follow the photos named one by one.
    for (const QString& name : dir.entryList(QDir::Files | QDir::Readable, QDir::Name))
        if (IsPhotoName(name)) files.push_back(dir.filePath(name));
    // Tests the whole list, so a folder without pictures is accepted when photos were also named
    // singly.
    if (files.isEmpty())
        throw Exception(
            Message(QT_TRANSLATE_NOOP("CommandLine", "--photos: %1 holds no JPEG, PNG, BMP or GIF"),
                    {Quoted(folder.toStdString())}));
    return files;
}

TReadPhoto ReadDesignPhoto(const QString& fileName) {
    TReadPhoto photo;
    // Whatever goes wrong inside is raised again with the file's name in front, so the messages
    // within need not name it.
    try {
        const QString extension = QFileInfo(fileName).suffix().toLower();
        if (extension == QLatin1String("png")) {
            // PNG is no format of the pictures the calendar is drawn over; the photo takes it
            // through the same budget.
            TReadBudget budget;
            QByteArray data = ReadPictureFile(fileName, budget);
            QBuffer buffer(&data);
            buffer.open(QIODevice::ReadOnly);
            QImageReader reader(&buffer, "png");
            const QSize size = reader.size();
            if (!size.isValid())
                throw Exception(
                    Message(QT_TRANSLATE_NOOP("CommandLine", "the PNG file is damaged")));
            // The size comes from the file's header and is declared to the budget before the
            // pixels are decoded.
            budget.DeclarePicture(size.width(), size.height());
            photo.Image = reader.read();
            // A failed read gives a null image; pixels of another size than the header announced
            // are refused as well.
            if (photo.Image.isNull() || photo.Image.size() != size)
                throw Exception(
                    Message(QT_TRANSLATE_NOOP("CommandLine", "the PNG file is damaged")));
        } else {
            TPicture picture;
            picture.LoadFromFile(fileName);
            const TGraphic* graphic = picture.Graphic();
            const QImage pixels = graphic ? graphic->Pixels() : QImage();
            if (pixels.isNull())
                throw Exception(
                    Message(QT_TRANSLATE_NOOP("CommandLine", "the file holds no picture")));
            const int orientation = graphic->Orientation();
            photo.Image = OrientedPicture(pixels, orientation);
            // The file's bytes are kept only for an upright JPEG, since those of a turned one
            // would show it unturned beside the corrected pixels. If the file cannot be opened
            // again, Jpeg stays empty and the pixels alone are used.
            if ((extension == QLatin1String("jpg") || extension == QLatin1String("jpeg")) &&
                orientation == 1) {
                QFile file(fileName);
                if (file.open(QIODevice::ReadOnly)) photo.Jpeg = file.readAll();
            }
        }
    } catch (const std::exception& e) {
        throw Exception(Message(QT_TRANSLATE_NOOP("CommandLine", "%1: %2"),
                                {Quoted(fileName.toStdString()), e.what()}));
    }
    return photo;
}

QImage FittedPhoto(const QImage& photo, const TMmRect& box, TPhotoFit fit, int dpi) {
    // Returning early also keeps the divisions below from meeting a zero height or width.
    if (photo.isNull() || box.W <= 0 || box.H <= 0) return photo;
    QImage shown = photo;
    QSize needed;
    if (fit == TPhotoFit::Cover) {
        // The middle of the photo in the area's shape.
        const double area = box.W / box.H;
        const double own = static_cast<double>(photo.width()) / photo.height();
        QRect kept = photo.rect();
        // A photo wider than the area loses its sides, a taller one its top and bottom: 3000 x
        // 2000 for a square area keeps 2000 x 2000 from x = 500.
        if (own > area) {
            const int width = std::max(1, static_cast<int>(std::lround(photo.height() * area)));
            kept = QRect((photo.width() - width) / 2, 0, width, photo.height());
        } else if (own < area) {
            const int height = std::max(1, static_cast<int>(std::lround(photo.width() / area)));
            kept = QRect(0, (photo.height() - height) / 2, photo.width(), height);
        }
        needed = PixelsOf(box.W, box.H, dpi);
        if (kept != photo.rect()) {
            // Scaled from the kept part in place, without a copy of it; copied only where it
            // is kept at its own pixels.
            const QImage part(photo.constScanLine(kept.y()) + kept.x() * photo.depth() / 8,
                              kept.width(), kept.height(), photo.bytesPerLine(), photo.format());
            // `part` borrows the photo's memory and must not leave this function. Here the target
            // size differs from the kept one, so scaled() makes an image with pixels of its own.
            if (kept.width() > needed.width() || kept.height() > needed.height())
                return part.scaled(needed, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            shown = photo.copy(kept);
        }
    } else {
        // The smaller ratio lets the whole photo fit: 3000 x 2000 in a box of 100 x 100 mm is
        // shown 100 x 66.7 mm, at 300 dpi 1181 x 787 pixels.
        const double scale = std::min(box.W / photo.width(), box.H / photo.height());
        needed = PixelsOf(photo.width() * scale, photo.height() * scale, dpi);
    }
    // A photo is never enlarged here. An uncut one comes back sharing its pixels with `photo`,
    // which is how the photo shelf recognises that its JPEG bytes still fit.
    if (shown.width() <= needed.width() && shown.height() <= needed.height()) return shown;
    return shown.scaled(needed, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QByteArray DesignPdf(const std::vector<TDesignPage>& pages, const TDesignFonts& fonts,
                     const TPagePhotos& photos, const QString& title, int dpi) {
    QByteArray pdf;
    std::vector<QByteArray> asIs;
    {
        // The buffer and writer live in a scope of their own, so both are finished with before the
        // bytes in `pdf` are edited.
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("calendarx"));
        writer.setResolution(kPdfUnitsPerInch);
        // The JPEG files of the photos drawn at their own pixels, to embed as they are.
        const TPagePhotos collected = [&photos, &asIs](const TDesignPage& page, int at) {
            // Passes the photos through unchanged and notes their JPEG bytes on the way, once for
            // each area drawn, so a photo on three pages is listed three times.
            std::vector<TFittedPhoto> fitted = photos(page, at);
            for (const TFittedPhoto& photo : fitted)
                if (!photo.Jpeg.isEmpty()) asIs.push_back(photo.Jpeg);
            return fitted;
        };
        PaintDesignPages(writer, pages, fonts, collected, dpi);
    }
    pdf = NameFontSubsets(pdf);
    for (const QByteArray& jpeg : asIs)
        pdf = EmbedJpegAsIs(pdf, jpeg);
    return pdf;
}

QByteArray DesignSvg(const std::vector<TDesignPage>& pages, const TDesignFonts& fonts,
                     const TPagePhotos& photos, int dpi) {
    // The pages are stacked from top to bottom in one drawing, as wide as the widest: two of 210 x
    // 297 mm make 2100 x 5940 units.
    double width = 0;
    double height = 0;
    for (const TDesignPage& page : pages) {
        width = std::max(width, page.Width);
        height += page.Height;
    }
    QByteArray svg;
    QBuffer buffer(&svg);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    // 10 units to the millimetre times 25.4 is 254 to the inch.
    generator.setResolution(
        static_cast<int>(std::lround(kSvgUnitsPerMillimetre * kMillimetresPerInch)));
    // Rounded up, so that a fraction of a unit at the right or lower edge is not cut off.
    const QSize size(static_cast<int>(std::ceil(width * kSvgUnitsPerMillimetre)),
                     static_cast<int>(std::ceil(height * kSvgUnitsPerMillimetre)));
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(QStringLiteral("calendarx"));
    QPainter painter(&generator);
    if (!painter.isActive()) throw Exception("the SVG cannot be drawn");
    double top = 0;
    for (const TDesignPage& page : pages) {
        // `top` is counted from the drawing's start, so each page's shift must be undone before
        // the next, or the shifts would add up.
        painter.save();
        painter.translate(0, top * kSvgUnitsPerMillimetre);
        DrawDesignPage(painter, page, fonts, FittedImages(photos(page, dpi)),
                       kSvgUnitsPerMillimetre);
        painter.restore();
        top += page.Height;
    }
    painter.end();
    return svg;
}

QImage DesignPicture(const TDesignPage& page, const TDesignFonts& fonts, const TPagePhotos& photos,
                     int dpi) {
    const QSize size = PixelsOf(page.Width, page.Height, dpi);
    // Checked before the image is allocated, as paper size and dpi together can ask for a very
    // large one.
    CheckPictureSize(size.width(), size.height(), TReadLimits{}.MaxPicturePixels);
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull()) throw EOutOfResources("the page's picture cannot be allocated");
    // The page's last column and row may be only partly inside it: paper white, not what the
    // allocation held.
    image.fill(Qt::white);
    // 300 dpi is 11811 dots to the metre; stored with the image, it lets a reader recover the
    // page's real size.
    const int dotsPerMetre = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QPainter painter(&image);
    DrawDesignPage(painter, page, fonts, FittedImages(photos(page, dpi)),
                   dpi / kMillimetresPerInch);
    painter.end();
    return image;
}

// Keeps the order and the count, null images included, so each image stays at its area's index.
std::vector<QImage> FittedImages(const std::vector<TFittedPhoto>& photos) {
    std::vector<QImage> images;
    images.reserve(photos.size());
    for (const TFittedPhoto& photo : photos)
        images.push_back(photo.Image);
    return images;
}

// A single page keeps the path unchanged. Otherwise calendar.png with 12 pages gives
// calendar-01.png to calendar-12.png; from 100 pages on the numbers have three digits, so the
// names still sort in page order.
QStringList DesignPngNames(const QString& path, std::size_t pages) {
    if (pages == 1) return {path};
    const QFileInfo info(path);
    const QString suffix = info.suffix().isEmpty() ? QString() : "." + info.suffix();
    QString stem = path.left(path.size() - suffix.size());
    const int digits = std::max(2, static_cast<int>(QString::number(pages).size()));
    QStringList names;
    for (std::size_t i = 1; i <= pages; ++i)
        names.push_back(stem + "-" + QStringLiteral("%1").arg(i, digits, 10, QLatin1Char('0')) +
                        suffix);
    return names;
}
