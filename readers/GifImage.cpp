/*
 * Decodes the first image of a GIF held in memory and paints it at its offset onto a white
 * picture. giflib pulls its bytes through a callback over a cursor, and a wrapper owns the giflib
 * handle and turns failed calls into exceptions. ReadGif walks the records up to the first image
 * descriptor, keeping the transparent index met on the way, then settles size and budget before it
 * allocates pixels and decodes rows.
 */
#include "GifImage.h"

#include "Exceptions.h"
#include "Messages.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <gif_lib.h>

namespace {

struct TMemorySource {
    const GifByteType* Data;
    std::size_t Size;
    std::size_t Position;
};

// Gives fewer bytes than asked at the end of the data, which is how giflib learns that it has run
// out: with Size 10, Position 7 and count 5 it copies 3. Position never passes Size, so the
// subtraction can't wrap.
int ReadFromMemory(GifFileType* file, GifByteType* buffer, int count) {
    auto* source = static_cast<TMemorySource*>(file->UserData);
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(std::max(count, 0)),
                                                source->Size - source->Position);
    if (n > 0) std::memcpy(buffer, source->Data + source->Position, n);
    source->Position += n;
    return static_cast<int>(n);
}

[[noreturn]] void RaiseGifError(int code) {
    const char* text = GifErrorString(code);
    throw EInvalidGraphic(
        text ? std::string(text)
             : Message(QT_TRANSLATE_NOOP("Picture", "GIF error %1"), {std::to_string(code)}));
}

// Owns the giflib handle, so an exception between opening and the last row still closes it. giflib
// keeps the pointer to the source, which must therefore outlive this object.
class TGifFile {
  public:
    explicit TGifFile(TMemorySource& source) {
        int error = 0;
        FFile = DGifOpen(&source, ReadFromMemory, &error);
        if (!FFile) RaiseGifError(error);
    }
    ~TGifFile() {
        int error = 0;
        DGifCloseFile(FFile, &error);
    }
    TGifFile(const TGifFile&) = delete;
    TGifFile& operator=(const TGifFile&) = delete;

    GifFileType* operator->() const { return FFile; }
    GifFileType* Get() const { return FFile; }
    void Check(int result) const {
        if (result == GIF_ERROR) RaiseGifError(FFile->Error);
    }

  private:
    GifFileType* FFile = nullptr;
};

// The transparent colour index of a graphic control extension, or -1.
int TransparentIndex(const GifByteType* block) {
    // block[0] is the length (4), then the flags, the delay (2 bytes) and the index.
    if (block[0] < 4) return -1;
    return (block[1] & 0x01) ? block[4] : -1;
}

constexpr QRgb kWhite = qRgb(255, 255, 255);

QRgb ColorAt(const ColorMapObject* map, int index) {
    if (!map || index < 0 || index >= map->ColorCount) return qRgb(0, 0, 0);
    const GifColorType& c = map->Colors[index];
    return qRgb(c.Red, c.Green, c.Blue);
}

} // namespace

std::unique_ptr<TGraphic> ReadGif(QByteArrayView data, TReadBudget& budget) {
    TMemorySource source{reinterpret_cast<const GifByteType*>(data.data()),
                         static_cast<std::size_t>(data.size()), 0};
    TGifFile gif(source);
    CheckPictureSize(gif->SWidth, gif->SHeight, budget.Limits().MaxPicturePixels);

    int transparent = -1;
    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        gif.Check(DGifGetRecordType(gif.Get(), &type));
        if (type == TERMINATE_RECORD_TYPE) RaiseGifError(D_GIF_ERR_NO_IMAG_DSCR);
        if (type == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            gif.Check(DGifGetExtension(gif.Get(), &code, &block));
            // A later control extension replaces an earlier one; without the transparency flag it
            // sets -1, which no pixel index equals.
            if (code == GRAPHICS_EXT_FUNC_CODE && block) transparent = TransparentIndex(block);
            while (block)
                gif.Check(DGifGetExtensionNext(gif.Get(), &block));
            continue;
        }
        if (type != IMAGE_DESC_RECORD_TYPE) RaiseGifError(D_GIF_ERR_WRONG_RECORD);
        break;
    }

    gif.Check(DGifGetImageDesc(gif.Get()));
    const GifImageDesc& frame = gif->Image;
    // The frame can be larger than the screen, and its width sizes the row buffer below, so it is
    // checked separately.
    CheckPictureSize(frame.Width, frame.Height, budget.Limits().MaxPicturePixels);
    const ColorMapObject* map = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
    if (!map) RaiseGifError(D_GIF_ERR_NO_COLOR_MAP);

    // A frame that lies partly off the screen is cut off at its edge; a frame with no screen
    // size of its own (0 x 0 screen) makes the picture the frame's size.
    const bool hasScreen = gif->SWidth > 0 && gif->SHeight > 0;
    // Without a screen size the frame's offset counts too: Left 5 and Width 20 make the picture 25
    // wide.
    const int width = hasScreen ? gif->SWidth : frame.Left + frame.Width;
    const int height = hasScreen ? gif->SHeight : frame.Top + frame.Height;
    if (budget.Request().SizeOnly) return DeclaredPictureSize(width, height, budget);
    budget.DeclarePicture(width, height);
    // Transparent pixels and the screen outside the frame show white, as over a white page.
    QImage image = AllocatePixels(width, height, QImage::Format_RGB32);
    image.fill(kWhite);
    if (frame.Width <= 0 || frame.Height <= 0) return std::make_unique<TGIFImage>(std::move(image));

    std::vector<GifPixelType> line(static_cast<std::size_t>(frame.Width));
    auto drawRow = [&](int row) {
        budget.CheckCancelled();
        // Read before the test of y: giflib hands out rows in sequence, so a row outside the
        // picture must be consumed too.
        gif.Check(DGifGetLine(gif.Get(), line.data(), frame.Width));
        const int y = frame.Top + row;
        if (y < 0 || y >= image.height()) return;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Column x of the frame lands on Left + x: with Left 90, Width 20 and a picture 100 wide,
        // last is 10 and columns 90 to 99 are written.
        const int last = std::min(frame.Width, image.width() - frame.Left);
        for (int x = std::max(0, -frame.Left); x < last; ++x) {
            const int index = line[static_cast<std::size_t>(x)];
            if (index == transparent) continue;
            out[frame.Left + x] = ColorAt(map, index);
        }
    };
    // Interlaced rows arrive in four passes: for a height of 10, rows 0 and 8, then 4, then 2 and
    // 6, then 1, 3, 5, 7 and 9.
    if (frame.Interlace) {
        static constexpr int kStart[] = {0, 4, 2, 1};
        static constexpr int kStep[] = {8, 8, 4, 2};
        for (int pass = 0; pass < 4; ++pass)
            for (int row = kStart[pass]; row < frame.Height; row += kStep[pass])
                drawRow(row);
    } else {
        for (int row = 0; row < frame.Height; ++row)
            drawRow(row);
    }
    return std::make_unique<TGIFImage>(std::move(image));
}
