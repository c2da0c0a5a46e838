// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/TrackPlayConfEdContexPopupType.h"
#include "editor/rules/TrackPlayConfEdTimeChecks.h"

namespace quavolin {

class TrackPlayConfEdContexPopups;

// The three time notifications and the popup each brings back when confirmed, so that a
// rejected entry returns to its popup with what the user typed.
class TrackPlayConfEdTimeNotifPopups
{
public:
    explicit TrackPlayConfEdTimeNotifPopups(TrackPlayConfEdContexPopups& popups) : m_popups(popups) {}

    // Closes the popups and shows `notification`; confirming it opens `reopen`.
    void Trig(TrackPlayConfEdContexPopupType notification, TrackPlayConfEdContexPopupType reopen);
    // The notification a failed check earns; nothing for None.
    void Show(TrackPlayConfEdTimeNotif notif, TrackPlayConfEdContexPopupType reopen);
    // OK of any of the three: closes them and gives the popup to open again.
    [[nodiscard]] TrackPlayConfEdContexPopupType Confirm();

    [[nodiscard]] TrackPlayConfEdContexPopupType lastActContexPopupForTimeIssNotifContexPopups() const
    {
        return m_lastActContexPopupForTimeIssNotifContexPopups;
    }

private:
    TrackPlayConfEdContexPopups& m_popups;
    TrackPlayConfEdContexPopupType m_lastActContexPopupForTimeIssNotifContexPopups =
        TrackPlayConfEdContexPopupType::Nothing;
};

} // namespace quavolin
