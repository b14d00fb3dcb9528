// Qt's colour dialog as the window's commands use it: the colour offered, and the one chosen.
#pragma once

#include <QColor>
#include <QString>
#include <functional>

class QWidget;

class TColorDialog {
  public:
    // Offered when the dialog opens; the choice afterwards.
    QColor Color;
    QString Title;

    // Runs the dialog: true when a colour was chosen (Color then holds it), false when
    // cancelled.
    bool Execute(QWidget* parent);

    // Replaces the dialog (for tests): sets Color as a user would, and answers whether a colour
    // was chosen.
    std::function<bool(TColorDialog& dialog)> Chooser;
};
