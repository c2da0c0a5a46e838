// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quavolin {

// What kind of file a screen asks the file chooser for.
enum class ContexFileChoiContTargFileType
{
    AudioWAV = 0,
    TextOnlyTXT = 1,
    TextOnlyRTF = 2,
    TextTXTAndRTF = 3,
    Tex2DOnlyJPG = 4,
    AudioWAVAndMP3 = 5,
    AudioWAVAndMP3AndOGG = 6
};

// Where the chosen file goes.
enum class ContexFileChoiContTargFileDest
{
    TrackPlayConfEdLyrics = 0,
    TrackLibEntry = 1,
    TrackPlayConfEdDescThumbMain = 2,
    TrackPlayConfEdDescThumbBack = 3,
    ContWizardTrackCreaChoi = 4,
    ContWizardSetCreaChoi = 5,
    TrackLibPlayEdDescThumbMain = 6,
    TrackLibPlayEdDescThumbBack = 7
};

// Which screen asks.
enum class ContexFileChoiContTargReqOrigin
{
    TrackPlayConfEd = 0,
    TrackLib = 1,
    ContWizard = 2,
    TrackLibPlayEd = 3
};

} // namespace quavolin
