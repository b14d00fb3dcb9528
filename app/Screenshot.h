// A picture of the window as it first appears, for tests and the documentation.
#pragma once

#include <QString>

class TFrameForm;

// Once the window is on screen and has drawn its calendar, saves what it shows (its client
// area) as PNG and ends the program: exit status 0, or 1 with a message on standard error.
void SaveScreenshotAndQuit(TFrameForm& window, const QString& fileName);
