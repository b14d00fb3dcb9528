// Base of everything a picture can hold.
#pragma once

class TCanvas;

class TGraphic {
  public:
    virtual ~TGraphic() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Paints the graphic at its natural size with its top-left corner at (x, y).
    virtual void DrawOn(TCanvas& canvas, int x, int y) const = 0;
};
