// Windows metafiles: placeable ones (a 22-byte placeable header, then the metafile), and ones
// without that header as LibreOffice writes them.
#pragma once

#include "LittleEndian.h"
#include "MetafileBase.h"

#include <cstdint>
#include <memory>

// Checks the key, the header's checksum and the metafile header, takes the size in pixels from
// the header's frame at 96 pixels per inch, and plays the records. A metafile without the
// placeable header takes its size from the first window extent its records set (one logical
// unit a pixel); one that sets none is damaged.
std::unique_ptr<TGraphic> ReadPlaceableMetafile(const TLittleEndian& bytes, TReadBudget& budget);

// The header's checksum as it must be: its first ten 16-bit words, exclusive-or'ed.
std::uint16_t PlaceableHeaderChecksum(const TLittleEndian& bytes);
