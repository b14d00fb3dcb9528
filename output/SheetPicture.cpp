/*
 * Draws the sheet's picture in bands of rows, so that a PNG can be encoded without holding the
 * whole of it. The constructor runs the text of the sheet through FPainter once; after that Rows()
 * changes no member and paints the band asked for over the matching rows of the base, with the
 * calling thread's own copy of the font.
 */
#include "SheetPicture.h"

#include "Canvas.h"
#include "Exceptions.h"
#include "StringList.h"

#include <QPainter>
#include <cstring>
#include <optional>

std::atomic<std::uint64_t> TSheetPicture::Pictures{0};

TSheetPicture::TSheetPicture(const TSheetLayout& layout, const TFont& font, QImage base)
    : FSerial(++Pictures), FPlan(layout.Plan),
      FPainter(FPlan, layout.Metrics, *layout.Dates, *layout.Days), FBase(std::move(base)),
      FWidth(layout.Picture.cx), FHeight(layout.Picture.cy) {
    FFont.Assign(font);
    if (!FBase.isNull()) {
        if (FBase.width() != FWidth || FBase.height() != FHeight)
            throw Exception("the picture under the calendar is not of the layout's size");
        // Rows() copies four bytes a pixel straight from these rows, so the base has to be in the
        // bands' format.
        if (FBase.format() != QImage::Format_RGB32)
            FBase = FBase.convertToFormat(QImage::Format_RGB32);
    }
    // The three lists only serve the call below and are then dropped: the bands are painted from
    // what FPainter was given.
    TStringList sheet;
    TStringList page;
    TStringList month;
    BuildSheetText(FPlan, *layout.Dates, sheet, page, month, &FPainter,
                   NotesOf(*layout.Days, FPlan.Settings()));
}

const TFont& TSheetPicture::ThreadFont() const {
    // The font resolved anew on each thread, once for all the bands the thread draws: its
    // layouts and glyph caches are then the thread's own and kept from band to band.
    thread_local std::uint64_t picture = 0;
    thread_local std::optional<TFont> font;
    // Serials start at 1, so the initial 0 matches no picture. A thread keeps one copy only and
    // resolves the font again whenever it changes pictures.
    if (picture != FSerial || !font) {
        font.emplace();
        font->SetName(FFont.Name());
        font->SetHeight(FFont.Height());
        font->SetStyle(FFont.Style());
        font->SetColor(FFont.Color());
        font->SetCharset(FFont.Charset());
        (void)font->Resolved();
        picture = FSerial;
    }
    return *font;
}

QImage TSheetPicture::Rows(int top, int count) const {
    QImage band(FWidth, count, QImage::Format_RGB32);
    if (band.isNull()) throw std::bad_alloc();
    if (FBase.isNull())
        band.fill(Qt::white);
    else
        for (int y = 0; y < count; ++y)
            std::memcpy(band.scanLine(y), FBase.constScanLine(top + y),
                        static_cast<std::size_t>(FWidth) * 4);
    QPainter painter(&band);
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap));
    TCanvas canvas(painter, TSurface::Raster);
    canvas.Font().Assign(ThreadFont());
    // Sheet row `top` lands on row 0 of the band: with top 256, sheet row 300 is drawn at 44.
    canvas.SetOrigin({0, -top});
    FPainter.PaintRows(canvas, top, top + count);
    return band;
}

void WriteSheetPng(const TSheetLayout& layout, const TFont& font, const QImage& under,
                   const TPngWriter& write) {
    EncodePng(TSheetPicture(layout, font, layout.Settings().CalendarOnly ? QImage() : under),
              write);
}
