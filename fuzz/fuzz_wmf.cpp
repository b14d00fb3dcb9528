#include "FuzzReader.h"
#include "Metafile.h"

#include <vector>

// The placeable header's checksum is made right first, so that the records are reached.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> bytes(data, data + size);
    if (bytes.size() >= 22) {
        std::uint16_t checksum = 0;
        for (std::size_t i = 0; i < 20; i += 2)
            checksum ^= static_cast<std::uint16_t>(bytes[i] | (bytes[i + 1] << 8));
        bytes[20] = static_cast<std::uint8_t>(checksum & 0xFF);
        bytes[21] = static_cast<std::uint8_t>(checksum >> 8);
    }
    FuzzReader(ReadMetafile, bytes.data(), bytes.size());
    return 0;
}
