// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <optional>

namespace quavolin {

// Entry times as the editor's fields show and take them: decimal seconds in the device's
// number format (the default locale, which is the system's unless the app sets another), and
// the m:ss the rows show.
class TrackPlayConfEdTimeText
{
public:
    TrackPlayConfEdTimeText() = delete;

    // No track comes near a day; a larger typed time is a slip of the finger, and keeping it out
    // keeps every stored time finite and writable.
    static constexpr float kMaxSeconds = 24.f * 60.f * 60.f;

    // The time the text holds, or none when it is not a time: not a number in this format, a
    // number with group separators (an English "1,5" is not 15), NaN, infinite, negative or past
    // kMaxSeconds. "" is `whenEmpty`. A refused text leaves the caller's kept value in force.
    [[nodiscard]] static std::optional<float> read(const QString& text, float whenEmpty,
                                                   const QLocale& numberFormat = QLocale());

    // Takes the typed time into `kept` when read() takes it, and gives what the field shows then:
    // the text as typed, or for a refused text the kept time again, so that what OK stores is
    // what the field shows.
    [[nodiscard]] static QString take(const QString& text, float whenEmpty, float& kept,
                                      const QLocale& numberFormat = QLocale());

    // The shortest text that reads back as the same float, without group separators; a time
    // that is not finite or below 0 is written "0".
    [[nodiscard]] static QString write(float seconds, const QLocale& numberFormat = QLocale());

    // "m:ss" with whole minutes and seconds, rounded down (75.9 s is "1:15"); times read() would
    // refuse show as "0:00".
    [[nodiscard]] static QString minutesSeconds(float seconds);
    // The m:ss of a time held as text; a text that is no time shows "0:00".
    [[nodiscard]] static QString minutesSeconds(const QString& text, const QLocale& numberFormat = QLocale());
};

} // namespace quavolin
