// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <functional>

namespace quavolin {

// Where a scene's root goes in the window, bottom to top.
enum class SceneLayer
{
    Content,
    Overlay,
    Init
};

struct SceneDefinition
{
    // Sentence case, as the not-available page shows it: "Track player".
    QString displayName;
    // Empty while the screen is not built yet; the not-available page stands in for it.
    QUrl qmlUrl;
    SceneLayer layer = SceneLayer::Content;
    QString controllerTag;
    // A fresh controller for every load; the scene owns it and its QML receives it as the
    // required property "controller". Unset, or returning null: the scene has none.
    std::function<QObject*()> createController;
    // More initial properties of the root, asked for on every load (the services it shows).
    std::function<QVariantMap()> initialProperties;
};

// What every scene name stands for. Filled once by the app; SceneHost reads it on every load.
class ScreenRegistry
{
public:
    // Replaces an earlier definition of the same scene.
    void define(const QString& sceneName, SceneDefinition definition);
    [[nodiscard]] const SceneDefinition* find(const QString& sceneName) const;

    // The defined name, else one made from the scene name: "SetlistEditScene" -> "Setlist edit".
    [[nodiscard]] QString displayName(const QString& sceneName) const;

    // Shown in place of a scene that is not defined or whose QML fails. It takes the required
    // string properties "screenName" (the display name) and "sceneName".
    void setNotAvailablePage(const QUrl& url) { m_notAvailablePage = url; }
    [[nodiscard]] QUrl notAvailablePage() const { return m_notAvailablePage; }
    // More initial properties of that page (optional ones, such as a way onwards).
    void setNotAvailablePageProperties(std::function<QVariantMap()> properties)
    {
        m_notAvailableProperties = std::move(properties);
    }
    [[nodiscard]] QVariantMap notAvailablePageProperties() const
    {
        return m_notAvailableProperties ? m_notAvailableProperties() : QVariantMap();
    }

private:
    QHash<QString, SceneDefinition> m_definitions;
    QUrl m_notAvailablePage;
    std::function<QVariantMap()> m_notAvailableProperties;
};

} // namespace quavolin
