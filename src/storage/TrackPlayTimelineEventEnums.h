// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace quavolin {

// Defines the kinds a timeline event can have and converts three of them to and from the names
// used in files. The valueNames() overloads ignore the value they get; its type alone selects the
// list. valueName() indexes that list and valueFromName() searches it, so the order of names must
// match the numbers: OnlyColoredBackground is 2 and its name stands at index 2.
enum class TrackPlayTimelineEventMainType { OnlyLandmark = 0, LandmarkWithNote = 1 };

enum class TrackPlayTimelineEventDurationType { OneShot = 0, Region = 1 };

// How lyric lines are tinted while the event is active.
enum class TrackPlayTimelineEventLyricAltRepType {
    None = 0,
    OnlyColoredText = 1,
    OnlyColoredBackground = 2,
    ColoredTextAndBackground = 3
};

enum class TrackPlayTimelineEventLandmarkMainTypeColor { HCCSRed = 0, HCCSGreen = 1, HCCSYellow = 2, Custom = 3 };

// Value names as stored in files; index = enumeration value.
inline const QStringList& valueNames(TrackPlayTimelineEventMainType)
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QStringList names{QStringLiteral("OnlyLandmark"), QStringLiteral("LandmarkWithNote")};
    return names;
}

inline const QStringList& valueNames(TrackPlayTimelineEventDurationType)
{
    static const QStringList names{QStringLiteral("OneShot"), QStringLiteral("Region")};
    return names;
}

inline const QStringList& valueNames(TrackPlayTimelineEventLyricAltRepType)
{
    static const QStringList names{QStringLiteral("None"), QStringLiteral("OnlyColoredText"),
                                   QStringLiteral("OnlyColoredBackground"),
                                   QStringLiteral("ColoredTextAndBackground")};
    return names;
}

template <typename Enum> QString valueName(Enum value)
{
    const QStringList& names = valueNames(Enum{});
    const auto i = static_cast<qsizetype>(value);
    // A number outside the list, such as 7, gets the first name instead of reading past the end.
    return i >= 0 && i < names.size() ? names[i] : names.first();
}

// An unknown name reads as the enumeration's value 0.
template <typename Enum> Enum valueFromName(const QString& name)
{
    // The match is exact and case-sensitive: "region" isn't found and reads as OneShot.
    const qsizetype i = valueNames(Enum{}).indexOf(name);
    return static_cast<Enum>(i < 0 ? 0 : i);
}

} // namespace quavolin
