#include "FuzzReader.h"
#include "JpegImage.h"

// Each input is decoded whole, at the smallest scale (1/8) and for its size alone.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzReader(ReadJpeg, data, size);
    TReadRequest smallest;
    smallest.LeastWidth = 1;
    smallest.LeastHeight = 1;
    FuzzReader(ReadJpeg, data, size, smallest);
    TReadRequest sizeOnly;
    sizeOnly.SizeOnly = true;
    FuzzReader(ReadJpeg, data, size, sizeOnly);
    return 0;
}
