// SPDX-License-Identifier: GPL-3.0-or-later
// The screen kept awake over a private session bus, with fakes of the desktop's services: the
// first that answers holds the inhibit, it is released with what it handed out, and with none
// there the app goes on after one line in the log.
#include "support/FakeScreenSaverService.h"
#include "support/LogCatcher.h"
#include "support/PrivateSessionBus.h"

#include "engine/ScreenSaverInhibitor.h"

#include <QDeadlineTimer>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace quavolin;
using quavolin::test::FakeScreenSaverService;
using S = ScreenSaverInhibitor::Service;

namespace {

struct ServicesCase
{
    const char* name;
    std::vector<S> present;
    // The one that takes the inhibit; nothing when none is there.
    std::optional<S> holder;
    // What the holder is called with, from the inhibit to its release.
    QStringList calls;
};

void PrintTo(const ServicesCase& c, std::ostream* os)
{
    *os << c.name;
}

class ScreenSaverInhibitorFlow : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(bus.isUp()) << "dbus-daemon did not start"; }

    static bool waitFor(const std::function<bool()>& done)
    {
        QDeadlineTimer deadline(5000);
        while (!done() && !deadline.hasExpired())
            QTest::qWait(5);
        return done();
    }
    // Time for any call that would still come.
    static void settle() { QTest::qWait(100); }

    LogCatcher log;
    test::PrivateSessionBus bus;
    QDBusConnection services = bus.connect(QStringLiteral("services"));
};

class ScreenSaverInhibitorTest : public ScreenSaverInhibitorFlow,
                                 public ::testing::WithParamInterface<ServicesCase>
{
};

TEST_P(ScreenSaverInhibitorTest, TheFirstServiceThatAnswersHoldsTheInhibitUntilItIsReleased)
{
    const ServicesCase& c = GetParam();
    std::vector<std::unique_ptr<FakeScreenSaverService>> fakes;
    for (S kind : c.present) {
        fakes.push_back(std::make_unique<FakeScreenSaverService>(services, kind));
        ASSERT_TRUE(fakes.back()->isRegistered());
    }
    ScreenSaverInhibitor inhibitor(bus.connect(QStringLiteral("app")), QStringLiteral("Quavolin"));
    inhibitor.setInhibited(true);
    if (c.holder) {
        ASSERT_TRUE(waitFor([&] { return inhibitor.heldBy() == c.holder; }));
    }
    settle();
    inhibitor.setInhibited(false);
    EXPECT_EQ(inhibitor.heldBy(), std::nullopt);
    settle();
    for (size_t i = 0; i < fakes.size(); ++i)
        EXPECT_EQ(fakes[i]->calls, c.present[i] == c.holder ? c.calls : QStringList()) << "service " << i;
    EXPECT_EQ(log.messages().filter("No screen-saver service answers").size(), c.holder ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, ScreenSaverInhibitorTest,
    ::testing::Values(
        ServicesCase{"ScreenSaver", {S::ScreenSaver}, S::ScreenSaver, {"Inhibit", "UnInhibit 1"}},
        ServicesCase{
            "Portal", {S::Portal}, S::Portal, {"Inhibit", "Close /org/freedesktop/portal/desktop/request/1"}},
        ServicesCase{
            "GnomeSession", {S::GnomeSessionManager}, S::GnomeSessionManager, {"Inhibit", "Uninhibit 1"}},
        ServicesCase{"ScreenSaverBeforeTheOthers",
                     {S::GnomeSessionManager, S::Portal, S::ScreenSaver},
                     S::ScreenSaver,
                     {"Inhibit", "UnInhibit 1"}},
        ServicesCase{"PortalBeforeGnome",
                     {S::GnomeSessionManager, S::Portal},
                     S::Portal,
                     {"Inhibit", "Close /org/freedesktop/portal/desktop/request/1"}},
        ServicesCase{"None", {}, std::nullopt, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Leaving the screen before the service has answered must not leave the screen awake for good.
TEST_F(ScreenSaverInhibitorFlow, AReleaseAskedForBeforeTheAnswerIsSentOnceItComes)
{
    FakeScreenSaverService fake(services, S::ScreenSaver);
    ScreenSaverInhibitor inhibitor(bus.connect(QStringLiteral("app")), QStringLiteral("Quavolin"));
    inhibitor.setInhibited(true);
    inhibitor.setInhibited(false);
    ASSERT_TRUE(waitFor([&] { return fake.calls.size() == 2; }));
    EXPECT_EQ(fake.calls, QStringList({"Inhibit", "UnInhibit 1"}));
    EXPECT_EQ(inhibitor.heldBy(), std::nullopt);
}

TEST_F(ScreenSaverInhibitorFlow, WithNoServiceItIsToldOnceHoweverOftenTheScreenAsks)
{
    ScreenSaverInhibitor inhibitor(bus.connect(QStringLiteral("app")), QStringLiteral("Quavolin"));
    for (int i = 0; i < 3; ++i) {
        inhibitor.setInhibited(true);
        settle();
        inhibitor.setInhibited(false);
    }
    EXPECT_EQ(log.messages().filter("No screen-saver service answers").size(), 1);
    EXPECT_EQ(inhibitor.heldBy(), std::nullopt);
}

} // namespace
