// SPDX-License-Identifier: GPL-3.0-or-later
// The overlay with both pickers and the notice popup offscreen at 1280 x 720, its canvas at the
// smallest, the standard and the largest interface scale: every panel keeps its standard size
// at 100 % and grows and shrinks in proportion otherwise, also when the scale changes while
// the overlay is up. With QUAVOLIN_SCREENSHOT_DIR set, the pickers are saved there as
// overlay-scale-<picker>-<percent>-1280x720.png.
#include "pickers/QuickTrackLibFixture.h"
#include "support/LogCatcher.h"

#include "core/NoticeController.h"
#include "engine/UiCanvas.h"
#include "pickers/ContexFileChoiController.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>

using namespace quavolin;
using namespace quavolin::test;

namespace {

const QUrl kOverlay(QStringLiteral("qrc:/qt/qml/Quavolin/Shell/overlay/PersistOvScene.qml"));
// As on desktop: 0.25 px per unit per point of scale factor, standard factor 10.
constexpr double kPixelsPerUnitPerFactor = 0.25;
constexpr double kStandardUnit = UiCanvas::kBaseScaleFactor * kPixelsPerUnitPerFactor;

struct ScaleCase
{
    int percent;
    friend void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.percent << " %"; }
};

class OverlayScale : public QuickTrackLibFixture, public ::testing::WithParamInterface<ScaleCase>
{
protected:
    OverlayScale()
    {
        for (const char* name : {"Opening Groove", "Live at the Harbour", "Midnight Ballad", "Encore Jam",
                                 "Soundcheck", "River Song", "Stadium Anthem (Live)", "First Dance"})
            entries << addTrack(QString::fromLatin1(name).replace(' ', '_') + ".wav",
                                QString::fromLatin1(name));
        writeIndex(entries);
        GlobalStatics::targFileLoadScanRootDirType = FileLoadScanRootDirType::WindowsDesktopDevTestFolder;
        chooser.desktopDevTestFolder = dir.filePath(QStringLiteral("music"));

        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        window.resize(1280, 720);
        window.setColor(QColor(0x10, 0x11, 0x14));
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        QQmlComponent component(&engine, kOverlay);
        overlay.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{QStringLiteral("loadOverlay"), QVariant::fromValue<QObject*>(nullptr)},
             {QStringLiteral("navigation"), QVariant::fromValue<QObject*>(nullptr)},
             {QStringLiteral("notice"), QVariant::fromValue<QObject*>(&notice)},
             {QStringLiteral("fileChooser"), QVariant::fromValue<QObject*>(&chooser)},
             {QStringLiteral("quickTrackLib"), QVariant::fromValue<QObject*>(&picker)},
             {QStringLiteral("canvas"), QVariant::fromValue<QObject*>(&canvas)},
             {QStringLiteral("canvasStandardUnit"), kStandardUnit}})));
        if (!overlay) {
            ADD_FAILURE() << component.errorString().toStdString();
            return;
        }
        QQmlEngine::setObjectOwnership(overlay.get(), QQmlEngine::CppOwnership);
        overlay->setParentItem(window.contentItem());
        overlay->setSize(window.size());
    }
    ~OverlayScale() override
    {
        overlay.reset();
        EXPECT_EQ(log.warnings(), QStringList()) << "the QML must run without a single warning";
    }

    // The case's setting, as the layout watcher applies it at a change of screen.
    void applyScale() { canvas.setScaleFactor(UiCanvas::kBaseScaleFactor * GetParam().percent / 100.0); }
    [[nodiscard]] double share() const { return GetParam().percent / 100.0; }

    // Real time passes for the fades while the frame clock runs at 60 Hz.
    void settle(int ms = 400)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms) {
            QTest::qWait(16);
            step();
        }
    }
    [[nodiscard]] QQuickItem* item(const char* name) const
    {
        return overlay ? overlay->findChild<QQuickItem*>(QLatin1String(name)) : nullptr;
    }
    // The first row of a list: delegates are no QObject children, so the list gives it.
    [[nodiscard]] QQuickItem* firstRow(const char* list) const
    {
        QQuickItem* row = nullptr;
        QQuickItem* view = item(list);
        if (view)
            QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, 0));
        return row;
    }
    void screenshot(const char* picker)
    {
        const QString shots = qEnvironmentVariable("QUAVOLIN_SCREENSHOT_DIR");
        if (shots.isEmpty())
            return;
        QDir().mkpath(shots);
        const QString file = QStringLiteral("%1/overlay-scale-%2-%3-1280x720.png")
                                 .arg(shots, QLatin1String(picker))
                                 .arg(GetParam().percent);
        EXPECT_TRUE(window.grabWindow().save(file)) << file.toStdString();
    }

    // `standard`: the size at the standard scale, which is the overlay's look before its
    // panels followed the setting.
    void expectScaled(const char* name, QQuickItem* found, const char* property, double standard) const
    {
        ASSERT_NE(found, nullptr) << name;
        // Layouts put their items on whole pixels.
        EXPECT_NEAR(found->property(property).toDouble(), standard * share(), 0.5) << name << ' ' << property;
    }
    void expectScaled(const char* name, const char* property, double standard) const
    {
        expectScaled(name, item(name), property, standard);
    }

    LogCatcher log;
    QStringList entries;
    UiCanvas canvas{kPixelsPerUnitPerFactor};
    NoticeController notice;
    ContexFileChoiController chooser{{&clock, &tags, nullptr}};
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> overlay;
};

