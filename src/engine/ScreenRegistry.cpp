// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ScreenRegistry.h"

namespace quavolin {

// Stores scene definitions by name; displayName() goes through the same find() and falls back to
// splitting the scene name into words. The pointer from find() refers into the hash, so rely on it
// only until the next define().
void ScreenRegistry::define(const QString& sceneName, SceneDefinition definition)
{
    m_definitions.insert(sceneName, std::move(definition));
}

const SceneDefinition* ScreenRegistry::find(const QString& sceneName) const
{
    const auto it = m_definitions.constFind(sceneName);
    return it == m_definitions.cend() ? nullptr : &*it;
}

QString ScreenRegistry::displayName(const QString& sceneName) const
{
    if (const SceneDefinition* definition = find(sceneName); definition && !definition->displayName.isEmpty())
        return definition->displayName;

    QString words = sceneName;
    if (words.endsWith(QLatin1String("Scene")) && words.size() > 5)
        words.chop(5);
    QString name;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QChar c = words.at(i);
        // "TrackPlayerScene" is cut to "TrackPlayer" and becomes "Track player"; a capital after a
        // capital starts no word, so "MIDISetup" stays whole.
        if (i > 0 && c.isUpper() && !words.at(i - 1).isUpper()) {
            name += QLatin1Char(' ');
            name += c.toLower();
        } else {
            name += c;
        }
    }
    return name;
}

} // namespace quavolin
