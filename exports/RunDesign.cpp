/*
 * Lays the design out once as a TDesignDocument, then draws its pages into each format asked for.
 * The encoded files are returned in memory, so a failure in a later format leaves nothing half
 * written. Layout and photo errors are turned into ECommandLineError, which the caller reports as
 * a usage error; other exceptions keep their type.
 */
#include "RunDesign.h"

#include "CommandLineRequests.h"
#include "DesignDocument.h"
#include "DesignExport.h"
#include "ProgramOutput.h"

#include "DesignLayout.h"
#include "Messages.h"
#include "PdfExport.h"
#include "PngEncoder.h"
#include "RunTimes.h"

#include <QImage>
#include <QPainter>
#include <memory>

namespace {

// The pages one under another, for --png on standard output.
QImage Stacked(const std::vector<QImage>& pictures) {
    // As wide as the widest page and as high as all together: 800 x 600 and 600 x 800 give 800 x
    // 1400, the narrower page at the left with white beside it.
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
    const TPrintSettings print = RequestedPrintSettings(commandLine.Print.Settings);
    // Declared outside the try block because the pages, the fonts and the photo callback below
    // refer into it until the function returns.
    std::unique_ptr<TDesignDocument> document;
    try {
        document = std::make_unique<TDesignDocument>(commandLine.Design, layout, print);
    } catch (const std::exception& e) {
        throw ECommandLineError(e.what());
    }
    times.Mark("design layout");
    const std::vector<TDesignPage>& pages = document->Pages();
    const TDesignFonts& fonts = document->Fonts();
    if (const QString missing = fonts.MissingCharacters(pages); !missing.isEmpty())
        ReportError(
            err, Message(QT_TRANSLATE_NOOP("CommandLine", "the design's fonts have no %1; they are "
                                                          "drawn in another font"),
                         {missing.toStdString()}));

    // Called while a page is being drawn, so a photo error can surface in the middle of an export.
    // It is converted here, as the drawing calls below have no handler of their own.
    const TPagePhotos pagePhotos = [&document](const TDesignPage& page, int dpi) {
        try {
            return document->Photos()(page, dpi);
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
        // Standard output takes a single picture, so the pages are stacked into one; a named path
        // gives each page its own file.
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
