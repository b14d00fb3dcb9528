// The window's designed calendar (View > Design): the design chosen printed, previewed and
// exported page by page as --design draws it, a design that cannot be drawn refused with the
// one before kept, and the choice remembered.
#include "FrameFixture.h"

#include "DesignMenu.h"
#include "StyleMenu.h"

#include <QFile>
#include <QImage>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// A fixed start lets the tests spell out the words expected on a page. The count stays at its
// default of twelve months, hence twelve pages for a design with one month to a page.
TCommandLine In2027() {
    TCommandLine settings = DefaultCommandLine();
    settings.Settings[cpStartYear] = 2027;
    settings.Settings[cpStartMonth] = 1;
    return settings;
}

// The words of a page of a PDF file, in the order drawn.
QStringList PdfWords(const QString& pdf, int page) {
    // Runs the pdftotext tool, which must be on the path. -f and -l with the same number pick out
    // one page, -raw keeps the order of the page's content, and the final dash sends the text to
    // standard output.
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {"-raw", "-enc", "UTF-8", "-f", QString::number(page), "-l",
                   QString::number(page), pdf, "-"});
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput())
        .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

int PdfPages(const QString& pdf) {
    QFile file(pdf);
    // -1 cannot be mistaken for a page count, so a PDF that was not written fails the comparison.
    if (!file.open(QIODevice::ReadOnly)) return -1;
    // Counts page objects in the raw bytes, so it relies on their dictionaries being stored
    // uncompressed with this spacing. [^s] leaves out /Type /Pages, the node that holds the pages.
    // Latin-1 gives one character for each byte, so binary data does no harm.
    return static_cast<int>(QString::fromLatin1(file.readAll())
                                .count(QRegularExpression(QStringLiteral("/Type /Page[^s]"))));
}

// Every test starts and ends with nothing remembered.
class WindowDesign : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        // Removing a group also removes the keys below it, such as Design/Kind.
        QSettings().remove(QStringLiteral("Design"));
        QSettings().remove(QStringLiteral("Style"));
    }
    void TearDown() override {
        FrameTest::TearDown();
        QSettings().remove(QStringLiteral("Design"));
        QSettings().remove(QStringLiteral("Style"));
    }

    TDesignMenu& Menu() { return Form->DesignMenu(); }
    // No kind means the entry for the plain grid calendar. trigger() runs the action as a click in
    // the menu would.
    void Choose(std::optional<TDesignKind> kind) { Menu().KindAction(kind)->trigger(); }
    // The pages the print preview shows.
    int PreviewPages() {
        // Stays -1 if the preview is never shown, so a refused preview cannot pass for an empty
        // one.
        int pages = -1;
        Form->PreviewShower = [&pages](QPrintPreviewDialog& preview) {
            auto* widget = preview.findChild<QPrintPreviewWidget*>();
            ASSERT_NE(widget, nullptr);
            // The pages must be laid out before they can be counted, and this hook only inspects
            // the dialog without running it.
            widget->updatePreview();
            pages = widget->pageCount();
        };
        Form->PrintPreviewClick(nullptr);
        return pages;
    }
    // Read afresh from the settings, so a test can tell what was saved from what the menu holds.
    static TWindowDesign Stored() {
        QSettings settings;
        return ReadWindowDesign(settings);
    }

    QTemporaryDir Dir;
};

TEST_F(WindowDesign, TheChosenDesignIsPrintedPreviewedAndExportedPageByPage) {
    TFrameForm& form = Show(In2027());
    // The grid calendar until a design is chosen: one page of twelve months.
    EXPECT_TRUE(Menu().KindAction(std::nullopt)->isChecked());
    EXPECT_EQ(PreviewPages(), 1);

    // The monthly designs give a page for each of the twelve months; the year design puts them all
    // on one. Sizes are those of the whole sheet, and the text is how the first page must begin.
    const struct {
        std::optional<TDesignKind> kind;
        int pages;
        QSizeF millimetres;
        QString starts;
    } cases[] = {
        {TDesignKind::Wall, 12, {210, 297}, "1 January 2027 日 月 火 水 木 金 土 1 元日 2 3"},
        {TDesignKind::Desk, 12, {148, 100}, "1 January 2027 日 月 火 水 木 金 土 1 元日"},
        {TDesignKind::Year, 1, {210, 297}, "2027 1 January"},
        {TDesignKind::Planner, 12, {210, 297}, "1 January 2027 月間予定表"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(kDesignNames[static_cast<std::size_t>(*c.kind)]);
        Choose(c.kind);
        EXPECT_TRUE(Menu().KindAction(c.kind)->isChecked());
        EXPECT_EQ(PreviewPages(), c.pages);

        const QString printed = Dir.filePath("printed.pdf");
        form.PrintChooser = [&](QPrinter& printer) {
            // fullRect is the paper without margins taken off. Both sizes are rounded to whole
            // millimetres, so small differences from unit conversion do not count.
            EXPECT_EQ(printer.pageLayout().fullRect(QPageLayout::Millimeter).size().toSize(),
                      c.millimetres.toSize());
            // Takes the place of the print dialog: the output goes to a PDF file the test can
            // read, and true means the user accepted.
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printed);
            return true;
        };
        form.PrintClick(nullptr);
        EXPECT_EQ(PdfPages(printed), c.pages);
        EXPECT_TRUE(PdfWords(printed, 1).join(' ').startsWith(c.starts))
            << PdfWords(printed, 1).join(' ').left(200).toStdString();

        const QString exported = Dir.filePath("exported.pdf");
        form.PdfSaveDialog.Chooser = [&](TOpenDialog& dialog) {
            dialog.FileName = exported;
            return true;
        };
        form.ExportPdfClick(nullptr);
        EXPECT_EQ(PdfPages(exported), c.pages);
        // Printing and exporting must put the same words on the first page in the same order.
        EXPECT_EQ(PdfWords(exported, 1), PdfWords(printed, 1));
    }
    EXPECT_TRUE(Boxes.empty());

    // The almanac the cells show goes into the design's boxes too.
    Choose(TDesignKind::Wall);
    form.StyleMenu().AlmanacAction(TNoteField::Rokuyo)->trigger();
    form.ExportPdfClick(nullptr);
    EXPECT_TRUE(PdfWords(Dir.filePath("exported.pdf"), 1).join(' ').contains("1 元日 仏滅 2 大安"))
        << PdfWords(Dir.filePath("exported.pdf"), 1).join(' ').left(200).toStdString();

    // None again: the grid calendar.
    Choose(std::nullopt);
    EXPECT_EQ(PreviewPages(), 1);
    EXPECT_TRUE(Boxes.empty());
}

