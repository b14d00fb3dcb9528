// The designed calendars' pages of boxes, measured with the real fonts: every text inside the
// box it belongs to and none over another, over every holiday of the law's history and long
// days of a user's own; and the helpers the layouts are made of.
#include "DesignExport.h"

#include "AlmanacNotes.h"
#include "CalendarX.h"
#include "DayBook.h"
#include "DesignLayout.h"
#include "UserDays.h"

#include "TextConversions.h"

#include <QFontDatabase>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace {

// Every character is a millimetre wide at size 1 and a line is the size high: the helpers'
// arithmetic shows plainly.
class TFixedMeasure final : public TTextMeasure {
  public:
    double Width(std::string_view text, TFontRole, bool, double size) override {
        double characters = 0;
        for (const char c : text)
            if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
        return characters * size;
    }
    double LineHeight(TFontRole, bool, double size) override { return size; }
};

std::string Describe(const TDesignText& text) {
    return "'" + text.Text + "' at " + std::to_string(text.Box.X) + ", " +
           std::to_string(text.Box.Y) + " (" + std::to_string(text.Box.W) + " x " +
           std::to_string(text.Box.H) + ")";
}

std::string Describe(const TDesignDisc& disc) {
    return "disc at " + std::to_string(disc.Box.X) + ", " + std::to_string(disc.Box.Y) + " (" +
           std::to_string(disc.Box.W) + ")";
}

// The faults of a page: a text or a symbol outside its frame or the page's room, two of them
// over each other, one of no size; empty when there are none.
std::string PageFaults(const TDesignPage& page, const TDesignPaper& paper) {
    const TMmRect room{paper.Margin, paper.Margin, paper.Width - 2 * paper.Margin,
                       paper.Height - 2 * paper.Margin};
    for (std::size_t i = 0; i < page.Texts.size(); ++i) {
        const TDesignText& text = page.Texts[i];
        if (text.Text.empty() || text.Box.W <= 0 || text.Box.H <= 0 || text.Size <= 0)
            return "empty " + Describe(text);
        if (!text.Frame.Holds(text.Box)) return Describe(text) + " outside its box";
        if (!room.Holds(text.Frame)) return Describe(text) + " outside the margins";
        for (std::size_t j = 0; j < i; ++j)
            if (page.Texts[j].Box.Overlaps(text.Box))
                return Describe(text) + " over " + Describe(page.Texts[j]);
    }
    for (std::size_t i = 0; i < page.Discs.size(); ++i) {
        const TDesignDisc& disc = page.Discs[i];
        if (disc.Box.W <= 0 || disc.Box.W != disc.Box.H || disc.Width * 2 >= disc.Box.W)
            return "misshapen " + Describe(disc);
        if (!disc.Frame.Holds(disc.Box)) return Describe(disc) + " outside its box";
        if (!room.Holds(disc.Frame)) return Describe(disc) + " outside the margins";
        for (const TDesignText& text : page.Texts)
            if (text.Box.Overlaps(disc.Box)) return Describe(disc) + " over " + Describe(text);
        for (std::size_t j = 0; j < i; ++j)
            if (page.Discs[j].Box.Overlaps(disc.Box))
                return Describe(disc) + " over " + Describe(page.Discs[j]);
    }
    return "";
}

struct TGeometryCase {
    const char* Name;
    TDesignKind Kind;
    TDesignPaper Paper;
    TDesignOptions Options;
};

void PrintTo(const TGeometryCase& c, std::ostream* os) { *os << c.Name; }

TDesignOptions OptionsOf(TDesignKind kind) {
    TDesignOptions options;
    options.Kind = kind;
    return options;
}

class DesignGeometry : public testing::TestWithParam<TGeometryCase> {};

