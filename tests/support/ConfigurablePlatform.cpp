// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ConfigurablePlatform.h"

#include "engine/ScreenSaverInhibitor.h"

namespace quavolin {

// Stands in for the operating system by writing down what it is asked and turning it into the
// state its getters report. Orientation and autorotation requests share one list, so their order
// relative to each other can be checked, while opened addresses and screen-awake requests have
// lists of their own. Only a change of the foreground flag emits a signal here.
void ConfigurablePlatform::setForeground(bool inForeground)
{
    if (inForeground == m_inForeground)
        return;
    // Stored before the signal goes out, so a slot that asks isInForeground() gets the new answer.
    m_inForeground = inForeground;
    emit foregroundChanged(inForeground);
}

void ConfigurablePlatform::setScreenKeptAwake(bool awake)
{
    // Repeated requests are kept too, so a test can see a redundant one.
    screenAwakeRequests << (awake ? QStringLiteral("awake") : QStringLiteral("released"));
    if (screenSaver)
        screenSaver->setInhibited(awake);
}

namespace {
QString nameOf(ScreenOrientation orientation)
{
    switch (orientation) {
    case ScreenOrientation::Portrait:
        return QStringLiteral("Portrait");
    case ScreenOrientation::PortraitUpsideDown:
        return QStringLiteral("PortraitUpsideDown");
    case ScreenOrientation::LandscapeLeft:
        return QStringLiteral("LandscapeLeft");
    case ScreenOrientation::LandscapeRight:
        return QStringLiteral("LandscapeRight");
    case ScreenOrientation::AutoRotation:
        return QStringLiteral("AutoRotation");
    }
    return {};
}
} // namespace

void ConfigurablePlatform::setScreenOrientation(ScreenOrientation requested)
{
    orientationRequests.append(nameOf(requested));
    orientationMode = requested;
    // AutoRotation is a mode and not a position: after LandscapeRight and then AutoRotation, the
    // screen still shows LandscapeRight while the mode says AutoRotation.
    if (requested != ScreenOrientation::AutoRotation)
        orientation = requested;
}

void ConfigurablePlatform::setAutorotateToPortrait(bool allowed)
{
    orientationRequests.append(allowed ? QStringLiteral("portrait on") : QStringLiteral("portrait off"));
    autorotateToPortrait = allowed;
}

void ConfigurablePlatform::setAutorotateToPortraitUpsideDown(bool allowed)
{
    orientationRequests.append(allowed ? QStringLiteral("upside-down on")
                                       : QStringLiteral("upside-down off"));
    autorotateToPortraitUpsideDown = allowed;
}

bool ConfigurablePlatform::openUrl(const QString& url)
{
    // Written down even when openUrlSucceeds makes the call report failure.
    openedUrls.append(url);
    return openUrlSucceeds;
}

} // namespace quavolin
