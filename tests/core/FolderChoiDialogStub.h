// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/FolderChoiDialog.h"

#include <QList>
#include <utility>

namespace quavolin::test {

// The folder dialog as a test answers it: what it was asked, and the user's answer.
class FolderChoiDialogStub : public FolderChoiDialog
{
public:
    void Open(const Request& request, Done done) override
    {
        requests.append(request);
        m_done = std::move(done);
    }
    void Close() override { m_done = nullptr; }

    [[nodiscard]] bool isOpen() const { return bool(m_done); }
    // The folder the user picks, or nothing for a cancel.
    void answer(const std::optional<QString>& picked)
    {
        if (const Done done = std::exchange(m_done, nullptr))
            done(picked);
    }

    QList<Request> requests;

private:
    Done m_done;
};

} // namespace quavolin::test