// 1948 to 2050 under the law of each date, with long names of a user's own on top: a day with
// two names, one with a name longer than two lines hold, one with more names than lines, and
// one on a holiday.
TEST_P(DesignGeometry, EveryTextInsideItsBoxAndNoneOverAnother) {
    TCalendarX calendar;
    auto user = std::make_shared<TUserDays>("long.txt");
    user->AddYearly(1, 1, Utf8ToSjis("家族の新年会と親戚一同の集まり"));
    user->AddYearly(5, 3, Utf8ToSjis("町内会の清掃活動"));
    user->AddYearly(8, 15, Utf8ToSjis("お盆休みの最終日で帰省ラッシュの渋滞に注意"));
    user->AddYearly(8, 15, Utf8ToSjis("花火大会"));
    // More names than any box has lines for.
    for (const char* name : {"クリスマスイブの家族会", "終業式", "大掃除の準備と買い出し",
                             "年賀状の投函期限", "忘年会", "ケーキの受け取り"})
        user->AddYearly(12, 24, Utf8ToSjis(name));
    TDaySettings days;
    days.Law = THolidayLaw::History;
    days.Files.push_back(user);
    calendar.SetDaySettings(days);
    TLayoutSettings settings;
    settings.StartYear = 1948;
    settings.StartMonth = 1;
    settings.Count = (2050 - 1948 + 1) * 12;
    ApplyJapaneseLook(settings.Style);
    const TGeometryCase& c = GetParam();
    TDesignOptions options = c.Options;
    options.Kind = c.Kind;
    if (c.Kind == TDesignKind::Year) settings.Count = 12;
    TDesignFonts fonts(DesignFamilies({}));
    TAlmanacMonthDays almanac(calendar.Days());
    TMonthDaysSource& source =
        options.Almanac ? static_cast<TMonthDaysSource&>(almanac) : calendar.Days();
    const auto check = [&](const TLayoutSettings& s) {
        const std::vector<TDesignPage> pages = LayOutDesign({s, source, fonts, c.Paper, options});
        ASSERT_FALSE(pages.empty());
        for (std::size_t i = 0; i < pages.size(); ++i) {
            const std::string faults = PageFaults(pages[i], c.Paper);
            ASSERT_EQ(faults, "") << "page " << i + 1 << " from " << s.StartYear << "-"
                                  << s.StartMonth;
        }
    };
    if (c.Kind != TDesignKind::Year) return check(settings);
    // The year a page each: every year of the history.
    for (std::int32_t year = 1948; year <= 2050; ++year) {
        settings.StartYear = year;
        check(settings);
    }
}

TDesignOptions Extras() {
    TDesignOptions options;
    options.WeekNumbers = true;
    options.FillWeeks = true;
    options.NoteLines = true;
    options.NumberAlign = TNumberAlign::Center;
    return options;
}

TDesignOptions WithPhoto() {
    TDesignOptions options;
    options.PhotoCount = 1;
    return options;
}

// Every field of the almanac, on top of `options`.
TDesignOptions WithAlmanac(TDesignOptions options = {}) {
    options.Almanac = *NoteFieldsNamed("rokuyo,lunar,sekki,zassetsu,moon");
    return options;
}

INSTANTIATE_TEST_SUITE_P(
    Designs, DesignGeometry,
    testing::Values(
        TGeometryCase{"WallA4", TDesignKind::Wall, {210, 297, 10, 0.2}, {}},
        TGeometryCase{"WallA5Extras", TDesignKind::Wall, {148, 210, 8, 0.2}, Extras()},
        TGeometryCase{"WallA4Photo", TDesignKind::Wall, {210, 297, 10, 0.2}, WithPhoto()},
        TGeometryCase{"DeskHagaki", TDesignKind::Desk, {148, 100, 6, 0.2}, {}},
        // Boxes of about 12 x 15 mm: names wrap and are shortened.
        TGeometryCase{"WallHagaki", TDesignKind::Wall, {100, 148, 5, 0.2}, Extras()},
        TGeometryCase{"YearA4", TDesignKind::Year, {210, 297, 10, 0.2}, {}},
        TGeometryCase{"YearA3Landscape", TDesignKind::Year, {420, 297, 12, 0.2}, {}},
        TGeometryCase{"PlannerA4", TDesignKind::Planner, {210, 297, 10, 0.2}, {}},
        TGeometryCase{"WallA4Almanac", TDesignKind::Wall, {210, 297, 10, 0.2}, WithAlmanac()},
        TGeometryCase{
            "WallA5AlmanacExtras", TDesignKind::Wall, {148, 210, 8, 0.2}, WithAlmanac(Extras())},
        TGeometryCase{"WallHagakiAlmanacExtras",
                      TDesignKind::Wall,
                      {100, 148, 5, 0.2},
                      WithAlmanac(Extras())},
        TGeometryCase{
            "WallA3LandscapeAlmanac", TDesignKind::Wall, {420, 297, 12, 0.2}, WithAlmanac()},
        TGeometryCase{"DeskHagakiAlmanac", TDesignKind::Desk, {148, 100, 6, 0.2}, WithAlmanac()},
        TGeometryCase{"PlannerA4Almanac", TDesignKind::Planner, {210, 297, 10, 0.2}, WithAlmanac()},
        TGeometryCase{
            "PlannerHagakiAlmanac", TDesignKind::Planner, {100, 148, 5, 0.2}, WithAlmanac()}),
    [](const testing::TestParamInfo<TGeometryCase>& info) { return std::string(info.param.Name); });

