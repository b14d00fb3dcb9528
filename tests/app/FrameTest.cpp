// The main window as the user meets it: its controls, its first showing, Calculate with every
// edit and switch, and how refused values and bad texts come out.
#include "FrameFixture.h"
#include "SheetTextExport.h"

#include "Exceptions.h"
#include "Export.h"
#include "PropertyStorage.h"
#include "WindowControls.h"
#include "WindowSettings.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextCursor>

namespace {

// Drives the main window through its fixture and checks what comes out in three places: the
// controls, the calendar component's properties, and the drawn picture with its sheet text. Create
// gives the window before its first showing, with stored texts and nothing calculated, while Show
// gives it after the first calculation. A typical test writes texts into the edits, presses
// Calculate or changes a box, then reads the properties back. Calculates tells how many
// calculations ran and Boxes holds the error boxes raised, so tests set Calculates to 0 just
// before the action they measure.
struct TControlPlace {
    const char* Name;
    QRect Geometry;
    const char* Caption; // of a label, button or check box
};

// The panel's controls where they are stored. Labels size themselves to their caption and check
// boxes grow to show theirs, so only their top-left corner is fixed.
const TControlPlace kPanelControls[] = {
    {"Label1", {8, 8, 57, 12}, "StartYear"},      {"Edit1", {80, 8, 41, 20}, nullptr},
    {"Label2", {8, 40, 66, 12}, "StartMonth"},    {"Edit2", {80, 40, 41, 20}, nullptr},
    {"Button1", {720, 8, 41, 25}, "計算"},        {"Label3", {128, 8, 61, 12}, "StartPoint"},
    {"Edit3", {192, 8, 33, 20}, nullptr},         {"Label4", {128, 40, 35, 12}, "Count"},
    {"Edit4", {192, 40, 33, 20}, nullptr},        {"Label5", {232, 8, 29, 12}, "ColB"},
    {"Edit5", {272, 8, 33, 20}, nullptr},         {"Label6", {232, 40, 34, 12}, "RowB"},
    {"Edit6", {272, 40, 33, 20}, nullptr},        {"Label7", {312, 8, 29, 12}, "ColC"},
    {"Edit7", {352, 8, 33, 20}, nullptr},         {"Label8", {312, 40, 34, 12}, "RowC"},
    {"Edit8", {352, 40, 33, 20}, nullptr},        {"Label9", {392, 8, 32, 12}, "DayH"},
    {"Edit9", {432, 8, 33, 20}, nullptr},         {"Label10", {392, 40, 33, 12}, "DayW"},
    {"Edit10", {432, 40, 33, 20}, nullptr},       {"Label11", {472, 8, 32, 12}, "GapH"},
    {"Edit11", {512, 8, 33, 20}, nullptr},        {"Label12", {472, 40, 33, 12}, "GapW"},
    {"Edit12", {512, 40, 33, 20}, nullptr},       {"CheckBox1", {552, 40, 57, 17}, "Lines"},
    {"CheckBox2", {552, 8, 89, 17}, "SundayRed"}, {"Button2", {720, 40, 57, 25}, "フォント"},
    {"CheckBox3", {648, 8, 65, 17}, "Holiday"},   {"CheckBox4", {616, 40, 97, 17}, "CalendarOnly"},
    {"Button3", {768, 8, 41, 25}, "開く"},
};

// QAbstractButton covers both push buttons and check boxes. A line edit matches neither cast and
// gives an empty string, which is why the table holds a null caption for the edits.
QString Caption(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
    return {};
}

} // namespace

