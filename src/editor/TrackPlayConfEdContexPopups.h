// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/TrackPlayConfEdContexPopupType.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <array>

namespace quavolin {

// The editor's popup overlay as view state: the overlay's "genIsActive", one flag per popup
// (several popup types share one popup and so one flag) and the four popup scroll views.
class TrackPlayConfEdContexPopups : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Held by the editor")
    Q_PROPERTY(bool genIsActive READ genIsActive NOTIFY changed)
    Q_PROPERTY(bool addNewTimEvIsActive READ addNewTimEvIsActive NOTIFY changed)
    Q_PROPERTY(bool editTimEvIsActive READ editTimEvIsActive NOTIFY changed)
    Q_PROPERTY(bool addNewLyricIsActive READ addNewLyricIsActive NOTIFY changed)
    Q_PROPERTY(bool addNewLyricIndLineIsActive READ addNewLyricIndLineIsActive NOTIFY changed)
    Q_PROPERTY(bool addNewLyricFromDocIsActive READ addNewLyricFromDocIsActive NOTIFY changed)
    Q_PROPERTY(bool remTrackConfIsActive READ remTrackConfIsActive NOTIFY changed)
    Q_PROPERTY(bool backWithoutSaveConfIsActive READ backWithoutSaveConfIsActive NOTIFY changed)
    Q_PROPERTY(bool editNameIsActive READ editNameIsActive NOTIFY changed)
    Q_PROPERTY(bool editBPMIsActive READ editBPMIsActive NOTIFY changed)
    Q_PROPERTY(bool editKeyIsActive READ editKeyIsActive NOTIFY changed)
    Q_PROPERTY(bool editTagsIsActive READ editTagsIsActive NOTIFY changed)
    Q_PROPERTY(bool addNewChordIsActive READ addNewChordIsActive NOTIFY changed)
    Q_PROPERTY(bool timeOverlapNotifIsActive READ timeOverlapNotifIsActive NOTIFY changed)
    Q_PROPERTY(bool timeEndsBeforeNotifIsActive READ timeEndsBeforeNotifIsActive NOTIFY changed)
    Q_PROPERTY(
        bool timeOverlapAndEndsBeforeNotifIsActive READ timeOverlapAndEndsBeforeNotifIsActive NOTIFY changed)
    // The single-line lyric popup serves adding and editing.
    Q_PROPERTY(QString lyricIndLineTitle READ lyricIndLineTitle NOTIFY changed)
    Q_PROPERTY(bool addNewTimEvScrollViewIsActive READ addNewTimEvScrollViewIsActive NOTIFY changed)
    Q_PROPERTY(bool editTimEvScrollViewIsActive READ editTimEvScrollViewIsActive NOTIFY changed)
    Q_PROPERTY(bool addNewLyricScrollViewIsActive READ addNewLyricScrollViewIsActive NOTIFY changed)
    Q_PROPERTY(bool addNewChordScrollViewIsActive READ addNewChordScrollViewIsActive NOTIFY changed)

public:
    // The popups that can show, each value being an index into m_flags. Types that share a popup
    // have one entry between them: EditLyric uses AddNewLyricIndLine and EditChord uses
    // AddNewChord.
    enum class Flag
    {
        AddNewTimEv,
        EditTimEv,
        AddNewLyric,
        AddNewLyricIndLine,
        AddNewLyricFromDoc,
        RemTrackConf,
        BackWithoutSaveConf,
        EditName,
        EditBPM,
        EditKey,
        EditTags,
        AddNewChord,
        TimeOverlapNotif,
        TimeEndsBeforeNotif,
        TimeOverlapAndEndsBeforeNotif,
        // Must stay last, because it sizes m_flags. It also serves as "no flag" when a popup type
        // has none.
        Count
    };
    // The popups whose scroll view is switched on separately from their flag; each value is an
    // index into m_scrollViews, so here too Count must stay last.
    enum class ScrollView
    {
        AddNewTimEv,
        EditTimEv,
        AddNewLyric,
        AddNewChord,
        Count
    };

    using QObject::QObject;

    // Sets "genIsActive" and the type's flag; a popup already open stays open.
    void Trig(TrackPlayConfEdContexPopupType type);
    // Every flag, every scroll view and "genIsActive" off.
    void RemoveAll();

    // The index is not checked, so `f` must be a real flag and not Count.
    [[nodiscard]] bool flag(Flag f) const { return m_flags[std::size_t(f)]; }
    // As with flag(), Count is not a valid argument.
    [[nodiscard]] bool isScrollViewActive(ScrollView v) const { return m_scrollViews[std::size_t(v)]; }
    // Whether any popup flag is on.
    [[nodiscard]] bool isAnyFlagActive() const;

