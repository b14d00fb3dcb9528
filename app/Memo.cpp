#include "Memo.h"

#include <QColor>
#include <QKeyEvent>
#include <QPalette>

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    SetFont(FFont);
}

void TMemo::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Tab && event->modifiers() == Qt::ControlModifier) {
        insertPlainText(QStringLiteral("\t"));
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TMemo::SetFont(const TFont& font) {
    FFont.Assign(font);
    setFont(FFont.QtFont());
    QPalette colours = palette();
    colours.setColor(QPalette::Text, QColor::fromRgb(FFont.Color()));
    setPalette(colours);
}
