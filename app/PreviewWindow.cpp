/*
 * Builds the two panes, applies the command line to the calendar once, and fills the text pane
 * from the sheet lines which that calculation returns.
 */
#include "PreviewWindow.h"

#include "ApplyCommandLine.h"

#include "ShiftJis.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QStringList>

namespace {

constexpr int kClientWidth = 818;
constexpr int kClientHeight = 517;
constexpr int kTextBoxWidth = 353;

} // namespace

TPreviewWindow::TPreviewWindow(const TCommandLine& commandLine, QWidget* parent)
    : QMainWindow(parent), FTextBox(new QPlainTextEdit), FCalendar(new TCalendarX) {
    setWindowTitle(QStringLiteral("Calendar"));

    auto* scrollArea = new QScrollArea;
    // The scroll area takes ownership of the calendar, and the layout's widget that of both panes,
    // so the pointer members are never deleted by hand.
    scrollArea->setWidget(FCalendar);

    FTextBox->setReadOnly(true);
    FTextBox->setLineWrapMode(QPlainTextEdit::NoWrap);
    FTextBox->setFont(commandLine.Font.QtFont());
    FTextBox->setFixedWidth(kTextBoxWidth);

    auto* central = new QWidget;
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(FTextBox);
    layout->addWidget(scrollArea, 1);
    setCentralWidget(central);
    resize(kClientWidth, kClientHeight);

    // Every widget has a parent by now, so if the redraw raises, the window's base class frees
    // them all.
    const TCalculation calculation = ApplyCommandLine(*FCalendar, commandLine);
    QStringList lines;
    // The lines are Shift-JIS bytes and are converted one by one before being joined.
    for (const std::string& line : calculation.SheetLines.Lines())
        lines.append(SjisToUnicode(line));
    FTextBox->setPlainText(lines.join(QLatin1Char('\n')));
}