TEST_F(WindowDesign, ADesignThatCannotBeDrawnIsRefusedAndTheOneBeforeStays) {
    Show(In2027());
    // PNG: read without the program's picture readers, which these tests do not register.
    const QString photo = Dir.filePath("photo.png");
    ASSERT_TRUE(QImage(40, 30, QImage::Format_RGB32).save(photo));
    const QString broken = Dir.filePath("broken.jpg");
    {
        // The block closes the file, so its bytes are on disk before the menu tries to read it.
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a JPEG at all");
    }
    Choose(TDesignKind::Wall);
    Menu().PhotoChooser = [&photo] { return QStringList{photo}; };
    Menu().PhotosAction()->trigger();
    // Reports the text of an unexpected error before the check below stops the test.
    for (const QString& error : TakeErrors())
        ADD_FAILURE() << error.toStdString();
    ASSERT_EQ(Menu().Chosen().Photos, QStringList{photo});

    // A photo that cannot be read.
    Menu().PhotoChooser = [&] { return QStringList{photo, broken}; };
    Menu().PhotosAction()->trigger();
    std::vector<QString> errors = TakeErrors();
    // One unreadable photo refuses the whole new list, although the other is good. It gives one
    // error, and both the menu and the settings keep the earlier list.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].contains("broken.jpg")) << errors[0].toStdString();
    EXPECT_EQ(Menu().Chosen().Photos, QStringList{photo});
    EXPECT_EQ(Stored().Photos, QStringList{photo});

    // The desk's はがき has no room for the month below a photo.
    Choose(TDesignKind::Desk);
    errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].contains("month below the photo")) << errors[0].toStdString();
    // A refusal must show in three places: the chosen design, the check mark, which triggering a
    // checkable action moves by itself, and the saved settings.
    EXPECT_EQ(Menu().Chosen().Kind, TDesignKind::Wall);
    EXPECT_TRUE(Menu().KindAction(TDesignKind::Wall)->isChecked());
    EXPECT_EQ(Stored().Kind, TDesignKind::Wall);

    // Without the photos the desk can be drawn; a cancelled dialog changes nothing.
    Menu().RemovePhotosAction()->trigger();
    Choose(TDesignKind::Desk);
    // An empty list stands for a cancelled dialog. It leaves the design alone and raises no error.
    Menu().PhotoChooser = [] { return QStringList{}; };
    Menu().PhotosAction()->trigger();
    EXPECT_TRUE(Boxes.empty());
    EXPECT_EQ(Menu().Chosen(), (TWindowDesign{TDesignKind::Desk, {}}));
}

TEST_F(WindowDesign, TheChoiceIsRememberedForTheNextWindow) {
    Show(In2027());
    Choose(TDesignKind::Year);
    // Destroys the first window, so the second can know the design only from the settings.
    Form.reset();
    Show(In2027());
    EXPECT_TRUE(Menu().KindAction(TDesignKind::Year)->isChecked());
    EXPECT_EQ(PreviewPages(), 1);

    const struct {
        QVariant kind;
        std::optional<TDesignKind> read;
    } cases[] = {
        {"planner", TDesignKind::Planner}, {"none", std::nullopt}, {"poster", std::nullopt},
        {QVariant(), std::nullopt},        {"Wall", std::nullopt},
    };
    // An unknown name, a missing value and a name in the wrong case (Wall instead of wall) all
    // read as no design, the same as none.
    for (const auto& c : cases) {
        QSettings settings;
        settings.setValue(QStringLiteral("Design/Kind"), c.kind);
        EXPECT_EQ(ReadWindowDesign(settings).Kind, c.read) << c.kind.toString().toStdString();
    }
    QSettings settings;
    // Two paths, one with a space in it, must come back whole and in order. Nothing here creates
    // these files, so reading the settings does not depend on the photos being there.
    const TWindowDesign photos{TDesignKind::Wall, {"/a/1.jpg", "/a/2 b.jpg"}};
    WriteWindowDesign(settings, photos);
    EXPECT_EQ(ReadWindowDesign(settings), photos);
}

} // namespace
