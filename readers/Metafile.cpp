/*
 * Chooses a reader from the data's length and two fixed 32-bit fields; whatever is not an enhanced
 * metafile goes to the placeable reader, which raises the error for data of neither kind.
 */
#include "Metafile.h"

#include "EnhancedMetafile.h"
#include "LittleEndian.h"
#include "PlaceableMetafile.h"

std::unique_ptr<TGraphic> ReadMetafile(QByteArrayView data, TReadBudget& budget) {
    const TLittleEndian bytes(reinterpret_cast<const unsigned char*>(data.data()),
                              static_cast<std::size_t>(data.size()));
    constexpr std::uint32_t kEmfSignature = 0x464D4520; // " EMF"
    if (bytes.Size() > 100 && bytes.U32(0) == 1 && bytes.U32(40) == kEmfSignature)
        return ReadEnhancedMetafile(bytes, budget);
    return ReadPlaceableMetafile(bytes, budget);
}
