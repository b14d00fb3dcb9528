// The one place the tests and benchmarks choose Qt's platform: offscreen, so that no display is
// needed (and programs they start inherit it). Call before creating the QApplication.
#pragma once

#include <QByteArray>
#include <QtGlobal>

inline void UseOffscreenPlatform() { qputenv("QT_QPA_PLATFORM", "offscreen"); }
