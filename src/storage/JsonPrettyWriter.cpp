// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/JsonPrettyWriter.h"

#include "storage/JsonDocument.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <charconv>
#include <cmath>
#include <variant>

namespace quavolin::json {

namespace {

using Buffer = rapidjson::StringBuffer;
using Pretty = rapidjson::PrettyWriter<Buffer, Encoding, rapidjson::UTF8<>>;
using Compact = rapidjson::Writer<Buffer, Encoding, rapidjson::UTF8<>>;

} // namespace

// Streams one JSON object into a memory buffer. The constructor opens the object, each adding
// method writes its key and value at once, and finish() closes the object and copies the bytes
// out, so it must come last and only once. RapidJSON's writers have no virtual methods, so the
// pretty or compact choice sits in a variant and calls reach it through with().
struct JsonPrettyWriter::Impl
{
    // Declared before the writer, which keeps a pointer to it: the buffer must be built first and
    // destroyed last.
    Buffer buffer;
    std::variant<Pretty, Compact> writer;

    explicit Impl(bool pretty)
        : writer(pretty ? std::variant<Pretty, Compact>(std::in_place_type<Pretty>, buffer)
                        : std::variant<Pretty, Compact>(std::in_place_type<Compact>, buffer))
    {
    }

    template <typename F> void with(F&& f) { std::visit(f, writer); }

    template <typename W> static void key(W& w, const char16_t* name) { w.Key(name); }

    // A lone surrogate would make the transcoder stop mid-file; it becomes U+FFFD instead.
    template <typename W> static void text(W& w, const QString& s)
    {
        // Only invalid text pays for the round trip through UTF-8. The local also keeps the
        // characters alive while the writer reads them.
        const QString valid = s.isValidUtf16() ? s : QString::fromUtf8(s.toUtf8());
        w.String(reinterpret_cast<const char16_t*>(valid.utf16()),
                 static_cast<rapidjson::SizeType>(valid.size()));
    }

    // Shortest text that reads back as the same float; JSON has no infinity or NaN, so
    // those are written as 0. So is -0, which would read back as the integer 0 and make the
    // next write differ.
    template <typename W> static void real(W& w, float value)
    {
        // -0.0f compares equal to 0.0f, so this test catches it too and the assignment drops the
        // sign.
        if (!std::isfinite(value) || value == 0.0f)
            value = 0.0f;
        char ascii[32];
        // The float overload gives 0.1f as 0.1; widened to double it would come out as
        // 0.10000000149011612. No terminator is written, so the length comes from res.ptr.
        const auto res = std::to_chars(ascii, ascii + sizeof ascii, value);
        char16_t wide[32];
        const auto n = static_cast<size_t>(res.ptr - ascii);
        // The digits, sign, point and exponent are all ASCII, so widening each char gives valid
        // UTF-16.
        for (size_t i = 0; i < n; ++i)
            wide[i] = static_cast<char16_t>(ascii[i]);
        w.RawValue(wide, n, rapidjson::kNumberType);
    }
};

JsonPrettyWriter::JsonPrettyWriter(bool pretty) : m(std::make_unique<Impl>(pretty))
{
    m->with([](auto& w) { w.StartObject(); });
}

JsonPrettyWriter::~JsonPrettyWriter() = default;

void JsonPrettyWriter::string(const char16_t* name, const QString& value)
{
    m->with([&](auto& w) {
        Impl::key(w, name);
        Impl::text(w, value);
    });
}

void JsonPrettyWriter::strings(const char16_t* name, const QStringList& values)
{
    m->with([&](auto& w) {
        Impl::key(w, name);
        w.StartArray();
        for (const QString& s : values)
            Impl::text(w, s);
        w.EndArray();
    });
}

void JsonPrettyWriter::floats(const char16_t* name, const QList<float>& values)
{
    m->with([&](auto& w) {
        Impl::key(w, name);
        w.StartArray();
        for (float f : values)
            Impl::real(w, f);
        w.EndArray();
    });
}

void JsonPrettyWriter::number(const char16_t* name, float value)
{
    m->with([&](auto& w) {
        Impl::key(w, name);
        Impl::real(w, value);
    });
}

void JsonPrettyWriter::integer(const char16_t* name, int value)
{
    m->with([&](auto& w) {
        Impl::key(w, name);
        w.Int(value);
    });
}

void JsonPrettyWriter::raw(const QString& name, const QString& json)
{
    m->with([&](auto& w) {
        w.Key(reinterpret_cast<const char16_t*>(name.utf16()), static_cast<rapidjson::SizeType>(name.size()));
        // RawValue adds the separator and copies the text unchecked. The type passed matters only
        // for placing the value, so kObjectType serves for a number or an array as well.
        w.RawValue(reinterpret_cast<const char16_t*>(json.utf16()), static_cast<size_t>(json.size()),
                   rapidjson::kObjectType);
    });
}

QByteArray JsonPrettyWriter::finish()
{
    m->with([](auto& w) { w.EndObject(); });
    // The size is passed along, and the bytes are copied, so the result outlives the writer.
    return QByteArray(m->buffer.GetString(), static_cast<qsizetype>(m->buffer.GetSize()));
}

} // namespace quavolin::json
