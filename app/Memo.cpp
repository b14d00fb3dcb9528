/*
 * Shows plain text in an engine font by splitting it up: the face goes to the widget, the colour
 * to the palette and the underline to a highlighter on the document. SetFont feeds all three, and
 * the constructor calls it once so that they agree from the start.
 */
#include "Memo.h"

#include <QColor>
#include <QKeyEvent>
#include <QPalette>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

// Underlines the runs of non-blanks of every line while switched on.
class TMemo::TWordUnderline : public QSyntaxHighlighter {
  public:
    explicit TWordUnderline(QTextDocument* document) : QSyntaxHighlighter(document) {
        FFormat.setFontUnderline(true);
    }

    void SetOn(bool on) {
        // Rehighlighting goes through the whole document, so an unchanged state is left alone.
        if (on == FOn) return;
        FOn = on;
        rehighlight();
    }

  protected:
    void highlightBlock(const QString& text) override {
        if (!FOn) return;
        // In "ab  cd" the runs start at 0 and 4, each formatted for a length of 2; the blanks at 2
        // and 3 are skipped.
        for (qsizetype i = 0; i < text.size();) {
            if (text[i].isSpace()) {
                ++i;
                continue;
            }
            qsizetype end = i;
            while (end < text.size() && !text[end].isSpace())
                ++end;
            setFormat(static_cast<int>(i), static_cast<int>(end - i), FFormat);
            i = end;
        }
    }

  private:
    QTextCharFormat FFormat;
    bool FOn = false;
};

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent), FUnderline(new TWordUnderline(document())) {
    setTabChangesFocus(true);
    SetFont(FFont);
}

void TMemo::SetFont(const TFont& font) {
    FFont.Assign(font);
    QFont shown = FFont.QtFont();
    // Qt's own underline would also run under the blanks.
    shown.setUnderline(false);
    setFont(shown);
    FUnderline->SetOn((FFont.Style() & fsUnderline) != 0);
    QPalette colours = palette();
    colours.setColor(QPalette::Text, QColor::fromRgb(FFont.Color()));
    setPalette(colours);
}

void TMemo::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Tab && event->modifiers() == Qt::ControlModifier) {
        insertPlainText(QStringLiteral("\t"));
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}
