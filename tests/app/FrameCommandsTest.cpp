// The Font command with its dialog, and what the window offers beyond its stored commands:
// saving and copying the picture, saving the sheet text.
#include "FrameFixture.h"
#include "SheetTextExport.h"

#include "Exceptions.h"
#include "Export.h"
#include "PdfExport.h"
#include "ShiftJis.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPalette>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// A file that cannot be opened and an empty file both come back as an empty array. A check that
// something is absent from the bytes therefore needs a positive check beside it, such as
// startsWith, to prove that the file was written.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Follows one accepted font from the dialog to the text box, the calendar's canvas, the cell size
// and at last the pixels of the picture. The Chooser stands in for the dialog: it edits the font
// it is handed, and returning true accepts it.
TEST_F(FrameTest, ChosenFontAndColourReachTheTextBoxAndThePicture) {
    TFrameForm& form = Show();
    const std::int32_t cellHeight = Calendar().CharHeight();
    form.FontDialog1.Chooser = [](TFont& font) {
        EXPECT_EQ(font.Name(), QStringLiteral("ＭＳ ゴシック")); // starts from the text box's
        EXPECT_EQ(font.Height(), -16);
        font.SetHeight(-24);
        // Red is in the high byte and blue in the low one, so 0x0000FF is the QColor(0, 0, 255)
        // expected of the palette and of the ink below.
        font.SetColor(0x0000FF);
        return true;
    };
    // Showing the window may already have calculated. Counting from zero here makes the 1 below
    // stand for the click alone.
    Calculates = 0;
    form.Button2->click();
    EXPECT_EQ(Calculates, 1);
    EXPECT_EQ(form.Memo1->Font().Height(), -24);
    EXPECT_EQ(form.Memo1->font().pixelSize(), 24);
    EXPECT_EQ(form.Memo1->palette().color(QPalette::Text), QColor(0, 0, 255));
    EXPECT_EQ(Calendar().Canvas().Font().Height(), -24);
    EXPECT_GT(Calendar().CharHeight(), cellHeight);
    // The bitmap must have been made anew for the larger cells: it measures the sheet plus 10
    // pixels in each direction, not the size it had before the click.
    EXPECT_EQ(Picture().size(), QSize(10 + Calendar().SheetWidth(), 10 + Calendar().SheetHeight()));
    // The ink follows the font's colour; Sundays and holidays stay red.
    EXPECT_TRUE(HasColor(Picture(), qRgb(0, 0, 255)));
    EXPECT_TRUE(HasColor(Picture(), qRgb(255, 0, 0)));
    // An error caught by the window would not fail the test by itself. It lands in Boxes through
    // the fixture's hook, so an empty list is what shows that the command ran without one.
    EXPECT_TRUE(Boxes.empty());
}

// The Chooser changes its font before it returns false, so the test also shows that a change made
// in a cancelled dialog is not taken over.
TEST_F(FrameTest, CancellingTheFontDialogChangesNothing) {
    TFrameForm& form = Show();
    // QImage copies on write, so this keeps the pixels of this moment for the comparison at the
    // end, even if the calendar draws again.
    const QImage picture = Picture();
    form.FontDialog1.Chooser = [](TFont& font) {
        font.SetHeight(-30);
        return false;
    };
    Calculates = 0;
    form.Edit4->setText("3"); // not applied: the command ends before Calculate
    form.Button2->click();
    EXPECT_EQ(Calculates, 0);
    EXPECT_EQ(form.Memo1->Font().Height(), -16);
    // Still 12 months: the 3 typed into Edit4 was never read.
    EXPECT_EQ(Calendar().Count(), 12);
    EXPECT_EQ(Picture(), picture);
}

TEST_F(FrameTest, SavesThePictureAsPngRememberingTheFile) {
    TFrameForm& form = Show();
    QTemporaryDir dir;
    const QString first = dir.filePath("first.png");
    QStringList offered;
    form.PictureSaveDialog.Chooser = [&](TOpenDialog& dialog) {
        // The name is noted before it is overwritten, so offered holds what the program proposed
        // each time. The size is 1 during the first call, which picks first.png, and 2 during the
        // second, which picks second.png.
        offered.append(dialog.FileName);
        dialog.FileName = offered.size() == 1 ? first : dir.filePath("second.png");
        return true;
    };
    form.SavePictureClick(nullptr);
    QImage saved;
    ASSERT_TRUE(saved.load(first, "PNG"));
    // QImage counts images of different pixel formats as unequal, and a loaded PNG gets its format
    // from the file. Both sides are brought to one format so that only the colours count.
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32),
              Picture().convertToFormat(QImage::Format_RGB32));

    // Ctrl+S anywhere in the window, offering the file saved before.
    form.Memo1->setFocus();
    QTest::keyClick(form.Memo1, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(offered.size(), 2);
    EXPECT_EQ(offered[1], first);
    EXPECT_TRUE(QFile::exists(dir.filePath("second.png")));
    EXPECT_TRUE(Boxes.empty());
}

