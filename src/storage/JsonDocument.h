// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// RapidJSON works on our UTF-16 text directly, so strings come out as QStrings without
// transcoding. Only storage sources include this header.
#include <rapidjson/document.h>

#include <QString>
#include <optional>

namespace quavolin::json {

using Encoding = rapidjson::UTF16<char16_t>;
using Document = rapidjson::GenericDocument<Encoding>;
using Value = rapidjson::GenericValue<Encoding>;

// Parses text that must hold one JSON object. The parse is iterative, so deeply nested
// input cannot exhaust the stack.
[[nodiscard]] std::optional<Document> parseObject(const QString& text, QString* error);

} // namespace quavolin::json
