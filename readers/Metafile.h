// Enhanced and Windows metafiles: a graphic that draws itself, played once onto a
// white bitmap of its size while the file is read.
#pragma once

#include "MetafileBase.h"
#include "ReadBudget.h"

#include <QByteArrayView>
#include <cstddef>
#include <memory>

// Metafiles are told apart by their contents: more than 100 bytes, the first 32-bit value 1
// and " EMF" at byte 40 make an enhanced metafile; anything else must be a Windows
// metafile. Raises EInvalidGraphic "Metafile is not valid" ("メタファイルが不正です") for a
// damaged file (its header is checked as a whole before its size), EOutOfResources for one that
// declares too large a picture, EInvalidGraphic "The metafile draws too much"
// ("メタファイルの描画が多すぎます") past the budget's work.
std::unique_ptr<TGraphic> ReadMetafile(QByteArrayView data, TReadBudget& budget);