// A row is 15 layout units of 52 / 15 * 1.1 px at the standard scale.
constexpr double kRowHeight = 52 * 1.1;

TEST_P(OverlayScale, EachPanelKeepsItsStandardSizeTimesTheSetting)
{
    ASSERT_NE(overlay, nullptr);
    applyScale();
    chooser.InitFileChoi(ContexFileChoiContTargFileType::AudioWAVAndMP3AndOGG,
                         ContexFileChoiContTargFileDest::TrackLibEntry,
                         ContexFileChoiContTargReqOrigin::TrackLib);
    settle();
    expectScaled("fileChooserCard", "width", 720);
    expectScaled("fileChooserRow", firstRow("fileChooserList"), "height", kRowHeight);
    expectScaled("fileChooserSearch", "height", 52);
    expectScaled("fileChooserOk", "height", 52);
    expectScaled("fileChooserOk", "width", 140);
    ASSERT_NE(item("fileChooserHeading"), nullptr);
    EXPECT_NEAR(item("fileChooserHeading")->property("font").value<QFont>().pixelSize(), 24 * share(), 0.5);
    screenshot("file-chooser");
    chooser.CancelFileChoi();
    settle();

    open();
    settle();
    expectScaled("quickTrackLibCard", "width", 720);
    expectScaled("quickTrackLibRow", firstRow("quickTrackLibList"), "height", kRowHeight);
    expectScaled("quickTrackLibOk", "height", 52);
    screenshot("quick-picker");
    picker.CancelQuickTrackLib();
    settle();

    notice.show(QStringLiteral("The track could not be read"), QStringLiteral("Its audio file is damaged."));
    settle();
    // The card is 640 px wide with 36 px of padding on either side.
    expectScaled("noticeTitle", "width", 568);
    expectScaled("noticeOkButton", "height", 52);
}

TEST_P(OverlayScale, APanelUpWhenTheSettingChangesFollowsIt)
{
    ASSERT_NE(overlay, nullptr);
    open();
    settle();
    QQuickItem* row = firstRow("quickTrackLibList");
    ASSERT_NE(row, nullptr);
    EXPECT_DOUBLE_EQ(row->height(), kRowHeight);

    applyScale();
    settle(50);
    EXPECT_NEAR(row->height(), kRowHeight * share(), 0.01);
    EXPECT_NEAR(item("quickTrackLibCard")->width(), 720 * share(), 0.01);
}

INSTANTIATE_TEST_SUITE_P(Settings, OverlayScale,
                         ::testing::Values(ScaleCase{80}, ScaleCase{100}, ScaleCase{150}),
                         [](const auto& info) { return std::to_string(info.param.percent); });

} // namespace
