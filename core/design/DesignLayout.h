// The designed calendars laid out as pages of boxes: a month a page for the wall and the desk,
// a year on one page, a month a page as a planner of one line a day. From the layout settings
// (months, colours, week start, titles) and the day model; text measured through TTextMeasure.
#pragma once

#include "Design.h"
#include "DesignOptions.h"
#include "TextMeasure.h"

#include "LayoutSettings.h"
#include "SheetLayout.h"

#include <stdexcept>
#include <string>
#include <vector>

// A design that cannot be laid out on the paper; the message is one line and names what does
// not fit.
class EDesignError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct TDesignInput {
    const TLayoutSettings& Settings;
    TMonthDaysSource& Days;
    TTextMeasure& Measure;
    TDesignPaper Paper;
    TDesignOptions Options;
};

// Every page of the design: Count months from StartYear and StartMonth. Raises EDesignError.
std::vector<TDesignPage> LayOutDesign(const TDesignInput& input);

// The months across of the year design when none are asked: the one of 2, 3, 4 or 6 (for twelve
// months; for other counts every number up to the count) whose month boxes come closest to the
// shape a month wants on a room of `width` x `height`.
std::int32_t YearMonthsAcross(std::int32_t count, double width, double height);

// "January" ... "December".
const char* EnglishMonthName(std::int32_t month);
// The year's 干支 in UTF-8: "丁未" for 2027.
std::string ZodiacYear(std::int32_t year);
// The ISO 8601 week number of a date.
std::int32_t IsoWeek(std::int32_t year, std::int32_t month, std::int32_t day);
// The longest start of `text` (UTF-8) that, with "…" after it, is at most `width` wide; the text
// itself when it fits whole.
std::string Shortened(TTextMeasure& measure, const std::string& text, TFontRole role, bool bold,
                      double size, double width);
// `text` broken between characters into lines of at most `width`, at most `lines` of them, the
// last shortened with "…" where the text goes on.
std::vector<std::string> Wrapped(TTextMeasure& measure, const std::string& text, TFontRole role,
                                 bool bold, double size, double width, std::size_t lines);
