// Holds at most one graphic; the image control shows it.
#pragma once

#include "Bitmap.h"
#include "Graphic.h"

#include <functional>
#include <memory>

class TPicture {
  public:
    TGraphic* Graphic() const { return FGraphic.get(); }
    // The graphic as a bitmap, or nothing when it holds none or another kind.
    TBitmap* AsBitmap() const { return dynamic_cast<TBitmap*>(FGraphic.get()); }
    // The bitmap; a picture that holds another kind, or nothing, is given an empty bitmap first.
    TBitmap& Bitmap();

    void SetGraphic(std::unique_ptr<TGraphic> graphic);
    // Holds its own copy of the bitmap's pixels.
    void Assign(const TBitmap& bitmap);
    void Clear() { SetGraphic(nullptr); }

    int Width() const { return FGraphic ? FGraphic->Width() : 0; }
    int Height() const { return FGraphic ? FGraphic->Height() : 0; }

    // Called when the graphic is replaced or redrawn.
    std::function<void()> OnChange;

  private:
    void Changed() {
        if (OnChange) OnChange();
    }
    std::unique_ptr<TGraphic> FGraphic;
};
