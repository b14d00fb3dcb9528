/*
 * Passes Qt's paths and bytes to WriteFile, the contents viewed without a copy.
 */
#include "QtFiles.h"

#include "OutputFiles.h"

#include <QFile>

std::string NativeFileName(const QString& path) { return QFile::encodeName(path).toStdString(); }

void SaveFile(const QString& path, const QByteArray& data) {
    WriteFile(NativeFileName(path), ByteView(data));
}
