// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/StoredAppSettingsRuntimeRepJSONConverter.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>
#include <limits>

using namespace quavolin;

namespace {

using Converter = StoredAppSettingsRuntimeRepJSONConverter;

// A fresh settings file on a desktop build.
const char* const kDefaultsText = R"({
    "isNotFirstRunBinBool": 0,
    "hasAgreedWithReqReadBinBool": 0,
    "currUserSpecMainUICanvScalFactOffsPlatSpecBaseGenFloatVal": 0,
    "currUserSpecMainUICanvScalFactOffsPlatSpecBaseTrackPlayFloatVal": 0,
    "currUserSpecMainUICanvScalFactOffsGenFloatVal": 0,
    "currUserSpecMainUICanvScalFactOffsTrackPlayFloatVal": 0,
    "shouldShowSampleTrackBinBool": 1,
    "shouldSkipContWizIntoTrackLibAtLaunchBinBool": 0,
    "hasDoneUserTutContWizInitScrExplRouteBinBool": 0,
    "hasDoneUserTutTrackLibPlayEdEdGenExplRouteBinBool": 0,
    "hasDoneUserTutTrackLibPlayEdEdTrackListExplRouteBinBool": 0,
    "hasDoneUserTutTrackLibPlayEdEdTrackListIfNoTrackExplRouteBinBool": 0,
    "hasDoneUserTutTrackLibPlayEdEdTrackListIfExTrackIfPortAspExplRouteBinBool": 0,
    "hasDoneUserTutTrackLibPlayEdEdTrackListIfExTrackIfLandAspExplRouteBinBool": 0,
    "hasDoneUserTutTrackPlayConfEdEdGenExplRouteBinBool": 0,
    "hasDoneUserTutTrackPlayConfEdEdLyrExplRouteBinBool": 0,
    "hasDoneUserTutTrackPlayConfEdEdLyrIfNoLyrExplRouteBinBool": 0,
    "hasDoneUserTutTrackPlayConfEdEdLyrIfExLyrExplRouteBinBool": 0,
    "hasDoneUserTutTrackPlayConfEdEdChordExplRouteBinBool": 0,
    "hasDoneUserTutTrackPlayConfEdEdChordIfNoChordExplRouteBinBool": 0,
    "hasDoneUserTutTrackPlayConfEdEdChordIfExChordExplRouteBinBool": 0,
    "hasDoneUserTutTrackPlayConfEdEdTimelineExplRouteBinBool": 0,
    "hasDoneUserTutTrackPlayConfEdEdTimelineIfNoTimelineExplRouteBinBool": 0,
    "hasDoneUserTutTrackPlayConfEdEdTimelineIfExTimelineExplRouteBinBool": 0,
    "hasDoneUserTutTrackPlayConfEdEdLyrEdPop1ExplRouteBinBool": 0,
    "hasDoneUserTutTrackPlayConfEdEdLyrEdPop2IfIndLineExplRouteBinBool": 0,
    "hasDoneUserTutTrackPlayConfEdEdLyrEdPop2IfDocExplRouteBinBool": 0,
    "hasDoneUserTutTrackPlayConfEdEdChordEdPopExplRouteBinBool": 0,
    "hasDoneUserTutTrackPlayConfEdEdTimelineEdPop1ExplRouteBinBool": 0,
    "hasDoneUserTutTrackPlayConfEdEdTimelineEdPop2ExplRouteBinBool": 0,
    "hasDoneUserTutTrackLibraryLibExplRouteBinBool": 0,
    "currUserSceneChangeCountBeforeRateRevPromptIntVal": 0,
    "hasSeen1Point1NewFeaturesPopupBinBool": 0
})";

// A record with members of each type moved off their defaults, so that a value lost or swapped on
// the way through the file shows up in a comparison. Tests that change it start from a fresh copy.
StoredAppSettingsRuntimeRep variedRecord()
{
    StoredAppSettingsRuntimeRep s;
    s.isNotFirstRun = true;
    s.currUserSpecMainUICanvScalFactOffsPlatSpecBaseGen = -0.25f;
    s.currUserSpecMainUICanvScalFactOffsPlatSpecBaseTrackPlay = 1.5f;
    // Unlike -0.25 and 1.5, 0.1 has no exact binary form, so it comes back equal only if enough
    // digits are written.
    s.currUserSpecMainUICanvScalFactOffsGen = 0.1f;
    s.currUserSpecMainUICanvScalFactOffsTrackPlay = -3.f;
    // This flag starts out true, so false is the value that differs from a default record.
    s.shouldShowSampleTrack = false;
    s.hasDoneUserTutContWizInitScrExplRoute = true;
    s.hasDoneUserTutTrackPlayConfEdEdLyrEdPop2IfDocExplRoute = true;
    s.hasDoneUserTutTrackLibraryLibExplRoute = true;
    // After the rate-and-review prompt was shown.
    s.currUserSceneChangeCountBeforeRateRevPrompt = -1;
    s.hasSeen1Point1NewFeaturesPopup = true;
    return s;
}

