// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/DesktopPlatform.h"

#include "engine/EngineLog.h"

#ifdef QUAVOLIN_SCREEN_SAVER_DBUS
#include "engine/ScreenSaverInhibitor.h"
#endif

#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>

namespace quavolin {

// Answers the app's questions about screen, focus and links through Qt, with fallback values where
// the desktop reports nothing. The application object must exist first, as its state changes drive
// the foreground flag and its signal. A data directory that cannot be created is only logged, and
// its path is still reported.
DesktopPlatform::DesktopPlatform(const QString& persistentDataPath, QObject* parent)
    : Platform(parent), m_dataPath(QDir::cleanPath(QDir(persistentDataPath).absolutePath()))
{
    if (!QDir().mkpath(m_dataPath))
        qCWarning(lcEngine) << "Cannot create the data directory" << m_dataPath;
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            &DesktopPlatform::onApplicationStateChanged);
}

DesktopPlatform::~DesktopPlatform() = default;

void DesktopPlatform::setScreenKeptAwake(bool awake)
{
#ifdef QUAVOLIN_SCREEN_SAVER_DBUS
    // Made on the first call, even one that passes false, and then kept for later calls.
    if (!m_screenSaver)
        m_screenSaver = std::make_unique<ScreenSaverInhibitor>(QDBusConnection::sessionBus(),
                                                               QGuiApplication::applicationName());
    m_screenSaver->setInhibited(awake);
#else
    if (awake && !m_hasToldNoScreenAwake)
        qCInfo(lcEngine) << "Keeping the screen awake is not available on this desktop";
    // Stays true once set, so the message is logged only for the first request.
    m_hasToldNoScreenAwake = m_hasToldNoScreenAwake || awake;
#endif
}

PlatformKind DesktopPlatform::kind() const
{
#if defined(Q_OS_WIN)
    return PlatformKind::WindowsDesktop;
#elif defined(Q_OS_MACOS)
    return PlatformKind::MacDesktop;
#else
    return PlatformKind::LinuxDesktop;
#endif
}

QSize DesktopPlatform::screenPixelSize() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {1280, 720};
    // Qt gives the size in device-independent pixels: 1280 x 720 at a ratio of 1.5 is 1920 x 1080
    // real ones.
    return screen->size() * screen->devicePixelRatio();
}

float DesktopPlatform::screenDpi() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen ? screen->physicalDotsPerInch() : 0.0;
    // Covers both a missing screen and one that reports no usable density.
    return dpi > 0.0 ? float(dpi) : 96.f;
}

ScreenOrientation DesktopPlatform::screenOrientation() const
{
    if (m_requestedOrientation)
        return *m_requestedOrientation;
    const QSize size = screenPixelSize();
    // A square screen counts as portrait.
    return size.width() > size.height() ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

void DesktopPlatform::setScreenOrientation(ScreenOrientation orientation)
{
    if (orientation == ScreenOrientation::AutoRotation)
        m_requestedOrientation.reset();
    else
        m_requestedOrientation = orientation;
}

bool DesktopPlatform::openUrl(const QString& url)
{
    const QUrl address(url);
    // An address without a scheme is relative and is refused before the desktop is asked.
    const bool opened = address.isValid() && !address.isRelative() && QDesktopServices::openUrl(address);
    if (!opened)
        qCWarning(lcEngine) << "Cannot open" << url;
    return opened;
}

void DesktopPlatform::onApplicationStateChanged(Qt::ApplicationState state)
{
    const bool inForeground = state == Qt::ApplicationActive;
    // Every state but active is background, so going from inactive to hidden sends no second
    // signal.
    if (inForeground == m_inForeground)
        return;
    // Updated before the signal, so that receivers asking isInForeground() get the new state.
    m_inForeground = inForeground;
    qCInfo(lcEngine) << (inForeground ? "Back in the foreground" : "Gone to the background");
    emit foregroundChanged(inForeground);
}

} // namespace quavolin
