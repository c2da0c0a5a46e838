// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ExternalAddressOpener.h"

#include "core/CoreLog.h"
#include "core/GlobalStatics.h"
#include "core/NoticeController.h"
#include "engine/Platform.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

namespace quavolin {

namespace {

// Asks the platform to open an address and, if that fails, shows it in a notice with a copy
// button. The scheme prefix decides both the wording of the notice and the text offered for
// copying.
const QString kMailScheme = QStringLiteral("mailto:");

// ExternalAddressOpener is no QObject and has no tr of its own, so this gives its texts their
// translation context.
QString tr(const char* text)
{
    return QCoreApplication::translate("ExternalAddressOpener", text);
}

} // namespace

bool ExternalAddressOpener::Open(Platform* platform, const QString& address)
{
    // A null platform counts as a failed attempt and leads to the same notice.
    if (platform && platform->openUrl(address))
        return true;
    qCWarning(lcCore) << "nothing could open" << address << "- showing it instead";
    NoticeController* notice = GlobalStatics::targNoticeController;
    if (!notice)
        return false;
    // What the user copies is what another app takes: the bare e-mail address, or the page's.
    const bool isMail = address.startsWith(kMailScheme, Qt::CaseInsensitive);
    // The scheme is matched in either case, and cutting by its length of 7 leaves the bare
    // address.
    const QString shown = isMail ? address.mid(kMailScheme.size()) : address;
    // The text is captured by value because the button can be pressed after Open has returned.
    const NoticeAction copy{tr("Copy address"),
                            [shown] {
                                if (QClipboard* clipboard = QGuiApplication::clipboard())
                                    clipboard->setText(shown);
                            },
                            true};
    if (isMail)
        notice->show(tr("No e-mail app could be opened"),
                     tr("Write to this address from any e-mail app:\n%1").arg(shown), copy);
    else
        notice->show(
            tr("This page could not be opened"),
            tr("No browser could open it. Copy its address to open it on any device:\n%1").arg(shown), copy);
    return false;
}

} // namespace quavolin
