// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quavolin {

enum class RespUIContEventType {
    ScrOrientChanToPortraitStd = 0,
    ScrOrientChanToPortraitUpsideDown = 1,
    ScrOrientChanToLandscapeLeft = 2,
    ScrOrientChanToLandscapeRight = 3,
    TargMainUICanvasSizeChange = 4
};

// Screen controllers that switch layouts when the screen rotates or the canvas resizes.
class RespUIContChanDirReceiver
{
public:
    virtual ~RespUIContChanDirReceiver() = default;
    virtual void RespUIContChanDir(RespUIContEventType event) = 0;
};

} // namespace quavolin
