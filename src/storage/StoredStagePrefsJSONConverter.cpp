// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/StoredStagePrefsJSONConverter.h"

#include "storage/JsonObjectReader.h"
#include "storage/JsonOtherMembers.h"
#include "storage/JsonPrettyWriter.h"
#include "storage/StorageLog.h"

#include <QMetaEnum>
#include <Qt>
#include <array>

namespace quavolin {

namespace {

// Turns the stage preferences into JSON text and back through one set of member names, so both
// directions must use the same constants. Writing puts the guard first, then one list of key names
// for each action, then the unknown members as they came. Reading starts from a default record and
// overwrites only what is present with the right type, noting damage on the reader as it goes.
// Text that is no JSON object yields no record.
constexpr const char16_t* kGuardMember = u"isStageKeyGuardOnBinBool";
// In the order of StageKeyAction.
constexpr std::array<const char16_t*, kStageKeyActionCount> kKeyMembers = {
    u"stageKeyMapPlayPause", u"stageKeyMapNextSong", u"stageKeyMapPrevSong", u"stageKeyMapSkipList",
    u"stageKeyMapQuickSetlistView"};
// A new action needs its member added here as well as in kKeyMembers: a short list still compiles
// and leaves a null pointer at its end.
constexpr std::array<const char16_t*, kStageKeyActionCount + 1> kKnownMembers = {
    kGuardMember, kKeyMembers[0], kKeyMembers[1], kKeyMembers[2], kKeyMembers[3], kKeyMembers[4]};

QMetaEnum keyEnum()
{
    return QMetaEnum::fromType<Qt::Key>();
}

} // namespace

QString StoredStagePrefsJSONConverter::keyName(int key)
{
    return QString::fromLatin1(keyEnum().valueToKey(key));
}

QByteArray StoredStagePrefsJSONConverter::ToJSON(const StoredStagePrefs& prefs)
{
    json::JsonPrettyWriter w;
    w.integer(kGuardMember, prefs.isStageKeyGuardOn ? 1 : 0);
    for (int i = 0; i < kStageKeyActionCount; ++i) {
        QStringList names;
        for (int key : prefs.stageKeyMap.keysOf(static_cast<StageKeyAction>(i))) {
            // A key without a Qt name cannot be stored and is left out. The list is written even
            // when empty, so that an action without keys is not read back as a missing member with
            // its defaults.
            if (const QString name = keyName(key); !name.isEmpty())
                names << name;
        }
        w.strings(kKeyMembers[size_t(i)], names);
    }
    for (const auto& [name, value] : prefs.otherMembers)
        w.raw(name, value);
    return w.finish();
}

std::optional<StoredStagePrefs> StoredStagePrefsJSONConverter::FromJSON(const QString& text,
                                                                        StoredFileReadReport* report)
{
    QString error;
    const auto doc = json::parseObject(text, &error);
    if (!doc) {
        if (report)
            *report = {error, true};
        return std::nullopt;
    }
    json::JsonObjectReader r(*doc);
    StoredStagePrefs prefs;
    // A member of the wrong type counts as missing, so its default stands.
    const auto isPresentAs = [&](const char16_t* member, bool (json::Value::*isKind)() const) {
        // A missing member is no damage, while one of the wrong type is. Both return false, which
        // leaves the default alone.
        const auto it = doc->FindMember(member);
        if (it == doc->MemberEnd())
            return false;
        if (!(it->value.*isKind)())
            r.markDamaged();
        return (it->value.*isKind)();
    };
    // Only 1 turns the guard on; 0 and 2 both turn it off.
    if (isPresentAs(kGuardMember, &json::Value::IsNumber))
        prefs.isStageKeyGuardOn = r.integer(kGuardMember) == 1;
    for (int i = 0; i < kStageKeyActionCount; ++i) {
        const char16_t* member = kKeyMembers[size_t(i)];
        if (!isPresentAs(member, &json::Value::IsArray))
            continue;
        QList<int> keys;
        for (const QString& name : r.strings(member)) {
            // An unknown name is skipped without marking damage, and the other names of the list
            // still count.
            bool known = false;
            const int key = keyEnum().keyToValue(name.toLatin1().constData(), &known);
            if (known)
                keys << key;
            else if (!name.isEmpty())
                qCWarning(lcStorage) << "the stage preferences name an unknown key:" << name;
        }
        prefs.stageKeyMap.setKeys(static_cast<StageKeyAction>(i), keys);
    }
    // The known members are left out here because ToJSON writes them itself and would otherwise
    // write them twice.
    prefs.otherMembers = json::otherMembers(text, kKnownMembers);
    if (report)
        *report = {QString(), r.damaged()};
    return prefs;
}

} // namespace quavolin