// What the wall writes in a day's box: the number, then its names, wrapped before they are
// shortened.
TEST(DesignWall, NamesUnderTheNumberInTheirColour) {
    TCalendarX calendar;
    TLayoutSettings settings;
    settings.StartYear = 2027;
    settings.StartMonth = 5;
    settings.Count = 1;
    settings.HolidayRed = true;
    TDesignFonts fonts(DesignFamilies({}));
    const std::vector<TDesignPage> pages = LayOutDesign(
        {settings, calendar.Days(), fonts, {210, 297, 10, 0.2}, OptionsOf(TDesignKind::Wall)});
    ASSERT_EQ(pages.size(), 1u);
    // The text of `text` whose box is `frame` (any box where none is given).
    const auto find = [&](const std::string& text, const TMmRect* frame) -> const TDesignText* {
        for (const TDesignText& t : pages[0].Texts)
            if (t.Text == text && (!frame || (t.Frame.X == frame->X && t.Frame.Y == frame->Y)))
                return &t;
        return nullptr;
    };
    for (const auto& [day, name] : {std::pair{"3", "憲法記念日"}, std::pair{"4", "みどりの日"},
                                    std::pair{"5", "こどもの日"}}) {
        SCOPED_TRACE(name);
        const TDesignText* note = find(name, nullptr);
        ASSERT_TRUE(note);
        const TDesignText* number = find(day, &note->Frame);
        ASSERT_TRUE(number);
        EXPECT_TRUE(number->Bold);
        EXPECT_EQ(number->Role, TFontRole::Number);
        EXPECT_EQ(number->Color, clRed);
        EXPECT_EQ(note->Role, TFontRole::Text);
        EXPECT_EQ(note->Color, clRed);
        EXPECT_GE(note->Box.Y, number->Box.Bottom());
        // Large: a number at least a quarter of its box's height, the name readable.
        EXPECT_GT(number->Box.H, number->Frame.H / 4);
        EXPECT_GE(note->Size, 2.0);
    }
    // A weekday: the ink.
    const TDesignText* sixth = find("6", nullptr);
    ASSERT_TRUE(sixth);
    EXPECT_EQ(sixth->Color, clBlack);
}

