// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/JsonDocument.h"

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <string_view>

namespace quavolin::json {

namespace {

bool isHexEscape(QStringView text, qsizetype at, char16_t lo, char16_t hi)
{
    if (at < 0 || at + 6 > text.size() || text[at] != u'\\' || text[at + 1] != u'u')
        return false;
    // Backslashes pair up: this one starts an escape only if the run it ends is odd.
    qsizetype run = 1;
    while (at - run >= 0 && text[at - run] == u'\\')
        ++run;
    bool ok = false;
    const uint unit = text.mid(at + 2, 4).toUInt(&ok, 16);
    return run % 2 == 1 && ok && unit >= lo && unit <= hi;
}

// RapidJSON takes a NUL for the end of the text (so "{}\0..." would read as an empty object),
// and its debug build asserts on an escaped low surrogate that follows no high one. Neither
// belongs in valid JSON, so both are refused before parsing; the text then ends at its
// terminating NUL, as RapidJSON expects.
QString refusedBeforeParsing(QStringView text)
{
    if (const qsizetype at = text.indexOf(QChar(0)); at >= 0)
        return QStringLiteral("not valid JSON (a NUL character at offset %1)").arg(at);
    for (qsizetype at = text.indexOf(u'\\'); at >= 0; at = text.indexOf(u'\\', at + 1)) {
        if (isHexEscape(text, at, 0xDC00, 0xDFFF) && !isHexEscape(text, at - 6, 0xD800, 0xDBFF))
            return QStringLiteral("not valid JSON (a lone surrogate escape at offset %1)").arg(at);
    }
    return {};
}

// Hands the document only the named members of the top-level object; the reader's events for
// everything else are dropped, so big arrays that nobody asked for are never built.
class MemberFilter
{
public:
    MemberFilter(Document& doc, MemberNames only) : m_doc(doc), m_only(only) {}

    bool Null() { return m_skipping || m_doc.Null(); }
    bool Bool(bool b) { return m_skipping || m_doc.Bool(b); }
    bool Int(int i) { return m_skipping || m_doc.Int(i); }
    bool Uint(unsigned u) { return m_skipping || m_doc.Uint(u); }
    bool Int64(int64_t i) { return m_skipping || m_doc.Int64(i); }
    bool Uint64(uint64_t u) { return m_skipping || m_doc.Uint64(u); }
    bool Double(double d) { return m_skipping || m_doc.Double(d); }
    bool RawNumber(const char16_t* s, rapidjson::SizeType n, bool copy)
    {
        return m_skipping || m_doc.RawNumber(s, n, copy);
    }
    bool String(const char16_t* s, rapidjson::SizeType n, bool copy)
    {
        return m_skipping || m_doc.String(s, n, copy);
    }
    bool Key(const char16_t* s, rapidjson::SizeType n, bool copy)
    {
        if (m_depth == 1) {
            m_skipping = !isNamed(std::u16string_view(s, n));
            m_kept += m_skipping ? 0 : 1;
        }
        return m_skipping || m_doc.Key(s, n, copy);
    }
    bool StartObject()
    {
        ++m_depth;
        return m_skipping || m_doc.StartObject();
    }
    bool EndObject(rapidjson::SizeType members)
    {
        // The top-level object closes with the members it was given, whatever came last.
        if (--m_depth == 0)
            return m_doc.EndObject(m_kept);
        return m_skipping || m_doc.EndObject(members);
    }
    bool StartArray()
    {
        ++m_depth;
        return m_skipping || m_doc.StartArray();
    }
    bool EndArray(rapidjson::SizeType elements)
    {
        --m_depth;
        return m_skipping || m_doc.EndArray(elements);
    }

private:
    [[nodiscard]] bool isNamed(std::u16string_view key) const
    {
        return std::any_of(m_only.begin(), m_only.end(), [key](const char16_t* name) { return key == name; });
    }

    Document& m_doc;
    MemberNames m_only;
    int m_depth = 0;
    rapidjson::SizeType m_kept = 0;
    bool m_skipping = false;
};

rapidjson::ParseResult parseInto(Document& doc, const char16_t* text, MemberNames only)
{
    if (only.empty())
        return doc.Parse<rapidjson::kParseIterativeFlag>(text);
    rapidjson::ParseResult result;
    auto filtered = [&](Document& into) {
        MemberFilter filter(into, only);
        rapidjson::GenericStringStream<Encoding> in(text);
        result = rapidjson::GenericReader<Encoding, Encoding>().Parse<rapidjson::kParseIterativeFlag>(in, filter);
        return !result.IsError();
    };
    doc.Populate(filtered);
    return result;
}

} // namespace

std::optional<Document> parseObject(const QString& text, QString* error, MemberNames only)
{
    if (const QString refused = refusedBeforeParsing(text); !refused.isEmpty()) {
        if (error)
            *error = refused;
        return std::nullopt;
    }
    Document doc;
    const rapidjson::ParseResult result = parseInto(doc, reinterpret_cast<const char16_t*>(text.utf16()), only);
    if (result.IsError()) {
        if (error)
            *error = QStringLiteral("not valid JSON (%1 at offset %2)")
                         .arg(QString::fromUtf8(rapidjson::GetParseError_En(result.Code())))
                         .arg(result.Offset());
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
