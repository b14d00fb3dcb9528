// Reading a picture file's bytes, bounded whatever kind of file it is (regular file, device,
// FIFO), in chunks that charge the reading's budget, and cancellable between chunks.
#pragma once

#include "ReadBudget.h"

#include <QByteArray>
#include <QString>
#include <optional>

// Raises EFOpenError "ファイル %s は開けません" for a file that cannot be opened or read (or is
// a folder), EInvalidGraphic "ファイル %s は大きすぎます (…)" past the budget's MaxFileBytes, and
// EAbort when the budget is cancelled. A name that no file has, but that is the only name of its
// folder that reads so (a name in another encoding than the locale's, whose undecodable bytes
// show as U+FFFD), opens that file.
QByteArray ReadPictureFile(const QString& fileName, TReadBudget& budget);

// The first `bytes` bytes of a regular file (all of a shorter one), for a look at its kind
// before it is read; nothing for a stream, whose bytes a look would take. Refuses what
// ReadPictureFile refuses before it reads (with the default limits).
std::optional<QByteArray> ReadPictureFileHead(const QString& fileName, qsizetype bytes);