// Where the wall puts a day's almanac: 六曜 at the top right beside the number, 旧暦 at the
// foot on the left and the solar term on the right, the Moon's phase as a symbol beside the
// number, filled on its dark side; the other days have no symbol.
TEST(DesignWall, AlmanacBesideTheNumberAndAtTheFoot) {
    TCalendarX calendar;
    TAlmanacMonthDays almanac(calendar.Days());
    TLayoutSettings settings;
    settings.StartYear = 2027;
    settings.StartMonth = 3;
    settings.Count = 1;
    TDesignFonts fonts(DesignFamilies({}));
    const std::vector<TDesignPage> pages = LayOutDesign(
        {settings, almanac, fonts, {210, 297, 10, 0.2}, WithAlmanac(OptionsOf(TDesignKind::Wall))});
    ASSERT_EQ(pages.size(), 1u);
    const TDesignPage& page = pages[0];
    const auto number = [&](std::int32_t day) -> const TDesignText* {
        for (const TDesignText& t : page.Texts)
            if (t.Text == std::to_string(day) && t.Role == TFontRole::Number && t.Bold &&
                t.Frame.H > 20)
                return &t;
        return nullptr;
    };
    const auto inBox = [&](const TMmRect& frame, const std::string& text) -> const TDesignText* {
        for (const TDesignText& t : page.Texts)
            if (t.Text == text && t.Frame.X == frame.X && t.Frame.Y == frame.Y) return &t;
        return nullptr;
    };
    const struct {
        std::int32_t day;
        const char* rokuyo;
        const char* lunar;
        const char* season;
        std::optional<TDiscFill> moon;
    } cases[] = {
        {1, "大安", "旧1/23", "", std::nullopt},
        {8, "友引", "旧2/1", "", TDiscFill::Whole},
        {16, "仏滅", "旧2/9", "", TDiscFill::LeftHalf},
        {21, "先負", "旧2/14", "春分", std::nullopt},
        {22, "仏滅", "旧2/15", "", TDiscFill::None},
        {30, "赤口", "旧2/23", "", TDiscFill::RightHalf},
    };
    std::size_t discs = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        const TDesignText* n = number(c.day);
        ASSERT_TRUE(n);
        const TMmRect& box = n->Frame;
        const TDesignText* rokuyo = inBox(box, c.rokuyo);
        ASSERT_TRUE(rokuyo);
        EXPECT_GE(rokuyo->Box.X, n->Box.Right());
        EXPECT_LT(rokuyo->Box.Y, n->Box.Bottom());
        EXPECT_GT(rokuyo->Box.Right(), box.Right() - 3);
        EXPECT_LT(rokuyo->Size, n->Size / 2);
        const TDesignText* lunar = inBox(box, c.lunar);
        ASSERT_TRUE(lunar);
        EXPECT_LT(lunar->Box.X, box.X + 3);
        EXPECT_GT(lunar->Box.Bottom(), box.Bottom() - 3);
        if (*c.season) {
            const TDesignText* season = inBox(box, c.season);
            ASSERT_TRUE(season);
            EXPECT_GT(season->Box.Right(), box.Right() - 3);
            EXPECT_GT(season->Box.Bottom(), box.Bottom() - 3);
        }
        const TDesignDisc* moon = nullptr;
        for (const TDesignDisc& disc : page.Discs)
            if (box.Holds(disc.Box)) moon = &disc;
        ASSERT_EQ(moon != nullptr, c.moon.has_value());
        if (!moon) continue;
        ++discs;
        EXPECT_EQ(moon->Fill, *c.moon);
        EXPECT_GE(moon->Box.X, n->Box.Right());
        EXPECT_LT(moon->Box.Y, n->Box.Bottom());
        EXPECT_GE(moon->Box.W, 1.5);
    }
    // The four phases of the month, and no other symbol.
    EXPECT_EQ(discs, 4u);
    EXPECT_EQ(page.Discs.size(), 4u);
}

// The default families come from the packages the program depends on: each one installed, not
// a fallback, and the numbers' and titles' with a bold face of their own.
TEST(DesignFonts, DefaultFamiliesInstalledWithARealBold) {
    const TDesignFamilies families = DesignFamilies({});
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : {families.Title, families.Number, families.Text})
        EXPECT_TRUE(installed.contains(family)) << family.toStdString();
    for (const QString& family : {families.Title, families.Number}) {
        const QStringList styles = QFontDatabase::styles(family);
        EXPECT_TRUE(std::any_of(
            styles.begin(), styles.end(),
            [&family](const QString& style) { return QFontDatabase::bold(family, style); }))
            << family.toStdString() << ": " << styles.join(", ").toStdString();
    }
}

TEST(DesignHelpers, WrappedAndShortened) {
    TFixedMeasure measure;
    const struct {
        std::string text;
        double width;
        std::size_t lines;
        std::vector<std::string> wrapped;
    } cases[] = {
        {"ABC", 3, 2, {"ABC"}},
        {"ABCDE", 3, 2, {"ABC", "DE"}},
        {"ABCDEF", 3, 2, {"ABC", "DEF"}},
        {"ABCDEFG", 3, 2, {"ABC", "DE…"}},
        {"ABCDEFG", 3, 1, {"AB…"}},
        {"天皇誕生日", 2, 2, {"天皇", "誕…"}},
        {"ABC", 0.5, 2, {}},
        {"", 3, 2, {}},
        {"ABC", 3, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " in " + std::to_string(c.width));
        EXPECT_EQ(Wrapped(measure, c.text, TFontRole::Text, false, 1, c.width, c.lines), c.wrapped);
    }
    EXPECT_EQ(Shortened(measure, "ABCD", TFontRole::Text, false, 1, 4), "ABCD");
    EXPECT_EQ(Shortened(measure, "ABCD", TFontRole::Text, false, 1, 3.5), "AB…");
    EXPECT_EQ(Shortened(measure, "ABCD", TFontRole::Text, false, 1, 0.5), "");
}

