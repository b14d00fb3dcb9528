/*
 * Runs a fresh Qt file dialog for each Execute and keeps the choice in the object's fields.
 * Configure carries the fields into the dialog and TakeChoice carries the result back, so the next
 * run starts from the last choice.
 */
#include "FileDialogs.h"

#include <QFileDialog>
#include <QFileInfo>

QStringList TOpenDialog::NameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // "Text|*.txt|All|*.*" gives "Text (*.txt)" and "All (*)". A last name without patterns is
    // dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns) {
            pattern = pattern.trimmed();
            if (pattern == QLatin1String("*.*")) pattern = QStringLiteral("*");
        }
        filters.append(parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                       QLatin1Char(')'));
    }
    return filters;
}

void TOpenDialog::Configure(QFileDialog& dialog) const {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // A typed name need not exist; opening it then reports the file.
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!Title.isEmpty()) dialog.setWindowTitle(Title);
    const QStringList filters = NameFilters(Filter);
    dialog.setNameFilters(filters);
    // An index outside the filter leaves the dialog's own selection.
    if (FilterIndex >= 1 && FilterIndex <= filters.size())
        dialog.selectNameFilter(filters[FilterIndex - 1]);
    if (!DefaultExt.isEmpty()) dialog.setDefaultSuffix(DefaultExt);
    if (!FileName.isEmpty()) {
        const QFileInfo file(FileName);
        dialog.setDirectory(file.absolutePath());
        dialog.selectFile(file.fileName());
    }
}

void TSaveDialog::Configure(QFileDialog& dialog) const {
    TOpenDialog::Configure(dialog);
    // This must follow the base call, which sets the mode for opening.
    dialog.setAcceptMode(QFileDialog::AcceptSave);
}

void TOpenDialog::TakeChoice(const QFileDialog& dialog) {
    const QStringList files = dialog.selectedFiles();
    if (!files.isEmpty()) FileName = files.first();
    const qsizetype index = dialog.nameFilters().indexOf(dialog.selectedNameFilter());
    // The reverse of the step in Configure: the entry at position 1 is stored as 2.
    if (index >= 0) FilterIndex = static_cast<int>(index) + 1;
}

bool TOpenDialog::Execute(QWidget* parent) {
    if (Chooser) return Chooser(*this);
    QFileDialog dialog(parent);
    Configure(dialog);
    // Cancelling returns before TakeChoice, so the fields keep their earlier values.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    TakeChoice(dialog);
    return true;
}
