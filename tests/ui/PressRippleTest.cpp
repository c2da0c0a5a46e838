// SPDX-License-Identifier: GPL-3.0-or-later
// The press ripple every screen's button shows, in a button of the test's own.
#include "QmlSceneTest.h"
#include "support/CasePrinter.h"

#include <QColor>
#include <QImage>
#include <QTest>
#include <cmath>

using namespace quavolin;

namespace {

using test::PrintTo;

// Builds small QML scenes that hold a press ripple, presses them with synthetic mouse events and
// reads the ripple back through its properties and its disc item. The base fixture's showButton()
// loads a scene and finds both items by object name, and the derived fixtures change only the
// scene or add a test parameter. Tests of the running ripple wait with after() until its course
// has passed a moment, since the exact time of a frame can't be expected. The curve and colour
// tests need no press and call the QML functions directly.
const QByteArray kButton = R"(
import QtQuick
import Quavolin.Shell
Item {
    Rectangle {
        x: 100; y: 200; width: 400; height: 100
        color: "#2A2E36"
        PressRipple { id: ripple; objectName: "ripple"; anchors.fill: parent }
        MouseArea { anchors.fill: parent; onPressed: mouse => ripple.start(mouse.x, mouse.y) }
    }
}
)";

// The way a Qt Quick Controls button starts it: from its own press point, which lies off its
// background by the insets.
const QByteArray kControlsButton = R"(
import QtQuick
import QtQuick.Controls
import Quavolin.Shell
Item {
    Button {
        id: button
        x: 100; y: 194; width: 400; height: 112
        topInset: 6; bottomInset: 6
        onPressed: ripple.start(pressX, pressY, button)
        background: Rectangle {
            color: "#2A2E36"
            PressRipple { id: ripple; objectName: "ripple"; anchors.fill: parent }
        }
    }
}
)";

// A quiet button draws no background of its own, so only the ripple could show past its
// rounded corners.
const QByteArray kRoundedQuietButton = R"(
import QtQuick
import Quavolin.Shell
Item {
    Rectangle { anchors.fill: parent; color: "#101114" }
    Rectangle {
        x: 100; y: 200; width: 400; height: 100; radius: 30
        color: "transparent"
        PressRipple { id: ripple; objectName: "ripple"; anchors.fill: parent }
        MouseArea { anchors.fill: parent; onPressed: mouse => ripple.start(mouse.x, mouse.y) }
    }
}
)";

class PressRippleTest : public QmlSceneTest
{
protected:
    void SetUp() override { showButton(kButton); }
    void showButton(const QByteArray& qml)
    {
        showInline(qml);
        ripple = item("ripple");
        // The scenes here name only the ripple. The disc's object name is set inside PressRipple,
        // so renaming it there fails every test of this fixture.
        disc = item("pressRippleDisc");
        // A failed ASSERT leaves only this function, but a fatal failure during SetUp() also makes
        // GoogleTest skip the test body, so the tests use both pointers unchecked.
        ASSERT_NE(ripple, nullptr);
        ASSERT_NE(disc, nullptr);
    }
    [[nodiscard]] double time() const { return ripple->property("currRipEffCoursesTime").toDouble(); }
    [[nodiscard]] bool running() const { return ripple->property("isTriggered").toBool(); }
    // Given in the ripple's own coordinates, so it compares directly with a press point counted
    // from the button's top left corner, whatever the disc's current size.
    [[nodiscard]] QPointF discCentre() const
    {
        return disc->mapToItem(ripple, QPointF(disc->width() / 2, disc->height() / 2));
    }
    [[nodiscard]] double alpha() const { return disc->property("color").value<QColor>().alphaF(); }
    // The diameter and alpha shown once the course has passed `t`.
    std::pair<double, double> after(double t)
    {
        // Also ends when the ripple stops, so a course shorter than `t` doesn't sit out the whole
        // wait. A caller that needs the ripple still running has to check that itself.
        EXPECT_TRUE(waitFor([&] { return time() > t || !running(); }));
        return {disc->width(), alpha()};
    }

