/*
 * Turns the settings, day model and paper of a design into finished pages: lists of texts, lines,
 * fills, discs and photos at fixed places in millimetres, with nothing drawn here. LayOutDesign
 * picks the builder for the kind of design, and a TDesigner supplies it with colours, titles and
 * days read from the input. A builder makes an empty page, wraps it in a TWriter and works from
 * the top down: sizes are derived from the room left, tested against a minimum, and then the
 * writer measures texts and appends them. Boxes returned by the writer decide where the
 * neighbouring texts go.
 */
#include "DesignLayout.h"

#include "Messages.h"
#include "MonthInk.h"
#include "TextConversions.h"
#include "Titles.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>

namespace {

// The whole part of a quotient: a row of a grid counted in cells.
template <typename T, typename U> constexpr auto WholeQuotient(T a, U b) { return a / b; }

constexpr const char* kEllipsis = "…";
constexpr TColor kGrey = 0x9A9A9A;
constexpr TColor kHeadFill = 0xF0F0F0;

enum class THAlign { Left, Center, Right };
enum class TVAlign { Top, Middle, Bottom };

// The day model and the title helpers give Shift-JIS, while the measure and the page are handed
// UTF-8, so their strings pass through here before they are measured or joined. The literals of
// this file and the result of ZodiacYear are UTF-8 already and must not be converted again.
std::string Utf8(std::string_view sjis) { return SjisToUtf8(sjis); }

// "12.5": a length as the messages show it.
std::string Millimetres(double value) {
    char text[32];
    // Three significant digits without trailing zeros: 6.857 becomes 6.86 and 22 stays 22. From
    // 1000 on the format turns to an exponent, 1234 giving 1.23e+03.
    std::snprintf(text, sizeof text, "%.3g", value);
    return text;
}

// The colour mixed with white, `share` of it white.
TColor Tint(TColor color, double share) {
    const auto mix = [share](TColor channel) {
        // Black at a share of 0.55 gives 255 * 0.55 = 140.25, so 140 in each channel. A share of 0
        // leaves the colour as it is and 1 gives white; a share outside that range would leave the
        // byte and spill into the next channel.
        return static_cast<TColor>(std::lround(channel + (255 - channel) * share));
    };
    // The three channels are treated alike and go back to the place they came from, so the order
    // of red and blue in a TColor does not matter here.
    return mix(color >> 16 & 0xFF) << 16 | mix(color >> 8 & 0xFF) << 8 | mix(color & 0xFF);
}

// The size stops at zero instead of turning negative: a box 4 wide inset by 3 keeps its moved left
// edge and has width 0. Put adds nothing for such an area, so callers need no test of their own.
TMmRect Inset(const TMmRect& r, double dx, double dy) {
    return {r.X + dx, r.Y + dy, std::max(0.0, r.W - 2 * dx), std::max(0.0, r.H - 2 * dy)};
}

// Where the texts of a page are put: measured, shrunk where they would not fit their area, and
// placed in it as aligned.
class TWriter {
  public:
    TWriter(TTextMeasure& measure, TDesignPage& page) : FMeasure(measure), FPage(page) {}

    TTextMeasure& Measure() { return FMeasure; }
    TDesignPage& Page() { return FPage; }

    double Width(const std::string& text, TFontRole role, bool bold, double size) {
        return FMeasure.Width(text, role, bold, size);
    }
    double LineHeight(TFontRole role, bool bold, double size) {
        return FMeasure.LineHeight(role, bold, size);
    }
    // The size at which a line of the role is `height` high.
    double SizeForHeight(TFontRole role, bool bold, double height) {
        // One measurement at size 1 is enough because line height is taken to grow in proportion
        // to the size: with 1.2 at size 1, a height of 6 asks for size 5.
        return height / FMeasure.LineHeight(role, bold, 1);
    }

    // The text in `area`, within `frame` (the area where none is given); the box it takes.
    TMmRect Put(const std::string& text, TFontRole role, bool bold, double size, TColor color,
                const TMmRect& area, THAlign h = THAlign::Left, TVAlign v = TVAlign::Top,
                const TMmRect* frame = nullptr) {
        // Nothing is added to the page and the box returned is all zero, so a caller that places
        // something beside the result has to check its width first or know that the text was put.
        if (text.empty() || area.W <= 0 || area.H <= 0 || size <= 0) return {};
        double width = Width(text, role, bold, size);
        double height = LineHeight(role, bold, size);
        // The tighter direction decides: a text 50 x 5 in an area 40 x 8 gives min(1, 0.8, 1.6) =
        // 0.8. A text that fits is never enlarged.
        const double shrink = std::min({1.0, area.W / width, area.H / height});
        if (shrink < 1) {
            // The extra 0.999 keeps rounding from leaving the text a hair too wide. Width and
            // height are measured again because the alignment below needs those of the new size.
            size *= shrink * 0.999;
            width = Width(text, role, bold, size);
            height = LineHeight(role, bold, size);
        }
        TMmRect box{area.X, area.Y, width, height};
        if (h == THAlign::Center) box.X = area.X + (area.W - width) / 2;
        if (h == THAlign::Right) box.X = area.Right() - width;
        if (v == TVAlign::Middle) box.Y = area.Y + (area.H - height) / 2;
        if (v == TVAlign::Bottom) box.Y = area.Bottom() - height;
        FPage.Texts.push_back({box, frame ? *frame : area, text, role, size, bold, color});
        return box;
    }

    void Line(double x1, double y1, double x2, double y2, double width, TColor color) {
        FPage.Lines.push_back({x1, y1, x2, y2, width, color});
    }
    void Fill(const TMmRect& box, TColor color) { FPage.Fills.push_back({box, color}); }
    void Disc(const TMmRect& box, const TMmRect& frame, TDiscFill fill, double width,
              TColor color) {
        FPage.Discs.push_back({box, frame, fill, width, color});
    }