// Works from the stored table first, then from the settings table, and last looks at the component
// before anything has been calculated. The order matters little, but nothing here may show the
// window, because the first showing changes the texts and properties checked at the end.
TEST_F(FrameTest, ControlsAreWhereTheFormStoresThem) {
    TFrameForm& form = Create();
    EXPECT_EQ(form.objectName(), QStringLiteral("FrameForm"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Calendar"));
    EXPECT_FALSE(form.windowIcon().isNull());
    for (const TControlPlace& place : kPanelControls) {
        SCOPED_TRACE(place.Name);
        const auto* control = form.Panel1->findChild<QWidget*>(QString::fromLatin1(place.Name));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->pos(), place.Geometry.topLeft());
        // Edits and push buttons are held to their full stored size. Labels and check boxes are
        // left out here because their width follows their caption; they get a lower bound further
        // down instead.
        if (qobject_cast<const QLineEdit*>(control) || qobject_cast<const QPushButton*>(control)) {
            EXPECT_EQ(control->size(), place.Geometry.size());
        }
        if (place.Caption) {
            EXPECT_EQ(Caption(*control), QString::fromUtf8(place.Caption));
        }
        // Every caption shows whole, in the panel's bold font.
        EXPECT_TRUE(control->font().bold());
        if (qobject_cast<const QLabel*>(control)) {
            EXPECT_GE(control->width(), control->sizeHint().width());
        }
        if (qobject_cast<const QCheckBox*>(control)) {
            EXPECT_GE(control->width(), place.Geometry.width());
            EXPECT_GE(control->width(), control->sizeHint().width());
        }
        if (const auto* button = qobject_cast<const QPushButton*>(control)) {
            EXPECT_FALSE(button->autoDefault());
            EXPECT_FALSE(button->isDefault());
        }
    }
    // Catches widgets the table doesn't know. The loop alone would pass if the panel gained an
    // extra control, so a new control needs a row in kPanelControls as well.
    EXPECT_EQ(form.Panel1->findChildren<QWidget*>().size(), std::size(kPanelControls));

    // The settings table and the form agree on every control's caption.
    for (const TWindowSetting& setting : WindowSettings) {
        const TWindowControl& control = ControlOf(setting);
        // Built from pointer and length, so the name needs no terminating null.
        const QString name = QString::fromUtf8(control.Control.data(), control.Control.size());
        SCOPED_TRACE(name.toStdString());
        // A switch carries its own caption, but an edit's caption is on the label with the same
        // number: Edit5 is looked up as Label5, which reads ColB. Renumbering either one breaks
        // the pairing. The name is copied first because replace changes the string it is called
        // on.
        const QWidget* captioned =
            setting.IsSwitch()
                ? form.Panel1->findChild<QWidget*>(name)
                : form.Panel1->findChild<QWidget*>(QString(name).replace("Edit", "Label"));
        ASSERT_NE(captioned, nullptr);
        EXPECT_EQ(Caption(*captioned).toStdString(), std::string(control.Caption));
    }

    // Before the first showing: the stored texts, and the component as stored.
    EXPECT_EQ(form.Memo1->toPlainText(), QStringLiteral("Memo1"));
    EXPECT_EQ(form.Edit1->text(), QStringLiteral("2025"));
    EXPECT_EQ(form.Edit4->text(), QStringLiteral("12"));
    EXPECT_FALSE(form.CheckBox1->isChecked());
    EXPECT_TRUE(form.CheckBox4->isChecked());
    // The component still holds 2024 while Edit1 already reads 2025. The difference shows that the
    // edits have not been applied yet.
    EXPECT_EQ(Calendar().StartYear(), 2024);
    // What the component's storage keeps of it: StartYear alone, as the form stores it.
    const std::vector<TStoredProperty> stored = {{"StartYear", 2024}};
    EXPECT_EQ(StoreProperties(Calendar()), stored);
    EXPECT_TRUE(Calendar().AutoSize());
    EXPECT_FALSE(Calendar().CalendarEnabled());
    EXPECT_EQ(Calendar().Picture().Graphic(), nullptr);
    EXPECT_EQ(Calendar().size(), QSize(105, 105));
    EXPECT_EQ(form.BackBitmap(), nullptr);
    EXPECT_EQ(Calculates, 0);
}

// The window's font is given in pixels and the text box's as a height. A negative height is the
// character height in pixels, so -16 has to come out as a pixel size of 16.
TEST_F(FrameTest, FontsComeThroughTheFontMapping) {
    TFrameForm& form = Create();
    EXPECT_EQ(form.font().family(), ResolveFontFamily(QStringLiteral("ＭＳ Ｐゴシック")));
    EXPECT_EQ(form.font().pixelSize(), 12);
    EXPECT_FALSE(form.font().bold());
    EXPECT_TRUE(form.Panel1->font().bold());

    const TFont& memoFont = form.Memo1->Font();
    // The font keeps the name it was asked for, while the widget draws with the family that name
    // maps to. Both are checked, so the mapping must not write the installed family back into the
    // stored name.
    EXPECT_EQ(memoFont.Name(), QStringLiteral("ＭＳ ゴシック"));
    EXPECT_EQ(memoFont.Height(), -16);
    EXPECT_EQ(form.Memo1->font().family(), QStringLiteral("IPAGothic"));
    EXPECT_EQ(form.Memo1->font().pixelSize(), 16);
    EXPECT_FALSE(form.Memo1->isReadOnly());
    EXPECT_EQ(form.Memo1->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(form.Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(form.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST_F(FrameTest, TabOrderRunsThroughThePanelThenTextBoxAndPicture) {
    TFrameForm& form = Create();
    const QStringList expected = {
        "Edit1",     "Edit2",   "Button1",   "Edit3",     "Edit4",   "Edit5",  "Edit6",
        "Edit7",     "Edit8",   "Edit9",     "Edit10",    "Edit11",  "Edit12", "CheckBox1",
        "CheckBox2", "Button2", "CheckBox3", "CheckBox4", "Button3", "Memo1",  "ScrollBox1"};
    QStringList order;
    // The focus chain is a ring that also holds widgets of no interest here, so the walk starts at
    // Edit1, keeps the expected names and stops on returning to Edit1. The test must run at the
    // bottom of the loop, since the start is also the end.
    QWidget* widget = form.Edit1;
    do {
        if (expected.contains(widget->objectName())) order.append(widget->objectName());
        widget = widget->nextInFocusChain();
    } while (widget != form.Edit1);
    EXPECT_EQ(order, expected);
    for (QWidget* control : form.Panel1->findChildren<QWidget*>()) {
        SCOPED_TRACE(control->objectName().toStdString());
        // Works in both directions: a label must not take Tab focus and everything else in the
        // panel must. For a label both sides are false, for an edit both are true.
        EXPECT_EQ(qobject_cast<QLabel*>(control) == nullptr,
                  (control->focusPolicy() & Qt::TabFocus) != 0);
    }
}

// Tab and Shift+Tab leave the text box as they leave every other control; Ctrl+Tab types a tab.
TEST_F(FrameTest, TabMovesFocusOutOfTheTextBoxAndCtrlTabTypesATab) {
    TFrameForm& form = Show();
    // A widget only gets the keyboard focus in the active window; without this the focus checks
    // below could fail for reasons unrelated to Tab.
    form.activateWindow();
    const struct {
        Qt::KeyboardModifiers Modifiers;
        QWidget* Expected;
    } cases[] = {{Qt::NoModifier, form.Edit1}, // the picture takes no Tab focus
                 {Qt::ShiftModifier, form.Button3}};
    for (const auto& c : cases) {
        form.Memo1->setFocus();
        ASSERT_TRUE(form.Memo1->hasFocus());
        const QString before = form.Memo1->toPlainText();
        // Qt delivers Shift+Tab as a key of its own, Key_Backtab, so sending Key_Tab with the
        // Shift modifier would not be what a real keyboard produces.
        QTest::keyClick(form.Memo1,
                        c.Modifiers == Qt::ShiftModifier ? Qt::Key_Backtab : Qt::Key_Tab,
                        c.Modifiers);
        EXPECT_EQ(QApplication::focusWidget(), c.Expected);
        EXPECT_EQ(form.Memo1->toPlainText(), before);
    }
    form.Memo1->setFocus();
    // Puts the cursor at the very start so that the typed tab becomes the first character, which
    // is what the last check looks for.
    form.Memo1->moveCursor(QTextCursor::Start);
    QTest::keyClick(form.Memo1, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(form.Memo1->hasFocus());
    EXPECT_TRUE(form.Memo1->toPlainText().startsWith(QLatin1Char('\t')));
}

TEST_F(FrameTest, FirstShowingSetsTheClientAreaAndCalculates) {
    TFrameForm& form = Show();
    // The client area under the menu bar; the window is taller by the menu bar's height.
    const int menu = form.menuBar()->height();
    EXPECT_GT(menu, 10);
    EXPECT_EQ(form.menuBar()->geometry(), QRect(0, 0, 818, menu));
    EXPECT_EQ(form.centralWidget(), form.ClientArea);
    // The parts fill the client area exactly: 353 + 465 = 818 across, and 73 + 444 = 517 down. A
    // change to one of these numbers needs a matching change to its neighbour.
    EXPECT_EQ(form.ClientArea->geometry(), QRect(0, menu, 818, 517));
    EXPECT_EQ(form.size(), QSize(818, 517 + menu));
    EXPECT_FALSE(form.statusBar()->isVisible());
    EXPECT_EQ(form.Panel1->geometry(), QRect(0, 0, 818, 73));
    EXPECT_EQ(form.Memo1->geometry(), QRect(0, 73, 353, 444));
    EXPECT_EQ(form.ScrollBox1->geometry(), QRect(353, 73, 465, 444));
    EXPECT_EQ(Calculates, 1);
    // The back bitmap exists from the first showing on, but with no picture opened its width is 0.
    // Code that draws over it has to tell an empty bitmap from a missing one.
    ASSERT_NE(form.BackBitmap(), nullptr);
    EXPECT_EQ(form.BackBitmap()->Width(), 0);

    TCalendarX& calendar = Calendar();
    EXPECT_FALSE(calendar.CalendarEnabled());
    EXPECT_EQ(calendar.StartYear(), 2025);
    EXPECT_EQ(calendar.StartMonth(), 1);
    EXPECT_EQ(calendar.RCount(), 12);
    EXPECT_EQ(calendar.RowB(), 4);
    EXPECT_EQ(calendar.ColB(), 3);
    EXPECT_EQ(calendar.CalendarLeft(), 10);
    EXPECT_EQ(calendar.Canvas().Font().Name(), QStringLiteral("ＭＳ ゴシック"));
    EXPECT_EQ(form.Edit4->text(), QStringLiteral("12"));
    // The text box must match the text built from the component's own sheet lines, so the
    // comparison follows any change in layout without a copy of the sheet stored here.
    EXPECT_EQ(form.Memo1->toPlainText(),
              QString::fromStdString(SheetTextUtf8(calendar.SheetLines())));
    EXPECT_TRUE(form.Memo1->toPlainText().startsWith(QStringLiteral(" ")));
    EXPECT_TRUE(form.Memo1->toPlainText().contains(QStringLiteral("2025")));

    // The control takes its picture's size, the sheet's, and the scroll box scrolls it.
    const QSize sheet(10 + calendar.SheetWidth(), 10 + calendar.SheetHeight());
    EXPECT_EQ(Picture().size(), sheet);
    EXPECT_EQ(calendar.size(), sheet);
    EXPECT_EQ(form.ScrollBox1->widget(), &calendar);
    EXPECT_GT(form.ScrollBox1->verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(HasColor(Picture(), qRgb(255, 0, 0)));
    EXPECT_TRUE(HasColor(Picture(), qRgb(0, 0, 0)));

    // Showing again (after a minimise) does not calculate again.
    form.hide();
    form.show();
    EXPECT_EQ(Calculates, 1);
}

// Only the picture grows in width: 1000 - 353 = 647, while the text box stays 353 wide. Both grow
// in height: 700 - 73 = 627. The menu bar's height is added to the window so that the client area
// comes to exactly 700.
TEST_F(FrameTest, PanelTextBoxAndPictureFollowAResize) {
    TFrameForm& form = Show();
    form.resize(1000, 700 + form.menuBar()->height());
    QCoreApplication::processEvents();
    EXPECT_EQ(form.Panel1->geometry(), QRect(0, 0, 1000, 73));
    EXPECT_EQ(form.Memo1->geometry(), QRect(0, 73, 353, 627));
    EXPECT_EQ(form.ScrollBox1->geometry(), QRect(353, 73, 647, 627));
}

TEST_F(FrameTest, CalculateAppliesEveryEditAndSwitchWithOneRedraw) {
    TFrameForm& form = Show();
    const std::pair<QLineEdit*, const char*> texts[] = {
        {form.Edit1, "2030"}, {form.Edit2, "4"},  {form.Edit3, "2"},  {form.Edit4, "5"},
        {form.Edit5, "2"},    {form.Edit6, "3"},  {form.Edit7, "2"},  {form.Edit8, "1"},
        {form.Edit9, "2"},    {form.Edit10, "4"}, {form.Edit11, "0"}, {form.Edit12, "3"},
    };
    for (const auto& [edit, text] : texts)
        edit->setText(QString::fromLatin1(text));
    {
        // Changing a box calculates by itself, which would apply the edits before the button is
        // pressed. With the signals blocked, the single click below is what has to carry all the
        // values over. The blockers end with this scope, so the boxes work normally again by then.
        const QSignalBlocker a(form.CheckBox1), b(form.CheckBox2), c(form.CheckBox3);
        form.CheckBox1->setChecked(true);
        form.CheckBox2->setChecked(false);
        form.CheckBox3->setChecked(false);
    }
    Calculates = 0;
    form.Button1->click();
    EXPECT_EQ(Calculates, 1);
    EXPECT_TRUE(Boxes.empty());

    TCalendarX& c = Calendar();
    EXPECT_EQ(c.StartYear(), 2030);
    EXPECT_EQ(c.StartMonth(), 4);
    EXPECT_EQ(c.StartPoint(), 2);
    EXPECT_EQ(c.Count(), 5);
    EXPECT_EQ(c.ColB(), 2);
    EXPECT_EQ(c.RowB(), 3);
    EXPECT_EQ(c.ColC(), 2);
    EXPECT_EQ(c.RowC(), 1);
    EXPECT_EQ(c.DayH(), 2);
    EXPECT_EQ(c.DayW(), 4);
    EXPECT_EQ(c.GapH(), 0);
    EXPECT_EQ(c.GapW(), 3);
    EXPECT_TRUE(c.Lines());
    EXPECT_FALSE(c.SundayRed());
    EXPECT_FALSE(c.HolidayRed());
    EXPECT_TRUE(c.CalendarOnly());
    // The new grid has 3 x 2 places on each of 2 x 1 pages, 12 in all. Starting at place 2 leaves
    // 11, so the 5 months asked for all fit.
    EXPECT_EQ(c.RCount(), 5);
    EXPECT_EQ(form.Memo1->toPlainText(), QString::fromStdString(SheetTextUtf8(c.SheetLines())));
    EXPECT_TRUE(form.Memo1->toPlainText().contains(QStringLiteral("2030")));
    // Neither Sundays nor holidays red: no red ink at all.
    EXPECT_FALSE(HasColor(Picture(), qRgb(255, 0, 0)));
}

TEST_F(FrameTest, EnterInAnyEditCalculates) {
    TFrameForm& form = Show();
    for (QLineEdit* edit : form.Panel1->findChildren<QLineEdit*>()) {
        SCOPED_TRACE(edit->objectName().toStdString());
        Calculates = 0;
        edit->setFocus();
        // Key_Return is the main Enter key and Key_Enter the one on the number pad. They are
        // different keys to Qt, so the second is tried separately below, with a changed month to
        // show that the text really is applied.
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(Calculates, 1);
    }
    form.Edit2->setText("7");
    QTest::keyClick(form.Edit2, Qt::Key_Enter);
    EXPECT_EQ(Calendar().StartMonth(), 7);
}

// Each check box calculates when its state really changes, by the user or by code, and only then.
TEST_F(FrameTest, CheckBoxesCalculateOnEveryChangeOfState) {
    TFrameForm& form = Show();
    // Pairs a box with the getter it must drive, held as a member pointer so that one loop can
    // serve the four boxes.
    struct Case {
        QCheckBox* Box;
        bool (TCalendarX::*Switch)() const;
    };
    const Case cases[] = {{form.CheckBox1, &TCalendarX::Lines},
                          {form.CheckBox2, &TCalendarX::SundayRed},
                          {form.CheckBox3, &TCalendarX::HolidayRed},
                          {form.CheckBox4, &TCalendarX::CalendarOnly}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Box->objectName().toStdString());
        const bool before = c.Box->isChecked();
        Calculates = 0;
        // Setting the state a box already has must calculate nothing. Then one change by code
        // brings the count to 1, and a mouse click that turns the box back brings it to 2, leaving
        // the box as it was for the next case.
        c.Box->setChecked(before); // no change
        EXPECT_EQ(Calculates, 0);
        c.Box->setChecked(!before);
        EXPECT_EQ(Calculates, 1);
        EXPECT_EQ((Calendar().*c.Switch)(), !before);
        // Clicks near the left edge, where the box itself is drawn. The centre of the widget could
        // fall outside the part that reacts, since a check box may be wider than its caption.
        QTest::mouseClick(c.Box, Qt::LeftButton, {}, QPoint(6, c.Box->height() / 2));
        EXPECT_EQ(Calculates, 2);
        EXPECT_EQ((Calendar().*c.Switch)(), before);
    }
    EXPECT_TRUE(Boxes.empty());
}

namespace {

// One edit, the text typed into it, and what must be left behind in the property, the edit and the
// error box. Value and Shown can differ: a refused 2 in Edit10 leaves the property at 3 and the
// text at 2.
struct TEditCase {
    const char* Name;
    // A member pointer and not a widget pointer, because the cases are built before any window
    // exists. The test applies it to its own form.
    QLineEdit* Ui::FrameForm::*Edit;
    const char* Text;
    std::int32_t (TCalendarX::*Property)() const;
    std::int32_t Value; // of the property afterwards
    const char* Shown;  // the edit's text afterwards
    const char* Error;  // the error box's text, or null
};

class FrameEditTest : public FrameTest, public ::testing::WithParamInterface<TEditCase> {};

} // namespace

// Runs in one of two ways, depending on Error. With a message, one box appears and the sheet,
// picture and count of calculations stay as they were. Without one, a calculation runs even if the
// value was refused, because being out of range is not an error here, only text that isn't a whole
// number.
TEST_P(FrameEditTest, CalculateConvertsAndChecksTheEdit) {
    const TEditCase& c = GetParam();
    TFrameForm& form = Show();
    // Taken before the text is changed, as the reference for the cases that must redraw nothing.
    const QString sheet = form.Memo1->toPlainText();
    const QImage picture = Picture();
    Calculates = 0;
    (form.*c.Edit)->setText(QString::fromUtf8(c.Text));
    form.Button1->click();
    EXPECT_EQ((Calendar().*c.Property)(), c.Value);
    EXPECT_EQ((form.*c.Edit)->text().toStdString(), c.Shown);
    if (c.Error) {
        // An assertion that stops the test, because the next line reads the first box and there
        // may be none.
        ASSERT_EQ(Boxes.size(), 1u);
        EXPECT_EQ(Boxes[0].Text.toStdString(), c.Error);
        EXPECT_EQ(Calculates, 0);
        EXPECT_EQ(form.Memo1->toPlainText(), sheet);
        EXPECT_EQ(Picture(), picture);
        EXPECT_FALSE(Calendar().CalendarEnabled());
    } else {
        EXPECT_TRUE(Boxes.empty());
        EXPECT_EQ(Calculates, 1);
    }
}

// Count is the edit that is written back from its property after a successful calculation: 200 and
// 0 are refused and return to 12, and 012, +12 and $C (hexadecimal for 12) are rewritten as 12.
// The other edits keep what was typed, even " 2" with its blank. An empty Count fails to convert
// before the writing back, so it stays empty. The case names become test names, so they must be
// unique and hold no blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Frame, FrameEditTest,
    ::testing::Values(
        TEditCase{"CountAboveRangeSnapsBack", &Ui::FrameForm::Edit4, "200", &TCalendarX::Count, 12,
                  "12", nullptr},
        TEditCase{"CountZeroSnapsBack", &Ui::FrameForm::Edit4, "0", &TCalendarX::Count, 12, "12",
                  nullptr},
        TEditCase{"LeadingZero", &Ui::FrameForm::Edit4, "012", &TCalendarX::Count, 12, "12",
                  nullptr},
        TEditCase{"PlusSign", &Ui::FrameForm::Edit4, "+12", &TCalendarX::Count, 12, "12", nullptr},
        TEditCase{"Hexadecimal", &Ui::FrameForm::Edit4, "$C", &TCalendarX::Count, 12, "12",
                  nullptr},
        TEditCase{"CountApplied", &Ui::FrameForm::Edit4, "3", &TCalendarX::Count, 3, "3", nullptr},
        TEditCase{"RefusedValueKeepsItsText", &Ui::FrameForm::Edit10, "2", &TCalendarX::DayW, 3,
                  "2", nullptr},
        TEditCase{"LeadingBlankSkipped", &Ui::FrameForm::Edit5, " 2", &TCalendarX::ColB, 2, " 2",
                  nullptr},
        TEditCase{"TrailingBlank", &Ui::FrameForm::Edit5, "2 ", &TCalendarX::ColB, 3, "2 ",
                  "'2 ' は整数ではありません."},
        TEditCase{"DecimalPoint", &Ui::FrameForm::Edit9, "1.5", &TCalendarX::DayH, 1, "1.5",
                  "'1.5' は整数ではありません."},
        TEditCase{"Empty", &Ui::FrameForm::Edit1, "", &TCalendarX::StartYear, 2025, "",
                  "'' は整数ではありません."},
        TEditCase{"EmptyCountKeepsItsText", &Ui::FrameForm::Edit4, "", &TCalendarX::Count, 12, "",
                  "'' は整数ではありません."}),
    [](const ::testing::TestParamInfo<TEditCase>& info) { return info.param.Name; });

// The edits are applied in order, so StartPoint is checked before the new ColB takes effect. With
// 4 x 3 = 12 places, 14 is refused, and then ColB becomes 4. The second click finds 4 x 4 = 16
// places and accepts the same text.
TEST_F(FrameTest, StartPointIsCheckedAgainstTheGridInForce) {
    TFrameForm& form = Show();
    form.Edit5->setText("4");
    form.Edit3->setText("14");
    form.Button1->click();
    EXPECT_EQ(Calendar().ColB(), 4);
    EXPECT_EQ(Calendar().StartPoint(), 1); // 14 is above the 4 x 3 in force
    EXPECT_EQ(form.Edit3->text(), QStringLiteral("14"));
    form.Button1->click();
    EXPECT_EQ(Calendar().StartPoint(), 14);

    // StartPoint 10 in force, then RowB 2: two rows of 3, and StartPoint stays 10.
    form.Edit5->setText("3");
    form.Edit3->setText("10");
    form.Button1->click();
    ASSERT_EQ(Calendar().StartPoint(), 10);
    // Shrinking the grid does not check StartPoint again. At this click 10 is still within 4 x 3,
    // and only afterwards does RowB 2 leave 6 places per page, so StartPoint may lie beyond the
    // page and code using it must cope.
    form.Edit6->setText("2");
    form.Button1->click();
    EXPECT_EQ(Calendar().RowB(), 2);
    EXPECT_EQ(Calendar().StartPoint(), 10);
    EXPECT_TRUE(Boxes.empty());
}

// Edits are converted and assigned one at a time, not checked together first. The bad text in
// Edit9 therefore leaves the eight values before it stored and Edit10 unread, with the old sheet
// and picture still on show.
TEST_F(FrameTest, BadTextHalfWayStoresTheEditsBeforeItAndRedrawsNothing) {
    TFrameForm& form = Show();
    const QString sheet = form.Memo1->toPlainText();
    const QImage picture = Picture();
    const char* texts[] = {"2031", "2", "2", "6", "2", "2", "1", "1"};
    QLineEdit* edits[] = {form.Edit1, form.Edit2, form.Edit3, form.Edit4,
                          form.Edit5, form.Edit6, form.Edit7, form.Edit8};
    for (std::size_t i = 0; i < std::size(edits); ++i)
        edits[i]->setText(texts[i]);
    form.Edit9->setText("abc");
    form.Edit10->setText("5");
    Calculates = 0;
    form.Button1->click();

    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Title, TErrorBox::ApplicationTitle(QCoreApplication::applicationFilePath()));
    EXPECT_EQ(Boxes[0].Text, QStringLiteral("'abc' は整数ではありません."));
    EXPECT_EQ(Calendar().StartYear(), 2031);
    EXPECT_EQ(Calendar().StartMonth(), 2);
    EXPECT_EQ(Calendar().StartPoint(), 2);
    EXPECT_EQ(Calendar().Count(), 6);
    EXPECT_EQ(Calendar().RowC(), 1);
    EXPECT_EQ(Calendar().DayW(), 3); // after the bad edit: not assigned
    EXPECT_EQ(Calculates, 0);
    EXPECT_EQ(form.Memo1->toPlainText(), sheet);
    EXPECT_EQ(form.Edit4->text(), QStringLiteral("6"));
    EXPECT_EQ(Picture(), picture);

    // Correcting the one bad text is enough. The next click assigns the whole row again and now
    // reaches Edit10, so DayW goes from 3 to 5.
    form.Edit9->setText("1");
    form.Button1->click();
    EXPECT_EQ(Calculates, 1);
    EXPECT_EQ(Calendar().DayW(), 5);
    EXPECT_TRUE(form.Memo1->toPlainText().contains(QStringLiteral("2031")));
}

// The box has already changed when its calculation starts, and the edits are read before the
// switches. The failure at Edit7 thus leaves the box ticked but Lines still false, until the next
// successful calculation brings the two together.
TEST_F(FrameTest, ClickingABoxWhileAnEditHoldsBadTextChangesTheBoxAndShowsTheError) {
    TFrameForm& form = Show();
    form.Edit7->setText("abc");
    QTest::mouseClick(form.CheckBox1, Qt::LeftButton, {}, QPoint(6, form.CheckBox1->height() / 2));
    EXPECT_TRUE(form.CheckBox1->isChecked());
    EXPECT_EQ(TakeErrors(), std::vector<QString>{QStringLiteral("'abc' は整数ではありません.")});
    EXPECT_FALSE(Calendar().Lines());

    form.Edit7->setText("1");
    form.Button1->click();
    EXPECT_TRUE(Calendar().Lines());
    EXPECT_TRUE(Boxes.empty());
}

// The values are accepted here and the failure comes later, from the size of the picture: 12 x 12
// months on each of 12 x 12 pages, with days and gaps of 10. The text box must keep the old sheet,
// so it may only be filled once drawing has succeeded.
TEST_F(FrameTest, AnErrorWhileDrawingKeepsTheTextBoxAndCount) {
    TFrameForm& form = Show();
    const QString sheet = form.Memo1->toPlainText();
    for (QLineEdit* edit : {form.Edit5, form.Edit6, form.Edit7, form.Edit8})
        edit->setText("12");
    for (QLineEdit* edit : {form.Edit9, form.Edit10, form.Edit11, form.Edit12})
        edit->setText("10");
    form.Edit4->setText("144");
    form.Button1->click();
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_TRUE(Boxes[0].Text.startsWith(QStringLiteral("The picture is too large")))
        << Boxes[0].Text.toStdString();
    // The message must not end in two full stops, as it would if one were added to a text that
    // already has its own.
    EXPECT_FALSE(Boxes[0].Text.endsWith(QStringLiteral("..")));
    EXPECT_EQ(form.Memo1->toPlainText(), sheet);
    EXPECT_EQ(form.Edit4->text(), QStringLiteral("144"));

    // The program carries on: a smaller layout draws again.
    for (QLineEdit* edit : {form.Edit5, form.Edit6, form.Edit7, form.Edit8})
        edit->setText("1");
    // The first error is still in the list; without clearing it the next check would fail even
    // after a good calculation.
    Boxes.clear();
    form.Button1->click();
    EXPECT_TRUE(Boxes.empty());
    // Count is still 144, but a grid of one month on a single page has just one place, so one
    // month is drawn.
    EXPECT_EQ(Calendar().RCount(), 1);
}

// The same bad text shows a box when it comes through a click. Called directly, the handler must
// let EConvertError out to its caller, so the catching belongs around the handler and not inside
// it.
TEST_F(FrameTest, HandlersCalledDirectlyDoNotCatch) {
    TFrameForm& form = Show();
    form.Edit1->setText("x");
    EXPECT_THROW(form.Button1Click(form.Button1), EConvertError);
    EXPECT_TRUE(Boxes.empty());
}

TEST_F(FrameTest, ClosingIsNeverRefusedAndReleasesTheBackBitmap) {
    TFrameForm& form = Show();
    bool canClose = true;
    form.FormCloseQuery(&form, canClose);
    EXPECT_TRUE(canClose);
    // Calls the show handler a second time by hand, so the back bitmap must still be there after a
    // repeated call and must be gone once the window has closed.
    form.FormShow(&form);
    ASSERT_NE(form.BackBitmap(), nullptr);
    EXPECT_TRUE(form.close());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.BackBitmap(), nullptr);
}

TEST_F(FrameTest, CommandLineSettingsOpenTheWindowWithThem) {
    // Mixes values, switches and a hexadecimal number: 0x10 must reach Edit4 as 16 in decimal.
    // Options left out keep the stored text, as Edit2 with its 1 shows.
    const TCommandLine settings = ParseCommandLine(
        {"--start-year", "2027", "--lines", "--no-holiday-red", "--row-b", "5", "--start-point",
         "14", "--count", "0x10", "--font-size", "20", "--underlay-fit", "contain"});
    TFrameForm& form = Create(settings);
    EXPECT_EQ(form.UnderlayFit(), TUnderlayFit::Contain);
    EXPECT_TRUE(form.findChild<QAction*>(QStringLiteral("FitContainAction"))->isChecked());
    EXPECT_EQ(form.Edit1->text(), QStringLiteral("2027"));
    EXPECT_EQ(form.Edit3->text(), QStringLiteral("14"));
    EXPECT_EQ(form.Edit4->text(), QStringLiteral("16"));
    EXPECT_EQ(form.Edit6->text(), QStringLiteral("5"));
    EXPECT_EQ(form.Edit2->text(), QStringLiteral("1"));
    EXPECT_TRUE(form.CheckBox1->isChecked());
    EXPECT_FALSE(form.CheckBox3->isChecked());
    EXPECT_EQ(form.Memo1->font().pixelSize(), 20);
    // The settings fill the controls when the window is created, but nothing is calculated until
    // it is shown.
    EXPECT_EQ(Calculates, 0);

    Show(settings);
    EXPECT_EQ(Calculates, 1);
    EXPECT_EQ(Calendar().StartYear(), 2027);
    // Place 14 lies beyond the usual 4 x 3 grid and would be refused there, but fits 5 x 3 = 15.
    // It is accepted in the first calculation, unlike a StartPoint typed together with a larger
    // grid, which needs a second click.
    EXPECT_EQ(Calendar().StartPoint(), 14); // the command line's grid is in force at once
    EXPECT_EQ(Calendar().Count(), 16);
    EXPECT_EQ(Calendar().RCount(), 15); // 5 x 3 places
    EXPECT_TRUE(Calendar().Lines());
    EXPECT_FALSE(Calendar().HolidayRed());
    EXPECT_EQ(Calendar().Canvas().Font().Height(), -20);
    EXPECT_TRUE(Boxes.empty());
}