    // Both point into the scene the base fixture owns and must not be deleted here.
    QQuickItem* ripple = nullptr;
    QQuickItem* disc = nullptr;
};

struct ButtonKind
{
    // Becomes part of the test's name and of the screenshot's file name, so it may hold only
    // letters, digits and underscores.
    const char* what;
    const QByteArray* qml;
};

class PressRippleInButton : public PressRippleTest, public ::testing::WithParamInterface<ButtonKind>
{
protected:
    // Replaces the base SetUp() instead of calling it. With both scenes loaded, item() would find
    // the ripple of the older one first.
    void SetUp() override { showButton(*GetParam().qml); }
};

TEST_P(PressRippleInButton, StartsAtThePressPointGrowsFadesAndStopsAtItsTimeOut)
{
    EXPECT_FALSE(disc->isVisible()) << "nothing shows before a press";
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(130, 260));
    EXPECT_TRUE(running());
    EXPECT_TRUE(disc->isVisible());
    // The window point (130, 260) less the button's corner (100, 200) gives (30, 60). The Controls
    // button starts at y 194, so its press point is (30, 66), and the top inset of 6 brings that
    // to 60 on the background.
    EXPECT_EQ(discCentre(), QPointF(30, 60));

    // Frames may overshoot both moments, so the sizes and alphas are only compared with each
    // other, not with fixed numbers.
    const auto [earlySize, earlyAlpha] = after(0.08);
    screenshot(QStringLiteral("shell-press-ripple-") + QLatin1String(GetParam().what));
    const auto [lateSize, lateAlpha] = after(0.3);
    EXPECT_GT(lateSize, earlySize);
    EXPECT_LT(lateAlpha, earlyAlpha);
    EXPECT_EQ(discCentre(), QPointF(30, 60)) << "it grows around the press point";

    const double timeout = ripple->property("targTimeoutTime").toDouble();
    ASSERT_TRUE(waitFor([&] { return !running(); }));
    EXPECT_GE(time(), timeout);
    EXPECT_LT(time(), timeout + 0.2) << "it stops at the first frame past its time-out";
    EXPECT_FALSE(disc->isVisible());
    // Released only now, so the ripple has run its whole course with the button held down.
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(130, 260));
}

INSTANTIATE_TEST_SUITE_P(Kinds, PressRippleInButton,
                         ::testing::Values(ButtonKind{"MouseArea", &kButton},
                                           ButtonKind{"ControlsButton", &kControlsButton}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(PressRippleTest, APressDuringARippleStartsItAgainAtTheNewPoint)
{
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(130, 260));
    after(0.2);
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(450, 210));
    // The course had already passed 0.2, so a reading below 0.1 shows that its time went back to
    // the start.
    EXPECT_LT(time(), 0.1);
    EXPECT_EQ(discCentre(), QPointF(350, 10));
    EXPECT_TRUE(running());
}

class PressRippleOnRoundedButton : public PressRippleTest
{
protected:
    void SetUp() override { showButton(kRoundedQuietButton); }
};

TEST_F(PressRippleOnRoundedButton, CoversTheButtonButNotWhatLiesBeyondItsRoundedCorners)
{
    const QColor background(0x10, 0x11, 0x14);
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(300, 250));
    after(0.2);
    // Without this, a ripple that had already ended would leave the corners at the background
    // colour and let their checks pass for nothing.
    ASSERT_TRUE(running());
    EXPECT_EQ(discCentre(), QPointF(200, 50));
    const QImage shown = window.grabWindow();
    EXPECT_NE(shown.pixelColor(300, 250), background);
    // This point is 188 pixels left of the press, so the disc's radius must have grown at least
    // that far. At y 250 the edge is straight, as the corner arcs end at 230 and 270.
    EXPECT_NE(shown.pixelColor(112, 250), background) << "near the middle of the left edge";
    // Each point is about one pixel inside the button's bounding box but outside its arc: (101,
    // 201) is some 40 pixels from the arc's centre at (130, 230), more than the radius of 30.
    // Clipping to the plain rectangle would colour it.
    for (const QPoint corner : {QPoint(101, 201), QPoint(498, 201), QPoint(101, 298), QPoint(498, 298)})
        EXPECT_EQ(shown.pixelColor(corner), background) << corner.x() << ", " << corner.y();
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(300, 250));
}

