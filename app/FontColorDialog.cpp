/*
 * Lets the user pick a font and its colour, with a sample that follows the controls. SetFont loads
 * a font into the controls and remembers the family and size it showed; SelectedFont reads the
 * controls back onto a copy of that font. FSyncing is set while code changes linked controls, so
 * that their signals do not answer each other and the sample is not drawn from a half-loaded
 * state. It must be cleared before UpdateSample is called, which otherwise does nothing.
 */
#include "FontColorDialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <cstdlib>

namespace {

// A point is 1/72 inch and a pixel is taken as 1/96 inch, whatever the real screen: 12 points are
// 16 pixels.
constexpr double kPixelsPerPoint = 96.0 / 72.0;
constexpr int kSwatchSize = 16;
constexpr int kMaxPoints = 150;
constexpr int kStandardPoints[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
// The style list's rows: bit 1 italic, bit 2 bold.
constexpr int kItalicRow = 1;
constexpr int kBoldRow = 2;

// The buddy gets the focus when the mnemonic key in the caption is pressed.
QLabel* Caption(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

// Selects the first entry that begins with the text, without regard to case.
void SelectBeginning(QListWidget& list, const QString& text) {
    // Typing "1" in the size edit selects 10, the first standard size beginning with it. Without a
    // match the old row stays selected, which ChosenFamily has to allow for.
    for (int row = 0; row < list.count(); ++row)
        if (list.item(row)->text().startsWith(text, Qt::CaseInsensitive)) {
            list.setCurrentRow(row);
            list.scrollToItem(list.item(row));
            return;
        }
}

} // namespace

TFontColorDialog::TFontColorDialog(QWidget* parent)
    : QDialog(parent), FFamilyEdit(new QLineEdit(this)), FFamilyList(new QListWidget(this)),
      FStyleList(new QListWidget(this)), FSizeEdit(new QLineEdit(this)),
      FSizeList(new QListWidget(this)), FStrikeOut(new QCheckBox(tr("Stri&keout"), this)),
      FUnderline(new QCheckBox(tr("&Underline"), this)),
      FColorButton(new QPushButton(tr("&Colour..."), this)), FSample(new QLabel(this)) {
    setWindowTitle(tr("Font"));
    CreateControls();
    // Comes after CreateControls, because it also draws the first sample from the controls.
    SetColor(Qt::black);
}

void TFontColorDialog::CreateControls() {
    FFamilyEdit->setObjectName(QStringLiteral("FamilyEdit"));
    FFamilyList->setObjectName(QStringLiteral("FamilyList"));
    FStyleList->setObjectName(QStringLiteral("StyleList"));
    FSizeEdit->setObjectName(QStringLiteral("SizeEdit"));
    FSizeList->setObjectName(QStringLiteral("SizeList"));
    FStrikeOut->setObjectName(QStringLiteral("StrikeOutBox"));
    FUnderline->setObjectName(QStringLiteral("UnderlineBox"));
    FColorButton->setObjectName(QStringLiteral("ColorButton"));
    FSample->setObjectName(QStringLiteral("Sample"));

    for (const QString& family : QFontDatabase::families())
        if (!QFontDatabase::isPrivateFamily(family)) FFamilyList->addItem(family);
    // The order is fixed by kItalicRow and kBoldRow, whose sum, 3, is the row of Bold Italic.
    // Translations may change the words but not the order.
    FStyleList->addItems({tr("Regular"), tr("Italic"), tr("Bold"), tr("Bold Italic")});
    for (const int points : kStandardPoints)
        FSizeList->addItem(QString::number(points));
    FSizeEdit->setValidator(new QIntValidator(1, kMaxPoints, FSizeEdit));
    FSample->setText(QStringLiteral("AaBbYyZz あぁアァ亜宇"));
    FSample->setAlignment(Qt::AlignCenter);
    FSample->setMinimumSize(260, 72);
    // With its size hint ignored, a sample in a large font is cut off instead of stretching the
    // dialog.
    FSample->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    // An edit and its list follow each other: typing selects the first entry it begins.
    const auto follow = [this](QLineEdit* edit, QListWidget* list) {
        connect(edit, &QLineEdit::textChanged, this, [this, list](const QString& text) {
            if (FSyncing) return;
            // The list's signal comes back while the flag is set and is dropped. Otherwise typing
            // "Ar" would select Arial, and the list would at once overwrite the edit with the full
            // name.
            FSyncing = true;
            SelectBeginning(*list, text);
            FSyncing = false;
            UpdateSample();
        });
        connect(list, &QListWidget::currentTextChanged, this, [this, edit](const QString& text) {
            if (FSyncing) return;
            // The same guard the other way round: the new text must not start another search,
            // which could move the selection to an earlier entry with the same beginning.
            FSyncing = true;
            edit->setText(text);
            FSyncing = false;
            UpdateSample();
        });
    };
    follow(FFamilyEdit, FFamilyList);
    follow(FSizeEdit, FSizeList);
    // The style list and the two boxes have no partner to keep in step, so they only redraw the
    // sample.
    connect(FStyleList, &QListWidget::currentRowChanged, this, [this] { UpdateSample(); });
    connect(FStrikeOut, &QCheckBox::toggled, this, [this] { UpdateSample(); });
    connect(FUnderline, &QCheckBox::toggled, this, [this] { UpdateSample(); });
    connect(FColorButton, &QPushButton::clicked, this, &TFontColorDialog::ChooseColor);

    auto* choices = new QGridLayout;
    choices->addWidget(Caption(tr("&Font:"), FFamilyEdit, this), 0, 0);
    choices->addWidget(Caption(tr("Font st&yle:"), FStyleList, this), 0, 1);
    choices->addWidget(Caption(tr("&Size:"), FSizeEdit, this), 0, 2);
    choices->addWidget(FFamilyEdit, 1, 0);
    choices->addWidget(FSizeEdit, 1, 2);
    choices->addWidget(FFamilyList, 2, 0);
    // The style list has no edit above it and takes both rows.
    choices->addWidget(FStyleList, 1, 1, 2, 1);
    choices->addWidget(FSizeList, 2, 2);
    choices->setColumnStretch(0, 3);
    choices->setColumnStretch(1, 2);
    choices->setColumnStretch(2, 1);

    auto* effects = new QGroupBox(tr("Effects"), this);
    auto* effectsLayout = new QVBoxLayout(effects);
    effectsLayout->addWidget(FStrikeOut);
    effectsLayout->addWidget(FUnderline);
    effectsLayout->addWidget(FColorButton);
    effectsLayout->addStretch();
    auto* sample = new QGroupBox(tr("Sample"), this);
    auto* sampleLayout = new QVBoxLayout(sample);
    sampleLayout->addWidget(FSample);
    auto* lower = new QHBoxLayout;
    lower->addWidget(effects);
    lower->addWidget(sample, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    // The stretch gives extra height to the lists.
    layout->addLayout(choices, 1);
    layout->addLayout(lower);
    layout->addWidget(buttons);
}

void TFontColorDialog::SetFont(const TFont& font) {
    FFont.Assign(font);
    // Setting the controls raises their signals, and these must stay silent until the last control
    // holds its value.
    FSyncing = true;
    // The family Qt draws the name with, as the list names it.
    const QString drawn = ResolveFontFamily(font.Name());
    // The match covers the whole name without regard to case. When nothing is found, the edit
    // shows the font's own name and the list keeps its selection.
    const QList<QListWidgetItem*> found = FFamilyList->findItems(drawn, Qt::MatchFixedString);
    if (!found.isEmpty()) {
        FFamilyList->setCurrentItem(found.first());
        FFamilyList->scrollToItem(found.first());
    }
    FFamilyEdit->setText(found.isEmpty() ? font.Name() : found.first()->text());
    // SelectedFont compares with this, so a font listed under the family that replaces it keeps
    // its original name unless the user picks another.
    FShownFamily = FFamilyEdit->text();
    FStyleList->setCurrentRow(((font.Style() & fsItalic) != 0 ? kItalicRow : 0) +
                              ((font.Style() & fsBold) != 0 ? kBoldRow : 0));
    FStrikeOut->setChecked((font.Style() & fsStrikeOut) != 0);
    FUnderline->setChecked((font.Style() & fsUnderline) != 0);
    // The height may be negative, so its size alone counts: -16 gives 12 points.
    FShownPointSize = static_cast<int>(std::lround(std::abs(font.Height()) / kPixelsPerPoint));
    FSizeEdit->setText(QString::number(FShownPointSize));
    SelectBeginning(*FSizeList, FSizeEdit->text());
    FSyncing = false;
    // Runs after the flag is cleared, since its call of UpdateSample makes up for the redraws held
    // back above.
    SetColor(QColor::fromRgb(font.Color()));
}

QString TFontColorDialog::ChosenFamily() const {
    const QListWidgetItem* selected = FFamilyList->currentItem();
    QString typed = FFamilyEdit->text();
    // With Arial selected, "ari" counts as Arial. A typed name that no entry begins with is
    // returned as typed, although the list still has an older row selected.
    if (selected && selected->text().startsWith(typed, Qt::CaseInsensitive))
        return selected->text();
    return typed;
}

TFont TFontColorDialog::SelectedFont() const {
    TFont font;
    // Starting from the loaded font keeps whatever the controls do not show.
    font.Assign(FFont);
    const QString family = ChosenFamily();
    if (family != FShownFamily) font.SetName(family);
    const int row = FStyleList->currentRow();
    TFontStyles style = 0;
    if ((row & kItalicRow) != 0) style |= fsItalic;
    if ((row & kBoldRow) != 0) style |= fsBold;
    if (FStrikeOut->isChecked()) style |= fsStrikeOut;
    if (FUnderline->isChecked()) style |= fsUnderline;
    font.SetStyle(style);
    bool isNumber = false;
    const int points = FSizeEdit->text().toInt(&isNumber);
    // The height is written only when the size was changed, because whole points are coarser than
    // pixels: a height of -14 shows as 11 points, which would turn into -15. An empty or zero size
    // also leaves the height alone.
    if (isNumber && points > 0 && points != FShownPointSize)
        font.SetHeight(-static_cast<int>(std::lround(points * kPixelsPerPoint)));
    // QColor's value carries the alpha in its top byte; the mask leaves red, green and blue.
    font.SetColor(FColor.rgb() & 0xFFFFFFu);
    return font;
}

void TFontColorDialog::SetColor(const QColor& color) {
    FColor = color;
    QPixmap swatch(kSwatchSize, kSwatchSize);
    swatch.fill(color);
    FColorButton->setIcon(QIcon(swatch));
    UpdateSample();
}

void TFontColorDialog::ChooseColor() {
    const QColor color = QColorDialog::getColor(FColor, this, tr("Colour"));
    // A cancelled colour dialog returns an invalid colour, and the current one stays.
    if (color.isValid()) SetColor(color);
}

void TFontColorDialog::UpdateSample() {
    if (FSyncing) return;
    const TFont font = SelectedFont();
    FSample->setFont(font.QtFont());
    QPalette colours = FSample->palette();
    // A QFont carries no colour, so the sample gets it through its palette.
    colours.setColor(QPalette::WindowText, FColor);
    FSample->setPalette(colours);
}
