// The font dialog: a family of the installed ones, a style of four for every family (the engine
// draws italic and bold also for a family that has one face only, as the IPA fonts have), a size
// in points, strike-out and underline, the ink's colour, and a sample in the font as chosen.
#pragma once

#include "Font.h"

#include <QColor>
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TFontColorDialog : public QDialog {
    Q_OBJECT

  public:
    explicit TFontColorDialog(QWidget* parent = nullptr);

    void SetFont(const TFont& font);
    // The font as chosen: family, height in pixels, style and colour; the character set stays
    // that of the font given. A family and a size left as shown keep the name and the pixel
    // height they were given with (the dialog shows the family drawn and whole points).
    TFont SelectedFont() const;

    QColor Color() const { return FColor; }
    void SetColor(const QColor& color);

  private:
    void CreateControls();
    void ChooseColor();
    // The family the list has selected, when it begins with the typed text; else the text.
    QString ChosenFamily() const;
    void UpdateSample();

    QLineEdit* FFamilyEdit;
    QListWidget* FFamilyList;
    QListWidget* FStyleList;
    QLineEdit* FSizeEdit;
    QListWidget* FSizeList;
    QCheckBox* FStrikeOut;
    QCheckBox* FUnderline;
    QPushButton* FColorButton;
    QLabel* FSample;
    QColor FColor;
    TFont FFont;
    QString FShownFamily;
    int FShownPointSize = 0;
    // Set while an edit and its list are brought in line with each other.
    bool FSyncing = false;
};
