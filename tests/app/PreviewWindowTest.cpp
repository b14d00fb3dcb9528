/*
 * Builds the preview window from a parsed command line and checks that its calendar took the
 * options, that its size follows the sheet, and that the text box repeats the calendar's sheet
 * text.
 */
#include "PreviewWindow.h"

#include "Export.h"

#include <QPlainTextEdit>
#include <QScrollArea>
#include <gtest/gtest.h>

TEST(PreviewWindow, ShowsTheSheetTextAndTheCalendar) {
    const TCommandLine commandLine =
        ParseCommandLine({"--count", "3", "--col-b", "2", "--row-b", "2", "--lines"});
    TPreviewWindow window(commandLine);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Calendar"));

    TCalendarX& calendar = window.Calendar();
    EXPECT_EQ(calendar.RCount(), 3);
    EXPECT_TRUE(calendar.Lines());
    EXPECT_EQ(calendar.size(), QSize(10 + calendar.SheetWidth(), 10 + calendar.SheetHeight()));
    EXPECT_NE(qobject_cast<QScrollArea*>(calendar.parentWidget()->parentWidget()), nullptr);

    QPlainTextEdit& text = window.TextBox();
    EXPECT_TRUE(text.isReadOnly());
    EXPECT_EQ(text.lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(text.font().family(), QStringLiteral("IPAGothic"));
    EXPECT_EQ(text.font().pixelSize(), 16);
    // toPlainText puts no line break after the last line, but the exported text ends with one.
    EXPECT_EQ(text.toPlainText() + "\n", QString::fromUtf8(SheetTextUtf8(calendar.SheetLines())));
}
