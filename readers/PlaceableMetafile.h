// Placeable Windows metafiles: a 22-byte placeable header, then a Windows metafile.
#pragma once

#include "LittleEndian.h"
#include "MetafileBase.h"

#include <cstdint>
#include <memory>

// Checks the key, the header's checksum and the metafile header, takes the size in pixels from
// the header's frame at 96 pixels per inch, and plays the records.
std::unique_ptr<TMetafile> ReadPlaceableMetafile(const TLittleEndian& bytes, TReadBudget& budget);

// The header's checksum as it must be: its first ten 16-bit words, exclusive-or'ed.
std::uint16_t PlaceableHeaderChecksum(const TLittleEndian& bytes);