  private:
    // Both are references, so the measure and the page must outlive the writer, and the page must
    // not be moved away while the writer is still in use.
    TTextMeasure& FMeasure;
    TDesignPage& FPage;
};

// The UTF-8 characters of a text, each as a piece of it.
std::vector<std::string_view> Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    // A byte whose top bits are 10 continues a character, so the three bytes E6 9C 88 of "月" stay
    // one piece. The length starts at 1, which moves the loop on even at a stray continuation
    // byte. The pieces are views into the caller's text and are valid only as long as it is.
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        while (i + length < text.size() &&
               (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80)
            ++length;
        characters.push_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

// Month runs from 1 to 12; the tables of names and the arithmetic of MonthAfter rely on it.
struct TMonthRef {
    std::int32_t Year = 0;
    std::int32_t Month = 1;
};

TMonthRef MonthAfter(TMonthRef start, std::int32_t months) {
    // Months are counted from January of year 0, in 64 bits so that the product cannot overflow.
    // December 2026 plus 1 is 2026 * 12 + 11 + 1 = 24324, which splits into year 2027 and
    // remainder 0, January. Negative steps work the same way as long as the index stays at 0 or
    // above, since division rounds towards zero.
    const std::int64_t index =
        static_cast<std::int64_t>(start.Year) * 12 + (start.Month - 1) + months;
    return {static_cast<std::int32_t>(index / 12), static_cast<std::int32_t>(index % 12) + 1};
}

// What the designs share: the settings' colours and titles, the day model.
class TDesigner {
  public:
    explicit TDesigner(const TDesignInput& input)
        : FInput(input), FSettings(input.Settings), FStyle(input.Settings.Style),
          FInk(input.Settings.Style.Ink.value_or(clBlack)) {}

    const TDesignInput& Input() const { return FInput; }
    const TLayoutSettings& Settings() const { return FSettings; }
    TColor Ink() const { return FInk; }
    TColor LineColor() const { return Tint(FInk, 0.55); }
    TWeekStart WeekStart() const { return FStyle.WeekStart; }

    // Whether the almanac's field is shown.
    bool Shows(TNoteField field) const {
        // Besides choosing what is written for a day, the answer decides how much space the
        // builders set aside before they look at a single day, so a listed field costs room even
        // in a month where it is empty.
        const std::vector<TNoteField>& fields = FInput.Options.Almanac.Fields;
        return std::find(fields.begin(), fields.end(), field) != fields.end();
    }
    // The almanac's small type: dimmer than the ink.
    TColor AlmanacInk() const { return Tint(FInk, 0.3); }

    TMonthDays Days(TMonthRef month) const {
        return FInput.Days.Month(month.Year, month.Month, FSettings.AutoSM);
    }
    TColor DayInk(const TMonthDays& days, std::int32_t day) const {
        // A day without a colour of its own gets exactly the ink. The month and planner pages
        // compare the result with Ink() to tell whether the day's box or line is tinted.
        return DayColor(days, day, FSettings).value_or(FInk);
    }
    // The colour of a weekday's head (1 = Sunday ... 7 = Saturday).
    TColor HeadInk(std::int32_t weekday) const {
        // The two weekend days follow different rules: Sunday is coloured when the setting asks
        // for it, red where the style names no colour, while Saturday is coloured only when the
        // style names one.
        if (weekday == 1 && FSettings.SundayRed) return FStyle.SundayColor.value_or(clRed);
        if (weekday == 7 && FStyle.SaturdayColor) return *FStyle.SaturdayColor;
        return FInk;
    }
    // The column (0 to 6) of day 1, and the week rows the month takes.
    std::int32_t LeadingDays(const TMonthDays& days) const {
        // ColumnOfWeekday counts from 1, hence the minus 1. A month that begins on a Friday has 5
        // empty boxes before it in a week from Sunday, and 4 in a week from Monday.
        return ColumnOfWeekday(days.FirstWeekday(), FStyle.WeekStart) - 1;
    }
    std::int32_t WeekRows(const TMonthDays& days) const {
        // Adding 6 rounds the division up: 5 leading boxes and 30 days give 41 / 7 = 5 rows, 31
        // days give 42 / 7 = 6, and a February of 28 days with none leading gives 34 / 7 = 4.
        return (LeadingDays(days) + days.Length() + 6) / 7;
    }
    // "2027", "令和9年" or "2027 令和9年" for the month, as --year-title says.
    std::string YearText(std::int32_t year, std::int32_t first, std::int32_t last) const {
        // A title block passes the same month as first and last, while the year page passes the
        // two ends of its range.
        return Utf8(YearTitleText({year, first, last}, FStyle.YearTitle));
    }
    // The month's number, and what --month-title puts after it ("月"), which is written in the
    // text's font.
    static std::string MonthNumber(std::int32_t month) { return std::to_string(month); }
    std::string MonthSuffix(std::int32_t month) const {
        // The number is cut off by its length in bytes, so "12月" loses two and leaves "月". This
        // needs a title text that begins with the plain digits of the month; a text shorter than
        // them would make substr throw.
        return Utf8(MonthTitleText(month, FStyle.MonthTitle)).substr(MonthNumber(month).size());
    }
    // The names on a day, in UTF-8.
    static std::vector<std::string> Names(const TMonthDays& days, std::int32_t day) {
        std::vector<std::string> names;
        // Entries with an empty name are passed over, so a day can be in the model and still yield
        // an empty list here.
        for (const TNamedDay& named : days.NamedOn(day))
            if (!named.Name.empty()) names.push_back(Utf8(named.Name));
        return names;
    }

    // `element`: the name of what does not fit, marked for translation.
    [[noreturn]] void TooSmall(const char* element, double width, double height, double minWidth,
                               double minHeight) const {
        // The name of the design is looked up by the numeric value of the kind, so kDesignNames
        // has to keep the order of the enumeration. The element is translated on its own before it
        // goes into the sentence, which is why callers mark it with QT_TRANSLATE_NOOP. The
        // exception abandons the whole layout, including pages already built.
        throw EDesignError(Message(
            QT_TRANSLATE_NOOP("CommandLine",
                              "--design %1: the paper is too small for the %2 (%3 x %4 mm, at "
                              "least %5 x %6 mm needed); choose a larger paper or a smaller "
                              "margin"),
            {kDesignNames[static_cast<std::size_t>(FInput.Options.Kind)], Message(element),
             Millimetres(width), Millimetres(height), Millimetres(minWidth),
             Millimetres(minHeight)}));
    }

    TDesignPage NewPage() const {
        TDesignPage page;
        page.Width = FInput.Paper.Width;
        page.Height = FInput.Paper.Height;
        return page;
    }
    TMmRect Room() const {
        const TDesignPaper& p = FInput.Paper;
        return {p.Margin, p.Margin, p.Width - 2 * p.Margin, p.Height - 2 * p.Margin};
    }

  private:
    // The input is referenced, not copied, and the settings and the style are references into it,
    // so it must live as long as the designer. The order of these fields is also the order in
    // which the constructor fills them.
    const TDesignInput& FInput;
    const TLayoutSettings& FSettings;
    const TCalendarStyle& FStyle;
    TColor FInk;
};

// A month's name on one line: its number in the numbers' font, then the English name (and the
// year) in the titles', shrunk together where they would not fit `area`.
void MonthName(TDesigner& designer, TWriter& writer, TMonthRef month, bool withYear, double size,
               const TMmRect& area, THAlign align) {
    const std::string number = TDesigner::MonthNumber(month.Month);
    const std::string suffix = designer.MonthSuffix(month.Month);
    std::string name = EnglishMonthName(month.Month);
    if (withYear) name += " " + std::to_string(month.Year);
    // The whole line at a given size: number, suffix, a gap of 0.4 of the size, and name. The gap
    // must stay the one used below to place the name, or a centred line would sit off the middle.
    const auto total = [&](double at) {
        return writer.Width(number, TFontRole::Number, true, at) +
               writer.Width(suffix, TFontRole::Text, true, at) + at * 0.4 +
               writer.Width(name, TFontRole::Title, true, at);
    };
    // Height limits the size first, for both the number's and the title's font, and only then the
    // width. With a total of 50 for an area of 40 at size 5, the size becomes 5 * 0.8 * 0.999 =
    // 3.996. One common size keeps the parts matched, where leaving it to Put would shrink them
    // one by one.
    size = std::min(size, writer.SizeForHeight(TFontRole::Number, true, area.H));
    size = std::min(size, writer.SizeForHeight(TFontRole::Title, true, area.H));
    if (total(size) > area.W) size *= area.W / total(size) * 0.999;
    double x = area.X;
    if (align == THAlign::Center) x += (area.W - total(size)) / 2;
    TMmRect first =
        writer.Put(number, TFontRole::Number, true, size, designer.Ink(),
                   {x, area.Y, area.Right() - x, area.H}, THAlign::Left, TVAlign::Middle, &area);
    // The suffix's box replaces the number's, so the name follows whichever of the two came last.
    if (!suffix.empty())
        first =
            writer.Put(suffix, TFontRole::Text, true, size, designer.Ink(),
                       {first.Right(), area.Y, std::max(0.0, area.Right() - first.Right()), area.H},
                       THAlign::Left, TVAlign::Middle, &area);
    const double second = first.Right() + size * 0.4;
    writer.Put(name, TFontRole::Title, true, size, designer.Ink(),
               {second, area.Y, std::max(0.0, area.Right() - second), area.H}, THAlign::Left,
               TVAlign::Middle, &area);
}

// A small calendar of a month in `area`: its name, the heads and the day numbers.
void SmallMonth(TDesigner& designer, TWriter& writer, TMonthRef month, const TMmRect& area,
                bool withYear) {
    const TMonthDays days = designer.Days(month);
    const TMmRect inner = Inset(area, area.W * 0.05, area.H * 0.05);
    const std::int32_t rows = designer.WeekRows(days);
    // The two lines beyond the weeks are the name and the weekday heads, so a month of five weeks
    // divides the height by 7. The rows therefore fill the box whatever the length of the month.
    const double lineH = inner.H / (rows + 2);
    const double cellW = inner.W / 7;
    // The size is the smaller of what the line height allows and what lets "30" take 85 % of a
    // column; "30" stands for the two-digit days. Measuring it at size 1 turns the division
    // directly into a size.
    const double size = std::min(writer.SizeForHeight(TFontRole::Number, false, lineH * 0.92),
                                 cellW * 0.85 / writer.Width("30", TFontRole::Number, false, 1));
    // Smaller than this it would not be read; the box stays empty.
    constexpr double kLeastSize = 1.4;
    // The return comes before anything is put, so a box that is too small holds no stray name or
    // heads.
    if (size < kLeastSize) return;
    MonthName(designer, writer, month, withYear, size, {inner.X, inner.Y, inner.W, lineH},
              THAlign::Center);
    static const char* const kHeads[] = {"日", "月", "火", "水", "木", "金", "土"};
    for (std::int32_t column = 0; column < 7; ++column) {
        // WeekdayAtColumn takes columns from 1 and gives 1 for Sunday, so the table starts at
        // Sunday whatever day the week starts with.
        const std::int32_t weekday = WeekdayAtColumn(column + 1, designer.WeekStart());
        writer.Put(kHeads[weekday - 1], TFontRole::Text, false, size * 0.9,
                   designer.HeadInk(weekday),
                   {inner.X + column * cellW, inner.Y + lineH, cellW, lineH}, THAlign::Center,
                   TVAlign::Middle);
    }
    const std::int32_t lead = designer.LeadingDays(days);
    for (std::int32_t day = 1; day <= days.Length(); ++day) {
        const std::int32_t index = lead + day - 1;
        const TMmRect cell{inner.X + (index % 7) * cellW,
                           inner.Y + static_cast<double>(2 + WholeQuotient(index, 7)) * lineH,
                           cellW, lineH};
        writer.Put(std::to_string(day), TFontRole::Number, false, size, designer.DayInk(days, day),
                   cell, THAlign::Center, TVAlign::Middle);
    }
}

// The names of a day in the lines of `area`, each wrapped to two lines; the last line that fits
// shortened with "…" where more would follow.
void DayNames(TWriter& writer, const std::vector<std::string>& names, double size, TColor color,
              const TMmRect& area, const TMmRect& frame, THAlign align) {
    const double lineH = writer.LineHeight(TFontRole::Text, false, size);
    // The small addend keeps an area of exactly two lines from counting as one when the quotient
    // comes out just under 2. The height must not be negative, as the result is converted to an
    // unsigned number; MonthPage calls this only with a height above zero.
    const auto room = static_cast<std::size_t>(std::floor(area.H / lineH + 1e-9));
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < names.size() && lines.size() < room; ++i) {
        // A name gets two lines at most and no more than are left: in room for three lines, a
        // first name that wraps to two leaves one for the second.
        std::vector<std::string> wrapped =
            Wrapped(writer.Measure(), names[i], TFontRole::Text, false, size, area.W,
                    std::min<std::size_t>(2, room - lines.size()));
        for (std::string& line : wrapped)
            lines.push_back(std::move(line));
        // More names than lines: the last line says so.
        if (lines.size() == room && i + 1 < names.size())
            lines.back() = Shortened(writer.Measure(), lines.back() + kEllipsis, TFontRole::Text,
                                     false, size, area.W);
    }
    // Placing waits until the lines are complete, because the last one may have been rewritten
    // above. The frame is the whole day box, wider than the line's own area.
    for (std::size_t i = 0; i < lines.size(); ++i)
        writer.Put(lines[i], TFontRole::Text, false, size, color,
                   {area.X, area.Y + static_cast<double>(i) * lineH, area.W, lineH}, align,
                   TVAlign::Top, &frame);
}

// The almanac of a day as the designs write it, UTF-8; a field not asked or not known is empty.
struct TDayAlmanacText {
    std::string Rokuyo;
    std::string Lunar;
    std::string Season; // the solar term and the seasonal days, separated by spaces
    std::optional<TMoonPhase> Moon;
};

TDayAlmanacText AlmanacText(const TDesigner& designer, const TMonthDays& days, std::int32_t day) {
    TDayAlmanacText text;
    // A day may have no almanac at all; the text then stays empty and the Moon unset, which
    // callers treat like a field that was not asked for.
    const TDayAlmanac* almanac = days.Almanac(day);
    if (!almanac) return text;
    if (designer.Shows(TNoteField::Rokuyo)) text.Rokuyo = Utf8(almanac->Rokuyo);
    if (designer.Shows(TNoteField::Lunar)) text.Lunar = Utf8(almanac->Lunar);
    // The space goes in only between two parts that are there, so a day with just one of them has
    // no leading or trailing blank to upset its measured width.
    const auto add = [&text](const std::string& part) {
        if (!part.empty()) text.Season += (text.Season.empty() ? "" : " ") + part;
    };
    if (designer.Shows(TNoteField::Sekki)) add(Utf8(almanac->SolarTerm));
    if (designer.Shows(TNoteField::Zassetsu)) add(Utf8(almanac->Zassetsu));
    if (designer.Shows(TNoteField::Moon)) text.Moon = almanac->Phase;
    return text;
}

// The Moon's phase as its symbol: the new moon filled, the full moon open, a quarter filled on
// its dark side (the first quarter is lit on the right).
TDiscFill MoonFill(TMoonPhase phase) {
    switch (phase) {
    case TMoonPhase::New:
        return TDiscFill::Whole;
    case TMoonPhase::FirstQuarter:
        return TDiscFill::LeftHalf;
    case TMoonPhase::Full:
        return TDiscFill::None;
    case TMoonPhase::LastQuarter:
        return TDiscFill::RightHalf;
    }
    return TDiscFill::None;
}

// The Moon's symbol of `diameter` at `x`, `y`, within `frame`; its outline thin beside it.
void MoonSymbol(TWriter& writer, TMoonPhase phase, double x, double y, double diameter,
                const TMmRect& frame, TColor color) {
    writer.Disc({x, y, diameter, diameter}, frame, MoonFill(phase),
                std::clamp(diameter * 0.08, 0.1, 0.3), color);
}

// Smaller than this the almanac is not written.
constexpr double kLeastAlmanacSize = 1.2;

// The title block of a month: the month number large, the English name and the year beside it.
void MonthTitleBlock(TDesigner& designer, TWriter& writer, TMonthRef month, const TMmRect& block) {
    const TColor ink = designer.Ink();
    // The number is sized to fill the height of the block, and Put shrinks it if the block is too
    // narrow. What follows is placed from the box it really took.
    const double numberSize = writer.SizeForHeight(TFontRole::Number, true, block.H);
    TMmRect number = writer.Put(TDesigner::MonthNumber(month.Month), TFontRole::Number, true,
                                numberSize, ink, block, THAlign::Left, TVAlign::Middle);
    // The suffix has 45 % of the number's size and is aligned to the bottom of an area that ends a
    // little above the foot of the number's box.
    if (const std::string suffix = designer.MonthSuffix(month.Month); !suffix.empty())
        number = writer.Put(suffix, TFontRole::Text, true, numberSize * 0.45, ink,
                            {number.Right(), block.Y, std::max(0.0, block.Right() - number.Right()),
                             number.Bottom() - block.Y - numberSize * 0.08},
                            THAlign::Left, TVAlign::Bottom, &block);
    const double gap = block.H * 0.18;
    // The column for the name and the year takes the rest of the width and the middle 80 % of the
    // height. In a block 20 high it is 16 high: the name stands at the bottom of the upper 8.8,
    // and the year starts 9.6 down. If the number leaves no width, both are left out by Put.
    const TMmRect side{number.Right() + gap, block.Y + block.H * 0.1,
                       std::max(0.0, block.Right() - number.Right() - gap), block.H * 0.8};
    const double nameSize = writer.SizeForHeight(TFontRole::Title, true, side.H * 0.5);
    writer.Put(EnglishMonthName(month.Month), TFontRole::Title, true, nameSize, ink,
               {side.X, side.Y, side.W, side.H * 0.55}, THAlign::Left, TVAlign::Bottom);
    const double yearSize = writer.SizeForHeight(TFontRole::Text, false, side.H * 0.36);
    writer.Put(designer.YearText(month.Year, month.Month, month.Month), TFontRole::Text, false,
               yearSize, Tint(ink, 0.25), {side.X, side.Y + side.H * 0.6, side.W, side.H * 0.4},
               THAlign::Left, TVAlign::Top);
}

// The proportions of a month page: the wall's, or the desk's compact ones.
struct TMonthPageShape {
    // The first two are shares of the height below the photo, held within limits in MonthPage;
    // StripShare is a share of the grid's height. LayOutDesign fills the structure by position, so
    // the order of the fields matters.
    double TitleShare;
    double HeadShare;
    double StripShare; // the small months below the grid, when no box is empty
    bool Strip;        // whether they may go below at all
};

TDesignPage MonthPage(TDesigner& designer, TMonthRef month, std::int32_t photo,
                      const TMonthPageShape& shape) {
    const TDesignInput& input = designer.Input();
    const TDesignOptions& options = input.Options;
    TDesignPage page = designer.NewPage();
    TWriter writer(input.Measure, page);
    const TColor ink = designer.Ink();
    const double lineWidth = input.Paper.LineWidth;
    TMmRect area = designer.Room();
    if (options.PhotoCount > 0) {
        // The photo runs to the paper's edges above the month.
        const double photoH = input.Paper.Height * options.PhotoShare;
        const double gap = std::max(2.0, area.H * 0.015);
        // The month starts below the photo and its gap, or at the margin if that is lower. With
        // the margin at 10, a photo 100 high and a gap of 4 it starts at 104. The check comes
        // before the area is changed, so the message can name the height that was left.
        const double below = area.Bottom() - std::max(area.Y, photoH + gap);
        if (below < 40)
            designer.TooSmall(QT_TRANSLATE_NOOP("CommandLine", "month below the photo"), area.W,
                              below, 40, 40);
        page.Photos.push_back({{0, 0, input.Paper.Width, photoH}, photo});
        area.Y = std::max(area.Y, photoH + gap);
        area.H = below;
    }
    // On a wall page with 277 of height the title gets 0.11 * 277 = 30.5, while the heads would
    // get 11.1 and are held to 10. The limits keep very small and very large papers in proportion.
    const double titleH = std::clamp(area.H * shape.TitleShare, 5.0, 48.0);
    const double headH = std::clamp(area.H * shape.HeadShare, 3.0, 10.0);
    const double below = titleH * 0.25;
    MonthTitleBlock(designer, writer, month, {area.X, area.Y, area.W, titleH});
    writer.Line(area.X, area.Y + titleH + below / 2, area.Right(), area.Y + titleH + below / 2,
                lineWidth * 2, ink);

    const TMonthDays days = designer.Days(month);
    const std::int32_t lead = designer.LeadingDays(days);
    const std::int32_t rows = designer.WeekRows(days);
    // The empty boxes after the last day: 5 rows with 3 leading boxes and 30 days leave 35 - 3 -
    // 30 = 2.
    const std::int32_t trail = rows * 7 - lead - days.Length();
    // Where the previous and the next month go: two empty boxes each, or a strip below.
    enum class TSmallPlace { Boxes, Strip, None };
    TSmallPlace place = TSmallPlace::None;
    // Rows (0: the first, 1: the last) and columns of the two boxes each takes.
    std::int32_t prevRow = 0, prevColumn = 0, nextRow = 1, nextColumn = 5;
    // A small month needs two empty boxes side by side. With two at each end the previous month
    // goes first and the next one last. Otherwise four at one end take both: columns 0 and 2 of
    // the first row, or 3 and 5 of the last. FillWeeks needs those boxes for the days of the
    // neighbouring months, so it rules this out.
    if (!options.FillWeeks && lead >= 2 && trail >= 2) {
        place = TSmallPlace::Boxes;
    } else if (!options.FillWeeks && lead >= 4) {
        place = TSmallPlace::Boxes;
        nextRow = 0;
        nextColumn = 2;
    } else if (!options.FillWeeks && trail >= 4) {
        place = TSmallPlace::Boxes;
        prevRow = 1;
        prevColumn = 3;
    } else if (shape.Strip) {
        // This is also where a page with FillWeeks ends up. Where the shape allows no strip, the
        // small months are left out.
        place = TSmallPlace::Strip;
    }

    const double weekW = options.WeekNumbers ? area.W * 0.045 : 0;
    const double gridX = area.X + weekW;
    const double gridW = area.W - weekW;
    const double headY = area.Y + titleH + below;
    double gridH = area.Bottom() - headY - headH;
    double stripH = 0;
    // The strip is taken from the grid before the boxes are measured, so the minimum below tests
    // the boxes as they will really be.
    if (place == TSmallPlace::Strip) {
        stripH = gridH * shape.StripShare;
        gridH -= stripH;
    }
    const double boxW = gridW / 7;
    const double boxH = gridH / rows;
    const double minW = 7;
    const double minH = 5;
    // A grid height that has become negative is caught here as well, before anything is divided
    // among names and almanac.
    if (boxW < minW || boxH < minH)
        designer.TooSmall(QT_TRANSLATE_NOOP("CommandLine", "day boxes"), boxW, boxH, minW, minH);

    // The heads.
    writer.Fill({gridX, headY, gridW, headH}, kHeadFill);
    static const char* const kHeads[] = {"日", "月", "火", "水", "木", "金", "土"};
    const double headSize = writer.SizeForHeight(TFontRole::Text, true, headH * 0.7);
    for (std::int32_t column = 0; column < 7; ++column) {
        const std::int32_t weekday = WeekdayAtColumn(column + 1, designer.WeekStart());
        writer.Put(kHeads[weekday - 1], TFontRole::Text, true, headSize, designer.HeadInk(weekday),
                   {gridX + column * boxW, headY, boxW, headH}, THAlign::Center, TVAlign::Middle);
    }

    // The day boxes.
    const double gridY = headY + headH;
    // The padding is 7 % of the shorter side, so a box 26 x 30 gets 1.82 on each side.
    const double pad = std::clamp(std::min(boxW, boxH) * 0.07, 0.5, 2.5);
    const double innerW = boxW - 2 * pad;
    const double innerH = boxH - 2 * pad;
    const THAlign align =
        options.NumberAlign == TNumberAlign::Center ? THAlign::Center : THAlign::Left;
    // 六曜 and the Moon go beside the number, which leaves them room.
    const bool beside = designer.Shows(TNoteField::Rokuyo) || designer.Shows(TNoteField::Moon);
    // The share of the width "30" may take. A number at the left keeps half of the box free for
    // what stands beside it; a centred one has to leave room on both sides and gets 0.4.
    const double numberShare = !beside ? 0.6 : align == THAlign::Center ? 0.4 : 0.5;
    // The number is sized once for the month, by 42 % of the box's inner height or by its share of
    // the width, so single and double digits match.
    const double numberSize =
        std::min(writer.SizeForHeight(TFontRole::Number, true, innerH * 0.42),
                 innerW * numberShare / writer.Width("30", TFontRole::Number, true, 1));
    const double numberH = writer.LineHeight(TFontRole::Number, true, numberSize);
    const double namesTop = numberH + innerH * 0.03;
    // 旧暦 and the season at the foot of the box: a line, or two where the two do not fit side
    // by side and the box is tall enough; none where even one line would crowd the names out.
    const double almanacSize = std::max(kLeastAlmanacSize, std::min(numberSize * 0.34, 3.2));
    const double almanacLine = writer.LineHeight(TFontRole::Text, false, almanacSize);
    const double almanacGap = almanacSize * 0.5;
    const bool lunar = designer.Shows(TNoteField::Lunar);
    const bool season = designer.Shows(TNoteField::Sekki) || designer.Shows(TNoteField::Zassetsu);
    std::int32_t footLines = lunar || season ? 1 : 0;
    // Two long samples are measured instead of the month's own texts, so the number of foot lines
    // is the same in each box. The second line is taken only if the space under the number holds
    // four almanac lines.
    if (lunar && season &&
        writer.Width("旧12/30", TFontRole::Text, false, almanacSize) + almanacGap +
                writer.Width("二百二十日", TFontRole::Text, false, almanacSize) >
            innerW &&
        innerH - namesTop >= 4 * almanacLine)
        footLines = 2;
    // The foot may use at most 40 % of the space under the number. With 10 free, two lines of 1.5
    // take 3 of the permitted 4 and stay; with 3 free, one such line exceeds 1.2 and the foot is
    // dropped.
    if ((innerH - namesTop) * 0.4 < footLines * almanacLine) footLines = 0;
    const double footH = footLines * almanacLine;
    const double namesH = innerH - namesTop - (footLines > 0 ? footH + almanacGap * 0.5 : 0);
    const double textLine = writer.LineHeight(TFontRole::Text, false, 1);
    // Two lines of names where they fit at no less than 1.6 mm.
    const double nameSize = std::max(std::min({numberSize * 0.42, 4.2, namesH / 2 / textLine}),
                                     std::min(1.6, namesH / textLine));
    const TColor almanacInk = designer.AlmanacInk();
    const TMonthDays prev = designer.Days(MonthAfter(month, -1));
    for (std::int32_t cell = 0; cell < rows * 7; ++cell) {
        const TMmRect box{gridX + (cell % 7) * boxW,
                          gridY + static_cast<double>(WholeQuotient(cell, 7)) * boxH, boxW, boxH};
        const TMmRect inner = Inset(box, pad, pad);
        const std::int32_t day = cell - lead + 1;
        if (day < 1 || day > days.Length()) {
            // Without FillWeeks these boxes stay empty here; the small months are put into some of
            // them at the end.
            if (!options.FillWeeks) continue;
            // With 5 leading boxes the first one has day -4, and a previous month of 31 days shows
            // 27 there, up to 31 in the fifth. After the end, day 31 of a month of 30 shows as 1.
            const std::int32_t shown = day < 1 ? prev.Length() + day : day - days.Length();
            writer.Put(std::to_string(shown), TFontRole::Number, true, numberSize, Tint(kGrey, 0.3),
                       {inner.X, inner.Y, inner.W, numberH}, align, TVAlign::Top, &box);
            continue;
        }
        const TColor color = designer.DayInk(days, day);
        if (color != ink) writer.Fill(box, Tint(color, 0.93));
        const TMmRect number =
            writer.Put(std::to_string(day), TFontRole::Number, true, numberSize, color,
                       {inner.X, inner.Y, inner.W, numberH}, align, TVAlign::Top, &box);
        // In a very low box the number and the foot can use up the height; DayNames must not be
        // given a negative one.
        if (namesH > 0)
            DayNames(writer, TDesigner::Names(days, day), nameSize, color,
                     {inner.X, inner.Y + namesTop, inner.W, namesH}, box, align);
        const TDayAlmanacText almanac = AlmanacText(designer, days, day);
        if (beside) {
            // Right of the number, and for a centred number the Moon left of it.
            const double gap = almanacSize * 0.3;
            // The free areas are measured from the number as it was placed, so a single digit
            // leaves more room than two. A width of zero makes the sizes below fail their tests,
            // and nothing is put.
            const TMmRect right{number.Right() + gap, inner.Y,
                                std::max(0.0, inner.Right() - number.Right() - gap), numberH};
            const TMmRect left{inner.X, inner.Y, std::max(0.0, number.X - gap - inner.X), numberH};
            double moonTop = inner.Y + numberH * 0.12;
            if (!almanac.Rokuyo.empty()) {
                // 六曜 is shrunk to the width beside the number rather than shortened. If its width
                // is 2 at size 1, a room of 4 gives 1.998, which is written, while 2.2 gives 1.1,
                // which falls below the least size and leaves it out.
                const double size = std::min(
                    almanacSize,
                    right.W / writer.Width(almanac.Rokuyo, TFontRole::Text, false, 1) * 0.999);
                if (size >= kLeastAlmanacSize) {
                    const TMmRect put =
                        writer.Put(almanac.Rokuyo, TFontRole::Text, false, size, almanacInk,
                                   {right.X, right.Y, right.W,
                                    writer.LineHeight(TFontRole::Text, false, size)},
                                   THAlign::Right, TVAlign::Top, &box);
                    // The Moon shares the right side with 六曜 when the number is at the left, so it
                    // moves down below the text. For a centred number it stands alone at the left
                    // and starts from the top again.
                    moonTop = put.Bottom() + gap;
                }
            }
            if (almanac.Moon) {
                const TMmRect& side = align == THAlign::Center ? left : right;
                if (align == THAlign::Center) moonTop = inner.Y + numberH * 0.12;
                const double diameter =
                    std::min({almanacSize * 0.9, side.W, side.Bottom() - moonTop});
                // A symbol stays readable at a smaller size than text, so its limit is 0.7 * 1.2 =
                // 0.84. The test also drops a diameter that came out negative because 六曜 used up
                // the height.
                if (diameter >= kLeastAlmanacSize * 0.7)
                    MoonSymbol(writer, *almanac.Moon,
                               align == THAlign::Center ? side.X : side.Right() - diameter, moonTop,
                               diameter, box, almanacInk);
            }
        }
        if (footLines > 0 && (!almanac.Lunar.empty() || !almanac.Season.empty())) {
            const double bottom = inner.Bottom() - almanacLine;
            const double lunarW =
                almanac.Lunar.empty()
                    ? 0
                    : writer.Width(almanac.Lunar, TFontRole::Text, false, almanacSize);
            // Even with two lines set aside, a day uses the upper one only if its own two texts do
            // not fit side by side. With a single line the season is shortened to what 旧暦 leaves.
            const bool apart =
                footLines == 2 && !almanac.Lunar.empty() &&
                lunarW + almanacGap +
                        writer.Width(almanac.Season, TFontRole::Text, false, almanacSize) >
                    inner.W;
            const TMmRect line{inner.X, bottom, inner.W, almanacLine};
            if (!almanac.Lunar.empty())
                writer.Put(almanac.Lunar, TFontRole::Text, false, almanacSize, almanacInk, line,
                           THAlign::Left, TVAlign::Top, &box);
            if (!almanac.Season.empty()) {
                // Beside 旧暦, or on the line above it.
                const double room =
                    apart || almanac.Lunar.empty() ? inner.W : inner.W - lunarW - almanacGap;
                // Beside a 旧暦 of 8 in a box 22 wide with a gap of 1.4, the season has 12.6. If not
                // even one character fits with the "…", the result is empty and Put adds nothing.
                const std::string shown = Shortened(writer.Measure(), almanac.Season,
                                                    TFontRole::Text, false, almanacSize, room);
                writer.Put(shown, TFontRole::Text, false, almanacSize, almanacInk,
                           {inner.Right() - room, apart ? bottom - almanacLine : bottom, room,
                            almanacLine},
                           THAlign::Right, TVAlign::Top, &box);
            }
        }
        if (options.NoteLines) {
            // Two lines are set aside as soon as the day has a name, even if it takes only one, so
            // the rules cannot run through a wrapped name.
            const std::size_t used = TDesigner::Names(days, day).empty() ? 0 : 2;
            const double lineH = std::max(4.0, boxH * 0.18);
            const double first = inner.Y + namesTop + used * nameSize * textLine + lineH;
            const double last = inner.Bottom() - (footLines > 0 ? footH + almanacGap : 0) - 0.5;
            // Rounding up counts the lines that start before the end: from 10 to 21 in steps of 4
            // gives 2.75, so 3 lines at 10, 14 and 18. Where the names leave no room the quotient
            // is negative and the count is 0.
            const auto count =
                static_cast<std::int32_t>(std::max(0.0, std::ceil((last - first) / lineH)));
            for (std::int32_t i = 0; i < count; ++i) {
                const double y = first + i * lineH;
                writer.Line(inner.X, y, inner.Right(), y, lineWidth * 0.5, Tint(ink, 0.8));
            }
        }
    }
    // The ISO week is the one its Thursday falls in. The date is the 1st, back by the leading
    // boxes and forward to Thursday's column: if the 1st is a Friday in a week from Sunday, that
    // is -5 + 4, the day before. Working in day numbers lets it cross into the neighbouring month
    // or year.
    if (options.WeekNumbers)
        for (std::int32_t row = 0; row < rows; ++row) {
            // The week of the row's Thursday.
            const TCivilDate thursday =
                DateOfDayNumber(DayNumber({month.Year, month.Month, 1}) + std::int64_t{row} * 7 -
                                lead + (ColumnOfWeekday(5, designer.WeekStart()) - 1));
            const TMmRect box{area.X, gridY + row * boxH, weekW, boxH};
            writer.Put(std::to_string(IsoWeek(thursday.Year, thursday.Month, thursday.Day)),
                       TFontRole::Text, false,
                       std::min(numberSize * 0.4,
                                weekW * 0.6 / writer.Width("53", TFontRole::Text, false, 1)),
                       kGrey, Inset(box, weekW * 0.1, pad), THAlign::Center, TVAlign::Top, &box);
        }

    // The grid.
    const TColor lines = designer.LineColor();
    for (std::int32_t row = 0; row <= rows; ++row)
        writer.Line(gridX, gridY + row * boxH, gridX + gridW, gridY + row * boxH, lineWidth, lines);
    // The dividers, but inside the two boxes a small month takes.
    const auto spanned = [&](std::int32_t row, std::int32_t column) {
        // A small month covers the divider between its two boxes, which has the number of its left
        // column plus 1: for columns 0 and 1 of the first row, the piece at column 1 in row 0 is
        // left out.
        if (place != TSmallPlace::Boxes) return false;
        const auto at = [&](std::int32_t r, std::int32_t c) {
            return (r == 0 ? 0 : rows - 1) == row && c + 1 == column;
        };
        return at(prevRow, prevColumn) || at(nextRow, nextColumn);
    };
    // Eight dividers for seven columns. Each is drawn through the heads in one piece and then row
    // by row, since single pieces may be missing.
    for (std::int32_t column = 0; column <= 7; ++column) {
        const double x = gridX + column * boxW;
        writer.Line(x, headY, x, gridY, lineWidth, lines);
        for (std::int32_t row = 0; row < rows; ++row)
            if (!spanned(row, column))
                writer.Line(x, gridY + row * boxH, x, gridY + (row + 1) * boxH, lineWidth, lines);
    }

    // The previous and the next month.
    const TMonthRef before = MonthAfter(month, -1);
    const TMonthRef after = MonthAfter(month, 1);
    if (place == TSmallPlace::Boxes) {
        // The row is 0 or 1 here, not a week number: 1 is multiplied up to the last week, whatever
        // the number of weeks.
        const auto rowTop = [&](std::int32_t row) { return gridY + row * (rows - 1) * boxH; };
        // The year is added only where it differs from the page's, as for the December before a
        // January.
        SmallMonth(designer, writer, before,
                   {gridX + prevColumn * boxW, rowTop(prevRow), 2 * boxW, boxH},
                   before.Year != month.Year);
        SmallMonth(designer, writer, after,
                   {gridX + nextColumn * boxW, rowTop(nextRow), 2 * boxW, boxH},
                   after.Year != month.Year);
    } else if (place == TSmallPlace::Strip) {
        const double top = gridY + gridH + stripH * 0.08;
        const double h = stripH * 0.92;
        // The small months are 1.6 times as wide as high, but at most half of the grid, so the two
        // at its outer ends never overlap: a height of 30 gives 48.
        const double w = std::min(gridW / 2, h * 1.6);
        SmallMonth(designer, writer, before, {gridX, top, w, h}, before.Year != month.Year);
        SmallMonth(designer, writer, after, {gridX + gridW - w, top, w, h},
                   after.Year != month.Year);
    }
    return page;
}

std::vector<TDesignPage> MonthPages(TDesigner& designer, const TMonthPageShape& shape) {
    const TLayoutSettings& s = designer.Settings();
    std::vector<TDesignPage> pages;
    for (std::int32_t i = 0; i < s.Count; ++i) {
        // Photos repeat when there are more months than photos: three of them run 0, 1, 2, 0. The
        // test keeps the remainder from dividing by zero when there are none.
        const std::int32_t photo =
            designer.Input().Options.PhotoCount > 0 ? i % designer.Input().Options.PhotoCount : 0;
        pages.push_back(
            MonthPage(designer, MonthAfter({s.StartYear, s.StartMonth}, i), photo, shape));
    }
    return pages;
}

// A month of the year page in `cell`: its title, heads, numbers and the list of its named days.
void YearMonth(TDesigner& designer, TWriter& writer, TMonthRef month, const TMmRect& cell,
               double unit, bool withYear) {
    const TColor ink = designer.Ink();
    const TMonthDays days = designer.Days(month);
    // Sizes and gaps here are multiples of the unit, the size of the day numbers. YearPage adds up
    // the same factors to find that unit, so a change to one of them has to be made in both
    // places.
    const double titleH = writer.LineHeight(TFontRole::Title, true, unit * 1.3);
    MonthName(designer, writer, month, withYear, unit * 1.3, {cell.X, cell.Y, cell.W, titleH},
              THAlign::Left);
    double y = cell.Y + titleH + unit * 0.15;
    writer.Line(cell.X, y, cell.Right(), y, designer.Input().Paper.LineWidth, designer.LineColor());
    y += unit * 0.2;
    const double cellW = cell.W / 7;
    const double headH = writer.LineHeight(TFontRole::Text, false, unit * 0.85) * 1.15;
    static const char* const kHeads[] = {"日", "月", "火", "水", "木", "金", "土"};
    for (std::int32_t column = 0; column < 7; ++column) {
        const std::int32_t weekday = WeekdayAtColumn(column + 1, designer.WeekStart());
        writer.Put(kHeads[weekday - 1], TFontRole::Text, false, unit * 0.85,
                   designer.HeadInk(weekday), {cell.X + column * cellW, y, cellW, headH},
                   THAlign::Center, TVAlign::Middle);
    }
    y += headH;
    const double rowH = writer.LineHeight(TFontRole::Number, false, unit) * 1.3;
    const std::int32_t lead = designer.LeadingDays(days);
    for (std::int32_t day = 1; day <= days.Length(); ++day) {
        const std::int32_t index = lead + day - 1;
        writer.Put(std::to_string(day), TFontRole::Number, false, unit, designer.DayInk(days, day),
                   {cell.X + (index % 7) * cellW,
                    y + static_cast<double>(WholeQuotient(index, 7)) * rowH, cellW, rowH},
                   THAlign::Center, TVAlign::Middle);
    }
    // Six rows are set aside even if the month takes fewer, so the lists in a row of months start
    // at the same height.
    y += 6 * rowH + unit * 0.3;
    // The named days by date.
    const double listSize = unit * 0.8;
    const double lineH = writer.LineHeight(TFontRole::Text, false, listSize);
    // The day number is aligned to the right in the first 80 % of this width; the rest is the gap
    // before the name.
    const double dayW = writer.Width("30", TFontRole::Number, false, listSize) * 1.4;
    const auto room = static_cast<std::size_t>(std::floor((cell.Bottom() - y) / lineH + 1e-9));
    const auto named = days.NamedDays();
    for (std::size_t i = 0; i < named.size() && i < room; ++i) {
        const TNamedDay& entry = named[i];
        const TColor color = designer.DayInk(days, entry.Day);
        const double top = y + static_cast<double>(i) * lineH;
        const TMmRect line{cell.X, top, cell.W, lineH};
        writer.Put(std::to_string(entry.Day), TFontRole::Number, false, listSize, color,
                   {cell.X, top, dayW * 0.8, lineH}, THAlign::Right, TVAlign::Top, &line);
        std::string name = Utf8(entry.Name);
        // When the list is cut, the last line shown carries the "…". It is added before
        // shortening, so the mark survives whether or not the name itself fits.
        if (i + 1 == room && named.size() > room) name += kEllipsis;
        writer.Put(
            Shortened(writer.Measure(), name, TFontRole::Text, false, listSize, cell.W - dayW),
            TFontRole::Text, false, listSize, ink, {cell.X + dayW, top, cell.W - dayW, lineH},
            THAlign::Left, TVAlign::Top, &line);
    }
}

std::vector<TDesignPage> YearPage(TDesigner& designer) {
    const TDesignInput& input = designer.Input();
    const TLayoutSettings& s = designer.Settings();
    TDesignPage page = designer.NewPage();
    TWriter writer(input.Measure, page);
    const TMmRect room = designer.Room();
    const TMonthRef first{s.StartYear, s.StartMonth};
    const TMonthRef last = MonthAfter(first, s.Count - 1);

    // The title: the year (or years), its era and 干支 as asked.
    const double titleH = std::clamp(room.H * 0.07, 6.0, 60.0);
    std::string big = std::to_string(first.Year);
    if (last.Year != first.Year) big += "–" + std::to_string(last.Year);
    std::string small;
    // Era and 干支 belong to one year, so a range such as "2026–2027" has no second text. A year
    // title that only repeats the number is dropped as well.
    if (last.Year == first.Year) {
        const std::string era = designer.YearText(first.Year, first.Month, last.Month);
        if (era != big) small = era;
        if (input.Options.Zodiac)
            small += (small.empty() ? "" : "  ") + ZodiacYear(first.Year) + "年";
    }
    const double bigSize = writer.SizeForHeight(TFontRole::Number, true, titleH);
    const double bigW = writer.Width(big, TFontRole::Number, true, bigSize);
    const double smallSize = writer.SizeForHeight(TFontRole::Text, false, titleH * 0.4);
    const double smallW =
        small.empty() ? 0 : writer.Width(small, TFontRole::Text, false, smallSize);
    const double gap = small.empty() ? 0 : titleH * 0.3;
    // The two texts are centred as one group: with 277 of room, 30 for the year, a gap of 6 and 41
    // for the rest, it starts 100 in. A group too wide starts at the margin and is shrunk by Put.
    const double left = room.X + std::max(0.0, (room.W - bigW - gap - smallW) / 2);
    const TMmRect bigBox = writer.Put(big, TFontRole::Number, true, bigSize, designer.Ink(),
                                      {left, room.Y, room.Right() - left, titleH});
    if (!small.empty())
        writer.Put(small, TFontRole::Text, false, smallSize, designer.Ink(),
                   {bigBox.Right() + gap, room.Y,
                    std::max(0.0, room.Right() - bigBox.Right() - gap), titleH * 0.85},
                   THAlign::Left, TVAlign::Bottom);

    const std::int32_t count = s.Count;
    const double gridTop = room.Y + titleH * 1.3;
    const double gridH = room.Bottom() - gridTop;
    const std::int32_t given = input.Options.MonthsAcross;
    // More columns than months would leave whole columns empty. The number is refused before any
    // size is derived from it.
    if (given > count)
        throw EDesignError(
            Message(QT_TRANSLATE_NOOP("CommandLine",
                                      "--months-across %1: more than the %2 months laid out"),
                    {std::to_string(given), std::to_string(count)}));
    const std::int32_t across = given > 0 ? given : YearMonthsAcross(count, room.W, gridH);
    // Rounded up, so that 10 months at 4 across take 3 rows, the last one not full.
    const std::int32_t down = (count + across - 1) / across;
    const double gapX = std::clamp(room.W * 0.03, 2.0, 16.0);
    const double gapY = gapX * 0.8;
    // The gaps lie only between the months: 277 of width at 4 across has three of 8.31, which
    // leaves 63 for each month.
    const double cellW = (room.W - gapX * (across - 1)) / across;
    const double cellH = (gridH - gapY * (down - 1)) / down;
    constexpr double kMinCell = 22;
    // A number of columns given by the user gets a message that names it; a number chosen here can
    // only be helped by the paper or the margin.
    if (cellW < kMinCell || cellH < kMinCell) {
        if (given > 0)
            throw EDesignError(Message(
                QT_TRANSLATE_NOOP("CommandLine",
                                  "--months-across %1: the months would be %2 x %3 mm, less than "
                                  "%4 x %4 mm"),
                {std::to_string(given), Millimetres(cellW), Millimetres(cellH),
                 Millimetres(kMinCell)}));
        designer.TooSmall(QT_TRANSLATE_NOOP("CommandLine", "months"), cellW, cellH, kMinCell,
                          kMinCell);
    }
    // One size for every month: room for the longest list of named days.
    std::size_t listed = 0;
    // The months are gone through once before the layout, because the longest list sets a size
    // common to the whole page.
    for (std::int32_t i = 0; i < count; ++i)
        listed = std::max(listed, designer.Days(MonthAfter(first, i)).NamedDays().size());
    const double rT = writer.LineHeight(TFontRole::Text, false, 1);
    // The height of a month at unit 1, term by term as YearMonth uses it: the title, 0.15 + 0.2
    // around the line, the heads, six rows, the 0.3 before the list, and its lines. Beyond 8 lines
    // the list no longer makes the type smaller and may be cut instead.
    const double height = writer.LineHeight(TFontRole::Title, true, 1) * 1.3 + 0.35 +
                          rT * 0.85 * 1.15 +
                          6 * writer.LineHeight(TFontRole::Number, false, 1) * 1.3 + 0.3 +
                          static_cast<double>(std::min<std::size_t>(listed, 8)) * rT * 0.8;
    // The width sets the second limit: "30" may take 80 % of a column. Where it is the tighter
    // one, height is left over and the lists can show more lines than were counted.
    const double unit =
        std::min(cellH / height, cellW / 7 * 0.8 / writer.Width("30", TFontRole::Number, false, 1));
    for (std::int32_t i = 0; i < count; ++i) {
        const TMmRect cell{room.X + (i % across) * (cellW + gapX),
                           gridTop + static_cast<double>(WholeQuotient(i, across)) * (cellH + gapY),
                           cellW, cellH};
        YearMonth(designer, writer, MonthAfter(first, i), cell, unit, last.Year != first.Year);
    }
    return {page};
}

// A month a page, a line a day: date, weekday, names, and room to write.
TDesignPage PlannerPage(TDesigner& designer, TMonthRef month) {
    const TDesignInput& input = designer.Input();
    TDesignPage page = designer.NewPage();
    TWriter writer(input.Measure, page);
    const TMmRect room = designer.Room();
    const TColor ink = designer.Ink();
    const double lineWidth = input.Paper.LineWidth;
    const double titleH = std::clamp(room.H * 0.075, 6.0, 40.0);
    MonthTitleBlock(designer, writer, month, {room.X, room.Y, room.W * 0.7, titleH});
    writer.Put("月間予定表", TFontRole::Text, true,
               writer.SizeForHeight(TFontRole::Text, true, titleH * 0.35), ink,
               {room.X + room.W * 0.7, room.Y, room.W * 0.3, titleH}, THAlign::Right,
               TVAlign::Bottom);
    const double headY = room.Y + titleH * 1.25;
    const double headH = std::clamp(room.H * 0.03, 3.5, 9.0);
    const TMonthDays days = designer.Days(month);
    // The days share the height, so the lines of a short month are higher: 248 gives 8 each for 31
    // days and 8.86 for 28.
    const double rowH = (room.Bottom() - headY - headH) / days.Length();
    if (rowH < 3.2)
        designer.TooSmall(QT_TRANSLATE_NOOP("CommandLine", "lines of the days"), room.W, rowH, 60,
                          3.2);
    // The columns: date, weekday, the almanac's 六曜 and 旧暦 where asked, names, writing space.
    enum class TColumn { Date, Weekday, Rokuyo, Lunar, Names, Space };
    struct TColumnShape {
        TColumn Column;
        double Share;
        const char* Head;
    };
    std::vector<TColumnShape> shapes{{TColumn::Date, 0.09, "日付"},
                                     {TColumn::Weekday, 0.07, "曜日"}};
    // The shares must add up to 1: 0.09 + 0.07 + 0.3 + 0.54. An almanac column takes its share
    // from the writing space, which with both of them is 0.39.
    double space = 0.54;
    if (designer.Shows(TNoteField::Rokuyo)) {
        shapes.push_back({TColumn::Rokuyo, 0.07, "六曜"});
        space -= 0.07;
    }
    if (designer.Shows(TNoteField::Lunar)) {
        shapes.push_back({TColumn::Lunar, 0.08, "旧暦"});
        space -= 0.08;
    }
    shapes.push_back({TColumn::Names, 0.3, "祝日・記念日"});
    shapes.push_back({TColumn::Space, space, "予定"});
    double x = room.X;
    std::vector<TMmRect> columns;
    for (const TColumnShape& shape : shapes) {
        // Only X and W of these boxes count; the head and the days supply their own height.
        columns.push_back({x, 0, room.W * shape.Share, 0});
        x += room.W * shape.Share;
    }
    // The search has no end test, so only a column that was added above may be asked for.
    const auto columnOf = [&shapes](TColumn column) {
        std::size_t i = 0;
        while (shapes[i].Column != column)
            ++i;
        return i;
    };
    writer.Fill({room.X, headY, room.W, headH}, kHeadFill);
    const double headSize = writer.SizeForHeight(TFontRole::Text, true, headH * 0.65);
    for (std::size_t i = 0; i < columns.size(); ++i)
        writer.Put(shapes[i].Head, TFontRole::Text, true, headSize, ink,
                   {columns[i].X, headY, columns[i].W, headH}, THAlign::Center, TVAlign::Middle);
    static const char* const kWeekdays[] = {"日", "月", "火", "水", "木", "金", "土"};
    const double pad = std::min(1.5, rowH * 0.12);
    const double numberSize = writer.SizeForHeight(TFontRole::Number, true, (rowH - 2 * pad) * 0.9);
    // The text is kept to 80 % of the number's size even where the line would allow more.
    const double textSize = std::min(
        numberSize * 0.8, writer.SizeForHeight(TFontRole::Text, false, (rowH - 2 * pad) * 0.8));
    const double top = headY + headH;
    const TColor almanacInk = designer.AlmanacInk();
    for (std::int32_t day = 1; day <= days.Length(); ++day) {
        const double y = top + (day - 1) * rowH;
        const TColor color = designer.DayInk(days, day);
        if (color != ink) writer.Fill({room.X, y, room.W, rowH}, Tint(color, 0.93));
        const auto cell = [&](TColumn column) {
            const TMmRect& c = columns[columnOf(column)];
            return TMmRect{c.X, y, c.W, rowH};
        };
        const TDayAlmanacText almanac = AlmanacText(designer, days, day);
        const TMmRect date = cell(TColumn::Date);
        const TMmRect number =
            writer.Put(std::to_string(day), TFontRole::Number, true, numberSize, color,
                       Inset(date, pad * 2, pad), THAlign::Right, TVAlign::Middle, &date);
        if (almanac.Moon) {
            // Left of the number.
            const double diameter =
                std::min({textSize * 0.8, rowH - 2 * pad, number.X - pad - date.X - pad * 2});
            if (diameter >= kLeastAlmanacSize * 0.7)
                MoonSymbol(writer, *almanac.Moon, date.X + pad * 2, y + (rowH - diameter) / 2,
                           diameter, date, almanacInk);
        }
        const TMmRect weekday = cell(TColumn::Weekday);
        writer.Put(kWeekdays[days.Weekday(day) - 1], TFontRole::Text, false, textSize, color,
                   Inset(weekday, pad, pad), THAlign::Center, TVAlign::Middle, &weekday);
        for (const auto& [column, text] : {std::pair{TColumn::Rokuyo, &almanac.Rokuyo},
                                           std::pair{TColumn::Lunar, &almanac.Lunar}}) {
            // The test has to come before the column is looked up: a field that was not asked for
            // is empty here and has no column.
            if (text->empty()) continue;
            const TMmRect c = cell(column);
            writer.Put(*text, TFontRole::Text, false, textSize * 0.85, almanacInk,
                       Inset(c, pad, pad), THAlign::Center, TVAlign::Middle, &c);
        }
        std::string names;
        for (const std::string& name : TDesigner::Names(days, day))
            names += (names.empty() ? "" : "・") + name;
        const TMmRect named = cell(TColumn::Names);
        TMmRect inner = Inset(named, pad * 2, pad);
        // The season is placed before the names so that they can be shortened to what it leaves.
        // If it could not be put, its box has no width and the names keep the whole column.
        if (!almanac.Season.empty()) {
            // The season at the right of the names' column, in at most half of it.
            const double seasonSize = textSize * 0.85;
            const std::string shown = Shortened(writer.Measure(), almanac.Season, TFontRole::Text,
                                                false, seasonSize, inner.W / 2);
            const TMmRect put = writer.Put(shown, TFontRole::Text, false, seasonSize, almanacInk,
                                           inner, THAlign::Right, TVAlign::Middle, &named);
            if (put.W > 0) inner.W = std::max(0.0, put.X - pad - inner.X);
        }
        writer.Put(Shortened(writer.Measure(), names, TFontRole::Text, false, textSize, inner.W),
                   TFontRole::Text, false, textSize, color, inner, THAlign::Left, TVAlign::Middle,
                   &named);
        writer.Line(room.X, y + rowH, room.Right(), y + rowH, lineWidth,
                    day == days.Length() ? ink : designer.LineColor());
    }
    writer.Line(room.X, headY, room.Right(), headY, lineWidth * 2, ink);
    writer.Line(room.X, top, room.Right(), top, lineWidth, ink);
    // Starting at 1 leaves out the line at the left edge, and none is drawn at the right, so the
    // table is open at its sides.
    for (std::size_t i = 1; i < columns.size(); ++i)
        writer.Line(columns[i].X, headY, columns[i].X, top + days.Length() * rowH, lineWidth,
                    designer.LineColor());
    return page;
}

} // namespace

