// A stand-in for the main window: the sheet text on the left, the calendar on the right, drawn
// once with the command line's settings.
#pragma once

#include "CommandLine.h"

#include "CalendarX.h"

#include <QMainWindow>

class QPlainTextEdit;

class TPreviewWindow : public QMainWindow {
  public:
    // Draws at once; platform errors of the redraw pass to the caller.
    explicit TPreviewWindow(const TCommandLine& commandLine, QWidget* parent = nullptr);

    TCalendarX& Calendar() { return *FCalendar; }
    QPlainTextEdit& TextBox() { return *FTextBox; }

  private:
    QPlainTextEdit* FTextBox;
    TCalendarX* FCalendar;
};
