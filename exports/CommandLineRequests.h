// What the command line asks for, as the platform and the PDF writer take it.
#pragma once

#include "CommandLine.h"

#include "Font.h"
#include "PrintSettings.h"

#include <QString>
#include <QStringList>
#include <string>

// The font asked for: a font of the stored window in that family and size, bold when asked.
TFont RequestedFont(const TFontRequest& request);

// The PDF writer's settings for what the print options ask for.
TPrintSettings RequestedPrintSettings(const TPrintRequest& request);

// A file name as the command line holds it (the bytes given), as Qt's file classes take it.
QString FileName(const std::string& path);

// The command line of these arguments, each as the bytes of its local encoding.
TCommandLine ParseCommandLine(const QStringList& arguments);
