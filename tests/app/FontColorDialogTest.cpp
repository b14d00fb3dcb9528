// The font dialog: every family in regular, italic, bold and bold italic (the IPA fonts have one
// face each; the engine makes the others), its size, effects and colour, and a sample in the
// font chosen.
#include "FontColorDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {

template <typename T> T& Child(TFontColorDialog& dialog, const char* name) {
    auto* child = dialog.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return *child;
}

TFont TextBoxFont() {
    TFont font;
    font.SetName(QStringLiteral("ＭＳ ゴシック"));
    font.SetHeight(-16);
    font.SetCharset(SHIFTJIS_CHARSET);
    font.SetColor(0x336699);
    return font;
}

} // namespace

TEST(FontColorDialog, TakesTheFontBackUnchanged) {
    TFontColorDialog dialog;
    dialog.SetFont(TextBoxFont());
    // The name asked for, the pixel height, the colour and the character set.
    const TFont same = dialog.SelectedFont();
    EXPECT_EQ(same.Name(), QStringLiteral("ＭＳ ゴシック"));
    EXPECT_EQ(same.Height(), -16);
    EXPECT_EQ(same.Color(), 0x336699u);
    EXPECT_EQ(same.Charset(), SHIFTJIS_CHARSET);
    EXPECT_EQ(same.Style(), 0);
    EXPECT_EQ(Child<QListWidget>(dialog, "FamilyList").currentItem()->text(),
              QStringLiteral("IPAGothic"));
    EXPECT_EQ(Child<QLineEdit>(dialog, "SizeEdit").text(), QStringLiteral("12"));
}

// Every family offers the four styles, whatever faces it has; the sample shows the one chosen.
TEST(FontColorDialog, OffersBoldAndItalicForEveryFamily) {
    const struct {
        int Row;
        const char* Text;
        TFontStyles Style;
    } styles[] = {{0, "Regular", 0},
                  {1, "Italic", fsItalic},
                  {2, "Bold", fsBold},
                  {3, "Bold Italic", fsBold | fsItalic}};
    for (const char* family : {"IPAGothic", "IPAPGothic"}) {
        SCOPED_TRACE(family);
        TFontColorDialog dialog;
        TFont font = TextBoxFont();
        font.SetName(QString::fromLatin1(family));
        dialog.SetFont(font);
        auto& list = Child<QListWidget>(dialog, "StyleList");
        ASSERT_EQ(list.count(), 4);
        for (const auto& style : styles) {
            SCOPED_TRACE(style.Text);
            EXPECT_EQ(list.item(style.Row)->text(), QString::fromLatin1(style.Text));
            list.setCurrentRow(style.Row);
            const TFont chosen = dialog.SelectedFont();
            EXPECT_EQ(chosen.Style(), style.Style);
            EXPECT_EQ(chosen.Name(), QString::fromLatin1(family));
            const QFont sample = Child<QLabel>(dialog, "Sample").font();
            EXPECT_EQ(sample.bold(), (style.Style & fsBold) != 0);
            EXPECT_EQ(sample.italic(), (style.Style & fsItalic) != 0);
        }
    }
    // A bold font given starts on Bold.
    TFontColorDialog dialog;
    TFont bold = TextBoxFont();
    bold.SetStyle(fsBold | fsUnderline);
    dialog.SetFont(bold);
    EXPECT_EQ(Child<QListWidget>(dialog, "StyleList").currentRow(), 2);
    EXPECT_TRUE(Child<QCheckBox>(dialog, "UnderlineBox").isChecked());
    EXPECT_EQ(dialog.SelectedFont().Style(), fsBold | fsUnderline);
}

TEST(FontColorDialog, ChoosesFamilySizeEffectsAndColour) {
    TFontColorDialog dialog;
    dialog.SetFont(TextBoxFont());
    auto& families = Child<QListWidget>(dialog, "FamilyList");
    const QList<QListWidgetItem*> found =
        families.findItems(QStringLiteral("IPAPGothic"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    families.setCurrentItem(found[0]);
    EXPECT_EQ(Child<QLineEdit>(dialog, "FamilyEdit").text(), QStringLiteral("IPAPGothic"));
    Child<QLineEdit>(dialog, "SizeEdit").setText(QStringLiteral("30"));
    Child<QCheckBox>(dialog, "UnderlineBox").setChecked(true);
    Child<QCheckBox>(dialog, "StrikeOutBox").setChecked(true);
    dialog.SetColor(QColor(200, 0, 100));
    const TFont result = dialog.SelectedFont();
    EXPECT_EQ(result.Name(), QStringLiteral("IPAPGothic"));
    EXPECT_EQ(result.Height(), -40); // 30 points at 96 pixels per inch
    EXPECT_EQ(result.Style(), fsUnderline | fsStrikeOut);
    EXPECT_EQ(result.Color(), 0xC80064u);
    EXPECT_EQ(result.Charset(), SHIFTJIS_CHARSET);
    EXPECT_TRUE(Child<QLabel>(dialog, "Sample").font().underline());

    // Typing a family's beginning selects it; a size from the list is taken as typed.
    Child<QLineEdit>(dialog, "FamilyEdit").setText(QStringLiteral("ipag"));
    EXPECT_EQ(families.currentItem()->text(), QStringLiteral("IPAGothic"));
    auto& sizes = Child<QListWidget>(dialog, "SizeList");
    sizes.setCurrentItem(sizes.findItems(QStringLiteral("9"), Qt::MatchExactly).value(0));
    EXPECT_EQ(Child<QLineEdit>(dialog, "SizeEdit").text(), QStringLiteral("9"));
    EXPECT_EQ(dialog.SelectedFont().Height(), -12);
    // Back on the family shown at first: the name it was given with.
    EXPECT_EQ(dialog.SelectedFont().Name(), QStringLiteral("ＭＳ ゴシック"));
}
