/*
 * Lays a design out once and draws its pages on a paged device, with the photos fetched only as
 * pages are drawn. The constructor finds the photo files and fonts first, since the layout needs
 * both, and then wraps the shelf in the function that Photos() hands out. PaintDesignPages calls
 * such a function once for each page, just before drawing it, and the shelf carries its kept
 * photos from one call to the next.
 */
#include "DesignDocument.h"

#include "AlmanacNotes.h"
#include "DesignLayout.h"
#include "DesignPainter.h"
#include "Exceptions.h"

#include <QPainter>
#include <map>
#include <tuple>

namespace {

constexpr double kMillimetresPerInch = 25.4;

} // namespace

// The photos of the pages, read when a page first needs one: one photo decoded at a time, and
// each fitted photo kept while the same photo follows (or for every page when there is one).
class TDesignDocument::TPhotoShelf {
  public:
    TPhotoShelf(QStringList files, TPhotoFit fit) : FFiles(std::move(files)), FFit(fit) {}

    int Count() const { return static_cast<int>(FFiles.size()); }
    // The picture read is dropped and the shelf's state stays as it was; the call matters only for
    // the exception it may raise.
    void Read(int index) const { ReadDesignPhoto(FFiles[index]); }

    std::vector<TFittedPhoto> ForPage(const TDesignPage& page, int dpi) {
        std::vector<TFittedPhoto> fitted;
        for (const TDesignPhoto& area : page.Photos)
            fitted.push_back(Fitted(area, dpi));
        return fitted;
    }

  private:
    TFittedPhoto Fitted(const TDesignPhoto& area, int dpi) {
        if (FFiles.isEmpty()) return {};
        // Photos repeat when the areas outnumber them: with 3 files, photo 4 is file 1.
        const int index = area.Photo % static_cast<int>(FFiles.size());
        const TKey key{index, area.Box.W, area.Box.H, dpi};
        if (const auto kept = FFitted.find(key); kept != FFitted.end()) return kept->second;
        // With several files only the last fitted photo is kept; with a single file the map
        // gathers one entry for each size and resolution.
        if (FFiles.size() > 1) FFitted.clear();
        if (FIndex != index) {
            // Emptied first, so that the old pixels are released before the next photo is decoded.
            // FIndex follows only after the read has succeeded.
            FPhoto = TReadPhoto{};
            FPhoto = ReadDesignPhoto(FFiles[index]);
            FIndex = index;
        }
        TFittedPhoto photo{FittedPhoto(FPhoto.Image, area.Box, FFit, dpi), {}};
        // Equal cache keys mean that FittedPhoto gave back the very same image, neither cut nor
        // scaled, so the file's JPEG bytes still show exactly these pixels.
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

TDesignDocument::TDesignDocument(const TDesignRequest& request, const TSheetLayout& layout,
                                 const TPrintSettings& print)
    : FDpi(print.Dpi) {
    TDesignOptions options = request.Options;
    FPhotoFiles = DesignPhotoFiles(request);
    // The layout takes the number of files found, whatever count the request carried.
    options.PhotoCount = static_cast<std::int32_t>(FPhotoFiles.size());
    FFonts = std::make_unique<TDesignFonts>(DesignFamilies(request));
    // This source is gone when the constructor returns, so nothing that outlives the constructor
    // may keep a reference to `days`.
    TAlmanacMonthDays almanac(*layout.Days);
    TMonthDaysSource& days =
        options.Almanac ? static_cast<TMonthDaysSource&>(almanac) : *layout.Days;
    FPages =
        LayOutDesign({layout.Settings(), days, *FFonts, DesignPaper(print, options.Kind), options});
    FShelf = std::make_unique<TPhotoShelf>(FPhotoFiles, options.PhotoFit);
    // The shelf's plain pointer is captured, so a copy of this function must not be called once
    // the document is gone.
    FPagePhotos = [shelf = FShelf.get()](const TDesignPage& page, int dpi) {
        return shelf->ForPage(page, dpi);
    };
}

// Defined here, where TPhotoShelf is complete, as the unique_ptr needs to delete it.
TDesignDocument::~TDesignDocument() = default;

void TDesignDocument::CheckPhotos() const {
    for (int i = 0; i < FShelf->Count(); ++i)
        FShelf->Read(i);
}

void PaintDesignPages(QPagedPaintDevice& device, const std::vector<TDesignPage>& pages,
                      const TDesignFonts& fonts, const TPagePhotos& photos, int dpi) {
    if (pages.empty()) throw Exception("the design has no page");
    const auto layoutOf = [](const TDesignPage& page) {
        return QPageLayout(QPageSize(QSizeF(page.Width, page.Height), QPageSize::Millimeter),
                           QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter);
    };
    // Set before the painter begins, because beginning starts the first page; newPage is called
    // from the second page on.
    device.setPageLayout(layoutOf(pages.front()));
    QPainter painter(&device);
    if (!painter.isActive()) throw Exception("the pages cannot be drawn");
    // A writer at 1200 dots per inch gives about 47.24 units to the millimetre.
    const double unitsPerMillimetre = device.logicalDpiX() / kMillimetresPerInch;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            // A printer takes no new paper once it has begun; a design's pages share theirs.
            if (pages[i].Width != pages[i - 1].Width || pages[i].Height != pages[i - 1].Height)
                device.setPageLayout(layoutOf(pages[i]));
            device.newPage();
        }
        DrawDesignPage(painter, pages[i], fonts, FittedImages(photos(pages[i], dpi)),
                       unitsPerMillimetre);
    }
    painter.end();
}