    // Kept as a state of its own and not worked out from the flags, since the overlay can be
    // active with no popup flag on.
    [[nodiscard]] bool genIsActive() const { return m_genIsActive; }
    // This getter and those below give each popup a property that QML can bind to; they hold no
    // state and read the arrays.
    [[nodiscard]] bool addNewTimEvIsActive() const { return flag(Flag::AddNewTimEv); }
    [[nodiscard]] bool editTimEvIsActive() const { return flag(Flag::EditTimEv); }
    [[nodiscard]] bool addNewLyricIsActive() const { return flag(Flag::AddNewLyric); }
    // True for adding and for editing a single line; lyricIndLineTitle() tells the two apart.
    [[nodiscard]] bool addNewLyricIndLineIsActive() const { return flag(Flag::AddNewLyricIndLine); }
    [[nodiscard]] bool addNewLyricFromDocIsActive() const { return flag(Flag::AddNewLyricFromDoc); }
    [[nodiscard]] bool remTrackConfIsActive() const { return flag(Flag::RemTrackConf); }
    [[nodiscard]] bool backWithoutSaveConfIsActive() const { return flag(Flag::BackWithoutSaveConf); }
    [[nodiscard]] bool editNameIsActive() const { return flag(Flag::EditName); }
    [[nodiscard]] bool editBPMIsActive() const { return flag(Flag::EditBPM); }
    [[nodiscard]] bool editKeyIsActive() const { return flag(Flag::EditKey); }
    [[nodiscard]] bool editTagsIsActive() const { return flag(Flag::EditTags); }
    // True for adding and for editing a chord. The type sent with opened() tells which of them was
    // asked for.
    [[nodiscard]] bool addNewChordIsActive() const { return flag(Flag::AddNewChord); }
    // Each of the three time notifications has its own flag. Trig turns one on without clearing
    // the others or the popup beneath, so a notification can lie over the popup that caused it.
    [[nodiscard]] bool timeOverlapNotifIsActive() const { return flag(Flag::TimeOverlapNotif); }
    [[nodiscard]] bool timeEndsBeforeNotifIsActive() const { return flag(Flag::TimeEndsBeforeNotif); }
    [[nodiscard]] bool timeOverlapAndEndsBeforeNotifIsActive() const
    {
        return flag(Flag::TimeOverlapAndEndsBeforeNotif);
    }
    // Empty until a single-line lyric popup is first opened, and kept after it closes; RemoveAll
    // does not reset it.
    [[nodiscard]] QString lyricIndLineTitle() const { return m_lyricIndLineTitle; }
    // For the four popups with a scroll view, this state is turned on by the same Trig call as the
    // popup's flag, but after it.
    [[nodiscard]] bool addNewTimEvScrollViewIsActive() const
    {
        return isScrollViewActive(ScrollView::AddNewTimEv);
    }
    [[nodiscard]] bool editTimEvScrollViewIsActive() const
    {
        return isScrollViewActive(ScrollView::EditTimEv);
    }
    // Belongs to the AddNewLyric popup; the single-line and the from-document lyric popups turn on
    // no scroll view.
    [[nodiscard]] bool addNewLyricScrollViewIsActive() const
    {
        return isScrollViewActive(ScrollView::AddNewLyric);
    }
    [[nodiscard]] bool addNewChordScrollViewIsActive() const
    {
        return isScrollViewActive(ScrollView::AddNewChord);
    }

signals:
    // One signal serves every property, so each emit makes QML read all bound ones again. It has
    // to follow the change of state, or bindings would pick up the old values.
    void changed();
    // Whichever way a popup opens, its explanation route is offered.
    void opened(quavolin::TrackPlayConfEdPopup::TrackPlayConfEdContexPopupType type);
    // The view puts the scroll view's content back at its top.
    void scrollViewToTop(quavolin::TrackPlayConfEdContexPopups::ScrollView view);

private:
    // Called by Trig once the popup's flag is set. It turns the view on and then asks for its top,
    // also when the view was already on.
    void openScrollView(ScrollView v);

    // Whether the overlay is up, with or without a popup on it.
    bool m_genIsActive = false;
    // The braces set every entry to false; without them the array would start with undefined
    // values.
    std::array<bool, std::size_t(Flag::Count)> m_flags{};
    std::array<bool, std::size_t(ScrollView::Count)> m_scrollViews{};
    // Translated when the popup is opened, so a later change of language shows only at the next
    // opening.
    QString m_lyricIndLineTitle;
};

} // namespace quavolin
