// Enhanced metafiles, converted by libemf2svg into SVG and drawn by QtSvg.
#pragma once

#include "LittleEndian.h"
#include "Metafile.h"

#include <memory>

// Checks every record's size and contents before the conversion, and every bitmap a record
// declares against the bitmap limit. The size in pixels comes from the header's frame (in
// 0.01 mm) and reference device (pixels per millimetre).
std::unique_ptr<TMetafile> ReadEnhancedMetafile(const TLittleEndian& bytes);

// More records than this are refused: each one costs work in the conversion and the drawing.
inline constexpr std::size_t kMaxEnhancedMetafileRecords = 200000;