struct CurveCase
{
    const char* what;
    QVariantList curve;
    double time;
    double value;
};

QVariantList keys(std::initializer_list<std::pair<double, double>> points)
{
    QVariantList list;
    // The inner list is wrapped in a QVariant because streaming a list into a list appends its
    // elements: {0, 10}, {1, 20} would become four loose numbers instead of two keys.
    for (const auto& [t, v] : points)
        list << QVariant(QVariantList{t, v});
    return list;
}

class PressRippleCurve : public PressRippleTest, public ::testing::WithParamInterface<CurveCase>
{
};

TEST_P(PressRippleCurve, IsReadLinearlyBetweenKeysAndHeldBeyondTheEnds)
{
    QVariant value;
    // Untyped parameters and results of a QML function are QVariants to the meta-object system, so
    // the arguments are passed as QVariant and not as double or list.
    ASSERT_TRUE(QMetaObject::invokeMethod(ripple, "valueAt", Q_RETURN_ARG(QVariant, value),
                                          Q_ARG(QVariant, QVariant(GetParam().curve)),
                                          Q_ARG(QVariant, GetParam().time)));
    EXPECT_DOUBLE_EQ(value.toDouble(), GetParam().value);
}

// The spans differ in length, 1 and 2, so a reading has to be scaled by its own span: 0.5 gives 10
// + 0.5 * 10 = 15, and 2.0 lies halfway from 20 to 0, which gives 10.
const QVariantList kRiseAndFall = keys({{0.0, 10.0}, {1.0, 20.0}, {3.0, 0.0}});

INSTANTIATE_TEST_SUITE_P(Keys, PressRippleCurve,
                         ::testing::Values(CurveCase{"BeforeTheFirstKey", kRiseAndFall, -1.0, 10.0},
                                           CurveCase{"AtTheFirstKey", kRiseAndFall, 0.0, 10.0},
                                           CurveCase{"HalfwayUp", kRiseAndFall, 0.5, 15.0},
                                           CurveCase{"AtAMiddleKey", kRiseAndFall, 1.0, 20.0},
                                           CurveCase{"HalfwayDown", kRiseAndFall, 2.0, 10.0},
                                           CurveCase{"PastTheLastKey", kRiseAndFall, 5.0, 0.0},
                                           CurveCase{"OneKey", keys({{0.2, 7.0}}), 2.0, 7.0},
                                           CurveCase{"NoKeys", {}, 1.0, 0.0}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(PressRippleTest, ColoursAreTruncatedToWholeStepsAndKeptInRange)
{
    // Channels are on a scale of 0 to 255. Rounding would turn 127.9 into 128 and 51.5 into 52,
    // while 300 and -4 lie outside the range and must end at 255 and 0.
    ripple->setProperty("ripEffColRedCourse", keys({{0.0, 300.0}}));
    ripple->setProperty("ripEffColGreenCourse", keys({{0.0, 127.9}}));
    ripple->setProperty("ripEffColBlueCourse", keys({{0.0, -4.0}}));
    ripple->setProperty("ripEffColAlphaCourse", keys({{0.0, 51.5}}));
    QVariant colour;
    ASSERT_TRUE(
        QMetaObject::invokeMethod(ripple, "colourAt", Q_RETURN_ARG(QVariant, colour), Q_ARG(QVariant, 0.0)));
    const QColor c = colour.value<QColor>();
    EXPECT_EQ(c.red(), 255);
    EXPECT_EQ(c.green(), 127);
    EXPECT_EQ(c.blue(), 0);
    EXPECT_EQ(c.alpha(), 51);
}

} // namespace
