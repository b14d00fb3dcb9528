/*
 * Tries each input on the JPEG reader; an Exception counts as refusal.
 */
#include "FuzzReader.h"
#include "JpegImage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzReader(ReadJpeg, data, size);
    return 0;
}
