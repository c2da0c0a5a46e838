// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <utility>

namespace quavolin {

// View state notifies only real changes: true (and `field` updated) when `value` differs.
template <typename T, typename U> bool assignIfChanged(T& field, U&& value)
{
    if (field == value)
        return false;
    field = std::forward<U>(value);
    return true;
}

} // namespace quavolin
