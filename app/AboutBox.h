// The window's About box: the program's name and version, what it does, and the Qt it was built
// with and runs on.
#pragma once

#include <QString>

class QWidget;

// The box's text, rich text.
QString AboutText();
// A modal box with that text.
void ShowAboutBox(QWidget* parent);
