// A picture of the window as it first appears, for tests and the documentation.
#pragma once

#include <QString>

class TFrameForm;

// Once the window is on screen and has drawn its calendar, saves what it shows (its client
// area) as PNG and ends the program: exit status 0, or 1 with a message on standard error.
void SaveScreenshotAndQuit(TFrameForm& window, const QString& fileName);

// Ends the application's event loops with the status, also the main loop when it has not started
// yet (an error box shown while the window first appears runs a loop of its own, and exit()
// alone ends only the loops running).
void EndEventLoops(int status);