// Pretty by default, to match the layout of kDefaultsText; pass false for the compact form.
QString write(const StoredAppSettingsRuntimeRep& s, bool pretty = true)
{
    return Converter::GetJSONFormStringFromStoredAppSettingsRuntimeRep(s, pretty);
}

// Compares the whole text, which pins the member names, their order, the indentation and the
// spelling of flags as 0 or 1. The sample track flag is the only 1 in it, since it is the only
// member whose default isn't zero.
TEST(StoredAppSettingsRuntimeRepJSONConverterTest, WritesEveryMemberInFileOrderPrettyPrinted)
{
    EXPECT_EQ(write(StoredAppSettingsRuntimeRep{}), QString::fromUtf8(kDefaultsText));
}

TEST(StoredAppSettingsRuntimeRepJSONConverterTest, RoundTripKeepsEveryValue)
{
    const StoredAppSettingsRuntimeRep s = variedRecord();
    // Both layouts must read back alike, since whitespace carries no meaning in JSON.
    for (const bool pretty : {true, false}) {
        // Declared inside the loop, so that damage found in one pass can't show up in the next.
        StoredFileReadReport report;
        const auto back = Converter::ReadStoredAppSettingsRuntimeRep(write(s, pretty), &report);
        // Fatal, because `back` is dereferenced below.
        ASSERT_TRUE(back.has_value()) << report.error.toStdString();
        EXPECT_FALSE(report.damaged);
        // Exact equality, floats included: no tolerance is allowed for the trip through text.
        EXPECT_EQ(*back, s);
    }
}

// A flag isn't "non-zero means true": 2 and -1 both read as false. The original number is not
// kept, so the next write puts 0 in its place.
TEST(StoredAppSettingsRuntimeRepJSONConverterTest, FlagsAreTrueOnlyForOneAndWrittenBackAsZero)
{
    const auto s = Converter::ReadStoredAppSettingsRuntimeRep(
        R"({"isNotFirstRunBinBool": 2, "hasAgreedWithReqReadBinBool": -1, "shouldShowSampleTrackBinBool": 1})");
    ASSERT_TRUE(s.has_value());
    EXPECT_FALSE(s->isNotFirstRun);
    EXPECT_FALSE(s->hasAgreedWithReqRead);
    EXPECT_TRUE(s->shouldShowSampleTrack);
    // The two flags are the first members in file order, so a prefix of the compact text is enough
    // to check them.
    EXPECT_TRUE(write(*s, false).startsWith(R"({"isNotFirstRunBinBool":0,"hasAgreedWithReqReadBinBool":0,)"));
}

// The notation of a number doesn't matter to the reader: 10 and 10.0 give the same float, -2.5e-1
// gives -0.25, 17.0 serves the int counter and 1.0 counts as a set flag. None of these marks the
// read as damaged.
TEST(StoredAppSettingsRuntimeRepJSONConverterTest, AnyJsonNumberServesAFloatOrIntMember)
{
    StoredFileReadReport report;
    const auto s = Converter::ReadStoredAppSettingsRuntimeRep(
        R"({"currUserSpecMainUICanvScalFactOffsGenFloatVal": 10,
            "currUserSpecMainUICanvScalFactOffsTrackPlayFloatVal": 10.0,
            "currUserSpecMainUICanvScalFactOffsPlatSpecBaseGenFloatVal": -2.5e-1,
            "currUserSceneChangeCountBeforeRateRevPromptIntVal": 17.0,
            "hasSeen1Point1NewFeaturesPopupBinBool": 1.0})",
        &report);
    ASSERT_TRUE(s.has_value());
    EXPECT_FALSE(report.damaged);
    EXPECT_EQ(s->currUserSpecMainUICanvScalFactOffsGen, 10.f);
    EXPECT_EQ(s->currUserSpecMainUICanvScalFactOffsTrackPlay, 10.f);
    EXPECT_EQ(s->currUserSpecMainUICanvScalFactOffsPlatSpecBaseGen, -0.25f);
    EXPECT_EQ(s->currUserSceneChangeCountBeforeRateRevPrompt, 17);
    EXPECT_TRUE(s->hasSeen1Point1NewFeaturesPopup);
}

