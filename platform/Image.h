// A widget that shows a picture, offers a canvas on it and can size itself to it.
#pragma once

#include "Canvas.h"
#include "Picture.h"

#include <QWidget>

class TImage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)

  public:
    explicit TImage(QWidget* owner = nullptr);
    ~TImage() override;

    TPicture& Picture() { return FPicture; }
    const TPicture& Picture() const { return FPicture; }

    // The canvas of the picture's bitmap. A picture that holds nothing is first given a blank
    // bitmap of the control's size; one that holds another kind of graphic raises
    // EInvalidGraphicOperation.
    TCanvas& Canvas();

    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);

    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetWidth(int value);
    void SetHeight(int value);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void PictureChanged();

    TPicture FPicture;
    bool FAutoSize = false;
};
