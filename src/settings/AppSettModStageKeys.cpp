// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/AppSettModStageKeys.h"

#include "core/StagePrefsAccess.h"
#include "storage/StoredStagePrefsJSONConverter.h"

#include <QKeySequence>

namespace quavolin {

namespace {

// Shows and edits the keys of each stage action and saves every edit at once. m_read holds the
// current preferences: an edit copies them, changes the copy and hands it to save, so load comes
// first. Learning runs from startLearning until learnKey takes a key or Escape, or cancelLearning
// ends it.
bool isLearnable(int key)
{
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_unknown:
        return false;
    default:
        // Only a key with a name can be stored.
        return !StoredStagePrefsJSONConverter::keyName(key).isEmpty();
    }
}

} // namespace

AppSettModStageKeys::AppSettModStageKeys(QObject* parent) : QObject(parent) {}

void AppSettModStageKeys::load()
{
    m_read = StagePrefsAccess::read();
    emit changed();
}

void AppSettModStageKeys::setStageKeyGuardOn(bool on)
{
    if (on == isStageKeyGuardOn())
        return;
    // The whole preferences are copied, so the key map is written back unchanged along with the
    // switch.
    StoredStagePrefs prefs = m_read.prefs;
    prefs.isStageKeyGuardOn = on;
    save(prefs);
}

QStringList AppSettModStageKeys::keyTexts() const
{
    QStringList texts;
    // Texts follow the numeric order of StageKeyAction, so an action's number is also its index in
    // the list.
    for (int i = 0; i < kStageKeyActionCount; ++i) {
        QStringList names;
        for (int key : m_read.prefs.stageKeyMap.keysOf(static_cast<StageKeyAction>(i)))
            names << QKeySequence(key).toString(QKeySequence::NativeText);
        texts << (names.isEmpty() ? tr("No key") : names.join(QStringLiteral(", ")));
    }
    return texts;
}

void AppSettModStageKeys::startLearning(int action)
{
    // Any number outside the actions becomes -1, which is how cancelLearning stops.
    const int learning = action >= 0 && action < kStageKeyActionCount ? action : -1;
    if (learning == m_learningAction)
        return;
    m_learningAction = learning;
    emit learningChanged();
}

void AppSettModStageKeys::cancelLearning()
{
    startLearning(-1);
}

bool AppSettModStageKeys::learnKey(int key, bool isAutoRepeat)
{
    if (m_learningAction < 0)
        return false;
    // Escape is tested before isLearnable, so it cancels and can't be learned as a stage key.
    if (key == Qt::Key_Escape) {
        cancelLearning();
        return true;
    }
    // A refused key leaves learning on, and the next press gets its chance.
    if (!isLearnable(key))
        return false;
    // The pedal still held from the press that was learned.
    if (isAutoRepeat)
        return true;
    StoredStagePrefs prefs = m_read.prefs;
    // The cast is in range because startLearning stores only valid actions or -1. This must
    // precede cancelLearning, which sets the action to -1.
    prefs.stageKeyMap.learnKey(static_cast<StageKeyAction>(m_learningAction), key);
    cancelLearning();
    save(prefs);
    return true;
}

void AppSettModStageKeys::resetKeys()
{
    StoredStagePrefs prefs = m_read.prefs;
    prefs.stageKeyMap = StageKeyMap::defaults();
    save(prefs);
}

void AppSettModStageKeys::save(const StoredStagePrefs& prefs)
{
    // Not written, the screen goes back to what the file holds (a switch already moved, too); the
    // user is told why.
    StagePrefsAccess::write(prefs, m_read);
    emit changed();
}

} // namespace quavolin
