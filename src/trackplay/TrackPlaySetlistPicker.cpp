// SPDX-License-Identifier: GPL-3.0-or-later
#include "trackplay/TrackPlaySetlistPicker.h"

#include "core/AssignIfChanged.h"

namespace quavolin {

// Takes a picker from opening through a choice to closing, keeping the entry model and the
// recorded choice in step. The entries are filled before the picker turns active, so a handler of
// isActiveChanged finds the new list.
void TrackPlaySetlistPicker::open(const QString& title, const QStringList& trackNames, int currentTrack)
{
    if (assignIfChanged(m_title, title))
        emit titleChanged();
    m_entries.reset(trackNames, currentTrack);
    setActive(true);
}

void TrackPlaySetlistPicker::select(int entry)
{
    // The bounds check keeps the recorded choice a real row; an empty list accepts nothing.
    if (!m_isActive || entry < 0 || entry >= m_entries.rowCount())
        return;
    m_entries.select(entry);
    setChoice(entry, true);
}

void TrackPlaySetlistPicker::removeEntries()
{
    m_entries.reset({}, -1);
}

void TrackPlaySetlistPicker::finishClosing()
{
    setChoice(0, false);
    setActive(false);
}

void TrackPlaySetlistPicker::setActive(bool isActive)
{
    if (assignIfChanged(m_isActive, isActive))
        emit isActiveChanged();
}

void TrackPlaySetlistPicker::setChoice(int choice, bool hasChoice)
{
    // Both values are compared, because choice 0 may mean the first entry or no choice at all.
    // Both are stored before the signal, so a handler sees a matching pair.
    const bool changed = m_choice != choice || m_hasChoice != hasChoice;
    m_choice = choice;
    m_hasChoice = hasChoice;
    if (changed)
        emit choiceChanged();
}

} // namespace quavolin
