// Enhanced and placeable Windows metafiles: a graphic that draws itself, recorded once while
// the file is read.
#pragma once

#include "Graphic.h"

#include <QByteArrayView>
#include <QPicture>
#include <cstddef>
#include <memory>

class TMetafile : public TGraphic {
  public:
    TMetafile(QPicture picture, int width, int height)
        : FPicture(std::move(picture)), FWidth(width), FHeight(height) {}
    int Width() const override { return FWidth; }
    int Height() const override { return FHeight; }
    void Paint(QPainter& painter, int x, int y) const override;

  private:
    QPicture FPicture;
    int FWidth;
    int FHeight;
};

// Metafiles are told apart by their contents: more than 100 bytes, the first 32-bit value 1
// and " EMF" at byte 40 make an enhanced metafile; anything else must be a placeable Windows
// metafile. Raises EInvalidGraphic "メタファイルが不正です" for a damaged file and
// EOutOfResources for one that declares too large a picture.
std::unique_ptr<TMetafile> ReadMetafile(QByteArrayView data);

// The message for a damaged metafile.
inline constexpr const char* kBadMetafileMessage = "メタファイルが不正です";

// Raise EInvalidGraphic: kBadMetafileMessage, and the message naming the limit on records.
[[noreturn]] void RaiseBadMetafile();
[[noreturn]] void RaiseTooManyRecords(std::size_t limit);