TEST(DesignHelpers, IsoWeeksZodiacAndMonthNames) {
    const struct {
        TCivilDate date;
        std::int32_t week;
    } weeks[] = {
        {{2027, 1, 1}, 53}, {{2027, 1, 4}, 1}, {{2026, 12, 31}, 53}, {{2024, 12, 30}, 1},
        {{2021, 1, 3}, 53}, {{2021, 1, 4}, 1}, {{2027, 5, 3}, 18},   {{2028, 12, 31}, 52},
    };
    for (const auto& w : weeks)
        EXPECT_EQ(IsoWeek(w.date.Year, w.date.Month, w.date.Day), w.week)
            << w.date.Year << "-" << w.date.Month << "-" << w.date.Day;
    const std::pair<std::int32_t, const char*> zodiac[] = {
        {2027, "丁未"}, {2024, "甲辰"}, {1984, "甲子"}, {2000, "庚辰"}, {1, "辛酉"}, {0, "庚申"}};
    for (const auto& [year, name] : zodiac)
        EXPECT_EQ(ZodiacYear(year), name) << year;
    EXPECT_STREQ(EnglishMonthName(1), "January");
    EXPECT_STREQ(EnglishMonthName(12), "December");
    EXPECT_STREQ(EnglishMonthName(13), "");
}

TEST(DesignHelpers, YearMonthsAcrossByThePagesShape) {
    const struct {
        std::int32_t count;
        double width, height;
        std::int32_t across;
    } cases[] = {
        {12, 190, 250, 3}, {12, 277, 170, 4}, {12, 100, 400, 2},
        {12, 400, 80, 6},  {6, 190, 250, 2},  {1, 190, 250, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(YearMonthsAcross(c.count, c.width, c.height), c.across)
            << c.count << " on " << c.width << " x " << c.height;
}

TEST(DesignHelpers, PngNamesOfThePages) {
    EXPECT_EQ(DesignPngNames("out.png", 1), QStringList{"out.png"});
    EXPECT_EQ(DesignPngNames("dir.d/out.png", 2),
              (QStringList{"dir.d/out-01.png", "dir.d/out-02.png"}));
    EXPECT_EQ(DesignPngNames("out", 2), (QStringList{"out-01", "out-02"}));
    EXPECT_EQ(DesignPngNames("a.png", 100).back(), "a-100.png");
    EXPECT_EQ(DesignPngNames("a.png", 100).front(), "a-001.png");
}

// A photo shown whole or cut to its area, never finer than the resolution asked.
TEST(DesignPhotos, FittedToTheAreaAndTheResolution) {
    const QImage photo(4000, 3000, QImage::Format_RGB32);
    const QImage wide(4000, 1000, QImage::Format_RGB32);
    const QImage small(400, 300, QImage::Format_RGB32);
    const TMmRect a4Half{0, 0, 210, 148.5};
    const struct {
        const QImage* photo;
        TPhotoFit fit;
        int dpi;
        QSize size;
    } cases[] = {
        // 210 x 148.5 mm at 300 dpi: 2480 x 1754 pixels.
        {&photo, TPhotoFit::Cover, 300, {2480, 1754}},
        {&photo, TPhotoFit::Contain, 300, {2339, 1754}},
        {&wide, TPhotoFit::Contain, 300, {2480, 620}},
        {&photo, TPhotoFit::Cover, 100, {827, 585}},
        // Wider than the area: the middle of it, coarser than 300 dpi, at its own pixels.
        {&wide, TPhotoFit::Cover, 300, {1414, 1000}},
        // Coarser than the resolution: its own pixels, the cover cut to the area's shape.
        {&small, TPhotoFit::Contain, 300, {400, 300}},
        {&small, TPhotoFit::Cover, 300, {400, 283}},
    };
    for (const auto& c : cases) {
        const QImage fitted = FittedPhoto(*c.photo, a4Half, c.fit, c.dpi);
        EXPECT_EQ(fitted.size(), c.size)
            << c.photo->width() << " " << static_cast<int>(c.fit) << " " << c.dpi;
    }
}

} // namespace
