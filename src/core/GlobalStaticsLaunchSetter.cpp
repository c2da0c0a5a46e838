// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/GlobalStaticsLaunchSetter.h"

#include "core/AudioClipLoader.h"
#include "core/AudioPlaySysController.h"
#include "core/CoreLog.h"
#include "core/GenLoadOvController.h"
#include "core/NoticeController.h"
#include "core/GlobalStatics.h"
#include "core/ResponsiveUIController.h"
#include "core/SceneChangeController.h"
#include "core/TextureLoader.h"
#include "storage/AppVerInfo.h"

namespace quavolin {

namespace {

// Core does not link the pickers, so their type is only known here by name. Both derive from
// QObject alone, which makes the checked object's address the picker's address.
template <class Picker> Picker* findPicker(const Tags& tags, const QString& tag, const char* className)
{
    QObject* obj = tags.first(tag);
    // The class is checked by its name in the meta-object, since the type itself is incomplete
    // here. A missing object gives null silently; one of the wrong class is logged as well,
    // because its tag is in use by something else.
    if (!obj || !obj->inherits(className)) {
        if (obj)
            qCWarning(lcCore) << tag << "is a" << obj->metaObject()->className() << "instead of a" << className;
        return nullptr;
    }
    // A static_cast would not compile without the class definition, so this rests on the address
    // rule above: a picker that gained another base class before QObject would break it.
    return reinterpret_cast<Picker*>(obj);
}

} // namespace

// Copies the scheme set and looks up the tagged services, so those objects must carry their tags
// before this runs. A service tagged later is not picked up.
void GlobalStaticsLaunchSetter::SetGlobalStatics()
{
    // Set at the start of the call; InitLoadController reads it to avoid filling the state twice.
    m_hasTrigSetComm = true;
    // Must come before SetCurrColorScheme below, which searches this copy; with an empty set no
    // name would match and the current scheme would stay null.
    GlobalStatics::mainColorSchemeSet = targColorSchemeSet;
    GlobalStatics::appVerInfo = appVerInfo();
    GlobalStatics::targPlatform = &m_platform;

    // The library lives in the app's data directory everywhere; left at the default value
    // it would never list anything.
    GlobalStatics::targTrackLibraryScanDirType = TrackLibraryScanDirType::PersistentDataPath;
    switch (m_platform.kind()) {
    case PlatformKind::Android:
        GlobalStatics::targFileLoadScanRootDirType = FileLoadScanRootDirType::AndroidEnviroDirDocs;
        break;
    default:
        GlobalStatics::targFileLoadScanRootDirType = FileLoadScanRootDirType::WindowsDesktopDevTestFolder;
        break;
    }

    GlobalStatics::targAudioClipLoader = m_tags.find<AudioClipLoader>(QStringLiteral("CurrActAudioClipLoaderForGlobStat"));
    GlobalStatics::targTextureLoader = m_tags.find<TextureLoader>(QStringLiteral("CurrActTextureLoaderForGlobStat"));
    GlobalStatics::targGenLoadOvCont = m_tags.find<GenLoadOvController>(QStringLiteral("CurrActGenLoadOvContForGlobStat"));
    GlobalStatics::targMainResponsiveUIController =
        m_tags.find<ResponsiveUIController>(QStringLiteral("CurrActRespUIContForGlobStat"));
    GlobalStatics::targSceneChangeController =
        m_tags.find<SceneChangeController>(QStringLiteral("CurrActSceneChangeContForGlobStat"));
    GlobalStatics::targAudioPlaySysController =
        m_tags.find<AudioPlaySysController>(QStringLiteral("CurrActAudPlaySysContForGlobStat"));
    GlobalStatics::targNoticeController = m_tags.find<NoticeController>(QStringLiteral("CurrActNoticeContForGlobStat"));
    GlobalStatics::targContexFileChoiController = findPicker<ContexFileChoiController>(
        m_tags, QStringLiteral("CurrActContexFileChoiContForGlobStat"), "quavolin::ContexFileChoiController");
    GlobalStatics::targQuickTrackLibController = findPicker<QuickTrackLibController>(
        m_tags, QStringLiteral("CurrActQuickTrackLibContForGlobStat"), "quavolin::QuickTrackLibController");

    GlobalStatics::SetCurrColorScheme(QStringLiteral("StandardDark"));
    // Set last, because start-up leaves its waiting state as soon as this is true and then uses
    // the pointers filled above.
    GlobalStatics::isInitialized = true;
}

} // namespace quavolin
