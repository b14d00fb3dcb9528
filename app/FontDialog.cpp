/*
 * Lets Chooser, when set, stand in for a modal dialog whose accepted font replaces Font.
 */
#include "FontDialog.h"

#include "FontColorDialog.h"

bool TFontDialog::Execute(QWidget* parent) {
    if (Chooser) return Chooser(Font);
    TFontColorDialog dialog(parent);
    dialog.SetFont(Font);
    if (dialog.exec() != QDialog::Accepted) return false;
    Font.Assign(dialog.SelectedFont());
    return true;
}
