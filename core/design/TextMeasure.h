// How the design layouts measure text: through this narrow interface, which the drawing part
// answers with the real fonts of each role, so that the layouts need no fonts of their own.
#pragma once

#include "Design.h"

#include <string_view>

class TTextMeasure {
  public:
    virtual ~TTextMeasure() = default;
    // The advance of a UTF-8 text at `size` (the em in millimetres), in millimetres.
    virtual double Width(std::string_view text, TFontRole role, bool bold, double size) = 0;
    // The height of a line (ascent and descent) at `size`, in millimetres.
    virtual double LineHeight(TFontRole role, bool bold, double size) = 0;
};
