// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QUrl>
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
    // The layers go before their controllers do.
    void clear() { m_layers.clear(); }

    [[nodiscard]] QQuickItem* item(const char* name) const;
    // Every shown item of that name, in the order of the item tree.
    [[nodiscard]] std::vector<QQuickItem*> shownItems(const char* name) const;
    [[nodiscard]] bool isShown(const char* name) const;
    void click(const char* name);
    void screenshot(const QString& name);
    [[nodiscard]] QImage grab();
    [[nodiscard]] QSize size() const { return m_window.size(); }
    // The window and its layers take the new size, as a user's drag would leave them.
    void resize(QSize size);
    // Real time passes for the animations while the frame clock runs at 60 Hz: `ms`, and then
    // for as long as `busy` holds, up to ten seconds in all.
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
