// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/JsonDocument.h"

#include <rapidjson/error/en.h>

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

} // namespace

std::optional<Document> parseObject(const QString& text, QString* error)
{
    if (const QString refused = refusedBeforeParsing(text); !refused.isEmpty()) {
        if (error)
            *error = refused;
        return std::nullopt;
    }
    Document doc;
    doc.Parse<rapidjson::kParseIterativeFlag>(reinterpret_cast<const char16_t*>(text.utf16()));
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
