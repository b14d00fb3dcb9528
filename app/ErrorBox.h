// The application's error box: where an error that leaves an event handler is shown.
#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

class TErrorBox {
  public:
    // The program file's name without folder and extension, every character after the first in
    // lower case.
    static QString ApplicationTitle(const QString& programFile);
    // The message, followed by "." when its last character sorts above ".".
    static QString Text(const QString& message);
    // The text with zero-width spaces in every run of more than kLongestRun characters that has
    // no place to break a line, so that a long value or path wraps instead of being cut.
    static QString Wrappable(const QString& text);
    static constexpr qsizetype kLongestRun = 40;

    // A modal critical message box with an OK button, captioned with the application title.
    static void Show(const QString& message);
    // That box, not yet shown.
    static std::unique_ptr<QMessageBox> Create(const QString& message, QWidget* parent);
    static void Show(const std::exception& error);
    // What a box is shown over: the modal dialog showing, else the program's window (also when
    // no window is active, as right after a file dialog closed), else the active window.
    static QWidget* Parent();
    // The program's window, until it is destroyed.
    static void SetWindow(QWidget* window);

    // Replaces the message box (for tests); returns the previous replacement.
    using THook = std::function<void(const QString& title, const QString& text)>;
    static THook SetHook(THook hook);
};