TEST_F(FrameTest, SavesWhatTheTextBoxShowsInEitherEncoding) {
    TFrameForm& form = Show();
    QTemporaryDir dir;
    QString saved;
    form.TextSaveDialog.Chooser = [&](TOpenDialog& dialog) {
        // The name is read through the reference when the dialog is asked, so save must set it
        // before it calls SaveTextClick.
        dialog.FileName = dir.filePath(saved);
        return true;
    };
    const auto save = [&](const char* name, TTextEncoding encoding) {
        saved = QString::fromLatin1(name);
        form.SaveTextClick(nullptr, encoding);
        return Contents(dir.filePath(saved));
    };
    // As drawn: the sheet text.
    EXPECT_EQ(save("utf8.txt", TTextEncoding::Utf8).toStdString(),
              SheetTextUtf8(Calendar().SheetLines()));
    EXPECT_EQ(save("sjis.txt", TTextEncoding::Cp932).toStdString(),
              SheetTextCp932(Calendar().SheetLines()));

    // Edited by the user: what the text box shows, not the sheet.
    form.Memo1->setPlainText(QStringLiteral("予定\n\t1日 会議\n"));
    EXPECT_EQ(QString::fromUtf8(save("edited-utf8.txt", TTextEncoding::Utf8)),
              QStringLiteral("予定\n\t1日 会議\n"));
    // The Shift-JIS file ends its lines with CR LF where the UTF-8 file keeps the plain LF: the
    // same first line is 予定\n above and 予定\r\n here. The tab stays a tab in both.
    EXPECT_EQ(save("edited-sjis.txt", TTextEncoding::Cp932),
              QByteArray::fromStdString(UnicodeToSjis(QStringLiteral("予定\r\n\t1日 会議\r\n"))));
    EXPECT_TRUE(Boxes.empty());

    // A character Shift-JIS has no code for is named, and nothing is written.
    form.Memo1->setPlainText(QStringLiteral("予定\n1日 \U0001F600\n"));
    // The handler is called directly, not through an event, so its exception arrives here and can
    // be compared word for word.
    try {
        save("emoji-sjis.txt", TTextEncoding::Cp932);
        ADD_FAILURE() << "saved";
    } catch (const Exception& e) {
        EXPECT_EQ(std::string(e.what()),
                  "line 2 holds '\U0001F600', which Shift-JIS cannot hold; save the text as UTF-8");
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("emoji-sjis.txt")));
    EXPECT_EQ(QString::fromUtf8(save("emoji-utf8.txt", TTextEncoding::Utf8)),
              form.Memo1->toPlainText());
}

TEST_F(FrameTest, AFailedSaveSaysWhyAndWritesNothing) {
    TFrameForm& form = Show();
    QTemporaryDir dir;
    const QString target = dir.filePath("missing/calendar.png");
    form.PictureSaveDialog.Chooser = [&](TOpenDialog& dialog) {
        dialog.FileName = target;
        return true;
    };
    // Sent as a key press, the failure has to end in an error box, which the hook records instead
    // of showing.
    QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_TRUE(Boxes[0].Text.contains(target)) << Boxes[0].Text.toStdString();
    EXPECT_TRUE(Boxes[0].Text.endsWith(QLatin1Char('.')));
    EXPECT_FALSE(QFile::exists(target));

    // A folder of that name is not replaced, nor anything in it.
    const QString folder = dir.filePath("calendar.png");
    ASSERT_TRUE(QDir(dir.path()).mkdir("calendar.png"));
    {
        // The file inside would be lost if the folder were deleted or replaced on the way, so its
        // contents are compared after the save.
        QFile file(folder + "/kept.txt");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    form.PictureSaveDialog.Chooser = [&](TOpenDialog& dialog) {
        dialog.FileName = folder;
        return true;
    };
    Boxes.clear();
    QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Boxes.size(), 1u);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(Contents(folder + "/kept.txt"), QByteArray("old"));
    // Hidden entries are listed too, so that a temporary file left beside the target would be
    // noticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList({"calendar.png"}));
}

