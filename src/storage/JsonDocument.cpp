// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/JsonDocument.h"

#include <rapidjson/error/en.h>

namespace quavolin::json {

namespace {

// A read-only stream over exactly `length` UTF-16 units, so text after an embedded NUL is
// still seen by the parser (and rejected).
struct Utf16Stream
{
    using Ch = char16_t;
    const Ch* begin;
    const Ch* cur;
    const Ch* end;

    Ch Peek() const { return cur < end ? *cur : Ch(0); }
    Ch Take() { return cur < end ? *cur++ : Ch(0); }
    size_t Tell() const { return static_cast<size_t>(cur - begin); }
    Ch* PutBegin() { return nullptr; }
    void Put(Ch) {}
    void Flush() {}
    size_t PutEnd(Ch*) { return 0; }
};

} // namespace

std::optional<Document> parseObject(const QString& text, QString* error)
{
    Document doc;
    const auto* units = reinterpret_cast<const char16_t*>(text.utf16());
    Utf16Stream stream{units, units, units + text.size()};
    doc.ParseStream<rapidjson::kParseIterativeFlag, Encoding>(stream);
    if (doc.HasParseError()) {
        if (error)
            *error = QStringLiteral("not valid JSON (%1 at offset %2)")
                         .arg(QString::fromUtf8(rapidjson::GetParseError_En(doc.GetParseError())))
                         .arg(doc.GetErrorOffset());
        return std::nullopt;
    }
    if (!doc.IsObject()) {
        if (error)
            *error = QStringLiteral("the JSON text is not an object");
        return std::nullopt;
    }
    return doc;
}

} // namespace quavolin::json
