// The window's text box: plain text in a font of the engine's kind, whose colour is the ink.
// Tab and Shift+Tab move the focus on, as in every other control; Ctrl+Tab types a tab. An
// underlined font underlines the words, not the blanks around them, so blank lines stay blank.
#pragma once

#include "Font.h"

#include <QPlainTextEdit>

class QKeyEvent;

class TMemo : public QPlainTextEdit {
    Q_OBJECT

  public:
    explicit TMemo(QWidget* parent = nullptr);

    const TFont& Font() const { return FFont; }
    // Takes a copy of the font: family through the font mapping, height, style and colour.
    void SetFont(const TFont& font);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    class TWordUnderline;

    TFont FFont;
    TWordUnderline* FUnderline;
};
