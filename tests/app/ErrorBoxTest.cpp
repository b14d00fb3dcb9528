// The error box's caption and text.
#include "ErrorBox.h"
#include "Frame.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <gtest/gtest.h>
#include <memory>

// The folder and the last extension go, the first character stays as it is and the rest turns to
// lower case. A dot in a folder name doesn't count, and of two extensions only the last is
// removed: "calendarx.bin.old" gives "calendarx.bin".
TEST(ErrorBox, CaptionIsTheProgramNameWithAllButTheFirstCharacterInLowerCase) {
    const std::pair<const char*, const char*> cases[] = {
        {"/usr/bin/calendarx", "calendarx"},
        {"/opt/x.y/CalendarX", "Calendarx"},
        {"/opt/CALENDARX.EXE", "Calendarx"},
        {"build/app/calendarx.bin.old", "calendarx.bin"},
    };
    for (const auto& [file, title] : cases)
        EXPECT_EQ(TErrorBox::ApplicationTitle(QString::fromUtf8(file)).toStdString(), title);
}

// The last character is compared with '.' (0x2E) by its code. '/' (0x2F), digits, letters and kana
// lie above and get a full stop; ')' (0x29), '-' (0x2D) and a blank (0x20) lie below and get none.
// Neither does a message that already ends in one, or an empty one.
TEST(ErrorBox, FullStopFollowsAMessageWhoseLastCharacterSortsAboveIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"'abc' は整数ではありません", "'abc' は整数ではありません."},
        {"cannot write 'x': Permission denied", "cannot write 'x': Permission denied."},
        {"picture 10 x 20", "picture 10 x 20."},
        {"path /", "path /."},
        {"already.", "already."},
        {"size (10 x 20)", "size (10 x 20)"},
        {"a-", "a-"},
        {"ends in a blank ", "ends in a blank "},
        {"", ""},
    };
    for (const auto& [message, text] : cases)
        EXPECT_EQ(TErrorBox::Text(QString::fromUtf8(message)).toStdString(), text);
}

TEST(ErrorBox, TheHookReceivesTitleAndText) {
    QString title;
    QString text;
    const TErrorBox::THook previous = TErrorBox::SetHook([&](const QString& t, const QString& m) {
        title = t;
        text = m;
    });
    TErrorBox::Show(std::runtime_error("ファイル x は開けません"));
    // The hook refers to this test's local strings, so it must be replaced before they go out of
    // scope.
    TErrorBox::SetHook(previous);
    EXPECT_EQ(title, TErrorBox::ApplicationTitle(QCoreApplication::applicationFilePath()));
    EXPECT_EQ(text, QStringLiteral("ファイル x は開けません."));
}

// A long message wraps inside a box of a reasonable width, even where it has no blank to break
// at, and every character of it shows.
TEST(ErrorBox, ALongMessageWrapsAndShowsWhole) {
    const QString value(600, QLatin1Char('7'));
    const QString messages[] = {
        QStringLiteral("'%1' は整数ではありません").arg(value),
        QStringLiteral("ファイル /%1/photo.jpg は開けません").arg(QString(300, QLatin1Char('d'))),
        QStringLiteral("cannot write 'x': ") +
            QString(40, QLatin1Char('w')).append(' ').repeated(12),
    };
    for (const QString& message : messages) {
        SCOPED_TRACE(message.left(40).toStdString());
        const std::unique_ptr<QMessageBox> box = TErrorBox::Create(message, nullptr);
        box->show();
        // Lets Qt handle the pending show and layout events, so that the sizes read below are
        // those on screen.
        QCoreApplication::processEvents();
        EXPECT_LE(box->width(), 700);
        // The name Qt itself gives to the message label inside a QMessageBox.
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        EXPECT_LE(label->x() + label->width(), box->width());
        EXPECT_LE(label->minimumSizeHint().width(), label->width()); // no word is cut
        // The label is at least as tall as its wrapped text needs at this width, so no line is cut
        // off at the bottom.
        EXPECT_GE(label->height(), label->heightForWidth(label->width()));
        // What shows reads as the message: nothing but invisible break points added.
        EXPECT_EQ(label->text().remove(QChar(0x200B)), TErrorBox::Text(message));
    }
}

// A box is shown over the program's window also when no window is active, as right after a
// file dialog has closed; over a modal dialog while one shows; over nothing once the window is
// gone.
TEST(ErrorBox, ABoxIsParentedToTheWindowWhenNoneIsActive) {
    auto form = std::make_unique<TFrameForm>();
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    EXPECT_EQ(TErrorBox::Parent(), form.get());
    {
        const std::unique_ptr<QMessageBox> box =
            TErrorBox::Create(QStringLiteral("error"), TErrorBox::Parent());
        EXPECT_EQ(box->parentWidget(), form.get());
    }

    auto* dialog = new QDialog(form.get());
    dialog->setModal(true);
    dialog->show();
    EXPECT_EQ(TErrorBox::Parent(), dialog);
    dialog->hide();
    form.reset();
    EXPECT_EQ(TErrorBox::Parent(), nullptr);
}
