// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/JsonDocument.h"

#include <QList>
#include <QString>
#include <utility>

namespace quavolin::json {

// The members of the object in `text` that are not among `known`, each as its name and its
// value in compact ASCII JSON text, in the text's order: what a reader keeps so that its writer
// can hand back what a later version added. Numbers keep the digits they came with, so a value
// written back reads and writes again as the same text. `text` must be one valid JSON object
// (parseObject said so).
[[nodiscard]] QList<std::pair<QString, QString>> otherMembers(const QString& text, MemberNames known);

} // namespace quavolin::json
