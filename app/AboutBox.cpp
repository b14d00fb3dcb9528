/*
 * Fills one translated rich-text template with the program's details and Qt's version strings and
 * passes it to Qt's standard about box.
 */
#include "AboutBox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QtGlobal>

QString AboutText() {
    // Placeholders go by argument number, not by their place in the text: %4 and %5 stand before
    // %2 and %3. The single arg() call fills them in one pass, so a percent sign inside a value is
    // not taken for a placeholder.
    return QCoreApplication::translate(
               "AboutBox",
               "<h3>calendarx %1</h3>"
               "<p>Calendars of many months in the Japanese manner, as text and as a picture: "
               "Sundays and Japanese national holidays in red.</p>"
               "<p>Copyright %4. Free software under the %5 licence "
               "(/usr/share/doc/calendarx/copyright).</p>"
               "<p>Built with Qt %2, running on Qt %3. Qt is used under the GNU Lesser General "
               "Public License version 3 (About Qt in the Help menu).</p>")
        .arg(QStringLiteral(CALENDARX_VERSION), QStringLiteral(QT_VERSION_STR),
             QString::fromLatin1(qVersion()), QStringLiteral(CALENDARX_COPYRIGHT),
             QStringLiteral(CALENDARX_LICENSE));
}

void ShowAboutBox(QWidget* parent) {
    QMessageBox::about(parent, QCoreApplication::translate("AboutBox", "About calendarx"),
                       AboutText());
}
