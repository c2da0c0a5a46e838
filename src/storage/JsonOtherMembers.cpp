// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/JsonOtherMembers.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace quavolin::json {

namespace {

constexpr int kMaxKeptDepth = 64;

// Measured without recursion, since the parse allowed any depth.
bool isShallow(const Value& root)
{
    std::vector<std::pair<const Value*, int>> pending{{&root, 1}};
    while (!pending.empty()) {
        const auto [value, depth] = pending.back();
        pending.pop_back();
        if (depth > kMaxKeptDepth)
            return false;
        if (value->IsArray()) {
            for (const Value& element : value->GetArray())
                pending.emplace_back(&element, depth + 1);
        } else if (value->IsObject()) {
            for (const auto& member : value->GetObject())
                pending.emplace_back(&member.value, depth + 1);
        }
    }
    return true;
}

// ASCII, everything else escaped, so that the writer can put it into its UTF-8 as it stands.
std::optional<QString> compactText(const Value& value)
{
    rapidjson::GenericStringBuffer<rapidjson::ASCII<>> buffer;
    rapidjson::Writer<rapidjson::GenericStringBuffer<rapidjson::ASCII<>>, Encoding, rapidjson::ASCII<>> writer(
        buffer);
    if (!value.Accept(writer))
        return std::nullopt;
    return QString::fromLatin1(buffer.GetString(), qsizetype(buffer.GetSize()));
}

} // namespace

QList<std::pair<QString, QString>> otherMembers(const Value& object, MemberNames known, bool* dropped)
{
    QList<std::pair<QString, QString>> out;
    for (const auto& member : object.GetObject()) {
        const std::u16string_view name(member.name.GetString(), member.name.GetStringLength());
        if (std::any_of(known.begin(), known.end(), [&name](const char16_t* k) { return name == k; }))
            continue;
        const auto text = isShallow(member.value) ? compactText(member.value) : std::nullopt;
        if (!text) {
            if (dropped)
                *dropped = true;
            continue;
        }
        out.emplace_back(QString(reinterpret_cast<const QChar*>(name.data()), qsizetype(name.size())), *text);
    }
    return out;
}

} // namespace quavolin::json
