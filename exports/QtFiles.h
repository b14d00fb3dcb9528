// The Qt part's files handed to the program's writer (OutputFiles.h): names as Qt spells them,
// contents as Qt holds them.
#pragma once

#include <QByteArray>
#include <QString>
#include <string>
#include <string_view>

// The bytes of a file's name, as the system is given it.
std::string NativeFileName(const QString& path);

inline std::string_view ByteView(const QByteArray& data) {
    return {data.constData(), static_cast<std::size_t>(data.size())};
}

// One file, written whole or not at all (WriteFile); a relative name is taken from the working
// folder.
void SaveFile(const QString& path, const QByteArray& data);
