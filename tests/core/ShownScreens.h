// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SceneServices.h"

#include "core/ResponsiveUIController.h"
#include "core/SceneChangeContTypes.h"
#include "engine/SceneHost.h"
#include "engine/ScreenRegistry.h"
#include "engine/UiCanvas.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

namespace quavolin::test {

// Screens as the app shows them: the real scene host over a shown window and the real
// navigation with the test's layout watcher, which is told about every screen's controller as
// the app tells it. A resize reaches the main canvas as the app passes its window's size on.
class ShownScreens
{
    SceneServices& m_s;
    UiCanvas& m_canvas;

public:
    ShownScreens(SceneServices& s, ResponsiveUIController& layout, UiCanvas& canvas, QSize size)
        : m_s(s), m_canvas(canvas), host(engine, s.clock, s.tags, screens),
          nav({&s.clock, &host, &s.tags, &s.platform, &s.overlay, &layout, {}})
    {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        layout.targTagNameStringsToInfOfChange.clear();
        for (const QString& scene :
             {SceneNames::trackLibrary(), SceneNames::trackPlayConfEd(), SceneNames::trackLibPlaylistEd(),
              SceneNames::trackPlay(), SceneNames::contWizard(), SceneNames::appSettMod()})
            layout.targTagNameStringsToInfOfChange << SceneNames::controllerTag(scene);
        resize(size);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        host.setLayer(SceneLayer::Content, window.contentItem());
        GlobalStatics::targSceneChangeController = &nav;
        nav.initSceneLoadFinAllow = true;
    }
    ~ShownScreens() { GlobalStatics::targSceneChangeController = &m_s.nav; }
    ShownScreens(const ShownScreens&) = delete;
    ShownScreens& operator=(const ShownScreens&) = delete;

    // Frames until the screen asked for is shown and initialised.
    bool settle()
    {
        m_s.step();
        return m_s.stepUntil(
            [this] { return nav.hasLoadedInitScene() && nav.mainState() == SceneChangeContState::Idle; }, 30);
    }
    void resize(QSize size)
    {
        window.resize(size);
        m_canvas.setPixelWidth(size.width());
        m_canvas.setPixelHeight(size.height());
    }
    template <typename T> [[nodiscard]] T* controller(const QString& scene) const
    {
        return m_s.tags.find<T>(SceneNames::controllerTag(scene));
    }
    // By object name in the QML of the screen shown now.
    [[nodiscard]] QQuickItem* item(const char* name) const
    {
        return find(host.sceneRoot(nav.lastLoadedSceneName()), QLatin1String(name));
    }

    QQmlEngine engine;
    ScreenRegistry screens;
    SceneHost host;
    QQuickWindow window;
    SceneChangeController nav;

private:
    static QQuickItem* find(QQuickItem* in, QLatin1String name)
    {
        if (!in || in->objectName() == name)
            return in;
        for (QQuickItem* child : in->childItems()) {
            if (QQuickItem* found = find(child, name))
                return found;
        }
        return nullptr;
    }
};

} // namespace quavolin::test
