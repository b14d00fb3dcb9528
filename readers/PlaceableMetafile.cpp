#include "PlaceableMetafile.h"

#include "QtWarningsMuted.h"
#include "WmfPlayer.h"

#include <cstdlib>

namespace {

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr std::size_t kPlaceableHeaderSize = 22;
constexpr int kScreenPixelsPerInch = 96;

std::int64_t PixelExtent(std::int64_t logical, std::int64_t unitsPerInch) {
    return (std::llabs(logical) * kScreenPixelsPerInch + unitsPerInch / 2) / unitsPerInch;
}

} // namespace

std::uint16_t PlaceableHeaderChecksum(const TLittleEndian& bytes) {
    std::uint16_t checksum = 0;
    for (std::size_t i = 0; i < 10; ++i)
        checksum ^= bytes.U16(2 * i);
    return checksum;
}

std::unique_ptr<TMetafile> ReadPlaceableMetafile(const TLittleEndian& bytes, TReadBudget& budget) {
    if (!bytes.Has(0, kPlaceableHeaderSize) || bytes.U32(0) != kPlaceableKey) RaiseBadMetafile();
    if (PlaceableHeaderChecksum(bytes) != bytes.U16(20)) RaiseBadMetafile();
    const int unitsPerInch = bytes.U16(14);
    const TLittleEndian records(bytes.Data() + kPlaceableHeaderSize,
                                bytes.Size() - kPlaceableHeaderSize);
    if (unitsPerInch == 0 || !Readers::TWmfPlayer::IsHeader(records)) RaiseBadMetafile();

    const int left = bytes.I16(6), top = bytes.I16(8), right = bytes.I16(10),
              bottom = bytes.I16(12);
    const std::int64_t width = PixelExtent(right - left, unitsPerInch);
    const std::int64_t height = PixelExtent(bottom - top, unitsPerInch);
    QImage image = MetafileCanvas(width, height, budget);
    {
        const TQtWarningsMuted muted;
        Readers::TWmfPlayer player(image, budget, QPoint(left, top),
                                   QPoint(right - left, bottom - top));
        player.Play(records);
    }
    return std::make_unique<TMetafile>(std::move(image));
}
