// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <vector>

namespace quavolin::test {

// A shown window for a screen's QML: its layers stacked over the whole window, items found by
// object name, clicks with the mouse and screenshots into $QUAVOLIN_SCREENSHOT_DIR.
class ScreenWindow
{
public:
    // `step` advances the test's frame clock by one frame; it runs after every click, so the
    // clock sees it, and while settling. A screenshot is saved as
    // <shotPrefix><name><shotSuffix>.png.
    ScreenWindow(QSize size, QString shotPrefix, QString shotSuffix, std::function<void()> step);

    // A layer above the others, made from `url` with its `controller` property set.
    void addLayer(const QUrl& url, QObject* controller);
    // A layer above the others, made from `url` with these initial properties.
    void addLayer(const QUrl& url, const QVariantMap& properties);
    // The layers go before their controllers do.
    void clear() { m_layers.clear(); }

    // Everything shown in the window, layers and the items Qt puts above them.
    [[nodiscard]] QQuickItem* root() { return m_window.contentItem(); }
    [[nodiscard]] QQuickItem* item(const char* name) const;
    // Every shown item of that name, in the order of the item tree.
    [[nodiscard]] std::vector<QQuickItem*> shownItems(const char* name) const;
    [[nodiscard]] bool isShown(const char* name) const;
    void click(const char* name);
    // A pointer put down on the item, moved through the points and lifted at the last one, a
    // frame after every step; the points are fractions of the item's width and height. One
    // point is a tap: down and up before the frame.
    void drag(const char* name, const std::vector<QPointF>& points);
    // A key pressed and let go on the item with the focus, then a frame.
    void key(Qt::Key key);
    // What the window shows, drawn afresh from the items as they are now.
    [[nodiscard]] QImage grab();
    // The window and every layer take the new size at once, as a desktop window being resized.
    void resize(QSize size);
    // A click on the text field `name`, then `text` typed key by key and Enter.
    void typeAndEnter(const char* name, const char* text);
    void screenshot(const QString& name);
    [[nodiscard]] QSize size() const { return m_window.size(); }
    // Real time passes for the animations while the frame clock runs at 60 Hz: `ms` and at least
    // as many frames, and then for as long as `busy` holds, up to ten seconds in all.
    void settle(int ms, const std::function<bool()>& busy = {});

private:
    static QQuickItem* find(QQuickItem* in, QLatin1String name);
    static void findShown(QQuickItem* in, QLatin1String name, std::vector<QQuickItem*>& found);

    QString m_shotPrefix;
    QString m_shotSuffix;
    std::function<void()> m_step;
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::vector<std::unique_ptr<QQuickItem>> m_layers;
};

} // namespace quavolin::test
