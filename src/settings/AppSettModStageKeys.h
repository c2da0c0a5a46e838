// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/StoredStagePrefsFile.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace quavolin {

// The settings screen's stage keys: the guard switch and, per action, the keys a pedal works it
// with, learned by pressing one. Unlike the sliders, a change is in the stage preferences file
// at once, so neither Back nor a closed app loses it.
class AppSettModStageKeys : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the settings controller")
    Q_PROPERTY(bool isStageKeyGuardOn READ isStageKeyGuardOn WRITE setStageKeyGuardOn NOTIFY changed)
    // Per StageKeyAction, the action's keys as the keyboard names them ("PgDown, Right").
    Q_PROPERTY(QStringList keyTexts READ keyTexts NOTIFY changed)
    // The action waiting for its key, or -1.
    Q_PROPERTY(int learningAction READ learningAction NOTIFY learningChanged)

public:
    explicit AppSettModStageKeys(QObject* parent = nullptr);

    // Reads the preferences afresh, as the screen opens.
    void load();

    [[nodiscard]] bool isStageKeyGuardOn() const { return m_read.prefs.isStageKeyGuardOn; }
    void setStageKeyGuardOn(bool on);
    [[nodiscard]] QStringList keyTexts() const;
    [[nodiscard]] int learningAction() const { return m_learningAction; }

    Q_INVOKABLE void startLearning(int action);
    Q_INVOKABLE void cancelLearning();
    // A key pressed while learning. True when it was taken (learned, or Escape that cancels);
    // Tab and lone modifiers are not keys a pedal sends, and pass on.
    Q_INVOKABLE bool learnKey(int key, bool isAutoRepeat);
    // Every action back to its default keys.
    Q_INVOKABLE void resetKeys();

signals:
    void changed();
    void learningChanged();

private:
    void save(const StoredStagePrefs& prefs);

    StoredStagePrefsFile::Read m_read;
    int m_learningAction = -1;
};

} // namespace quavolin
