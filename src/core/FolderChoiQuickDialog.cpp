// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FolderChoiQuickDialog.h"

#include "core/CoreLog.h"

#include <utility>

namespace quavolin {

void FolderChoiQuickDialog::Open(const Request& request, Done done)
{
    m_request = request;
    m_done = std::move(done);
    emit requestChanged();
    emit openRequested();
}

void FolderChoiQuickDialog::Close()
{
    if (!std::exchange(m_done, nullptr))
        return;
    emit closeRequested();
}

void FolderChoiQuickDialog::accept(const QUrl& picked)
{
    // Library paths are local paths; a platform address (a "content:" tree) names none.
    if (!picked.isEmpty() && !picked.isLocalFile())
        qCWarning(lcCore) << "the folder dialog gave" << picked << "which is no local folder";
    const Done done = std::exchange(m_done, nullptr);
    if (done)
        done(picked.isLocalFile() ? std::optional(picked.toLocalFile()) : std::nullopt);
}

void FolderChoiQuickDialog::reject()
{
    if (const Done done = std::exchange(m_done, nullptr))
        done(std::nullopt);
}

} // namespace quavolin
