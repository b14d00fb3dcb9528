// Opening a picture file in the window: the file is read on a worker thread while a progress
// dialog with Cancel shows, so that no file can freeze the window.
#pragma once

#include "Picture.h"

#include <QString>

class QWidget;

// Reads `fileName` by its extension's reader under a budget of its own and puts the graphic into
// `picture`. Answers false when the user cancelled, which ends the reading at its next check and
// leaves `picture` as it was. Raises what the reading raises; `picture` then stays as it was.
bool LoadPictureInBackground(TPicture& picture, const QString& fileName, QWidget* parent);
