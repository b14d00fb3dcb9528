// How a calendar is put on paper: paper, orientation, margins, resolution, pages.
#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QSizeF>

enum class TPrintOrientation { Auto, Portrait, Landscape };

struct TPrintSettings {
    QPageSize::PageSizeId Paper = QPageSize::A4;
    // Auto: the one in which the sheet comes out larger (portrait when both are equal).
    TPrintOrientation Orientation = TPrintOrientation::Auto;
    double MarginMillimetres = 10; // on every side
    // The finest resolution a picture under the calendar is embedded at; the calendar itself is
    // vector.
    int Dpi = 300;
    // Grid lines on paper.
    double LineMillimetres = 0.2;
    // Each page of the calendar (RowB x ColB months under their year) on a sheet of its own.
    bool PagePerCalendarPage = false;
};

// The page layout for content of `contentSize` (any unit; only its proportions count): the
// paper, the orientation (Auto decided by the content), the margins.
QPageLayout PrintPageLayout(const TPrintSettings& settings, QSizeF contentSize);
