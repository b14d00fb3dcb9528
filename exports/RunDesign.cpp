#include "RunDesign.h"

#include "AlmanacNotes.h"
#include "CommandLineRequests.h"
#include "DesignExport.h"
#include "ProgramOutput.h"

#include "DesignLayout.h"
#include "Messages.h"
#include "PdfExport.h"
#include "PngEncoder.h"
#include "RunTimes.h"

#include <QImage>
#include <QPainter>
#include <map>
#include <optional>
#include <tuple>

namespace {

// The photos of the pages, read when a page first needs one: one photo decoded at a time, and
// each fitted photo kept while the same photo follows (or for every page when there is one).
class TPhotoShelf {
  public:
    TPhotoShelf(QStringList files, TPhotoFit fit) : FFiles(std::move(files)), FFit(fit) {}

    std::vector<TFittedPhoto> ForPage(const TDesignPage& page, int dpi) {
        std::vector<TFittedPhoto> fitted;
        for (const TDesignPhoto& area : page.Photos)
            fitted.push_back(Fitted(area, dpi));
        return fitted;
    }

  private:
    TFittedPhoto Fitted(const TDesignPhoto& area, int dpi) {
        if (FFiles.isEmpty()) return {};
        const int index = area.Photo % static_cast<int>(FFiles.size());
        const TKey key{index, area.Box.W, area.Box.H, dpi};
        if (const auto kept = FFitted.find(key); kept != FFitted.end()) return kept->second;
        if (FFiles.size() > 1) FFitted.clear();
        if (FIndex != index) {
            FPhoto = TReadPhoto{};
            FPhoto = ReadDesignPhoto(FFiles[index]);
            FIndex = index;
        }
        TFittedPhoto photo{FittedPhoto(FPhoto.Image, area.Box, FFit, dpi), {}};
        if (photo.Image.cacheKey() == FPhoto.Image.cacheKey()) photo.Jpeg = FPhoto.Jpeg;
        FFitted.emplace(key, photo);
        // With a photo a page, the next page needs another: the decoded one goes now.
        if (FFiles.size() > 1) {
            FPhoto = TReadPhoto{};
            FIndex = -1;
        }
        return photo;
    }

    struct TKey {
        int Photo;
        double Width;
        double Height;
        int Dpi;
        bool operator<(const TKey& o) const {
            return std::tie(Photo, Width, Height, Dpi) <
                   std::tie(o.Photo, o.Width, o.Height, o.Dpi);
        }
    };
    QStringList FFiles;
    TPhotoFit FFit;
    int FIndex = -1;
    TReadPhoto FPhoto;
    std::map<TKey, TFittedPhoto> FFitted;
};

// The pages one under another, for --png on standard output.
QImage Stacked(const std::vector<QImage>& pictures) {
    int width = 0;
    int height = 0;
    for (const QImage& picture : pictures) {
        width = std::max(width, picture.width());
        height += picture.height();
    }
    QImage all(width, height, QImage::Format_RGB32);
    all.fill(Qt::white);
    QPainter painter(&all);
    int top = 0;
    for (const QImage& picture : pictures) {
        painter.drawImage(0, top, picture);
        top += picture.height();
    }
    return all;
}

} // namespace

std::vector<std::pair<QString, QByteArray>>
DesignExports(const TCommandLine& commandLine, const TSheetLayout& layout, std::ostream& err) {
    TRunTimes& times = TRunTimes::Process();
    const TDesignRequest& request = commandLine.Design;
    TDesignOptions options = request.Options;
    QStringList photos;
    try {
        photos = DesignPhotoFiles(request);
    } catch (const std::exception& e) {
        throw ECommandLineError(e.what());
    }
    options.PhotoCount = static_cast<std::int32_t>(photos.size());
    const TPrintSettings print = RequestedPrintSettings(commandLine.Print.Settings);
    TDesignFonts fonts(DesignFamilies(request));
    std::vector<TDesignPage> pages;
    TAlmanacMonthDays almanac(*layout.Days);
    TMonthDaysSource& days = options.Almanac ? almanac : *layout.Days;
    try {
        pages = LayOutDesign(
            {layout.Settings(), days, fonts, DesignPaper(print, options.Kind), options});
    } catch (const EDesignError& e) {
        throw ECommandLineError(e.what());
    }
    times.Mark("design layout");
    if (const QString missing = fonts.MissingCharacters(pages); !missing.isEmpty())
        ReportError(
            err, Message(QT_TRANSLATE_NOOP("CommandLine", "the design's fonts have no %1; they are "
                                                          "drawn in another font"),
                         {missing.toStdString()}));

    TPhotoShelf shelf(photos, options.PhotoFit);
    const TPagePhotos pagePhotos = [&shelf](const TDesignPage& page, int dpi) {
        try {
            return shelf.ForPage(page, dpi);
        } catch (const std::exception& e) {
            throw ECommandLineError(e.what());
        }
    };
    std::vector<std::pair<QString, QByteArray>> encoded;
    if (commandLine.PngFile) {
        const QString path = FileName(*commandLine.PngFile);
        std::vector<QImage> pictures;
        pictures.reserve(pages.size());
        for (const TDesignPage& page : pages)
            pictures.push_back(DesignPicture(page, fonts, pagePhotos, print.Dpi));
        if (path == QLatin1String("-")) {
            encoded.emplace_back(path, EncodePng(Stacked(pictures)));
        } else {
            const QStringList names = DesignPngNames(path, pictures.size());
            for (std::size_t i = 0; i < pictures.size(); ++i)
                encoded.emplace_back(names[static_cast<qsizetype>(i)], EncodePng(pictures[i]));
        }
    }
    if (commandLine.Print.PdfFile)
        encoded.emplace_back(FileName(*commandLine.Print.PdfFile),
                             DesignPdf(pages, fonts, pagePhotos, CalendarTitle(layout), print.Dpi));
    if (commandLine.Print.SvgFile)
        encoded.emplace_back(FileName(*commandLine.Print.SvgFile),
                             DesignSvg(pages, fonts, pagePhotos, print.Dpi));
    return encoded;
}
