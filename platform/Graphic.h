// Base of everything a picture can hold: bitmaps, and the graphics the picture readers make
// (photos, metafiles, icons).
#pragma once

class QImage;
class QPainter;
class TCanvas;

class TGraphic {
  public:
    virtual ~TGraphic() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Paints the graphic at its natural size with its top-left corner at (x, y).
    virtual void Paint(QPainter& painter, int x, int y) const = 0;
    // The graphic's own pixels, for graphics made of pixels (bitmaps, photos, GIF frames); a
    // null image for those that draw themselves (metafiles, icons).
    virtual QImage Pixels() const;
    // Draws the graphic on a canvas: by default through the canvas's painter.
    virtual void DrawOn(TCanvas& canvas, int x, int y) const;
    // The EXIF orientation (1 to 8) of a photo: how its pixels are to be turned and mirrored to
    // show it upright; 1 for every graphic that has none.
    virtual int Orientation() const { return 1; }
};
