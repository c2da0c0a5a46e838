// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/JsonDocument.h"
#include "storage/StoredFileReadReport.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

namespace quavolin::json {

// Reads the members of one JSON object leniently: a missing member gives the empty value,
// any JSON number serves a float or int member, a member of the wrong type reads as
// missing, and an array element of the wrong type becomes the empty element in its place
// (the array keeps its length). Anything of the wrong type marks the object as damaged.
class JsonObjectReader
{
public:
    explicit JsonObjectReader(const Value& object) : m_object(object) {}

    [[nodiscard]] QString string(const char16_t* name);
    [[nodiscard]] QStringList strings(const char16_t* name);
    [[nodiscard]] QList<float> floats(const char16_t* name);
    [[nodiscard]] float number(const char16_t* name);
    [[nodiscard]] int integer(const char16_t* name);

    // Some member or element had the wrong type.
    [[nodiscard]] bool damaged() const { return m_damaged; }
    void markDamaged() { m_damaged = true; }

private:
    // The member's value if present and of the given kind; marks damage when present but not.
    const Value* member(const char16_t* name, bool (Value::*isKind)() const);

    const Value& m_object;
    bool m_damaged = false;
};

// Parses `text` as one JSON object and hands it to `read`, which returns the record. Text that
// is not one object is an error for the caller; a value of the wrong type marks the read damaged.
// With `only` given, `read` finds just those members; `lengths` are measured (see parseObject).
template <typename Read>
auto readObject(const QString& text, StoredFileReadReport* report, Read read, MemberNames only = {},
                ArrayLengths lengths = {}) -> std::optional<decltype(read(std::declval<JsonObjectReader&>()))>
{
    QString error;
    const auto doc = parseObject(text, &error, only, lengths);
    if (!doc) {
        if (report)
            *report = {error, true};
        return std::nullopt;
    }
    JsonObjectReader reader(*doc);
    auto record = read(reader);
    if (report)
        *report = {QString(), reader.damaged()};
    return record;
}

} // namespace quavolin::json
