// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/TrackLibraryGuidance.h"

#include "core/BuildSettings.h"
#include "core/ExternalAddressOpener.h"
#include "core/GlobalStatics.h"
#include "library/TrackLibraryLog.h"

namespace quavolin {

namespace {

// Decides at a library visit whether to start the explanation route or the new-features popup,
// then steps through them. Progress lives in members that QML follows through changed(), while the
// "done" flags live in the global settings and are saved here as soon as they are set. A failed
// save is only logged; the flag stays set in memory.
void saveSettings()
{
    QString error;
    if (!GlobalStatics::SaveCurrActStorAppSettRuntRepOverLocalFile(&error))
        qCWarning(lcLibrary) << "cannot save the settings:" << error;
}

} // namespace

TrackLibraryGuidance::TrackLibraryGuidance(QObject* parent) : QObject(parent) {}

void TrackLibraryGuidance::StartIfNotDoneYet()
{
    StoredAppSettingsRuntimeRep& settings = GlobalStatics::currActStorAppSettRuntRep;
    if (!settings.hasDoneUserTutTrackLibraryLibExplRoute) {
        // Someone who has not been shown round the library yet has nothing to compare version
        // 1.1 with, and two layers at once on a first visit bury each other.
        if (!settings.hasSeen1Point1NewFeaturesPopup) {
            // Set before the route starts, so the popup will not follow once the route is done.
            settings.hasSeen1Point1NewFeaturesPopup = true;
            saveSettings();
        }
        StartLibExplRoute();
    } else if (!settings.hasSeen1Point1NewFeaturesPopup) {
        TriggerVer1Point1NewFeatPopupMain();
    }
}

void TrackLibraryGuidance::StartLibExplRoute()
{
    // Hiding first takes the panel to 0, so showing panel 1 counts as a change even if it was in
    // view already.
    ChanLibExplRouteActScrNum(1, false, true);
    m_isUserTutActive = true;
    emit changed();
}

void TrackLibraryGuidance::ChanLibExplRouteActScrNum(int numchoiinp, bool markcompinp, bool shoudisinp)
{
    if (shoudisinp)
        DisAllUsTutRouteUIs();
    // The steps run in a fixed order: hide, show, complete. A number out of range or equal to the
    // current panel skips only this one.
    if (numchoiinp >= 1 && numchoiinp <= kRoutePanels && numchoiinp != m_panel) {
        m_panel = numchoiinp;
        emit changed();
    }
    // Completing leaves m_panel as it is; only the tutorial flag goes off.
    if (markcompinp) {
        m_isUserTutActive = false;
        emit changed();
        MarkLibExplRouteAsCompleted();
    }
}

void TrackLibraryGuidance::NextLibExplRoutePanel()
{
    if (!m_isUserTutActive || m_panel < 1)
        return;
    // From panel 3 this shows panel 4; from panel 4 it completes the route, with the panel number
    // staying 4.
    if (m_panel < kRoutePanels)
        ChanLibExplRouteActScrNum(m_panel + 1, false, false);
    else
        ChanLibExplRouteActScrNum(kRoutePanels, true, false);
}

void TrackLibraryGuidance::MarkLibExplRouteAsCompleted()
{
    GlobalStatics::currActStorAppSettRuntRep.hasDoneUserTutTrackLibraryLibExplRoute = true;
    saveSettings();
}

void TrackLibraryGuidance::DisAllUsTutRouteUIs()
{
    if (m_panel == 0)
        return;
    m_panel = 0;
    emit changed();
}

void TrackLibraryGuidance::TriggerVer1Point1NewFeatPopupMain()
{
    m_isNewFeaturesPopupActive = true;
    emit changed();
}

void TrackLibraryGuidance::CloseVer1Point1NewFeatPopup()
{
    // Without an open popup there is nothing to record, so the settings are not written again.
    if (!m_isNewFeaturesPopupActive)
        return;
    m_isNewFeaturesPopupActive = false;
    emit changed();
    GlobalStatics::currActStorAppSettRuntRep.hasSeen1Point1NewFeaturesPopup = true;
    saveSettings();
}

void TrackLibraryGuidance::OpenVer1Point1NewFeatMoreInfo()
{
    if (!m_isNewFeaturesPopupActive)
        return;
    // The guard above keeps a repeated click from opening the page once the popup is closed.
    ExternalAddressOpener::Open(GlobalStatics::targPlatform, build::releaseNotesUrl());
    CloseVer1Point1NewFeatPopup();
}

} // namespace quavolin
