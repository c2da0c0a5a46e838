// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ScreenWindow.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QQmlComponent>
#include <QQuickItemGrabResult>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <utility>

namespace quavolin::test {

ScreenWindow::ScreenWindow(QSize size, QString shotPrefix, QString shotSuffix, std::function<void()> step)
    : m_shotPrefix(std::move(shotPrefix)), m_shotSuffix(std::move(shotSuffix)), m_step(std::move(step))
{
    m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    m_window.resize(size);
    m_window.setColor(QColor(0x10, 0x11, 0x14));
    m_window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_window));
}

void ScreenWindow::addLayer(const QUrl& url, QObject* controller)
{
    addLayer(url, {{QStringLiteral("controller"), QVariant::fromValue<QObject*>(controller)}});
}

void ScreenWindow::addLayer(const QUrl& url, const QVariantMap& properties)
{
    QQmlComponent component(&m_engine, url);
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    QObject* made = component.createWithInitialProperties(properties);
    ASSERT_NE(made, nullptr) << component.errorString().toStdString();
    QQmlEngine::setObjectOwnership(made, QQmlEngine::CppOwnership);
    QQuickItem* layer = m_layers.emplace_back(qobject_cast<QQuickItem*>(made)).get();
    layer->setParentItem(m_window.contentItem());
    layer->setSize(m_window.size());
}

// By object name through the item tree: list delegates are not QObject children.
QQuickItem* ScreenWindow::find(QQuickItem* in, QLatin1String name)
{
    if (in->objectName() == name)
        return in;
    for (QQuickItem* child : in->childItems()) {
        if (QQuickItem* found = find(child, name))
            return found;
    }
    return nullptr;
}

void ScreenWindow::findShown(QQuickItem* in, QLatin1String name, std::vector<QQuickItem*>& found)
{
    if (!in->isVisible() || in->opacity() <= 0.0)
        return;
    if (in->objectName() == name)
        found.push_back(in);
    for (QQuickItem* child : in->childItems())
        findShown(child, name, found);
}

std::vector<QQuickItem*> ScreenWindow::shownItems(const char* name) const
{
    std::vector<QQuickItem*> found;
    for (const auto& layer : m_layers)
        findShown(layer.get(), QLatin1String(name), found);
    return found;
}

QQuickItem* ScreenWindow::item(const char* name) const
{
    for (const auto& layer : m_layers) {
        if (QQuickItem* found = find(layer.get(), QLatin1String(name)))
            return found;
    }
    return nullptr;
}

bool ScreenWindow::isShown(const char* name) const
{
    const QQuickItem* found = item(name);
    return found && found->isVisible() && found->opacity() > 0.99;
}

void ScreenWindow::click(const char* name)
{
    QQuickItem* target = item(name);
    ASSERT_NE(target, nullptr) << name;
    ASSERT_TRUE(target->isVisible()) << name;
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(&m_window, Qt::LeftButton, {}, centre.toPoint());
    m_step();
}

void ScreenWindow::drag(const char* name, const std::vector<QPointF>& points)
{
    QQuickItem* target = item(name);
    ASSERT_NE(target, nullptr) << name;
    ASSERT_TRUE(target->isVisible()) << name;
    ASSERT_FALSE(points.empty());
    const auto at = [target](QPointF p) {
        return target->mapToScene(QPointF(p.x() * target->width(), p.y() * target->height())).toPoint();
    };
    QTest::mousePress(&m_window, Qt::LeftButton, {}, at(points.front()));
    for (size_t i = 1; i < points.size(); ++i) {
        m_step();
        QTest::mouseMove(&m_window, at(points[i]));
    }
    QTest::mouseRelease(&m_window, Qt::LeftButton, {}, at(points.back()));
    m_step();
}

void ScreenWindow::key(Qt::Key key)
{
    QTest::keyClick(&m_window, key);
    m_step();
}

void ScreenWindow::resize(QSize size)
{
    m_window.resize(size);
    for (const auto& layer : m_layers)
        layer->setSize(size);
}

// The window's own picture is what its renderer last drew, and the software renderer redraws
// only what it takes to have changed: seen under load, the last steps of a fade left the stage
// behind it showing through a layer that had long been opaque. A picture of the items drawn
// afresh shows what they hold, on the window's colour.
QImage ScreenWindow::grab()
{
    const QSharedPointer<QQuickItemGrabResult> result = m_window.contentItem()->grabToImage();
    if (!result)
        return {};
    QSignalSpy ready(result.data(), &QQuickItemGrabResult::ready);
    EXPECT_TRUE(ready.wait(5000)) << "the window drew no picture";
    QImage picture(result->image().size(), QImage::Format_RGB32);
    picture.fill(m_window.color());
    QPainter(&picture).drawImage(0, 0, result->image());
    return picture;
}

void ScreenWindow::screenshot(const QString& name)
{
    const QString dir = qEnvironmentVariable("QUAVOLIN_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    const QString file = QStringLiteral("%1/%2%3%4.png").arg(dir, m_shotPrefix, name, m_shotSuffix);
    EXPECT_TRUE(grab().save(file)) << file.toStdString();
}

void ScreenWindow::typeAndEnter(const char* name, const char* text)
{
    click(name);
    for (const char* c = text; *c; ++c)
        QTest::keyClick(&m_window, *c);
    QTest::keyClick(&m_window, Qt::Key_Return);
    m_step();
}

void ScreenWindow::settle(int ms, const std::function<bool()>& busy)
{
    constexpr qint64 kLongest = 10000;
    constexpr int kFrameMs = 16;
    // As many frames as `ms` holds at 60 Hz, however slowly a loaded machine lets them come:
    // routines that take a few frames must not be cut short by the wall clock.
    const int frames = ms / kFrameMs;
    QElapsedTimer timer;
    timer.start();
    for (int stepped = 0;
         stepped < frames || timer.elapsed() < ms || (busy && busy() && timer.elapsed() < kLongest);
         ++stepped) {
        QTest::qWait(kFrameMs);
        m_step();
    }
}

} // namespace quavolin::test
