// Qt's decoders (image readers, SVG, fonts) warn about every damaged file they are given; the
// readers report the damage themselves, in one message. While one of these lives, Qt's debug,
// info and warning messages are dropped; critical and fatal ones go on as before.
#pragma once

#include <QtGlobal>

class TQtWarningsMuted {
  public:
    TQtWarningsMuted();
    ~TQtWarningsMuted();
    TQtWarningsMuted(const TQtWarningsMuted&) = delete;
    TQtWarningsMuted& operator=(const TQtWarningsMuted&) = delete;

  private:
    QtMessageHandler FPrevious;
};
