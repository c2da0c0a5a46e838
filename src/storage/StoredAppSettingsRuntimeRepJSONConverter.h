// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/StoredAppSettingsRuntimeRep.h"
#include "storage/StoredAppSettingsRuntimeRepJSONFormAlt.h"
#include "storage/StoredFileReadReport.h"

#include <QString>
#include <optional>

namespace quavolin {

// Converts the settings between the record, its file form and JSON text.
class StoredAppSettingsRuntimeRepJSONConverter
{
public:
    StoredAppSettingsRuntimeRepJSONConverter() = delete;

    // Both inputs are only read, and the JSON text comes back as the return value.
    [[nodiscard]] static QString GetJSONFormStringFromStoredAppSettingsRuntimeRep(const StoredAppSettingsRuntimeRep& input1,
                                                                                 bool input2);
    // Stops at the file form, where a boolean is still an integer. Failure is an empty optional,
    // and the report may be left null.
    [[nodiscard]] static std::optional<StoredAppSettingsRuntimeRepJSONFormAlt>
    GetStoredAppSettingsRuntimeRepJSONFormAltFromString(const QString& input, StoredFileReadReport* report = nullptr);
    // Takes any form and has no way to fail. A default-constructed form holds zeros rather than
    // the initial values of the field list, so it does not stand for default settings.
    [[nodiscard]] static StoredAppSettingsRuntimeRep
    GetStoredAppSettingsRuntimeRepFromJSONFormAlt(const StoredAppSettingsRuntimeRepJSONFormAlt& input);

    // Text -> file form -> record.
    [[nodiscard]] static std::optional<StoredAppSettingsRuntimeRep>
    ReadStoredAppSettingsRuntimeRep(const QString& text, StoredFileReadReport* report = nullptr);
};

} // namespace quavolin
