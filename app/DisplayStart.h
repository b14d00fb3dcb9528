// Connecting to the display when the window is to open. Qt ends a program it cannot connect for
// with an abort and a text about reinstalling; this says which display could not be opened
// instead and exits with status 1.
#pragma once

#include <QString>
#include <string>

// The line for a display that cannot be opened, from the platform Qt was asked for
// (QT_QPA_PLATFORM, empty for its default) and the displays named in the environment.
std::string DisplayFailure(const QString& platform, const QString& x11Display,
                           const QString& waylandDisplay);

// While one exists, Qt's messages are held back, and a fatal one (no platform could start)
// prints DisplayFailure for the environment as "calendarx: ..." and exits 1. Its end passes the
// held messages on: the platform has started.
class TDisplayStart {
  public:
    TDisplayStart();
    ~TDisplayStart();
    TDisplayStart(const TDisplayStart&) = delete;
    TDisplayStart& operator=(const TDisplayStart&) = delete;
};
