// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <utility>

namespace quavolin {

// The answer a ready-made dialog owes its newest request: given once, and never to a request
// that was closed or replaced by a later one.
template <typename Answer> class DialogAnswer
{
public:
    using Done = std::function<void(const std::optional<Answer>& answer)>;

    void expect(Done done) { m_done = std::move(done); }
    [[nodiscard]] bool isExpected() const { return bool(m_done); }
    // Forgets the request; true when one was waiting.
    bool drop() { return bool(std::exchange(m_done, nullptr)); }
    // False when no request was waiting. The request is over before `done` runs, so that the
    // answer may open the next one at once.
    bool give(const std::optional<Answer>& answer)
    {
        const Done done = std::exchange(m_done, nullptr);
        if (done)
            done(answer);
        return bool(done);
    }

private:
    Done m_done;
};

} // namespace quavolin
