// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QQmlEngine>
#include <QQmlFileSelector>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace quavolin::test {

// Uses the ready-made file dialog of the chooser's panel as a user would: the files it lists,
// a tap on one of them or on a button. Made once the panel is in its window, before the dialog
// first opens, and kept until the window has gone.
class ContexFileChoiDialogDriver
{
public:
    explicit ContexFileChoiDialogDriver(QQuickItem* panelItem) : m_window(panelItem->window())
    {
        // As the app's engine has: the dialog then comes in the controls' style.
        QQmlEngine* engine = qmlEngine(panelItem);
        new QQmlFileSelector(engine, engine);
    }

    [[nodiscard]] QStringList listedFiles() const
    {
        QStringList names;
        for (QQuickItem* row : items([](QQuickItem* i) { return isFileRow(i); }))
            names << row->property("fileName").toString();
        return names;
    }
    void tapFile(const QString& name)
    {
        tap(first([&](QQuickItem* i) { return isFileRow(i) && i->property("fileName").toString() == name; }));
    }
    void tapButton(const QString& text)
    {
        tap(first([&](QQuickItem* i) {
            return i->inherits("QQuickAbstractButton") && i->property("text").toString() == text;
        }));
    }

private:
    using Match = std::function<bool(QQuickItem*)>;

    static bool isFileRow(const QQuickItem* i) { return i->objectName().startsWith("fileDialogDelegate"); }

    // The dialog lives in the window's overlay, outside any layer.
    [[nodiscard]] QList<QQuickItem*> items(const Match& match) const
    {
        QList<QQuickItem*> found;
        const std::function<void(QQuickItem*)> walk = [&](QQuickItem* in) {
            if (!in->isVisible())
                return;
            if (match(in))
                found << in;
            for (QQuickItem* child : in->childItems())
                walk(child);
        };
        walk(m_window->contentItem());
        return found;
    }
    [[nodiscard]] QQuickItem* first(const Match& match) const
    {
        const auto found = items(match);
        return found.isEmpty() ? nullptr : found.first();
    }
    void tap(QQuickItem* target)
    {
        ASSERT_NE(target, nullptr);
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(m_window, Qt::LeftButton, {}, centre.toPoint());
        QTest::qWait(50);
    }

#ifdef __SANITIZE_ADDRESS__
    // Qt 6.4 never frees the textures of the tinted icons on the dialog's rows once the rows go
    // (seen with the offscreen renderer). Those allocations are Qt's, so the leak check skips them.
    __lsan::ScopedDisabler m_qtIconTextures;
#endif
    QQuickWindow* m_window;
};

} // namespace quavolin::test
