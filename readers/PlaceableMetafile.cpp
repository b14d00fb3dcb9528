/*
 * Finds a metafile's size in pixels, then has TWmfPlayer draw its records on a white canvas of
 * that size. ReadPlaceableMetafile sends a file without the key but with a metafile header to
 * ReadStandardMetafile, which has to walk the records for a size; otherwise the size comes from
 * the 22-byte header. Both answer a size-only request before a canvas is made, so damage in later
 * records goes unnoticed then.
 */
#include "PlaceableMetafile.h"

#include "QtWarningsMuted.h"
#include "WmfPlayer.h"

#include <cstdlib>
#include <optional>

namespace {

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr std::size_t kPlaceableHeaderSize = 22;
constexpr int kScreenPixelsPerInch = 96;

// Rounds to the nearest pixel and ignores the sign: 100 units at 1000 per inch are 9.6 pixels and
// give (9600 + 500) / 1000 = 10. The units must not be 0.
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

namespace {

// A Windows metafile without the placeable header: its size is the window its records set
// first (SETWINDOWEXT, from SETWINDOWORG), one logical unit a pixel (96 per inch).
std::unique_ptr<TGraphic> ReadStandardMetafile(const TLittleEndian& bytes, TReadBudget& budget) {
    constexpr std::uint16_t kSetWindowOrg = 0x020B, kSetWindowExt = 0x020C;
    constexpr std::size_t kHeaderBytes = 18;
    QPoint origin;
    std::optional<QPoint> extent;
    for (std::size_t at = kHeaderBytes; !extent && bytes.Has(at, 6);) {
        const std::uint64_t words = bytes.U32(at);
        // A size below the three words of size and function could leave the scan on the same
        // record for ever. The scan ends instead, and without an extent the file is refused below.
        if (words < 3 || !bytes.Has(at, words * 2)) break;
        const std::uint16_t function = bytes.U16(at + 4);
        if (function == 0) break;
        if ((function == kSetWindowOrg || function == kSetWindowExt) && words >= 5) {
            const QPoint point(bytes.I16(at + 8), bytes.I16(at + 6));
            if (function == kSetWindowOrg)
                origin = point;
            else if (point.x() != 0 && point.y() != 0)
                extent = point;
        }
        at += static_cast<std::size_t>(words * 2);
        budget.CheckCancelled();
    }
    if (!extent) RaiseBadMetafile();
    if (budget.Request().SizeOnly)
        return DeclaredPictureSize(std::abs(extent->x()), std::abs(extent->y()), budget);
    QImage image = MetafileCanvas(std::abs(extent->x()), std::abs(extent->y()), budget);
    {
        const TQtWarningsMuted muted;
        Readers::TWmfPlayer player(image, budget, origin, *extent);
        player.Play(bytes);
    }
    return std::make_unique<TMetafile>(std::move(image));
}

} // namespace

std::unique_ptr<TGraphic> ReadPlaceableMetafile(const TLittleEndian& bytes, TReadBudget& budget) {
    if (bytes.U32(0) != kPlaceableKey && Readers::TWmfPlayer::IsHeader(bytes))
        return ReadStandardMetafile(bytes, budget);
    // The length is tested before `records` skips the header, since the subtraction there would
    // wrap for a shorter file.
    if (!bytes.Has(0, kPlaceableHeaderSize) || bytes.U32(0) != kPlaceableKey) RaiseBadMetafile();
    if (PlaceableHeaderChecksum(bytes) != bytes.U16(20)) RaiseBadMetafile();
    const int unitsPerInch = bytes.U16(14);
    const TLittleEndian records(bytes.Data() + kPlaceableHeaderSize,
                                bytes.Size() - kPlaceableHeaderSize);
    // Zero units per inch would divide by zero in PixelExtent.
    if (unitsPerInch == 0 || !Readers::TWmfPlayer::IsHeader(records)) RaiseBadMetafile();

    const int left = bytes.I16(6), top = bytes.I16(8), right = bytes.I16(10),
              bottom = bytes.I16(12);
    const std::int64_t width = PixelExtent(right - left, unitsPerInch);
    const std::int64_t height = PixelExtent(bottom - top, unitsPerInch);
    if (budget.Request().SizeOnly) return DeclaredPictureSize(width, height, budget);
    QImage image = MetafileCanvas(width, height, budget);
    {
        const TQtWarningsMuted muted;
        // The window keeps the frame's signs, so a frame with right less than left is drawn
        // mirrored on a canvas of the absolute size.
        Readers::TWmfPlayer player(image, budget, QPoint(left, top),
                                   QPoint(right - left, bottom - top));
        player.Play(records);
    }
    return std::make_unique<TMetafile>(std::move(image));
}
