// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

namespace quavolin {

enum class PlatformKind
{
    WindowsDesktop,
    LinuxDesktop,
    MacDesktop,
    Android,
    IOS
};

// The orientation of the screen, or the request to follow the device (AutoRotation).
enum class ScreenOrientation
{
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    AutoRotation
};

// What the app needs from the operating system. The desktop build uses DesktopPlatform;
// tests use a configurable implementation so device-only rules can run with simulated screens.
class Platform : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~Platform() override = default;

    [[nodiscard]] virtual PlatformKind kind() const = 0;
    [[nodiscard]] bool isDevice() const
    {
        return kind() == PlatformKind::Android || kind() == PlatformKind::IOS;
    }

    // The app's private, persistent data directory, without a trailing separator.
    [[nodiscard]] virtual QString persistentDataPath() const = 0;

    [[nodiscard]] virtual QSize screenPixelSize() const = 0;
    [[nodiscard]] virtual float screenDpi() const = 0;

    // The orientation the screen shows now; AutoRotation is never returned.
    [[nodiscard]] virtual ScreenOrientation screenOrientation() const = 0;
    // A concrete orientation turns the screen; AutoRotation lets it follow the device again
    // within the allowed orientations.
    virtual void setScreenOrientation(ScreenOrientation orientation) = 0;
    virtual void setAutorotateToPortrait(bool allowed) = 0;
    virtual void setAutorotateToPortraitUpsideDown(bool allowed) = 0;
    // Whether an orientation request can turn what the app shows: a phone or tablet turns, a
    // desktop window changes shape only when the user resizes it.
    [[nodiscard]] virtual bool canRotateScreen() const = 0;

    // Opens a web address or a "mailto:" address in the operating system; false if nothing could.
    virtual bool openUrl(const QString& url) = 0;

    [[nodiscard]] virtual bool isInForeground() const = 0;

    // The screen neither dims nor locks for as long as one hold is taken: a screen that hands
    // over to one of its own kind takes the next hold before it drops its own.
    void takeScreenAwakeHold()
    {
        if (m_screenAwakeHolds++ == 0)
            setScreenKeptAwake(true);
    }
    void dropScreenAwakeHold()
    {
        if (m_screenAwakeHolds > 0 && --m_screenAwakeHolds == 0)
            setScreenKeptAwake(false);
    }

    // Android only; empty / 0 elsewhere.
    [[nodiscard]] virtual QString androidDocumentsPath() const = 0;
    [[nodiscard]] virtual int androidSystemVersion() const = 0;

signals:
    // The app went to the background (false) or came back (true).
    void foregroundChanged(bool inForeground);

protected:
    // Called when the first hold is taken and when the last is dropped.
    virtual void setScreenKeptAwake(bool awake) = 0;

private:
    int m_screenAwakeHolds = 0;
};

// One hold of the screen kept awake, dropped at the latest when it goes; harmless once the
// platform has gone.
class ScreenAwakeHold
{
public:
    ScreenAwakeHold() = default;
    explicit ScreenAwakeHold(Platform* platform) : m_platform(platform)
    {
        if (m_platform)
            m_platform->takeScreenAwakeHold();
    }
    ~ScreenAwakeHold() { drop(); }
    ScreenAwakeHold(const ScreenAwakeHold&) = delete;
    ScreenAwakeHold& operator=(const ScreenAwakeHold&) = delete;

    void drop()
    {
        if (m_platform)
            m_platform->dropScreenAwakeHold();
        m_platform = nullptr;
    }
    [[nodiscard]] bool isHeld() const { return m_platform != nullptr; }

private:
    QPointer<Platform> m_platform;
};

} // namespace quavolin
