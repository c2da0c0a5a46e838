// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/StoredFileReadReport.h"
#include "storage/StoredStagePrefs.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace quavolin {

// Converts the stage preferences between the record and JSON text. Keys are stored by their Qt
// names ("Key_PageDown"), so that the file reads as what it means; a bool is the integer 0 or 1,
// as in the other files. A member that is missing keeps its default.
class StoredStagePrefsJSONConverter
{
public:
    StoredStagePrefsJSONConverter() = delete;

    [[nodiscard]] static QByteArray ToJSON(const StoredStagePrefs& prefs);
    // Nothing when the text is not one JSON object; values of the wrong type mark it damaged.
    [[nodiscard]] static std::optional<StoredStagePrefs> FromJSON(const QString& text,
                                                                  StoredFileReadReport* report = nullptr);

    // The name a key is stored by, or "" for a key Qt has no name for.
    [[nodiscard]] static QString keyName(int key);
};

} // namespace quavolin