const char* EnglishMonthName(std::int32_t month) {
    static const char* const kNames[] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};
    // A month outside 1 to 12 gives an empty text instead of reading past the table. The pointer
    // is to static text and stays valid.
    return month >= 1 && month <= 12 ? kNames[month - 1] : "";
}

std::string ZodiacYear(std::int32_t year) {
    static const char* const kStems[] = {"甲", "乙", "丙", "丁", "戊",
                                         "己", "庚", "辛", "壬", "癸"};
    static const char* const kBranches[] = {"子", "丑", "寅", "卯", "辰", "巳",
                                            "午", "未", "申", "酉", "戌", "亥"};
    // Year 4 begins a cycle of sixty with 甲子, so the offset makes it 0. For 2027 it is 2023:
    // remainder 3 of 10 and 7 of 12, which is 丁未. Adding the divisor and taking the remainder
    // again keeps the index from being negative before year 4: year 3 gives 9 and 11, 癸亥.
    const std::int64_t n = static_cast<std::int64_t>(year) - 4;
    return std::string(kStems[((n % 10) + 10) % 10]) + kBranches[((n % 12) + 12) % 12];
}

std::int32_t IsoWeek(std::int32_t year, std::int32_t month, std::int32_t day) {
    const std::int64_t number = DayNumber({year, month, day});
    // Monday 1 ... Sunday 7.
    const std::int64_t isoWeekday = (WeekdayOfDayNumber(number) + 5) % 7 + 1;
    // The Thursday of the same week decides both the year and the number. 1 January 2027 is a
    // Friday, so its Thursday is 31 December 2026, 364 days after the start of that year: 364 / 7
    // + 1 = week 53.
    const std::int64_t thursday = number - isoWeekday + 4;
    const TCivilDate thursdayDate = DateOfDayNumber(thursday);
    const std::int64_t yearStart = DayNumber({thursdayDate.Year, 1, 1});
    return static_cast<std::int32_t>((thursday - yearStart) / 7 + 1);
}

