// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/JsonOtherMembers.h"

#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <memory>

namespace quavolin::json {

namespace {

// This pass reads UTF-8: RapidJSON hands numbers over as their text only from a reader of 8-bit
// characters.
using Utf8 = rapidjson::UTF8<>;
using AsciiBuffer = rapidjson::GenericStringBuffer<rapidjson::ASCII<>>;
// ASCII, everything else escaped, so that a writer can put the text into its UTF-8 as it stands.
using AsciiWriter = rapidjson::Writer<AsciiBuffer, Utf8, rapidjson::ASCII<>>;

// Copies the values of the top-level members it does not know from the reader's events into
// text of their own. The copy is driven by events, so it goes as deep as the text without
// recursing.
class OtherMemberCopier
{
public:
    explicit OtherMemberCopier(MemberNames known) : m_known(known) {}

    bool Null()
    {
        return copy([](AsciiWriter& w) { return w.Null(); });
    }
    bool Bool(bool b)
    {
        return copy([b](AsciiWriter& w) { return w.Bool(b); });
    }
    bool Int(int) { return true; }
    bool Uint(unsigned) { return true; }
    bool Int64(int64_t) { return true; }
    bool Uint64(uint64_t) { return true; }
    bool Double(double) { return true; }
    bool RawNumber(const char* s, rapidjson::SizeType n, bool)
    {
        return copy([s, n](AsciiWriter& w) { return w.RawValue(s, n, rapidjson::kNumberType); });
    }
    bool String(const char* s, rapidjson::SizeType n, bool)
    {
        return copy([s, n](AsciiWriter& w) { return w.String(s, n); });
    }
    bool Key(const char* s, rapidjson::SizeType n, bool)
    {
        if (m_depth == 1) {
            const QString name = QString::fromUtf8(s, qsizetype(n));
            if (std::none_of(m_known.begin(), m_known.end(),
                             [&name](const char16_t* k) { return name == QStringView(k); })) {
                m_name = name;
                m_buffer = std::make_unique<AsciiBuffer>();
                m_writer = std::make_unique<AsciiWriter>(*m_buffer);
            }
            return true;
        }
        return !m_writer || m_writer->Key(s, n);
    }
    bool StartObject()
    {
        return open([](AsciiWriter& w) { return w.StartObject(); });
    }
    bool EndObject(rapidjson::SizeType)
    {
        return close([](AsciiWriter& w) { return w.EndObject(); });
    }
    bool StartArray()
    {
        return open([](AsciiWriter& w) { return w.StartArray(); });
    }
    bool EndArray(rapidjson::SizeType)
    {
        return close([](AsciiWriter& w) { return w.EndArray(); });
    }

    QList<std::pair<QString, QString>> members;

private:
    template <typename F> bool copy(F&& write)
    {
        if (!m_writer)
            return true;
        const bool ok = write(*m_writer);
        if (m_depth == 1)
            finishMember();
        return ok;
    }
    template <typename F> bool open(F&& write)
    {
        ++m_depth;
        return m_depth == 1 || !m_writer || write(*m_writer);
    }
    template <typename F> bool close(F&& write)
    {
        --m_depth;
        return m_depth == 0 || copy(write);
    }
    void finishMember()
    {
        members.emplace_back(m_name,
                             QString::fromLatin1(m_buffer->GetString(), qsizetype(m_buffer->GetSize())));
        m_writer.reset();
        m_buffer.reset();
    }

    MemberNames m_known;
    int m_depth = 0;
    QString m_name;
    std::unique_ptr<AsciiBuffer> m_buffer;
    std::unique_ptr<AsciiWriter> m_writer;
};

} // namespace

QList<std::pair<QString, QString>> otherMembers(const QString& text, MemberNames known)
{
    OtherMemberCopier copier(known);
    const QByteArray utf8 = text.toUtf8();
    rapidjson::StringStream in(utf8.constData());
    rapidjson::GenericReader<Utf8, Utf8> reader;
    if (reader.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag>(in, copier)
            .IsError())
        return {};
    return copier.members;
}

} // namespace quavolin::json
