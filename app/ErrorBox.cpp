#include "ErrorBox.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <utility>

namespace {

TErrorBox::THook& Hook() {
    static TErrorBox::THook hook;
    return hook;
}

} // namespace

QString TErrorBox::ApplicationTitle(const QString& programFile) {
    const QString name = QFileInfo(programFile).completeBaseName();
    return name.left(1) + name.mid(1).toLower();
}

QString TErrorBox::Text(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + QLatin1Char('.');
    return message;
}

void TErrorBox::Show(const QString& message) {
    const QString title = ApplicationTitle(QCoreApplication::applicationFilePath());
    const QString text = Text(message);
    if (Hook()) {
        Hook()(title, text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

void TErrorBox::Show(const std::exception& error) { Show(QString::fromUtf8(error.what())); }

TErrorBox::THook TErrorBox::SetHook(THook hook) { return std::exchange(Hook(), std::move(hook)); }
