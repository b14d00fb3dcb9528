// Opening a picture for the calendar to be drawn over: the Open command's loading and its
// conversion of any graphic into a bitmap, shared by the window and the command line.
#pragma once

#include "Bitmap.h"
#include "CalendarX.h"
#include "Picture.h"
#include "UnderlayFit.h"

#include <QSize>
#include <QString>

// `back` becomes the picture's graphic in bitmap form: a copy of the pixels of a graphic that
// has them (bitmap, JPEG, GIF first frame); any other graphic (metafile, icon) is drawn at 0, 0
// over `back` resized to it, which keeps its earlier pixels where the sizes overlap and is white
// where it grew. A picture without a graphic leaves `back` as it is.
void PictureToBitmap(const TPicture& picture, TBitmap& back);

// The EXIF orientation of the picture's graphic; 1 without one.
int PictureOrientation(const TPicture& picture);

// Loads the file into the calendar's picture (by its extension), converts it into `back` and
// gives the calendar a copy of `back`; answers the picture's orientation (PictureOrientation).
// Raises what loading raises; the picture then stays.
int OpenUnderlay(TCalendarX& calendar, TBitmap& back, const QString& fileName);

// A picture's stored size and orientation, read from its header where its reader can tell them
// without decoding (a JPEG), else from the whole file: for a run that shows no picture, or whose
// picture is read later at the sheet's size. Raises what loading raises.
struct TUnderlaySize {
    QSize Stored;
    int Orientation = 1;
};
TUnderlaySize ReadUnderlaySize(const QString& fileName);

// The picture of the file, upright by `orientation`, read with no fewer pixels than `fit` shows
// of it on a sheet of `sheet` pixels (a JPEG at 1/2, 1/4 or 1/8 of its `stored` size). Raises
// what loading raises.
QImage UnderlayForSheet(const QString& fileName, QSize stored, int orientation, QSize sheet,
                        TUnderlayFit fit);
