// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Platform.h"

#include <QStringList>

namespace quavolin {

class ScreenSaverInhibitor;

// A Platform whose answers a test sets directly, so device-only rules run on simulated screens.
class ConfigurablePlatform final : public Platform
{
    Q_OBJECT
public:
    using Platform::Platform;

    PlatformKind platformKind = PlatformKind::LinuxDesktop;
    QString dataPath;
    QSize pixelSize{1280, 720};
    float dpi = 96.f;
    // What the screen shows now; never AutoRotation.
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    // The last request: a concrete orientation, or AutoRotation.
    ScreenOrientation orientationMode = ScreenOrientation::AutoRotation;
    bool autorotateToPortrait = true;
    bool autorotateToPortraitUpsideDown = true;
    // Every orientation request in the order it came: "portrait off", "upside-down on",
    // "LandscapeLeft", "AutoRotation", ...
    QStringList orientationRequests;
    QStringList openedUrls;
    // "awake" and "released", in the order the platform was told.
    QStringList screenAwakeRequests;
    // Told as well when set, as the desktop tells its session bus.
    ScreenSaverInhibitor* screenSaver = nullptr;
    bool openUrlSucceeds = true;
    QString documentsPath;
    int systemVersion = 0;

    // Emits foregroundChanged() when the flag changes, as the operating system would.
    void setForeground(bool inForeground);

    [[nodiscard]] PlatformKind kind() const override { return platformKind; }
    [[nodiscard]] QString persistentDataPath() const override { return dataPath; }
    [[nodiscard]] QSize screenPixelSize() const override { return pixelSize; }
    [[nodiscard]] float screenDpi() const override { return dpi; }
    [[nodiscard]] ScreenOrientation screenOrientation() const override { return orientation; }
    void setScreenOrientation(ScreenOrientation requested) override;
    void setAutorotateToPortrait(bool allowed) override;
    void setAutorotateToPortraitUpsideDown(bool allowed) override;
    // A simulated phone or tablet turns; a simulated desktop does not.
    [[nodiscard]] bool canRotateScreen() const override { return isDevice(); }
    bool openUrl(const QString& url) override;
    [[nodiscard]] bool isInForeground() const override { return m_inForeground; }
    [[nodiscard]] QString androidDocumentsPath() const override { return documentsPath; }
    [[nodiscard]] int androidSystemVersion() const override { return systemVersion; }

protected:
    void setScreenKeptAwake(bool awake) override;

private:
    bool m_inForeground = true;
};

} // namespace quavolin
