// The screenshot run's end: the program ends however its event loops stand.
#include "Screenshot.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

constexpr int kHung = 99;

// Ends the main loop with kHung after a while: the end asked for did not come.
void GiveUpLater(QObject& owner) {
    auto* timer = new QTimer(&owner);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, [] { QCoreApplication::exit(kHung); });
    timer->start(3000);
}

} // namespace

TEST(Screenshot, EndingBeforeTheMainLoopRunsEndsItOnceItRuns) {
    QObject owner;
    GiveUpLater(owner);
    EndEventLoops(3);
    EXPECT_EQ(QCoreApplication::exec(), 3);
}

// An error box shown while the window first appears has a loop of its own; ending in it ends
// the main loop too, which starts only after it.
TEST(Screenshot, EndingInsideALoopBeforeTheMainLoopEndsTheMainLoopToo) {
    QObject owner;
    GiveUpLater(owner);
    QEventLoop box;
    QTimer inBox;
    inBox.setSingleShot(true);
    QObject::connect(&inBox, &QTimer::timeout, [] { EndEventLoops(4); });
    inBox.start(0);
    box.exec();
    EXPECT_EQ(QCoreApplication::exec(), 4);
}
