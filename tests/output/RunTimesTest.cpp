// --verbose: the time of each stage of a run on standard error, nothing else changed.
#include "AppRun.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// With a picture to write, and with the text alone, which would need no Qt without --verbose.
TEST(Verbose, EveryStageTimedOnStandardError) {
    QTemporaryDir dir;
    // The run without --verbose is the baseline: its standard error must be empty, and the timed
    // runs must print exactly its text.
    const TRunResult quiet = RunProgram({"--text", "-"}, dir.path());
    ASSERT_EQ(quiet.Status, kExitOk) << quiet.Err;
    EXPECT_EQ(quiet.Err, "");
    for (const QStringList& arguments :
         {QStringList{"--text", "-", "--png", "calendar.png", "--verbose"},
          QStringList{"--text", "-", "--verbose"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const TRunResult run = RunProgram(arguments, dir.path());
        ASSERT_EQ(run.Status, kExitOk) << run.Err;
        EXPECT_EQ(run.Out, quiet.Out);

        const QString err = QString::fromStdString(run.Err);
        // In the order printed, total last. The loop pairs names and lines by index, so their
        // counts are asserted equal first.
        const QStringList stages{
            "program start",      "command line", "Qt start-up", "font start-up",
            "layout and drawing", "encoding",     "writing",     "total"};
        const QStringList lines = err.split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), stages.size()) << err.toStdString();
        double sum = 0;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const auto match =
                QRegularExpression(QStringLiteral("^calendarx: time: +([0-9.]+) ms  (.*)$"))
                    .match(lines[i]);
            ASSERT_TRUE(match.hasMatch()) << lines[i].toStdString();
            // Only the start is compared, so a line may go on after the stage's name.
            EXPECT_TRUE(match.captured(2).startsWith(stages[i])) << lines[i].toStdString();
            // The first seven times are summed, and the eighth, the total, must match within 0.5
            // ms. That leaves room for rounding: at one decimal, eight errors of 0.05 add up to
            // 0.4.
            if (i + 1 < lines.size())
                sum += match.captured(1).toDouble();
            else
                EXPECT_NEAR(match.captured(1).toDouble(), sum, 0.5);
        }
    }
}
