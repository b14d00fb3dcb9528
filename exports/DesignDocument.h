// A designed calendar ready to be drawn: its pages laid out from the calendar's layout (with the
// almanac where asked), the fonts they were measured in, and the photos read as the pages need
// them. The command line's exports, the window's print, preview and PDF draw it alike.
#pragma once

#include "DesignExport.h"
#include "DesignRequest.h"

#include "Design.h"
#include "DesignFonts.h"
#include "PrintSettings.h"
#include "SheetLayout.h"

#include <QPagedPaintDevice>
#include <QStringList>
#include <memory>
#include <vector>

class TDesignDocument {
  public:
    // Lays the design out on the paper of `print` (its margins and lines; a page of the paper
    // each). Raises EDesignError for a paper too small, Exception for photos that cannot be
    // found; the photos themselves are read when a page is first drawn.
    TDesignDocument(const TDesignRequest& request, const TSheetLayout& layout,
                    const TPrintSettings& print);
    ~TDesignDocument();
    TDesignDocument(const TDesignDocument&) = delete;
    TDesignDocument& operator=(const TDesignDocument&) = delete;

    const std::vector<TDesignPage>& Pages() const { return FPages; }
    const TDesignFonts& Fonts() const { return *FFonts; }
    // The fitted photos of each page, read one at a time. Raises Exception naming a photo that
    // cannot be read.
    const TPagePhotos& Photos() const { return FPagePhotos; }
    // The finest resolution of the photos.
    int Dpi() const { return FDpi; }
    // Reads every photo once, so that one that cannot be read is refused before a page is drawn.
    void CheckPhotos() const;

  private:
    class TPhotoShelf;
    std::unique_ptr<TDesignFonts> FFonts;
    std::unique_ptr<TPhotoShelf> FShelf;
    QStringList FPhotoFiles;
    std::vector<TDesignPage> FPages;
    TPagePhotos FPagePhotos;
    int FDpi = 300;
};

// Draws the pages onto a paged device, a page of each page's paper with no margins: a PDF
// writer, or a printer drawing on the whole paper (QPrinter::setFullPage). Raises Exception for a
// device that cannot be drawn on, or a photo that cannot be read.
void PaintDesignPages(QPagedPaintDevice& device, const std::vector<TDesignPage>& pages,
                      const TDesignFonts& fonts, const TPagePhotos& photos, int dpi);
