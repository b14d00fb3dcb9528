// What a drag onto the window carries: a picture file to open, or nothing the window takes.
#pragma once

#include <QString>
#include <optional>

class QMimeData;

// The first local file among the dragged URLs whose extension a picture reader claims.
std::optional<QString> DroppedPicture(const QMimeData& data);
