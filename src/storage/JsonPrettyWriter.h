// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace quavolin::json {

// Writes one JSON object, members in the order they are added, pretty-printed with a
// four-space indent (or compact), as UTF-8.
class JsonPrettyWriter
{
public:
    explicit JsonPrettyWriter(bool pretty = true);
    ~JsonPrettyWriter();
    JsonPrettyWriter(const JsonPrettyWriter&) = delete;
    JsonPrettyWriter& operator=(const JsonPrettyWriter&) = delete;

    void string(const char16_t* name, const QString& value);
    void strings(const char16_t* name, const QStringList& values);
    void floats(const char16_t* name, const QList<float>& values);
    void number(const char16_t* name, float value);
    void integer(const char16_t* name, int value);
    // A member whose value is already JSON text in ASCII (one valid value), written as it stands.
    void raw(const QString& name, const QString& json);

    // Closes the object and returns the text.
    [[nodiscard]] QByteArray finish();

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

} // namespace quavolin::json
