#include "FontColorDialog.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <cstdlib>

namespace {

constexpr double kPointsPerPixel = 72.0 / 96.0;
constexpr int kSwatchSize = 16;

} // namespace

TFontColorDialog::TFontColorDialog(QWidget* parent)
    : QDialog(parent), FFontChooser(new QFontDialog(this)),
      FColorButton(new QPushButton(tr("色(&C)..."), this)) {
    setWindowTitle(tr("フォント"));
    // The font dialog as a part of this one, without buttons of its own.
    FFontChooser->setWindowFlags(Qt::Widget);
    FFontChooser->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(FColorButton, &QPushButton::clicked, this, &TFontColorDialog::ChooseColor);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(FColorButton);
    bottom->addStretch();
    bottom->addWidget(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FFontChooser);
    layout->addLayout(bottom);
    SetColor(Qt::black);
}

void TFontColorDialog::SetFont(const TFont& font) {
    FFont.Assign(font);
    // The dialog shows sizes in points; the font is measured in pixels at 96 per inch.
    QFont shown = font.QtFont();
    shown.setPointSizeF(std::abs(font.Height()) * kPointsPerPixel);
    FFontChooser->setCurrentFont(shown);
    FShownPointSize = FFontChooser->currentFont().pointSize();
    SetColor(QColor::fromRgb(font.Color()));
}

TFont TFontColorDialog::SelectedFont() const {
    const QFont chosen = FFontChooser->currentFont();
    TFont font;
    font.Assign(FFont);
    font.AssignQFont(chosen);
    // The dialog knows whole points only: a size left as shown keeps its pixel height, a
    // family left as shown keeps the name it was asked by.
    if (chosen.pointSize() == FShownPointSize) font.SetHeight(FFont.Height());
    if (chosen.family() == FFont.QtFont().family()) font.SetName(FFont.Name());
    font.SetColor(FColor.rgb() & 0xFFFFFFu);
    return font;
}

void TFontColorDialog::SetColor(const QColor& color) {
    FColor = color;
    QPixmap swatch(kSwatchSize, kSwatchSize);
    swatch.fill(color);
    FColorButton->setIcon(QIcon(swatch));
}

void TFontColorDialog::ChooseColor() {
    const QColor color = QColorDialog::getColor(FColor, this, tr("色"));
    if (color.isValid()) SetColor(color);
}
