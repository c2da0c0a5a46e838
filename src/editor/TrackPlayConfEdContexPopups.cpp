// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TrackPlayConfEdContexPopups.h"

#include <algorithm>

namespace quavolin {

namespace {

using Type = TrackPlayConfEdContexPopupType;
using Flag = TrackPlayConfEdContexPopups::Flag;

// The flag that shows a popup type; Count for the types that show only the overlay.
Flag flagOf(Type type)
{
    // There is no default case, so a compiler that checks switches over enums can point out a new
    // popup type that has no flag yet.
    switch (type) {
    case Type::AddNewTimEv:
        return Flag::AddNewTimEv;
    case Type::EditTimEv:
        return Flag::EditTimEv;
    case Type::AddNewLyric:
        return Flag::AddNewLyric;
    case Type::AddNewLyricIndLine:
    case Type::EditLyric:
        return Flag::AddNewLyricIndLine;
    case Type::AddNewLyricFromDoc:
        return Flag::AddNewLyricFromDoc;
    case Type::RemTrackConf:
        return Flag::RemTrackConf;
    case Type::BackWithoutSaveConf:
        return Flag::BackWithoutSaveConf;
    case Type::EditName:
        return Flag::EditName;
    case Type::EditBPM:
        return Flag::EditBPM;
    case Type::EditKey:
        return Flag::EditKey;
    case Type::EditTags:
        return Flag::EditTags;
    case Type::AddNewChord:
    case Type::EditChord:
        return Flag::AddNewChord;
    case Type::TimeOverlapNotif:
        return Flag::TimeOverlapNotif;
    case Type::TimeEndsBeforeNotif:
        return Flag::TimeEndsBeforeNotif;
    case Type::TimeOverlapAndEndsBeforeNotif:
        return Flag::TimeOverlapAndEndsBeforeNotif;
    case Type::ColPickForEditTimEv:
    case Type::Nothing:
        break;
    }
    return Flag::Count;
}

} // namespace

void TrackPlayConfEdContexPopups::Trig(TrackPlayConfEdContexPopupType type)
{
    // Nothing is a request to close: it clears the overlay and does not emit opened.
    if (type == Type::Nothing) {
        RemoveAll();
        return;
    }
    m_genIsActive = true;
    const Flag f = flagOf(type);
    // Count is also the size of m_flags, so using it as an index would write past the end.
    // ColPickForEditTimEv comes this way and turns on only the overlay.
    if (f != Flag::Count)
        m_flags[std::size_t(f)] = true;
    // The title is set before changed() goes out, since its property is announced by the same
    // signal. Other types leave the last title in place.
    if (type == Type::AddNewLyricIndLine)
        m_lyricIndLineTitle = tr("Add New Lyric");
    else if (type == Type::EditLyric)
        m_lyricIndLineTitle = tr("Edit Lyric");
    // The popup's flag is announced before its scroll view is turned on. For AddNewTimEv the order
    // is changed, changed, scrollViewToTop, opened.
    emit changed();
    switch (type) {
    case Type::AddNewTimEv:
        openScrollView(ScrollView::AddNewTimEv);
        break;
    case Type::EditTimEv:
        openScrollView(ScrollView::EditTimEv);
        break;
    case Type::AddNewLyric:
        openScrollView(ScrollView::AddNewLyric);
        break;
    case Type::AddNewChord:
        openScrollView(ScrollView::AddNewChord);
        break;
    default:
        break;
    }
    emit opened(type);
}

void TrackPlayConfEdContexPopups::openScrollView(ScrollView v)
{
    m_scrollViews[std::size_t(v)] = true;
    // The scroll view is announced as active before it is asked to go to its top, so bindings have
    // updated when the request arrives.
    emit changed();
    emit scrollViewToTop(v);
}

void TrackPlayConfEdContexPopups::RemoveAll()
{
    // This is read before the state is cleared, so that closing an overlay that was not showing
    // emits nothing.
    const bool wasShowing = m_genIsActive || isAnyFlagActive() ||
                            std::any_of(m_scrollViews.begin(), m_scrollViews.end(), [](bool b) { return b; });
    m_genIsActive = false;
    m_flags.fill(false);
    m_scrollViews.fill(false);
    if (wasShowing)
        emit changed();
}

bool TrackPlayConfEdContexPopups::isAnyFlagActive() const
{
    // The overlay itself does not count: with only ColPickForEditTimEv triggered this is false
    // while genIsActive() is true.
    return std::any_of(m_flags.begin(), m_flags.end(), [](bool b) { return b; });
}

} // namespace quavolin
