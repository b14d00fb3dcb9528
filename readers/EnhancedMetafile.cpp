#include "EnhancedMetafile.h"

#include "Bitmap.h"
#include "DeviceIndependentBitmap.h"
#include "Exceptions.h"
#include "QtWarningsMuted.h"

#include <QPainter>
#include <QSvgRenderer>
#include <cmath>
#include <cstdlib>
#include <span>
#include <vector>

#include <emf2svg.h>
#include <uemf_safe.h>

namespace {

constexpr std::uint32_t kHeaderRecord = 1;
constexpr std::uint32_t kEofRecord = 14;
constexpr std::uint32_t kExtTextOutA = 83;
constexpr std::uint32_t kExtTextOutW = 84;
constexpr std::size_t kHeaderSize = 88;
// Header fields that are rewritten before the conversion.
constexpr std::size_t kTotalBytes = 48, kTotalRecords = 52, kDescriptionLength = 60,
                      kDescriptionOffset = 64, kPaletteEntries = 68, kPixelFormatSize = 88,
                      kPixelFormatOffset = 92;
// All bitmaps of one file together, in pixels.
constexpr std::int64_t kMaxTotalBitmapPixels = 4 * kMaxBitmapPixels;

// Where a record of this type keeps the offsets of its bitmap headers.
std::span<const std::size_t> BitmapHeaderOffsetFields(std::uint32_t type) {
    static constexpr std::size_t kBlt[] = {84};
    static constexpr std::size_t kMaskBlt[] = {84, 112}; // the source and the mask
    static constexpr std::size_t kPlgBlt[] = {96};
    static constexpr std::size_t kDibits[] = {48};
    static constexpr std::size_t kBrush[] = {16};
    switch (type) {
    case 76:  // EMR_BITBLT
    case 77:  // EMR_STRETCHBLT
    case 114: // EMR_ALPHABLEND
    case 116: // EMR_TRANSPARENTBLT
        return kBlt;
    case 78: // EMR_MASKBLT
        return kMaskBlt;
    case 79: // EMR_PLGBLT
        return kPlgBlt;
    case 80: // EMR_SETDIBITSTODEVICE
    case 81: // EMR_STRETCHDIBITS
        return kDibits;
    case 93: // EMR_CREATEMONOBRUSH
    case 94: // EMR_CREATEDIBPATTERNBRUSHPT
        return kBrush;
    default:
        return {};
    }
}

class TBitmapBudget {
  public:
    // Counts the bitmap whose header offset the record keeps at `offsetField`, if it has one.
    void Check(const TLittleEndian& record, std::size_t offsetField) {
        const std::uint32_t offset = record.U32(offsetField);
        TDibSize size;
        if (offset == 0 || !ReadDibSize(record, offset, size)) return;
        CheckBitmapSize(size.Width, size.Height);
        FTotal += size.Width * size.Height;
        if (FTotal > kMaxTotalBitmapPixels)
            throw EOutOfResources("メタファイルの画像が大きすぎます: 合計 " +
                                  std::to_string(FTotal) + " ピクセル (上限 " +
                                  std::to_string(kMaxTotalBitmapPixels) + " ピクセル)");
    }

