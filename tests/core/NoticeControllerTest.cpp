// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/NoticeController.h"

#include <gtest/gtest.h>

using namespace quavolin;

// Exercises a notice controller that shows one notice at a time and queues the others. Tests call
// show() and then read the title, text and action of the notice that is up. dismiss() brings up
// the next one waiting, and runAction() runs the action and closes the notice unless it was given
// with a keep-open flag.
TEST(NoticeControllerTest, NoticesThatArriveWhileOneIsUpAreShownInTurnWithoutRepeats)
{
    NoticeController notice;
    notice.show(QStringLiteral("Index damaged"), QStringLiteral("kept aside"));
    notice.show(QStringLiteral("Folder missing"), QStringLiteral("/media/usb"));
    notice.show(QStringLiteral("Index damaged"), QStringLiteral("kept aside"));
    notice.show(QStringLiteral("Folder missing"), QStringLiteral("/media/usb"));

    EXPECT_EQ(notice.title(), QStringLiteral("Index damaged"));
    // Four calls leave one waiting: the third repeats the notice on screen, the fourth the one
    // already queued.
    EXPECT_EQ(notice.waitingCount(), 1);
    notice.dismiss();
    EXPECT_TRUE(notice.isActive());
    EXPECT_EQ(notice.title(), QStringLiteral("Folder missing"));
    notice.dismiss();
    EXPECT_FALSE(notice.isActive());
    EXPECT_TRUE(notice.title().isEmpty());
}

TEST(NoticeControllerTest, TheActionRunsOnceAndClosesTheNoticeUnlessItKeepsItOpen)
{
    NoticeController notice;
    int closingRuns = 0;
    int copies = 0;
    notice.show(QStringLiteral("Folder missing"), QString(),
                {QStringLiteral("Locate folder\u2026"), [&] { ++closingRuns; }});
    EXPECT_EQ(notice.actionLabel(), QStringLiteral("Locate folder\u2026"));
    notice.runAction();
    EXPECT_EQ(closingRuns, 1);
    EXPECT_FALSE(notice.isActive());
    // With no notice up there is nothing to run, so the count stays at 1.
    notice.runAction();
    EXPECT_EQ(closingRuns, 1);

    notice.show(QStringLiteral("No browser"), QStringLiteral("https://example.org"),
                {QStringLiteral("Copy address"), [&] { ++copies; }, true});
    notice.runAction();
    EXPECT_EQ(copies, 1);
    EXPECT_TRUE(notice.isActive());
    notice.dismiss();
    notice.show(QStringLiteral("Plain"), QString());
    EXPECT_TRUE(notice.actionLabel().isEmpty());
    // Without an action, runAction() neither runs anything nor closes the notice.
    notice.runAction();
    EXPECT_TRUE(notice.isActive());
}