TEST_F(FrameTest, CancellingASaveWritesNothing) {
    TFrameForm& form = Show();
    int asked = 0;
    form.PictureSaveDialog.Chooser = [&](TOpenDialog&) {
        ++asked;
        return false;
    };
    form.SavePictureClick(nullptr);
    // Proves that the dialog was reached; without it the test would also pass if the command did
    // nothing at all.
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(Boxes.empty());
}

TEST_F(FrameTest, CopiesThePictureWithCtrlCOnThePicture) {
    TFrameForm& form = Show();
    // Emptied first, so that an image found afterwards can only come from this key press. The same
    // is done before the text is copied.
    QApplication::clipboard()->clear();
    form.ScrollBox1->setFocus();
    QTest::keyClick(form.ScrollBox1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(Boxes.empty());
    const QImage copied = QApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32),
              Picture().convertToFormat(QImage::Format_RGB32));

    // In the text box Ctrl+C copies text, as ever.
    QApplication::clipboard()->clear();
    form.Memo1->setFocus();
    form.Memo1->selectAll();
    QTest::keyClick(form.Memo1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QApplication::clipboard()->image().isNull());
    EXPECT_FALSE(QApplication::clipboard()->text().isEmpty());
}

TEST_F(FrameTest, ContextMenusOfferSavingCopyingAndPrinting) {
    TFrameForm& form = Show();
    // The helper reads the menu from a timer while it is open and then closes it, so the handler
    // must show its menu before the helper returns.
    const QStringList picture = ContextMenuTexts(form.CalendarX1);
    EXPECT_EQ(picture,
              QStringList({"&Save Picture...", "&Copy Picture", "&Print...", "&Export PDF..."}));
    const QStringList text = ContextMenuTexts(form.Memo1);
    EXPECT_GT(text.size(), 2); // the text box's own entries stay
    EXPECT_TRUE(text.contains(QStringLiteral("Save Text as UTF-&8...")));
    EXPECT_TRUE(text.contains(QStringLiteral("Save Text as Shift-&JIS...")));
    EXPECT_TRUE(Boxes.empty());
}

TEST_F(FrameTest, PrintsAndExportsThePdfThroughTheSameDrawing) {
    TFrameForm& form = Show();
    QTemporaryDir dir;
    const QString printed = dir.filePath("printed.pdf");
    int asked = 0;
    form.PrintChooser = [&](QPrinter& printer) {
        ++asked;
        // Preset for the sheet: A4 portrait for one page of 4 x 3 months.
        EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
        EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
        // Turns the print job into a PDF file, so that the test needs no printer and can look into
        // the result.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return true;
    };
    QTest::keyClick(form.Memo1, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(asked, 1);
    // Checked first because a missing file reads as empty, and the search for an image below would
    // then pass for nothing.
    EXPECT_TRUE(Contents(printed).startsWith("%PDF"));
    // In vector, as --pdf: text in the embedded font, no picture.
    EXPECT_FALSE(Contents(printed).contains("/Subtype /Image"));
    EXPECT_TRUE(Contents(printed).contains("/FontFile2"));

    form.PdfSaveDialog.Chooser = [&](TOpenDialog& dialog) {
        dialog.FileName = dir.filePath("exported.pdf");
        return true;
    };
    form.ExportPdfClick(nullptr);
    const QByteArray exported = Contents(dir.filePath("exported.pdf"));
    EXPECT_TRUE(exported.startsWith("%PDF"));
    EXPECT_FALSE(exported.contains("/Subtype /Image"));
    // Lengths are compared, not bytes: a PDF records when it was made, so two equal drawings can
    // differ in content.
    EXPECT_EQ(
        PdfFromCalendar(Calendar().Layout(), form.Memo1->Font(), QImage(), TPrintSettings{}).size(),
        exported.size());

    form.PrintChooser = [](QPrinter&) { return false; }; // cancelled: nothing printed
    form.PrintClick(nullptr);
    EXPECT_TRUE(Boxes.empty());
}