  private:
    std::int64_t FTotal = 0;
};

// Record types whose contents libuemf can check. The others (reserved and rare types) are left
// out of the conversion: it draws nothing for them.
bool IsCheckable(std::uint32_t type) {
    if (type < 1 || type > 122) return false;
    switch (type) {
    case 69:
    case 96:
    case 97:
    case 102:
    case 103:
    case 105:
    case 106:
    case 107:
    case 109:
    case 110:
    case 111:
    case 112:
    case 113:
    case 117:
    case 119:
    case 120:
    case 121:
        return false;
    default:
        return true;
    }
}

// Whether the string and the advances of an EMR_EXTTEXTOUTA or EMR_EXTTEXTOUTW record lie within
// it: libuemf lets offsets of 0 and counts past the record through, and libemf2svg reads them.
bool TextWithinRecord(const TLittleEndian& record, bool wide) {
    constexpr std::size_t kTextFields = 76;   // the fixed part, up to and including offDx
    constexpr std::uint32_t kEtoPdy = 0x2000; // advances in pairs (x and y)
    if (!record.Has(0, kTextFields)) return false;
    const std::uint64_t chars = record.U32(44);
    if (chars == 0) return true;
    const auto within = [&](std::uint64_t offset, std::uint64_t bytes) {
        return offset >= kTextFields && offset + bytes <= record.Size();
    };
    const std::uint64_t advanceBytes = (record.U32(52) & kEtoPdy) != 0 ? 8 : 4;
    return within(record.U32(48), chars * (wide ? 2 : 1)) &&
           within(record.U32(72), chars * advanceBytes);
}

// Whether a text record holds glyph indices instead of characters (ETO_GLYPH_INDEX).
bool GlyphIndexText(const TLittleEndian& record) {
    constexpr std::uint32_t kEtoGlyphIndex = 0x10;
    return (record.U32(52) & kEtoGlyphIndex) != 0;
}

// The records up to and including the end-of-file record, every one checked, as libemf2svg is
// to convert them: without the records it cannot check, and without the header's description,
// palette count and pixel format, which it would read unchecked and which draw nothing.
std::vector<char> CheckedRecords(const TLittleEndian& bytes) {
    TBitmapBudget bitmaps;
    std::vector<char> out;
    std::size_t offset = 0;
    std::uint32_t kept = 0;
    for (std::size_t count = 0;; ++count) {
        if (count >= kMaxEnhancedMetafileRecords) RaiseTooManyRecords(kMaxEnhancedMetafileRecords);
        if (!bytes.Has(offset, 8)) RaiseBadMetafile();
        const std::uint32_t type = bytes.U32(offset);
        const std::uint32_t size = bytes.U32(offset + 4);
        if (size < 8 || size % 4 != 0 || !bytes.Has(offset, size)) RaiseBadMetafile();
        if ((count == 0) != (type == kHeaderRecord)) RaiseBadMetafile();
        const TLittleEndian view(bytes.Data() + offset, size);
        for (const std::size_t field : BitmapHeaderOffsetFields(type))
            bitmaps.Check(view, field);
        if (IsCheckable(type)) {
            const char* record = reinterpret_cast<const char*>(bytes.Data() + offset);
            if (!U_emf_record_safe(record)) RaiseBadMetafile();
            const bool text = type == kExtTextOutA || type == kExtTextOutW;
            if (text && !TextWithinRecord(view, type == kExtTextOutW)) RaiseBadMetafile();
            // Glyph indices name glyphs of the font the file was made with, which libemf2svg
            // looks up in tables of its own and reads past them: such text is left out.
            if (!(text && GlyphIndexText(view))) {
                out.insert(out.end(), record, record + size);
                ++kept;
            }
        }
        offset += size;
        if (type == kEofRecord) break;
    }
    const std::size_t headerSize = bytes.U32(4);
    for (std::size_t field : {kDescriptionLength, kDescriptionOffset, kPaletteEntries,
                              kPixelFormatSize, kPixelFormatOffset})
        if (field + 4 <= headerSize) PutU32(out.data() + field, 0);
    PutU32(out.data() + kTotalBytes, static_cast<std::uint32_t>(out.size()));
    PutU32(out.data() + kTotalRecords, kept);
    return out;
}

// frame (0.01 mm) x device pixels / device millimetres, rounded.
std::int64_t PixelExtent(std::int64_t frame, std::int64_t devicePixels, std::int64_t millimetres) {
    if (devicePixels <= 0 || millimetres <= 0) RaiseBadMetafile();
    return std::llround(static_cast<double>(std::llabs(frame)) * static_cast<double>(devicePixels) /
                        (static_cast<double>(millimetres) * 100.0));
}

struct TFreeDeleter {
    void operator()(char* p) const { std::free(p); }
};

} // namespace

// libemf2svg shuts fontconfig down (FcFini) after converting some texts, under the fonts that Qt
// and the calendar still hold, which then point into freed memory. This definition takes the
// place of fontconfig's for every library of the program (the executable's symbol comes first):
// fontconfig stays up until the process ends, which is all that FcFini would have waited for.
extern "C" void FcFini() {}

std::unique_ptr<TMetafile> ReadEnhancedMetafile(const TLittleEndian& bytes) {
    if (bytes.U32(4) < kHeaderSize) RaiseBadMetafile();
    const std::int64_t frameWidth = std::int64_t{bytes.I32(32)} - bytes.I32(24);
    const std::int64_t frameHeight = std::int64_t{bytes.I32(36)} - bytes.I32(28);
    const std::int64_t width = PixelExtent(frameWidth, bytes.I32(72), bytes.I32(80));
    const std::int64_t height = PixelExtent(frameHeight, bytes.I32(76), bytes.I32(84));
    CheckBitmapSize(width, height);

    std::vector<char> contents = CheckedRecords(bytes);
    generatorOptions options{};
    char noNamespace[] = "";
    options.nameSpace = noNamespace;
    options.verbose = false;
    options.emfplus = false;
    options.svgDelimiter = true;
    options.imgWidth = static_cast<double>(width);
    options.imgHeight = static_cast<double>(height);
    char* out = nullptr;
    std::size_t outLength = 0;
    const int converted = emf2svg(contents.data(), contents.size(), &out, &outLength, &options);
    const std::unique_ptr<char, TFreeDeleter> svg(out);
    if (!converted || !svg) RaiseBadMetafile();

    const TQtWarningsMuted muted;
    QSvgRenderer renderer(QByteArray(svg.get(), static_cast<qsizetype>(outLength)));
    if (!renderer.isValid()) RaiseBadMetafile();
    QPicture picture;
    {
        QPainter painter(&picture);
        renderer.render(&painter,
                        QRectF(0, 0, static_cast<double>(width), static_cast<double>(height)));
    }
    return std::make_unique<TMetafile>(std::move(picture), static_cast<int>(width),
                                       static_cast<int>(height));
}
