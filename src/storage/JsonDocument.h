// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// RapidJSON works on our UTF-16 text directly, so strings come out as QStrings without
// transcoding. Only storage sources include this header.
#include <rapidjson/document.h>

#include <QString>
#include <optional>
#include <span>

namespace quavolin::json {

using Encoding = rapidjson::UTF16<char16_t>;
using Document = rapidjson::GenericDocument<Encoding>;
using Value = rapidjson::GenericValue<Encoding>;

// Names of an object's members.
using MemberNames = std::span<const char16_t* const>;

// The length of an object's member as a lookup of that name reads it: the element count of the
// first member so named when that is an array, else 0.
struct ArrayLength
{
    const char16_t* name;
    qsizetype length = 0;
};
using ArrayLengths = std::span<ArrayLength>;

// Parses text that must hold one JSON object. The parse is iterative, so deeply nested
// input cannot exhaust the stack. With `only` given, just those members of the object are
// built: the others are still parsed, so the text must be valid as a whole, but their values
// (however big) are dropped as they are read. `lengths` are measured whether built or not.
[[nodiscard]] std::optional<Document> parseObject(const QString& text, QString* error, MemberNames only = {},
                                                  ArrayLengths lengths = {});

} // namespace quavolin::json
