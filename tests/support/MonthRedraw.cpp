/*
 * Lays the calendar out as a single month, redraws it and cuts out that month's pixels and text,
 * or draws given lines alone on a picture of the same size. The second uses the calendar's current
 * metrics, so the layout must come first.
 */
#include "MonthRedraw.h"

#include "MonthInk.h"

#include <QRect>

TRedrawnMonth RedrawMonth(TCalendarX& calendar, std::int32_t year, std::int32_t month) {
    calendar.SetCalendarEnabled(false);
    calendar.SetStartPoint(1);
    calendar.SetRowB(1);
    calendar.SetColB(1);
    calendar.SetRowC(1);
    calendar.SetColC(1);
    calendar.SetCount(1);
    calendar.SetStartYear(year);
    calendar.SetStartMonth(month);
    calendar.SetCalendarOnly(true);
    calendar.SetCalendarEnabled(true);
    calendar.SetCalendarEnabled(false);

    const TSheetMetrics metrics = calendar.Metrics();
    const TSheetPlan& plan = calendar.Plan();
    const TRect page = plan.PageRect(metrics, 1);
    // The month's rectangle is relative to its page, so the offsets add up: page left 10 and month
    // left 20 cut from x = 30.
    const TRect at = plan.MonthRect(metrics, 1);
    TRedrawnMonth shot;
    shot.Picture = calendar.Picture().Bitmap().Image().copy(
        QRect(page.Left + at.Left, page.Top + at.Top, at.Right - at.Left, at.Bottom - at.Top));

    const TPoint pageCell = plan.PageCell(1);
    const TPoint monthCell = plan.MonthCell(1);
    // Cells count characters, not pixels; the column is a byte offset into the sheet line, and
    // substr throws if the line ends before it.
    const auto column =
        static_cast<std::size_t>(pageCell.X) + static_cast<std::size_t>(monthCell.X);
    const auto width = static_cast<std::size_t>(metrics.MonthCols);
    for (std::int32_t row = 0; row < metrics.MonthRows; ++row)
        shot.Lines.push_back(
            calendar.SheetLines()[pageCell.Y + monthCell.Y + row].substr(column, width));
    return shot;
}

QImage MonthTextPicture(const TCalendarX& calendar, const std::vector<std::string>& lines,
                        const TFont& font) {
    TBitmap picture;
    picture.SetSize(calendar.MonthWidth() + 1, calendar.MonthHeight() + 1);
    TCanvas& canvas = picture.Canvas();
    canvas.Font().Assign(font);
    canvas.SetBrushColor(clWhite);
    canvas.FillRect({0, 0, picture.Width(), picture.Height()});
    for (std::size_t k = 0; k < lines.size(); ++k)
        canvas.TextOut(kMonthTextLeft, kMonthTextTop + static_cast<int>(k) * calendar.CharHeight(),
                       lines[k]);
    return picture.Image().copy();
}
