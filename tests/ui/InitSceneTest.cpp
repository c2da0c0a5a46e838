// SPDX-License-Identifier: GPL-3.0-or-later
#include "QmlSceneTest.h"

#include "engine/FrameAnimationPlayer.h"

#include <QAccessible>
#include <QTest>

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
        // The last step is cut to what is left, so the steps add up to `seconds`. One second in
        // steps of 0.125 takes eight steps; zero seconds takes none, and the intro stays at its
        // start.
        for (float t = 0.f; t < seconds; t += dt)
            clock.step(std::min(dt, seconds - t));
        // Loaded last, so the scene's first look at the player is already at the wanted time.
        show(QStringLiteral("init/InitScene.qml"),
             {{QStringLiteral("intro"), QVariant::fromValue<QObject*>(&intro)}});
    }

    [[nodiscard]] double opacityOf(const char* objectName) const
    {
        QQuickItem* found = item(objectName);
        EXPECT_NE(found, nullptr) << objectName;
        // A missing item is reported by name without a null dereference. Minus one is outside the
        // range of an opacity, so lower bounds and near-equal checks fail on it as well.
        return found ? found->opacity() : -1.0;
    }

    // A member and not a local of showIntroAt(), because the scene keeps using it after that
    // method has returned.
    FrameAnimationPlayer intro{clock, kIntroLength, false};
};

