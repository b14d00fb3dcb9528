// The window's font dialog: a font that the dialog starts from and that holds the choice.
#pragma once

#include "Font.h"

#include <functional>

class QWidget;

class TFontDialog {
  public:
    TFont Font;

    // Shows the dialog on Font: true when the user chose (Font then holds the choice), false
    // when cancelled (Font unchanged).
    bool Execute(QWidget* parent);

    // Replaces the dialog (for tests): changes the font as a user would and answers whether
    // one was chosen.
    std::function<bool(TFont& font)> Chooser;
};
