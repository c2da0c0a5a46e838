// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TrackPlayConfEdTimeNotifPopups.h"

#include "editor/TrackPlayConfEdContexPopups.h"

#include <utility>

namespace quavolin {

namespace {

using Popup = TrackPlayConfEdContexPopupType;

// Turns the result of a time check into a notification popup and remembers which popup should
// follow it. Show() ignores None and sends the other results through popupOf() to Trig(), which
// replaces the open popups and stores the one to reopen. Confirm() closes everything and hands
// that stored popup back; opening it is left to the caller.
Popup popupOf(TrackPlayConfEdTimeNotif notif)
{
    switch (notif) {
    case TrackPlayConfEdTimeNotif::TimeOverlapNotif:
        return Popup::TimeOverlapNotif;
    case TrackPlayConfEdTimeNotif::TimeEndsBeforeNotif:
        return Popup::TimeEndsBeforeNotif;
    case TrackPlayConfEdTimeNotif::TimeOverlapAndEndsBeforeNotif:
        return Popup::TimeOverlapAndEndsBeforeNotif;
    case TrackPlayConfEdTimeNotif::None:
        break;
    }
    return Popup::Nothing;
}

} // namespace

void TrackPlayConfEdTimeNotifPopups::Trig(TrackPlayConfEdContexPopupType notification,
                                          TrackPlayConfEdContexPopupType reopen)
{
    m_lastActContexPopupForTimeIssNotifContexPopups = reopen;
    // Clearing must come before the trigger, or the new notification would be removed with the
    // rest.
    m_popups.RemoveAll();
    m_popups.Trig(notification);
}

void TrackPlayConfEdTimeNotifPopups::Show(TrackPlayConfEdTimeNotif notif,
                                          TrackPlayConfEdContexPopupType reopen)
{
    if (notif != TrackPlayConfEdTimeNotif::None)
        Trig(popupOf(notif), reopen);
}

Popup TrackPlayConfEdTimeNotifPopups::Confirm()
{
    // The stored popup is given out once: a second Confirm() without a new Trig() returns Nothing.
    m_popups.RemoveAll();
    // Nothing after a notification from a record button: opening it closes everything.
    return std::exchange(m_lastActContexPopupForTimeIssNotifContexPopups, Popup::Nothing);
}

} // namespace quavolin
