// SPDX-License-Identifier: GPL-3.0-or-later
// Turning the window between landscape and portrait while the library or the settings screen
// shows switches that screen's narrow and wide parts at once, along the app's own path: the
// window's size reaches the main canvas, the layout watcher tells the screen's controller and
// its QML follows.
#include "SettingsServices.h"
#include "support/CasePrinter.h"
#include "support/LogCatcher.h"

#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace quavolin;

namespace {

using test::PrintTo;

const QSize kLandscape(1280, 720);
const QSize kPortrait(720, 1280);

// The parts of the screen shown now that are in their narrow variant.
using NarrowParts = std::function<QStringList(const test::ShownScreens&)>;

QStringList libraryNarrowParts(const test::ShownScreens& shown)
{
    QStringList parts;
    if (!shown.item("libraryTitle")->isVisible())
        parts << QStringLiteral("top bar");
    if (shown.item("libraryRow0")->property("narrow").toBool())
        parts << QStringLiteral("rows");
    return parts;
}

QStringList settingsNarrowParts(const test::ShownScreens& shown)
{
    const QPointF scale = shown.item("scaleCard")->mapToScene({});
    const QPointF sample = shown.item("sampleTrackCard")->mapToScene({});
    return sample.x() == scale.x() && sample.y() > scale.y() ? QStringList{QStringLiteral("one column")}
                                                             : QStringList{};
}

struct ShapeCase
{
    const char* what;
    bool openSettings;
    NarrowParts narrowParts;
    QStringList allNarrow;
};

class AppSettModWindowShape : public ::testing::TestWithParam<ShapeCase>
{
protected:
    AppSettModWindowShape()
    {
        s.writeIndex({s.addTrack(QStringLiteral("a.wav"), QStringLiteral("Anthem"))});
        s.defineRealScreens(shown);
    }
    ~AppSettModWindowShape() override
    {
        EXPECT_EQ(log.warnings().filter("qml", Qt::CaseInsensitive), QStringList());
    }

    // The screen's narrow parts once the window has taken `size`.
    QStringList narrowAt(QSize size)
    {
        shown.resize(size);
        const QStringList expected = size == kPortrait ? GetParam().allNarrow : QStringList{};
        // A layout places its items at the next polish, so the QML may lag a frame behind.
        static_cast<void>(QTest::qWaitFor(
            [&] {
                s.step();
                return GetParam().narrowParts(shown) == expected;
            },
            3000));
        return GetParam().narrowParts(shown);
    }

    LogCatcher log;
    test::SettingsServices s;
    test::ShownScreens shown{s, s.layout, s.canvas, kLandscape};
};

TEST_P(AppSettModWindowShape, SwitchesAtOnceAndBack)
{
    shown.nav.LoadInitScene(true);
    ASSERT_TRUE(shown.settle());
    if (GetParam().openSettings) {
        shown.controller<TrackLibrarySysController>(SceneNames::trackLibrary())->GoToAppSettings();
        ASSERT_TRUE(shown.settle());
        ASSERT_EQ(shown.nav.lastLoadedSceneName(), SceneNames::appSettMod());
    }
    EXPECT_EQ(GetParam().narrowParts(shown), QStringList());

    EXPECT_EQ(narrowAt(kPortrait), GetParam().allNarrow);
    EXPECT_EQ(narrowAt(kLandscape), QStringList());
    EXPECT_EQ(narrowAt(kPortrait), GetParam().allNarrow) << "and again: every change is told";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, AppSettModWindowShape,
    ::testing::Values(ShapeCase{"Library", false, libraryNarrowParts, {"top bar", "rows"}},
                      ShapeCase{"Settings", true, settingsNarrowParts, {"one column"}}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
