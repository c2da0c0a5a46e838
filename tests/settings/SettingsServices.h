// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/LibraryServices.h"

#include "core/ResponsiveUIController.h"
#include "core/ShownScreens.h"
#include "settings/AppSettModSysController.h"
#include "storage/StoredAppSettingsRuntimeRep.h"

#include <memory>
#include <optional>
#include <ostream>

namespace quavolin::test {

// The library's services with the responsive-layout watcher, which rescales the canvases after
// every screen load as the navigation has it do; and ways in and out of the settings screen.
class SettingsServices : public LibraryServices
{
public:
    // Pixels per layout unit per point of scale factor, as on desktop.
    static constexpr double kPixelsPerUnitPerFactor = 0.25;

    SettingsServices();
    ~SettingsServices();
    SettingsServices(const SettingsServices&) = delete;
    SettingsServices& operator=(const SettingsServices&) = delete;

    // The navigation goes to the settings screen, which gets a real controller, initialised.
    [[nodiscard]] std::unique_ptr<AppSettModSysController> openSettings();
    void saveSettings() const;
    // The library and the settings screen with their real QML and controllers in `shown`.
    void defineRealScreens(ShownScreens& shown);

    UiCanvas overlayCanvas{kPixelsPerUnitPerFactor};
    ResponsiveUIController layout{clock, tags, platform, &overlayCanvas};
};

inline bool operator==(const SceneServices::Arrival& a, const SceneServices::Arrival& b)
{
    return a.scene == b.scene && a.calls == b.calls;
}

inline void PrintTo(const SceneServices::Arrival& a, std::ostream* os)
{
    *os << a.scene.toStdString() << " [" << a.calls.join(QStringLiteral(", ")).toStdString() << ']';
}

} // namespace quavolin::test