// 1e30 is far above the largest int, and converting such a double directly is undefined behaviour
// in C++. The reader has to limit the value first, and the result is the maximum rather than zero
// or a failed read.
TEST(StoredAppSettingsRuntimeRepJSONConverterTest, CounterBeyondAnIntIsClamped)
{
    const auto s = Converter::ReadStoredAppSettingsRuntimeRep(
        R"({"currUserSceneChangeCountBeforeRateRevPromptIntVal": 1e30})");
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->currUserSceneChangeCountBeforeRateRevPrompt, std::numeric_limits<int>::max());
}

// A wrong type costs only the member it belongs to. The read still returns a record and the report
// carries the damage, so a caller that looks at the result alone would not notice it.
TEST(StoredAppSettingsRuntimeRepJSONConverterTest, ValuesOfTheWrongTypeReadAsMissingAndMarkTheReadDamaged)
{
    StoredFileReadReport report;
    const auto s = Converter::ReadStoredAppSettingsRuntimeRep(
        R"({"isNotFirstRunBinBool": true, "shouldShowSampleTrackBinBool": "1",
            "currUserSpecMainUICanvScalFactOffsGenFloatVal": "0.5",
            "currUserSceneChangeCountBeforeRateRevPromptIntVal": [3],
            "hasAgreedWithReqReadBinBool": 1})",
        &report);
    ASSERT_TRUE(s.has_value());
    EXPECT_TRUE(report.damaged);
    StoredAppSettingsRuntimeRep expected;
    // The string "1" is no number, so the flag reads as 0 and not as the true of a default record.
    // The other rejected members are zero by default and need no line here.
    expected.shouldShowSampleTrack = false;
    // Comes after the four bad values in the text and is still taken.
    expected.hasAgreedWithReqRead = true;
    EXPECT_EQ(*s, expected);
}

TEST(StoredAppSettingsRuntimeRepJSONConverterTest,
     MissingMembersReadAsZeroAndExtraOnesAreDroppedAtTheNextWrite)
{
    StoredFileReadReport report;
    const auto s = Converter::ReadStoredAppSettingsRuntimeRep(
        R"({"hasAgreedWithReqReadBinBool": 1, "fromAnotherBuildBinBool": 1, "nested": {"a": [1]}})", &report);
    ASSERT_TRUE(s.has_value());
    // Neither an absent member nor an unknown one, even a nested object, counts as damage.
    EXPECT_FALSE(report.damaged);
    StoredAppSettingsRuntimeRep expected;
    // Missing means 0, so the sample track's default of true does not apply to a read.
    expected.shouldShowSampleTrack = false;
    expected.hasAgreedWithReqRead = true;
    EXPECT_EQ(*s, expected);
    // The record has no place for unknown members, so reading and saving a file loses them.
    EXPECT_FALSE(write(*s).contains("fromAnotherBuild"));
}

TEST(StoredAppSettingsRuntimeRepTest, ClearingTutorialFlagsLeavesTheOtherFieldsAlone)
{
    StoredAppSettingsRuntimeRep s = variedRecord();
    // These two flags are false in variedRecord(). Setting them here widens the check to tutorial
    // flags the shared record leaves alone, and `expected` needs no line for them.
    s.hasDoneUserTutTrackLibPlayEdEdGenExplRoute = true;
    s.hasDoneUserTutTrackPlayConfEdEdTimelineEdPop2ExplRoute = true;
    s.clearTutorialFlags();

    // Starts from the varied record, not a blank one, so that clearing a scale factor, the counter
    // or the popup flag by mistake would fail the comparison.
    StoredAppSettingsRuntimeRep expected = variedRecord();
    expected.hasDoneUserTutContWizInitScrExplRoute = false;
    expected.hasDoneUserTutTrackPlayConfEdEdLyrEdPop2IfDocExplRoute = false;
    expected.hasDoneUserTutTrackLibraryLibExplRoute = false;
    EXPECT_EQ(s, expected);
}

} // namespace
