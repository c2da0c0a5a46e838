// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/NoticeController.h"

#include "core/CoreLog.h"

#include <algorithm>

namespace quavolin {

void NoticeController::show(const QString& title, const QString& text, NoticeAction action)
{
    qCInfo(lcCore) << "notice:" << title << "-" << text;
    Notice notice{title, text, std::move(action)};
    if (m_active) {
        // The same words twice in a row tell the user nothing new.
        const auto same = [&](const Notice& other) { return other.title == title && other.text == text; };
        if (!same(m_current) && std::none_of(m_waiting.cbegin(), m_waiting.cend(), same))
            m_waiting.append(std::move(notice));
        return;
    }
    m_active = true;
    m_current = std::move(notice);
    emit changed();
}

void NoticeController::dismiss()
{
    if (!m_active)
        return;
    if (!m_waiting.isEmpty()) {
        m_current = m_waiting.takeFirst();
        emit changed();
        emit dismissed();
        return;
    }
    m_active = false;
    m_current = {};
    emit changed();
    emit dismissed();
}

void NoticeController::runAction()
{
    if (!m_active || !m_current.action.run)
        return;
    // Taken first: the action may show a notice of its own.
    NoticeAction action = m_current.action;
    if (!action.keepsNoticeOpen)
        dismiss();
    action.run();
}

} // namespace quavolin
