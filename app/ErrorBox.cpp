/*
 * Turns an error into a modal box. Show takes the message, lets Text finish it, and either gives
 * it to the hook or has Create build the box with Wrappable applied. The hook and the program's
 * window are kept in function statics, shared by all callers.
 */
#include "ErrorBox.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QTextBoundaryFinder>
#include <utility>

namespace {

TErrorBox::THook& Hook() {
    static TErrorBox::THook hook;
    return hook;
}

// A QPointer becomes null when its widget is destroyed, so Parent then falls through to the active
// window.
QPointer<QWidget>& Window() {
    static QPointer<QWidget> window;
    return window;
}

} // namespace

QString TErrorBox::ApplicationTitle(const QString& programFile) {
    const QString name = QFileInfo(programFile).completeBaseName();
    return name.left(1) + name.mid(1).toLower();
}

QString TErrorBox::Text(const QString& message) {
    // Compares character codes: letters, digits and a question mark get a full stop, while an
    // exclamation mark, a closing bracket or a full stop does not.
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + QLatin1Char('.');
    return message;
}

QString TErrorBox::Wrappable(const QString& text) {
    QString result;
    result.reserve(text.size());
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        breaks.setPosition(i);
        if (breaks.isAtBoundary()) run = 0;
        // Never between the halves of a surrogate pair.
        if (run >= kLongestRun && !text[i].isLowSurrogate()) {
            // With a limit of 40, a run of 100 letters gets a zero-width space before the 41st and
            // the 81st.
            result += QChar(0x200B);
            run = 0;
        }
        result += text[i];
        ++run;
    }
    return result;
}

std::unique_ptr<QMessageBox> TErrorBox::Create(const QString& message, QWidget* parent) {
    return std::make_unique<QMessageBox>(QMessageBox::Critical,
                                         ApplicationTitle(QCoreApplication::applicationFilePath()),
                                         Wrappable(Text(message)), QMessageBox::Ok, parent);
}

void TErrorBox::Show(const QString& message) {
    if (Hook()) {
        // The hook gets the text without zero-width spaces, so it can be compared with the plain
        // message.
        Hook()(ApplicationTitle(QCoreApplication::applicationFilePath()), Text(message));
        return;
    }
    // The temporary owner lives until exec returns, then deletes the box.
    Create(message, Parent())->exec();
}

QWidget* TErrorBox::Parent() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (Window()) return Window();
    return QApplication::activeWindow();
}

void TErrorBox::SetWindow(QWidget* window) { Window() = window; }

void TErrorBox::Show(const std::exception& error) { Show(QString::fromUtf8(error.what())); }

// An empty hook brings the real box back.
TErrorBox::THook TErrorBox::SetHook(THook hook) { return std::exchange(Hook(), std::move(hook)); }
