#include "Picture.h"

TBitmap& TPicture::Bitmap() {
    if (TBitmap* bitmap = AsBitmap()) return *bitmap;
    SetGraphic(std::make_unique<TBitmap>());
    return *AsBitmap();
}

void TPicture::SetGraphic(std::unique_ptr<TGraphic> graphic) {
    FGraphic = std::move(graphic);
    if (TBitmap* bitmap = AsBitmap()) bitmap->Canvas().OnChange = [this] { Changed(); };
    Changed();
}

void TPicture::Assign(const TBitmap& bitmap) {
    auto copy = std::make_unique<TBitmap>();
    copy->Assign(bitmap);
    SetGraphic(std::move(copy));
}
