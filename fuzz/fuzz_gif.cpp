/*
 * Runs the GIF reader once per input under FuzzReader's budget.
 */
#include "FuzzReader.h"
#include "GifImage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzReader(ReadGif, data, size);
    return 0;
}