struct IntroFrame
{
    const char* name;
    float time;
    // A range, because in mid-fade the exact opacity is not what matters; equal bounds, such as
    // 0.0 and 0.0, demand that very value.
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

// At 0.9 s the title is in the middle of its fade, so 0.1 to 0.9 passes; from 1.45 s on it must be
// exactly 1. The names become test names, so they may hold letters, digits and underscores but no
// hyphen.
INSTANTIATE_TEST_SUITE_P(Times, InitSceneFrameTest,
                         ::testing::Values(IntroFrame{"start", 0.f, 0.0, 0.0, 1.0},
                                           IntroFrame{"beats", 0.9f, 0.1, 0.9, 1.0},
                                           IntroFrame{"name", 1.45f, 1.0, 1.0, 1.0},
                                           IntroFrame{"end", kIntroLength, 1.0, 1.0, 1.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Where everything is and how it looks, item by item.
QStringList pictureOf(const QQuickItem* item)
{
    // One line for the item itself, with its children's lines after it, depth first, so two
    // pictures are equal only if the trees have the same shape and order. Numbers become text with
    // about six significant digits, which drops tiny rounding differences. Texts and colours are
    // not part of it.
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
    // The scene stays loaded while its player starts again, so the two pictures differ in nothing
    // but the way the time was reached.
    intro.stop();
    intro.play();
    clock.step(1.f);
    const QStringList inOneStep = pictureOf(window.contentItem());
    // Two nearly empty lists would be equal too; at least 21 items show that there was a scene to
    // compare.
    ASSERT_GT(inEighths.size(), 20);
    EXPECT_EQ(inEighths, inOneStep);
}

TEST_F(InitSceneTest, WithoutAnIntroPlayerItStillLoads)
{
    // The property is given as a null pointer, not left out; the title then stays fully
    // transparent.
    show(QStringLiteral("init/InitScene.qml"),
         {{QStringLiteral("intro"), QVariant::fromValue<QObject*>(nullptr)}});
    EXPECT_DOUBLE_EQ(opacityOf("introTitle"), 0.0);
}

// ---- what start-up says on its own screen ----

class InitSceneCardTest : public InitSceneTest, public ::testing::WithParamInterface<QSize>
{
protected:
    void SetUp() override
    {
        // Sized before the scene is loaded, so the cards are laid out for this window from the
        // start.
        window.resize(GetParam());
        // Empty texts and a cleared flag keep both cards down until a test raises one. Counting
        // the presses in `oks` also shows one that is taken twice, which a plain flag would hide.
        startUp = standIn("property string startUpProblemTitle\n"
                          "property string startUpProblemText\n"
                          "property bool targPreRelTestInitVarPopupAct: false\n"
                          "property int oks: 0\n"
                          "function pressPreRelTestInitVarPopupOKButton() { oks++ }");
        // The intro at its end, as when start-up has something to say.
        intro.play();
        clock.step(0.f); // prepared
        clock.step(kIntroLength);
        show(QStringLiteral("init/InitScene.qml"),
             {{QStringLiteral("intro"), QVariant::fromValue<QObject*>(&intro)},
              {QStringLiteral("startUp"), QVariant::fromValue(startUp)}});
    }

    // Both cards name their parts alike, noticeOkButton for one, so a search of the whole scene
    // could return the other card's part. Null if the card or the part is missing.
    [[nodiscard]] QQuickItem* in(const char* card, const char* part) const
    {
        QQuickItem* found = item(card);
        return found ? found->findChild<QQuickItem*>(QLatin1String(part)) : nullptr;
    }
    // False for a card that is missing or still fading, so it can be polled until the card has
    // settled.
    [[nodiscard]] bool isFullyShown(const char* card) const
    {
        QQuickItem* found = item(card);
        return found && found->isVisible() && found->opacity() == 1.0;
    }
    // Inside the window, at a size that reads at arm's length.
    void expectReadable(const char* card) const
    {
        for (const char* part : {"noticeTitle", "noticeText"}) {
            QQuickItem* text = in(card, part);
            // Leaves this helper alone, not the calling test, which goes on with its next line.
            ASSERT_NE(text, nullptr) << part;
            const QRectF box = text->mapRectToScene(QRectF(0, 0, text->width(), text->height()));
            EXPECT_TRUE(QRectF(QPointF(0, 0), QSizeF(window.size())).contains(box)) << part;
            // A font sized in points reports a pixel size of -1 and so fails here too.
            EXPECT_GE(text->property("font").value<QFont>().pixelSize(), 14) << part;
            EXPECT_FALSE(text->property("truncated").toBool()) << part;
        }
    }
    [[nodiscard]] QString sizeName() const
    {
        return QStringLiteral("%1x%2").arg(GetParam().width()).arg(GetParam().height());
    }

    QObject* startUp = nullptr;
};

TEST_P(InitSceneCardTest, AProblemIsShownReadablyWithoutAButtonAndGoesWhenMended)
{
    EXPECT_FALSE(item("startUpProblem")->isVisible());
    startUp->setProperty("startUpProblemTitle", QStringLiteral("Quavolin cannot start yet"));
    startUp->setProperty(
        "startUpProblemText",
        QStringLiteral(
            "A folder named \"QuavolinAppSettings_Main.qvas\" stands where Quavolin keeps its settings "
            "file, in /home/sam/<b>Music</b> data/Quavolin. Move or rename that folder. Start-up goes on "
            "as soon as the file can be saved."));
    ASSERT_TRUE(waitFor([&] { return isFullyShown("startUpProblem"); }));
    EXPECT_FALSE(in("startUpProblem", "noticeOkButton")->isVisible())
        << "nothing to confirm: it goes by itself";
    expectReadable("startUpProblem");
    screenshot(QStringLiteral("init-problem-") + sizeName());

    // Clearing the text is enough to take the card down; the title is still set.
    startUp->setProperty("startUpProblemText", QString());
    EXPECT_TRUE(waitFor([&] { return !item("startUpProblem")->isVisible(); }));
}

TEST_P(InitSceneCardTest, ThePreReleaseTestPopupIsConfirmedByKeyboardOrPointer)
{
    EXPECT_FALSE(item("preRelTestPopup")->isVisible());
    startUp->setProperty("targPreRelTestInitVarPopupAct", true);
    ASSERT_TRUE(waitFor([&] { return isFullyShown("preRelTestPopup"); }));
    expectReadable("preRelTestPopup");
    screenshot(QStringLiteral("init-prerelease-") + sizeName());

    QQuickItem* ok = in("preRelTestPopup", "noticeOkButton");
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->hasActiveFocus()) << "the keyboard is on OK";
    EXPECT_TRUE(ok->property("visualFocus").toBool()) << "and its focus ring shows";
    // What a screen reader would be told about the button.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(ok);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("OK"));

    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(startUp->property("oks").toInt(), 1);
    QTest::keyClick(&window, Qt::Key_Space);
    EXPECT_EQ(startUp->property("oks").toInt(), 2);
    click("preRelTestPopup"); // the middle of the card: not the button
    EXPECT_EQ(startUp->property("oks").toInt(), 2);
    // The object name noticeOkButton occurs in both cards, so the pointer is aimed at this
    // button's own centre and not sent by name.
    const QPointF centre = ok->mapToScene(QPointF(ok->width() / 2, ok->height() / 2));
    QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
    EXPECT_EQ(startUp->property("oks").toInt(), 3);

    startUp->setProperty("targPreRelTestInitVarPopupAct", false);
    EXPECT_TRUE(waitFor([&] { return !item("preRelTestPopup")->isVisible(); }));
}

// A card shorter than the intro's picture would leave its edges peeking out above and below,
// cut off like a fault: around a card there is the plain dimmed backdrop alone.
TEST_P(InitSceneCardTest, AroundACardNothingOfTheIntroShows)
{
    startUp->setProperty("startUpProblemTitle", QStringLiteral("Quavolin cannot start yet"));
    startUp->setProperty("startUpProblemText", QStringLiteral("Move or rename that folder."));
    ASSERT_TRUE(waitFor([&] { return isFullyShown("startUpProblem"); }));
    QTest::qWait(300); // the intro fades away under it
    screenshot(QStringLiteral("init-short-problem-") + sizeName());
    QQuickItem* card = in("startUpProblem", "modalCardFrame");
    // Rounded outwards to whole pixels, then widened by two for blended edges: a card from x 100.4
    // to 259.6 becomes 100 to 260 and leaves out the pixels 98 to 261.
    const QRect cardBox = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()))
                              .toAlignedRect()
                              .adjusted(-2, -2, 2, 2);
    const QImage picture = window.grabWindow();
    // The corner pixel stands for the backdrop, which holds as long as no card reaches into the
    // corner.
    const QColor backdrop = picture.pixelColor(0, 0);
    // Counted and checked once: a 1280 by 720 window has 921600 pixels, and a check on each could
    // bury the report.
    int differing = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (!cardBox.contains(x, y) && picture.pixelColor(x, y) != backdrop)
                ++differing;
        }
    }
    EXPECT_EQ(differing, 0) << "pixels around the card that are not the backdrop";
}

INSTANTIATE_TEST_SUITE_P(
    Windows, InitSceneCardTest, ::testing::Values(QSize(1280, 720), QSize(720, 1280), QSize(360, 360)),
    [](const auto& info) {
        return QStringLiteral("W%1x%2").arg(info.param.width()).arg(info.param.height()).toStdString();
    });

} // namespace