std::string Shortened(TTextMeasure& measure, const std::string& text, TFontRole role, bool bold,
                      double size, double width) {
    if (measure.Width(text, role, bold, size) <= width) return text;
    const std::vector<std::string_view> characters = Characters(text);
    std::string kept;
    std::string best;
    // The start of the text grows by one character at a time and is measured together with the "…"
    // until it is too wide; the last one that fitted is returned. If not even one character fits,
    // the result is empty, and callers must allow for that.
    for (const std::string_view character : characters) {
        kept += character;
        if (measure.Width(kept + kEllipsis, role, bold, size) > width) break;
        best = kept + kEllipsis;
    }
    return best;
}

std::vector<std::string> Wrapped(TTextMeasure& measure, const std::string& text, TFontRole role,
                                 bool bold, double size, double width, std::size_t lines) {
    std::vector<std::string> result;
    // A line with a character wider than the width alone is shortened, to nothing if need be.
    const auto keep = [&](const std::string& line) {
        std::string kept = Shortened(measure, line, role, bold, size, width);
        if (!kept.empty()) result.push_back(std::move(kept));
    };
    if (lines == 0 || text.empty()) return result;
    const std::vector<std::string_view> characters = Characters(text);
    std::string line;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const std::string longer = line + std::string(characters[i]);
        // An empty line takes its character whatever the width, so each line makes progress.
        // Breaks may fall between any two characters; spaces get no special treatment.
        if (line.empty() || measure.Width(longer, role, bold, size) <= width) {
            line = longer;
            continue;
        }
        // On the last line permitted the whole rest is joined on and shortened at once. Ten
        // characters in two lines of four give the first four, then three and "…" if that is as
        // wide as a character.
        if (result.size() + 1 == lines) {
            std::string rest;
            for (std::size_t j = i; j < characters.size(); ++j)
                rest += characters[j];
            keep(line + rest);
            return result;
        }
        keep(line);
        line = std::string(characters[i]);
    }
    keep(line);
    return result;
}

