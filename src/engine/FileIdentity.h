// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quavolin::files {

// Whether two paths name one and the same file on disk: on a case-insensitive file system
// "Set" and "set" do, and so do a link and its target. False when either does not exist.
[[nodiscard]] bool isSameFile(const QString& a, const QString& b);

} // namespace quavolin::files
