// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/StoredAppSettingsRuntimeRepJSONConverter.h"

#include "storage/JsonObjectReader.h"
#include "storage/JsonPrettyWriter.h"

namespace quavolin {

// Converts the settings record to JSON text and back, expanding the one field list for each step.
// Writing goes straight from record to text; reading goes through a form that holds flags as
// integers, then to the record. Reading yields nothing only when the text is not one JSON object;
// wrong types are just reported.
#define QUAVOLIN_UTF16(text) u## #text

QString StoredAppSettingsRuntimeRepJSONConverter::GetJSONFormStringFromStoredAppSettingsRuntimeRep(
    const StoredAppSettingsRuntimeRep& in, bool input2)
{
    json::JsonPrettyWriter w(input2);
// The suffix is pasted on before the name is made a string, so isNotFirstRun set to true is
// written as "isNotFirstRunBinBool": 1.
#define QUAVOLIN_BOOL(name, init) w.integer(QUAVOLIN_UTF16(name##BinBool), in.name ? 1 : 0);
#define QUAVOLIN_FLOAT(name, init) w.number(QUAVOLIN_UTF16(name##FloatVal), in.name);
#define QUAVOLIN_INT(name, init) w.integer(QUAVOLIN_UTF16(name##IntVal), in.name);
    QUAVOLIN_APP_SETTINGS_FIELDS(QUAVOLIN_BOOL, QUAVOLIN_FLOAT, QUAVOLIN_INT)
#undef QUAVOLIN_BOOL
#undef QUAVOLIN_FLOAT
#undef QUAVOLIN_INT
    return QString::fromUtf8(w.finish());
}

std::optional<StoredAppSettingsRuntimeRepJSONFormAlt>
StoredAppSettingsRuntimeRepJSONConverter::GetStoredAppSettingsRuntimeRepJSONFormAltFromString(
    const QString& input, StoredFileReadReport* report)
{
    return json::readObject(input, report, [](json::JsonObjectReader& r) {
        StoredAppSettingsRuntimeRepJSONFormAlt f;
// A missing member reads as 0, not as the default in the field list: without its member,
// shouldShowSampleTrack comes out false although a new record has it true.
#define QUAVOLIN_BOOL(name, init) f.name##BinBool = r.integer(QUAVOLIN_UTF16(name##BinBool));
#define QUAVOLIN_FLOAT(name, init) f.name##FloatVal = r.number(QUAVOLIN_UTF16(name##FloatVal));
#define QUAVOLIN_INT(name, init) f.name##IntVal = r.integer(QUAVOLIN_UTF16(name##IntVal));
        QUAVOLIN_APP_SETTINGS_FIELDS(QUAVOLIN_BOOL, QUAVOLIN_FLOAT, QUAVOLIN_INT)
#undef QUAVOLIN_BOOL
#undef QUAVOLIN_FLOAT
#undef QUAVOLIN_INT
        return f;
    });
}

StoredAppSettingsRuntimeRep StoredAppSettingsRuntimeRepJSONConverter::GetStoredAppSettingsRuntimeRepFromJSONFormAlt(
    const StoredAppSettingsRuntimeRepJSONFormAlt& f)
{
    StoredAppSettingsRuntimeRep rep;
// Only 1 means true; 0, 2 and -1 all give false. A stored 1.9 was already cut to 1 by integer(),
// so it gives true.
#define QUAVOLIN_BOOL(name, init) rep.name = f.name##BinBool == 1;
#define QUAVOLIN_FLOAT(name, init) rep.name = f.name##FloatVal;
#define QUAVOLIN_INT(name, init) rep.name = f.name##IntVal;
    QUAVOLIN_APP_SETTINGS_FIELDS(QUAVOLIN_BOOL, QUAVOLIN_FLOAT, QUAVOLIN_INT)
#undef QUAVOLIN_BOOL
#undef QUAVOLIN_FLOAT
#undef QUAVOLIN_INT
    return rep;
}

std::optional<StoredAppSettingsRuntimeRep>
StoredAppSettingsRuntimeRepJSONConverter::ReadStoredAppSettingsRuntimeRep(const QString& text,
                                                                           StoredFileReadReport* report)
{
    const auto form = GetStoredAppSettingsRuntimeRepJSONFormAltFromString(text, report);
    // The report has been filled in by now, for failure and success alike, and the second step
    // cannot fail.
    if (!form)
        return std::nullopt;
    return GetStoredAppSettingsRuntimeRepFromJSONFormAlt(*form);
}

#undef QUAVOLIN_UTF16

} // namespace quavolin
