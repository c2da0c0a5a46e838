// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/JsonObjectReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quavolin::json {

namespace {

// Turns the members of one parsed JSON object into Qt values. The getters go through member(),
// which finds the value and checks its kind, so they convert either a value of the right kind or
// fall back to an empty one. Wrong kinds set m_damaged, which is never cleared here, so it speaks
// for the whole object only after the last getter has run.
QString toQString(const Value& v)
{
    return QString(reinterpret_cast<const QChar*>(v.GetString()), static_cast<qsizetype>(v.GetStringLength()));
}

// JSON numbers can exceed what the record holds; clamp instead of overflowing.
float toFloat(const Value& v)
{
    // The parser yields finite numbers only, so a plain clamp will do (and it inlines).
    constexpr double maxFloat = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(v.GetDouble(), -maxFloat, maxFloat));
}

int toInt(const Value& v)
{
    // Values that fit an int are taken exactly. The rest go through double and are clamped before
    // the cast, which would be undefined out of range: 2.9 gives 2, -2.9 gives -2 and 3000000000
    // gives 2147483647.
    if (v.IsInt())
        return v.GetInt();
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::trunc(v.GetDouble()), lo, hi));
}

} // namespace

const Value* JsonObjectReader::member(const char16_t* name, bool (Value::*isKind)() const)
{
    const auto it = m_object.FindMember(name);
    if (it == m_object.MemberEnd())
        return nullptr;
    // A JSON null is present but of the wrong kind, so unlike a missing member it marks damage.
    if (!(it->value.*isKind)()) {
        m_damaged = true;
        return nullptr;
    }
    return &it->value;
}

QString JsonObjectReader::string(const char16_t* name)
{
    const Value* v = member(name, &Value::IsString);
    return v ? toQString(*v) : QString();
}

QStringList JsonObjectReader::strings(const char16_t* name)
{
    QStringList out;
    const Value* v = member(name, &Value::IsArray);
    if (!v)
        return out;
    out.reserve(v->Size());
    for (const Value& e : v->GetArray()) {
        if (e.IsString()) {
            out.append(toQString(e));
        } else {
            m_damaged = true;
            // The placeholder keeps later elements at their index: ["a", 1, "b"] reads as "a", "",
            // "b".
            out.append(QString());
        }
    }
    return out;
}

QList<float> JsonObjectReader::floats(const char16_t* name)
{
    QList<float> out;
    const Value* v = member(name, &Value::IsArray);
    if (!v)
        return out;
    out.reserve(v->Size());
    for (const Value& e : v->GetArray()) {
        if (e.IsNumber()) {
            out.append(toFloat(e));
        } else {
            m_damaged = true;
            out.append(0.0f);
        }
    }
    return out;
}

float JsonObjectReader::number(const char16_t* name)
{
    const Value* v = member(name, &Value::IsNumber);
    return v ? toFloat(*v) : 0.0f;
}

int JsonObjectReader::integer(const char16_t* name)
{
    const Value* v = member(name, &Value::IsNumber);
    return v ? toInt(*v) : 0;
}

} // namespace quavolin::json
