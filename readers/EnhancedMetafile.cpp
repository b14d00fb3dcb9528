#include "EnhancedMetafile.h"

#include "EmfPlayer.h"
#include "QtWarningsMuted.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr std::size_t kHeaderSize = 88;
constexpr double kPicturePixelsPerMillimetre = 96 / 25.4;

// A frame side of `hundredths` of a millimetre in pixels at 96 per inch, rounded.
std::int64_t PixelExtent(std::int64_t hundredths) {
    return std::llround(static_cast<double>(std::llabs(hundredths)) / 100 *
                        kPicturePixelsPerMillimetre);
}

} // namespace

std::unique_ptr<TGraphic> ReadEnhancedMetafile(const TLittleEndian& bytes, TReadBudget& budget) {
    // The header record: type, size, bounds (device pixels), frame (0.01 mm), signature,
    // version, bytes, records, handles, reserved, description, palette, the reference device
    // in pixels and in millimetres.
    const std::uint32_t headerSize = bytes.U32(4);
    if (headerSize < kHeaderSize || headerSize % 4 != 0 || !bytes.Has(0, headerSize))
        RaiseBadMetafile();
    const double devicePixelsX = bytes.I32(72), devicePixelsY = bytes.I32(76);
    const double deviceMillimetresX = bytes.I32(80), deviceMillimetresY = bytes.I32(84);
    if (devicePixelsX <= 0 || devicePixelsY <= 0 || deviceMillimetresX <= 0 ||
        deviceMillimetresY <= 0)
        RaiseBadMetafile();
    const double left = std::min(bytes.I32(24), bytes.I32(32));
    const double top = std::min(bytes.I32(28), bytes.I32(36));
    const std::int64_t width = PixelExtent(std::int64_t{bytes.I32(32)} - bytes.I32(24));
    const std::int64_t height = PixelExtent(std::int64_t{bytes.I32(36)} - bytes.I32(28));
    if (budget.Request().SizeOnly) return DeclaredPictureSize(width, height, budget);
    QImage image = MetafileCanvas(width, height, budget);

    // The reference device's pixels onto the picture: the frame's corner at 0, 0, at 96 pixels
    // per inch.
    const QPointF perMillimetre(devicePixelsX / deviceMillimetresX,
                                devicePixelsY / deviceMillimetresY);
    const double sx = kPicturePixelsPerMillimetre / perMillimetre.x();
    const double sy = kPicturePixelsPerMillimetre / perMillimetre.y();
    const QTransform referenceToPicture(sx, 0, 0, sy, -left / 100 * kPicturePixelsPerMillimetre,
                                        -top / 100 * kPicturePixelsPerMillimetre);
    {
        const TQtWarningsMuted muted;
        Readers::TEmfPlayer player(image, budget, referenceToPicture, perMillimetre, bytes.U16(56));
        player.Play(bytes);
    }
    return std::make_unique<TMetafile>(std::move(image));
}
