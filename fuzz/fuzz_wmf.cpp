#include "FuzzReader.h"
#include "Metafile.h"
#include "PlaceableMetafile.h"

#include <vector>

// The placeable header's checksum is made right first, so that the records are reached; a
// metafile without that header is read as it is.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> bytes(data, data + size);
    constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
    if (bytes.size() >= 22 && TLittleEndian(data, size).U32(0) == kPlaceableKey) {
        const std::uint16_t checksum = PlaceableHeaderChecksum(TLittleEndian(data, size));
        bytes[20] = static_cast<std::uint8_t>(checksum & 0xFF);
        bytes[21] = static_cast<std::uint8_t>(checksum >> 8);
    }
    FuzzReader(ReadMetafile, bytes.data(), bytes.size());
    return 0;
}
