// Enhanced metafiles, played by our own player onto the picture's bitmap.
#pragma once

#include "LittleEndian.h"
#include "MetafileBase.h"

#include <memory>

// The header is checked first (its size, the reference device); the size in pixels is the
// header's frame (in 0.01 mm) at 96 pixels per inch, and the frame's top-left corner is the
// picture's. Records charge the budget; there is no fixed limit on their number.
std::unique_ptr<TGraphic> ReadEnhancedMetafile(const TLittleEndian& bytes, TReadBudget& budget);