std::int32_t YearMonthsAcross(std::int32_t count, double width, double height) {
    // A month with its list of days is about as wide as it is high.
    constexpr double kWanted = 1.0;
    std::int32_t best = 1;
    double bestMiss = 1e300;
    for (std::int32_t across = 1; across <= count; ++across) {
        // For a full year only these numbers are tried; each gives more than one column and leaves
        // no row partly filled.
        if (count == 12 && across != 2 && across != 3 && across != 4 && across != 6) continue;
        const std::int32_t down = (count + across - 1) / across;
        const double shape = (width / across) / (height / down);
        // The logarithm treats too wide and too high alike: twice and half the wanted shape both
        // miss by 0.69. For 12 months on 277 x 160, 4 across gives 1.30 and a miss of 0.26, 6
        // across gives 0.58 and 0.55, so 4 wins.
        const double miss = std::abs(std::log(shape / kWanted));
        // The margin keeps rounding from deciding a tie, so the smaller number of columns stays.
        if (miss < bestMiss - 1e-9) {
            best = across;
            bestMiss = miss;
        }
    }
    return best;
}

std::vector<TDesignPage> LayOutDesign(const TDesignInput& input) {
    TDesigner designer(input);
    switch (input.Options.Kind) {
    case TDesignKind::Wall:
        // Title, heads and strip as shares, and whether a strip is allowed. The desk's page gives
        // more to the title and heads and has no strip, so its small months appear only in empty
        // boxes.
        return MonthPages(designer, {0.11, 0.04, 0.17, true});
    case TDesignKind::Desk:
        return MonthPages(designer, {0.15, 0.075, 0, false});
    case TDesignKind::Year:
        return YearPage(designer);
    case TDesignKind::Planner: {
        std::vector<TDesignPage> pages;
        const TLayoutSettings& s = input.Settings;
        // A negative count would turn into a huge unsigned number here; held at 0 it leads to an
        // empty result, as the loop does not run.
        pages.reserve(static_cast<std::size_t>(std::max(0, s.Count)));
        for (std::int32_t i = 0; i < s.Count; ++i)
            pages.push_back(PlannerPage(designer, MonthAfter({s.StartYear, s.StartMonth}, i)));
        return pages;
    }
    }
    return {};
}
