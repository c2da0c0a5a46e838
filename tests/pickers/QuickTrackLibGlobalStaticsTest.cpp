// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up lookups of both pickers, which core makes without knowing their types.
#include "support/ConfigurablePlatform.h"
#include "support/LogCatcher.h"

#include "core/GlobalStatics.h"
#include "core/GlobalStaticsLaunchSetter.h"
#include "core/TrackLibRunView.h"
#include "pickers/ContexFileChoiController.h"
#include "pickers/QuickTrackLibController.h"

#include <gtest/gtest.h>

using namespace quavolin;

namespace {

// Runs the launch setter against two real pickers and checks which of them end up in
// GlobalStatics. Each test first puts the pickers in the tags, then calls SetGlobalStatics(), then
// compares the global pointers with the fixture's own members. The globals outlive a test, so the
// destructor resets them.
class QuickTrackLibLaunch : public ::testing::Test
{
protected:
    ~QuickTrackLibLaunch() override
    {
        // This flag is static as well and would carry over into the next test of the process.
        GlobalStatics::isInitialized = false;
        GlobalStatics::targPlatform = nullptr;
        GlobalStatics::targContexFileChoiController = nullptr;
        GlobalStatics::targQuickTrackLibController = nullptr;
    }

    ConfigurablePlatform platform;
    FrameClock clock;
    Tags tags;
    GlobalStaticsLaunchSetter setter{tags, platform};
    ContexFileChoiController fileChooser{{&clock, &tags, nullptr}};
    TrackLibRunView libRunView{{platform, nullptr, nullptr}};
    QuickTrackLibController quickTrackLib{{&clock, &tags, libRunView}};
};

TEST_F(QuickTrackLibLaunch, FindsBothPickersByTheirTags)
{
    tags.add(ContexFileChoiController::tag(), &fileChooser);
    tags.add(QuickTrackLibController::tag(), &quickTrackLib);
    setter.SetGlobalStatics();
    EXPECT_EQ(GlobalStatics::targContexFileChoiController, &fileChooser);
    EXPECT_EQ(GlobalStatics::targQuickTrackLibController, &quickTrackLib);
}

TEST_F(QuickTrackLibLaunch, AnObjectOfTheWrongKindUnderAPickerTagIsNotTaken)
{
    // Each picker under the other's tag.
    tags.add(ContexFileChoiController::tag(), &quickTrackLib);
    // Both lookups find an object here, so a null pointer can only come from the check of its
    // type.
    tags.add(QuickTrackLibController::tag(), &fileChooser);
    LogCatcher log;
    setter.SetGlobalStatics();
    EXPECT_EQ(GlobalStatics::targContexFileChoiController, nullptr);
    EXPECT_EQ(GlobalStatics::targQuickTrackLibController, nullptr);
    // One warning for each picker. The filter leaves out other messages, so they do not disturb
    // the count.
    EXPECT_EQ(log.warnings().filter(QStringLiteral("instead of")).size(), 2)
        << log.warnings().join('\n').toStdString();
}

} // namespace
