// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Platform.h"

#include <memory>
#include <optional>

namespace quavolin {

class ScreenSaverInhibitor;

// Windows, macOS and Linux desktops, through Qt.
class DesktopPlatform final : public Platform
{
    Q_OBJECT
public:
    // Creates the data directory if it does not exist yet.
    explicit DesktopPlatform(const QString& persistentDataPath, QObject* parent = nullptr);
    ~DesktopPlatform() override;

    [[nodiscard]] PlatformKind kind() const override;
    [[nodiscard]] QString persistentDataPath() const override { return m_dataPath; }
    [[nodiscard]] QSize screenPixelSize() const override;
    [[nodiscard]] float screenDpi() const override;

    // A desktop screen does not turn: a requested orientation is only remembered and reported
    // back; otherwise the primary screen's shape decides.
    [[nodiscard]] ScreenOrientation screenOrientation() const override;
    void setScreenOrientation(ScreenOrientation orientation) override;
    void setAutorotateToPortrait(bool) override {}
    void setAutorotateToPortraitUpsideDown(bool) override {}
    [[nodiscard]] bool canRotateScreen() const override { return false; }

    bool openUrl(const QString& url) override;

    // Losing the focus counts as going to the background: that is when the user may move the
    // app's files behind its back.
    [[nodiscard]] bool isInForeground() const override { return m_inForeground; }

    [[nodiscard]] QString androidDocumentsPath() const override { return {}; }
    [[nodiscard]] int androidSystemVersion() const override { return 0; }

protected:
    // Through the session bus's screen-saver services on Linux; elsewhere not yet.
    void setScreenKeptAwake(bool awake) override;

private:
    void onApplicationStateChanged(Qt::ApplicationState state);

    QString m_dataPath;
    std::optional<ScreenOrientation> m_requestedOrientation;
    bool m_inForeground = true;
#ifdef QUAVOLIN_SCREEN_SAVER_DBUS
    std::unique_ptr<ScreenSaverInhibitor> m_screenSaver;
#else
    bool m_hasToldNoScreenAwake = false;
#endif
};

} // namespace quavolin
