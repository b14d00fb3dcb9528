#include "Memo.h"

#include <QColor>
#include <QPalette>

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) { SetFont(FFont); }

void TMemo::SetFont(const TFont& font) {
    FFont.Assign(font);
    setFont(FFont.QtFont());
    QPalette colours = palette();
    colours.setColor(QPalette::Text, QColor::fromRgb(FFont.Color()));
    setPalette(colours);
}
