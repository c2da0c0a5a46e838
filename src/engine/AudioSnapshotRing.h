// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <optional>
#include <type_traits>

namespace quavolin {

// The last Capacity records one thread pushes, read by other threads without locks: each slot
// is a small sequence lock, so a reader sees a record whole or learns it was overwritten. The
// writer never waits.
template <typename Record, std::size_t Capacity> class AudioSnapshotRing
{
    static_assert(std::is_trivially_copyable_v<Record>);
    static constexpr std::size_t kWords =
        (sizeof(Record) + sizeof(std::uint64_t) - 1) / sizeof(std::uint64_t);

public:
    // Writer thread only.
    void push(const Record& record)
    {
        const std::uint64_t index = m_count.load(std::memory_order_relaxed);
        Slot& slot = m_slots[index % Capacity];
        slot.sequence.store(2 * index + 1, std::memory_order_relaxed);
        std::atomic_thread_fence(std::memory_order_release);
        std::array<std::uint64_t, kWords> words{};
        std::memcpy(words.data(), &record, sizeof(Record));
        for (std::size_t i = 0; i < kWords; ++i)
            slot.words[i].store(words[i], std::memory_order_relaxed);
        slot.sequence.store(2 * index + 2, std::memory_order_release);
        m_count.store(index + 1, std::memory_order_release);
    }

    // How many records were ever pushed; the last Capacity of them may still be read.
    [[nodiscard]] std::uint64_t count() const { return m_count.load(std::memory_order_acquire); }

    // Record number `index` (counting from 0), or nothing once it was overwritten.
    [[nodiscard]] std::optional<Record> at(std::uint64_t index) const
    {
        const Slot& slot = m_slots[index % Capacity];
        const std::uint64_t before = slot.sequence.load(std::memory_order_acquire);
        if (before != 2 * index + 2)
            return std::nullopt;
        std::array<std::uint64_t, kWords> words{};
        for (std::size_t i = 0; i < kWords; ++i)
            words[i] = slot.words[i].load(std::memory_order_relaxed);
        std::atomic_thread_fence(std::memory_order_acquire);
        if (slot.sequence.load(std::memory_order_relaxed) != before)
            return std::nullopt;
        Record record;
        std::memcpy(static_cast<void*>(&record), words.data(), sizeof(Record));
        return record;
    }

    [[nodiscard]] std::optional<Record> latest() const
    {
        for (;;) {
            const std::uint64_t n = count();
            if (n == 0)
                return std::nullopt;
            if (auto record = at(n - 1))
                return record;
        }
    }

private:
    struct Slot
    {
        std::atomic<std::uint64_t> sequence{0};
        std::array<std::atomic<std::uint64_t>, kWords> words{};
    };

    std::array<Slot, Capacity> m_slots{};
    std::atomic<std::uint64_t> m_count{0};
};

} // namespace quavolin
