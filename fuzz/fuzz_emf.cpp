/*
 * Hands each input unchanged to the metafile reader under FuzzReader's budget.
 */
#include "FuzzReader.h"
#include "Metafile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzReader(ReadMetafile, data, size);
    return 0;
}
