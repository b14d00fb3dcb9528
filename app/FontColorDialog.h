// Qt's font dialog with a colour choice beside it: family, style, size, strike-out and underline
// from QFontDialog, the ink from a colour button.
#pragma once

#include "Font.h"

#include <QDialog>

class QFontDialog;
class QPushButton;

class TFontColorDialog : public QDialog {
    Q_OBJECT

  public:
    explicit TFontColorDialog(QWidget* parent = nullptr);

    void SetFont(const TFont& font);
    // The font as chosen: family, height in pixels, style and colour; the character set stays
    // that of the font given.
    TFont SelectedFont() const;

    QColor Color() const { return FColor; }
    void SetColor(const QColor& color);

    QFontDialog& FontChooser() { return *FFontChooser; }

  private:
    void ChooseColor();

    QFontDialog* FFontChooser;
    QPushButton* FColorButton;
    QColor FColor;
    TFont FFont;
    int FShownPointSize = 0;
};
