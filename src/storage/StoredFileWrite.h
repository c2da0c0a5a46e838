// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace quavolin {

// Replaces a stored file atomically, only when its bytes change. `overDamaged`: the file was
// read damaged, so it is first kept aside as name + ".broken", and nothing the user had is
// lost silently.
bool writeStoredFile(const QString& path, const QByteArray& bytes, bool overDamaged, QString* error = nullptr);

} // namespace quavolin
