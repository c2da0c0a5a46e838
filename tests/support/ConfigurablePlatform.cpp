// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ConfigurablePlatform.h"

namespace quavolin {

void ConfigurablePlatform::setForeground(bool inForeground)
{
    if (inForeground == m_inForeground)
        return;
    m_inForeground = inForeground;
    emit foregroundChanged(inForeground);
}

void ConfigurablePlatform::setScreenOrientation(ScreenOrientation requested)
{
    orientationMode = requested;
    if (requested != ScreenOrientation::AutoRotation)
        orientation = requested;
}

bool ConfigurablePlatform::openUrl(const QString& url)
{
    openedUrls.append(url);
    return openUrlSucceeds;
}

} // namespace quavolin
