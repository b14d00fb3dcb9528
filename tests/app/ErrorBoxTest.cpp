// The error box's caption and text.
#include "ErrorBox.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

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
    TErrorBox::SetHook(previous);
    EXPECT_EQ(title, TErrorBox::ApplicationTitle(QCoreApplication::applicationFilePath()));
    EXPECT_EQ(text, QStringLiteral("ファイル x は開けません."));
}
