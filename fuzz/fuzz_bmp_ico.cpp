#include "BitmapReader.h"
#include "FuzzReader.h"
#include "Icon.h"

// Both readers go through Qt's decoders; each input is tried as a bitmap and as an icon.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzReader(ReadBitmap, data, size);
    FuzzReader(ReadIcon, data, size);
    return 0;
}
