// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/JsonDocument.h"

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <string_view>
#include <vector>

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
// everything else are dropped, so big arrays that nobody asked for are never built. On the way
// it counts the elements of the arrays whose lengths are asked for.
class MemberFilter
{
public:
    MemberFilter(Document& doc, MemberNames only, ArrayLengths lengths)
        : m_doc(doc), m_only(only), m_lengths(lengths), m_measured(lengths.size(), false)
    {
    }

    bool Null() { return value() || m_doc.Null(); }
    bool Bool(bool b) { return value() || m_doc.Bool(b); }
    bool Int(int i) { return value() || m_doc.Int(i); }
    bool Uint(unsigned u) { return value() || m_doc.Uint(u); }
    bool Int64(int64_t i) { return value() || m_doc.Int64(i); }
    bool Uint64(uint64_t u) { return value() || m_doc.Uint64(u); }
    bool Double(double d) { return value() || m_doc.Double(d); }
    bool RawNumber(const char16_t* s, rapidjson::SizeType n, bool copy)
    {
        return value() || m_doc.RawNumber(s, n, copy);
    }
    bool String(const char16_t* s, rapidjson::SizeType n, bool copy)
    {
        return value() || m_doc.String(s, n, copy);
    }
    bool Key(const char16_t* s, rapidjson::SizeType n, bool copy)
    {
        if (m_depth == 1) {
            const std::u16string_view key(s, n);
            m_skipping = !m_only.empty() && std::none_of(m_only.begin(), m_only.end(),
                                                         [key](const char16_t* name) { return key == name; });
            m_kept += m_skipping ? 0 : 1;
            m_measuring = firstUnmeasured(key);
        }
        return m_skipping || m_doc.Key(s, n, copy);
    }
    bool StartObject()
    {
        const bool skip = value();
        ++m_depth;
        return skip || m_doc.StartObject();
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
        const bool skip = value(true);
        ++m_depth;
        return skip || m_doc.StartArray();
    }
    bool EndArray(rapidjson::SizeType elements)
    {
        --m_depth;
        return m_skipping || m_doc.EndArray(elements);
    }

private:
    // Every value starts here. A top-level member's value that is no array has no length; each
    // element of a measured array adds one. True when the value is dropped.
    bool value(bool isArray = false)
    {
        if (m_depth == 1 && !isArray)
            m_measuring = nullptr;
        else if (m_depth == 2 && m_measuring)
            ++m_measuring->length;
        return m_skipping;
    }
    // Later members of the same name are not what a lookup finds.
    ArrayLength* firstUnmeasured(std::u16string_view key)
    {
        for (std::size_t i = 0; i < m_lengths.size(); ++i) {
            if (!m_measured[i] && key == m_lengths[i].name) {
                m_measured[i] = true;
                return &m_lengths[i];
            }
        }
        return nullptr;
    }

    Document& m_doc;
    MemberNames m_only;
    ArrayLengths m_lengths;
    std::vector<bool> m_measured;
    ArrayLength* m_measuring = nullptr;
    int m_depth = 0;
    rapidjson::SizeType m_kept = 0;
    bool m_skipping = false;
};

rapidjson::ParseResult parseInto(Document& doc, const char16_t* text, MemberNames only, ArrayLengths lengths)
{
    if (only.empty() && lengths.empty())
        return doc.Parse<rapidjson::kParseIterativeFlag>(text);
    rapidjson::ParseResult result;
    auto filtered = [&](Document& into) {
        MemberFilter filter(into, only, lengths);
        rapidjson::GenericStringStream<Encoding> in(text);
        result =
            rapidjson::GenericReader<Encoding, Encoding>().Parse<rapidjson::kParseIterativeFlag>(in, filter);
        return !result.IsError();
    };
    doc.Populate(filtered);
    return result;
}

} // namespace

std::optional<Document> parseObject(const QString& text, QString* error, MemberNames only,
                                    ArrayLengths lengths)
{
    if (const QString refused = refusedBeforeParsing(text); !refused.isEmpty()) {
        if (error)
            *error = refused;
        return std::nullopt;
    }
    Document doc;
    for (ArrayLength& l : lengths)
        l.length = 0;
    const rapidjson::ParseResult result =
        parseInto(doc, reinterpret_cast<const char16_t*>(text.utf16()), only, lengths);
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
