// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <concepts>
#include <ostream>

namespace quavolin::test {

// A table case that says `what` it is prints as that in failure messages. A test file brings
// it in with `using test::PrintTo;` beside its cases, where GoogleTest looks for printers.
template <typename Case>
requires std::convertible_to<decltype(Case::what), const char*>
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.what;
}

} // namespace quavolin::test
