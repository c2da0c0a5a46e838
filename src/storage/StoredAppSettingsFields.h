// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The settings record's fields in declaration order, which is also the order of the file's
// members. Each entry: kind(name, default at creation). Both the record and its file form
// are generated from this one list, so they cannot drift apart.
#define QUAVOLIN_APP_SETTINGS_FIELDS(BOOL, FLOAT, INT)                                                     \
    BOOL(isNotFirstRun, false)                                                                              \
    BOOL(hasAgreedWithReqRead, false)                                                                       \
    FLOAT(currUserSpecMainUICanvScalFactOffsPlatSpecBaseGen, 0.0f)                                          \
    FLOAT(currUserSpecMainUICanvScalFactOffsPlatSpecBaseTrackPlay, 0.0f)                                    \
    FLOAT(currUserSpecMainUICanvScalFactOffsGen, 0.0f)                                                      \
    FLOAT(currUserSpecMainUICanvScalFactOffsTrackPlay, 0.0f)                                                \
    BOOL(shouldShowSampleTrack, true)                                                                       \
    BOOL(shouldSkipContWizIntoTrackLibAtLaunch, false)                                                      \
    QUAVOLIN_APP_SETTINGS_TUTORIAL_FLAGS(BOOL)                                                              \
    INT(currUserSceneChangeCountBeforeRateRevPrompt, 0)                                                     \
    BOOL(hasSeen1Point1NewFeaturesPopup, false)

// The 23 "explanation route done" flags, in declaration order.
#define QUAVOLIN_APP_SETTINGS_TUTORIAL_FLAGS(BOOL)                                                         \
    BOOL(hasDoneUserTutContWizInitScrExplRoute, false)                                                      \
    BOOL(hasDoneUserTutTrackLibPlayEdEdGenExplRoute, false)                                                 \
    BOOL(hasDoneUserTutTrackLibPlayEdEdTrackListExplRoute, false)                                           \
    BOOL(hasDoneUserTutTrackLibPlayEdEdTrackListIfNoTrackExplRoute, false)                                  \
    BOOL(hasDoneUserTutTrackLibPlayEdEdTrackListIfExTrackIfPortAspExplRoute, false)                         \
    BOOL(hasDoneUserTutTrackLibPlayEdEdTrackListIfExTrackIfLandAspExplRoute, false)                         \
    BOOL(hasDoneUserTutTrackPlayConfEdEdGenExplRoute, false)                                                \
    BOOL(hasDoneUserTutTrackPlayConfEdEdLyrExplRoute, false)                                                \
    BOOL(hasDoneUserTutTrackPlayConfEdEdLyrIfNoLyrExplRoute, false)                                         \
    BOOL(hasDoneUserTutTrackPlayConfEdEdLyrIfExLyrExplRoute, false)                                         \
    BOOL(hasDoneUserTutTrackPlayConfEdEdChordExplRoute, false)                                              \
    BOOL(hasDoneUserTutTrackPlayConfEdEdChordIfNoChordExplRoute, false)                                     \
    BOOL(hasDoneUserTutTrackPlayConfEdEdChordIfExChordExplRoute, false)                                     \
    BOOL(hasDoneUserTutTrackPlayConfEdEdTimelineExplRoute, false)                                           \
    BOOL(hasDoneUserTutTrackPlayConfEdEdTimelineIfNoTimelineExplRoute, false)                               \
    BOOL(hasDoneUserTutTrackPlayConfEdEdTimelineIfExTimelineExplRoute, false)                               \
    BOOL(hasDoneUserTutTrackPlayConfEdEdLyrEdPop1ExplRoute, false)                                          \
    BOOL(hasDoneUserTutTrackPlayConfEdEdLyrEdPop2IfIndLineExplRoute, false)                                 \
    BOOL(hasDoneUserTutTrackPlayConfEdEdLyrEdPop2IfDocExplRoute, false)                                     \
    BOOL(hasDoneUserTutTrackPlayConfEdEdChordEdPopExplRoute, false)                                         \
    BOOL(hasDoneUserTutTrackPlayConfEdEdTimelineEdPop1ExplRoute, false)                                     \
    BOOL(hasDoneUserTutTrackPlayConfEdEdTimelineEdPop2ExplRoute, false)                                     \
    BOOL(hasDoneUserTutTrackLibraryLibExplRoute, false)
