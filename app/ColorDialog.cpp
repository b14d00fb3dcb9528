/*
 * Offers Color in Qt's dialog and stores a valid choice back, unless Chooser answers instead.
 */
#include "ColorDialog.h"

#include <QColorDialog>

bool TColorDialog::Execute(QWidget* parent) {
    if (Chooser) return Chooser(*this);
    const QColor chosen = QColorDialog::getColor(Color, parent, Title);
    if (!chosen.isValid()) return false;
    Color = chosen;
    return true;
}
