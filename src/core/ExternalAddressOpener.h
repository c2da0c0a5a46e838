// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quavolin {

class Platform;

// Opens a web page or a new e-mail in the operating system. Where nothing can open it (no
// browser, no mail app), the overlay's notice shows the address with a "Copy address" button,
// so a tap never ends in nothing visible.
class ExternalAddressOpener
{
public:
    ExternalAddressOpener() = delete;

    // `address` is a web address or "mailto:" followed by an e-mail address; false when it
    // could not be opened and the notice was shown instead.
    static bool Open(Platform* platform, const QString& address);
};

} // namespace quavolin
