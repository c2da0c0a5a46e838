// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TrackPlayConfEdTimeNotifPopups.h"

#include "editor/TrackPlayConfEdContexPopups.h"

namespace quavolin {

namespace {

using Popup = TrackPlayConfEdContexPopupType;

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
    m_popups.RemoveAll();
    m_popups.Trig(notification);
}

void TrackPlayConfEdTimeNotifPopups::Show(TrackPlayConfEdTimeNotif notif,
                                          TrackPlayConfEdContexPopupType reopen)
{
    if (notif != TrackPlayConfEdTimeNotif::None)
        Trig(popupOf(notif), reopen);
}

void TrackPlayConfEdTimeNotifPopups::Confirm()
{
    m_popups.RemoveAll();
    // Opening Nothing closes everything, which is what a notification from a record button
    // leaves behind.
    m_popups.Trig(m_lastActContexPopupForTimeIssNotifContexPopups);
    m_lastActContexPopupForTimeIssNotifContexPopups = Popup::Nothing;
}

} // namespace quavolin
