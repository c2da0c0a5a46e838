// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/JsonDocument.h"

#include <QList>
#include <QString>
#include <utility>

namespace quavolin::json {

// An object's members that are not among `known`, each as its name and its value in compact
// ASCII JSON text, in the object's order: what a reader keeps so that its writer can hand back what a
// later version added. Values nested deeper than a file of ours ever goes are dropped (writing
// them would recurse that deep), and `dropped` is set.
[[nodiscard]] QList<std::pair<QString, QString>> otherMembers(const Value& object, MemberNames known,
                                                              bool* dropped);

} // namespace quavolin::json
