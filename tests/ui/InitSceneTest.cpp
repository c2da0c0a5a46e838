// SPDX-License-Identifier: GPL-3.0-or-later
#include "QmlSceneTest.h"

#include "engine/FrameAnimationPlayer.h"

using namespace quavolin;

namespace {

constexpr float kIntroLength = 2.f;

class InitSceneTest : public QmlSceneTest
{
protected:
    // The intro at `seconds`, reached in frames of `dt`.
    void showIntroAt(float seconds, float dt)
    {
        intro.play();
        clock.step(0.f); // prepared
        for (float t = 0.f; t < seconds; t += dt)
            clock.step(std::min(dt, seconds - t));
        show(QStringLiteral("init/InitScene.qml"),
             {{QStringLiteral("intro"), QVariant::fromValue<QObject*>(&intro)}});
    }

    [[nodiscard]] double opacityOf(const char* objectName) const
    {
        QQuickItem* found = item(objectName);
        EXPECT_NE(found, nullptr) << objectName;
        return found ? found->opacity() : -1.0;
    }

    FrameAnimationPlayer intro{clock, kIntroLength, false};
};

struct IntroFrame
{
    const char* name;
    float time;
    double titleOpacityMin, titleOpacityMax;
    double contentOpacity;
};

class InitSceneFrameTest : public InitSceneTest, public ::testing::WithParamInterface<IntroFrame>
{
};

TEST_P(InitSceneFrameTest, ShowsWhatBelongsToItsTime)
{
    showIntroAt(GetParam().time, 1 / 60.f);
    EXPECT_GE(opacityOf("introTitle"), GetParam().titleOpacityMin);
    EXPECT_LE(opacityOf("introTitle"), GetParam().titleOpacityMax);
    EXPECT_NEAR(opacityOf("introContent"), GetParam().contentOpacity, 0.01);
    screenshot(QStringLiteral("intro-") + QLatin1String(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Times, InitSceneFrameTest,
                         ::testing::Values(IntroFrame{"start", 0.f, 0.0, 0.0, 1.0},
                                           IntroFrame{"beats", 0.9f, 0.1, 0.9, 1.0},
                                           IntroFrame{"name", 1.45f, 1.0, 1.0, 1.0},
                                           IntroFrame{"end", kIntroLength, 1.0, 1.0, 1.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Where everything is and how it looks, item by item.
QStringList pictureOf(const QQuickItem* item)
{
    QStringList picture{QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
                            .arg(item->metaObject()->className())
                            .arg(item->x())
                            .arg(item->y())
                            .arg(item->width())
                            .arg(item->height())
                            .arg(item->opacity())
                            .arg(item->rotation())
                            .arg(item->scale())};
    for (const QQuickItem* child : item->childItems())
        picture << pictureOf(child);
    return picture;
}

TEST_F(InitSceneTest, APictureDependsOnTheIntroTimeAloneNotOnHowItGotThere)
{
    showIntroAt(1.f, 0.125f);
    const QStringList inEighths = pictureOf(window.contentItem());
    intro.stop();
    intro.play();
    clock.step(1.f);
    const QStringList inOneStep = pictureOf(window.contentItem());
    ASSERT_GT(inEighths.size(), 20);
    EXPECT_EQ(inEighths, inOneStep);
}

TEST_F(InitSceneTest, WithoutAnIntroPlayerItStillLoads)
{
    show(QStringLiteral("init/InitScene.qml"),
         {{QStringLiteral("intro"), QVariant::fromValue<QObject*>(nullptr)}});
    EXPECT_DOUBLE_EQ(opacityOf("introTitle"), 0.0);
}

} // namespace
