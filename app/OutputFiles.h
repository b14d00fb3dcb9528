// Writing the exports: regular files whole or not at all, anything else in place.
#pragma once

#include "ByteSink.h"

#include <QByteArray>
#include <QString>
#include <vector>

struct TOutput {
    QString Path; // "-" for standard output
    QByteArray Data;
};

// A regular file, or a new name, goes to a temporary file beside it, and the temporary files are
// renamed into place only once everything else is written: a failure before the renames leaves
// no temporary file behind and every such target as it was. A device, FIFO, socket or open
// descriptor (/dev/stdout) is written where it is, after the temporary files and before standard
// output, which comes last and is closed before the renames. Raises Exception naming the file
// (or "standard output") and the reason.
void WriteOutputs(const std::vector<TOutput>& outputs, TByteSink& standardOutput);

// One file, as WriteOutputs writes it (a relative name is taken from the working folder).
void WriteFile(const QString& path, const QByteArray& data);
