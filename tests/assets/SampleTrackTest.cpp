// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/ColorSchemeSet.h"
#include "storage/TrackPlayJSONConfConverter.h"
#include "storage/TrackPlayTimEvColorSpec.h"

#include <QFile>
#include <QSet>
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <sndfile.h>

using namespace quavolin;

namespace {

// Checks the sample track built into the app's resources: its configuration text, its audio, and
// that the times in the one fit the length of the other. sampleConfig() and sampleAudio() load
// their resource on first use and share the result between tests. The fixtures build on each
// other: SampleTrackTest needs a configuration that reads, SampleTrackTimelineTest adds the
// decoded length, and SampleTrackTimesTest runs once for each list of times. The tests treat the
// shared data as read-only.
const QString configPath = QStringLiteral(":/assets/QuavolinIntSampTrack_QVTCTextVar.qvtc");
const QString audioPath = QStringLiteral(":/assets/QuavolinIntSampTrack_AudioFile.ogg");

// One bar of four beats at 82 beats per minute: 240 / 82, about 2.93 seconds.
constexpr double barSeconds = 4 * 60.0 / 82;

QByteArray resourceBytes(const QString& path)
{
    QFile file(path);
    // A missing resource gives an empty array rather than an error; SampleTrackTest::SetUp() and
    // decode() then turn that into a failure with a message.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// libsndfile reading straight from the compiled-in bytes, as the app does with no temp file.
struct MemoryStream
{
    QByteArray bytes;
    sf_count_t pos = 0;

    // libsndfile hands back the pointer given to sf_open_virtual(), which has to be a MemoryStream
    // for this cast to hold.
    static MemoryStream& of(void* user) { return *static_cast<MemoryStream*>(user); }
    static sf_count_t length(void* user) { return of(user).bytes.size(); }
    static sf_count_t tell(void* user) { return of(user).pos; }
    // The callback table has a place for writing, but the stream is opened for reading only, so
    // nothing is taken.
    static sf_count_t write(const void*, sf_count_t, void*) { return 0; }

    static sf_count_t seek(sf_count_t offset, int whence, void* user)
    {
        MemoryStream& s = of(user);
        const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? s.pos : s.bytes.size();
        // Clamping keeps the position inside the bytes, which read() relies on. With 1000 bytes
        // and the position at 900, a seek of 200 from the current place stops at 1000, not 1100.
        s.pos = std::clamp<sf_count_t>(base + offset, 0, s.bytes.size());
        return s.pos;
    }

    static sf_count_t read(void* to, sf_count_t count, void* user)
    {
        MemoryStream& s = of(user);
        // Near the end fewer bytes are given than asked for: at 900 of 1000, a request for 4096
        // copies 100, and the next one returns 0, which means the end of the stream.
        const sf_count_t n = std::min<sf_count_t>(count, s.bytes.size() - s.pos);
        std::memcpy(to, s.bytes.constData() + s.pos, static_cast<size_t>(n));
        s.pos += n;
        return n;
    }
};

// Holds both the frame count that the header states and the count really decoded, so the two can
// be compared. When opening fails, only `encodedBytes` and `error` are filled in.
struct DecodedAudio
{
    qsizetype encodedBytes = 0;
    QString error;
    int rate = 0;
    int channels = 0;
    sf_count_t headerFrames = 0;
    sf_count_t decodedFrames = 0;

    // The rate stays 0 when decoding failed; the length is then 0 seconds instead of a division by
    // zero.
    [[nodiscard]] double seconds() const { return rate > 0 ? double(decodedFrames) / rate : 0.0; }
};

// Decodes every frame, so a stream that breaks off part way shows as a short count.
DecodedAudio decode(const QByteArray& bytes)
{
    DecodedAudio out;
    out.encodedBytes = bytes.size();
    // libsndfile keeps a pointer to this stream, so it has to live until sf_close().
    MemoryStream stream{bytes};
    SF_VIRTUAL_IO io{&MemoryStream::length, &MemoryStream::seek, &MemoryStream::read, &MemoryStream::write,
                     &MemoryStream::tell};
    // libsndfile wants the format field zero when it opens a file for reading, which the empty
    // braces see to.
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &stream);
    if (!file) {
        // With no file handle to ask, a null pointer makes sf_strerror() return the error of the
        // last failed open.
        out.error = QString::fromUtf8(sf_strerror(nullptr));
        return out;
    }
    out.rate = info.samplerate;
    out.channels = info.channels;
    out.headerFrames = info.frames;
    // Room for 4096 frames with one float per channel: 8192 floats for stereo.
    std::vector<float> chunk(4096 * static_cast<size_t>(info.channels));
    // sf_readf_float() counts frames, not single samples, so the sum compares directly with the
    // header's count. It returns 0 at the end.
    for (sf_count_t n; (n = sf_readf_float(file, chunk.data(), 4096)) > 0;)
        out.decodedFrames += n;
    sf_close(file);
    return out;
}

struct SampleConfig
{
    QString text;
    StoredFileReadReport report;
    TrackPlayConfig config;
    bool read = false;
};

const SampleConfig& sampleConfig()
{
    // A static local is initialised once, on the first call, so the text is parsed a single time
    // in each test process. If reading fails, `config` stays at its defaults and `read` stays
    // false.
    static const SampleConfig sample = [] {
        SampleConfig s;
        s.text = QString::fromUtf8(resourceBytes(configPath));
        const auto config = TrackPlayJSONConfConverter::ReadTrackPlayConfig(s.text, &s.report);
        s.read = config.has_value();
        if (config)
            s.config = *config;
        return s;
    }();
    return sample;
}

const DecodedAudio& sampleAudio()
{
    // Decoding runs through the whole track, so its result is kept for the tests that follow.
    static const DecodedAudio audio = decode(resourceBytes(audioPath));
    return audio;
}

class SampleTrackTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp() keeps the test body from running, so the tests can take a parsed
    // configuration for granted.
    void SetUp() override
    {
        ASSERT_FALSE(sampleConfig().text.isEmpty()) << "no resource " << configPath.toStdString();
        ASSERT_TRUE(sampleConfig().read) << sampleConfig().report.error.toStdString();
    }

    // Bound when the fixture is constructed, before SetUp() has tested anything. That works even
    // after a failed read, because the shared sample then holds a default configuration.
    const TrackPlayConfig& config = sampleConfig().config;
};

TEST_F(SampleTrackTest, ConfigurationReadsUndamagedWithItsDescription)
{
    // SetUp() only asks that a configuration came back; this also demands that the reader reported
    // no error and no damage.
    EXPECT_TRUE(sampleConfig().report.error.isEmpty());
    EXPECT_FALSE(sampleConfig().report.damaged);
    EXPECT_EQ(config.targName, "Sample Track");
    EXPECT_EQ(config.targBPM, "82");
    EXPECT_EQ(config.targKey, "C# Major");
    EXPECT_EQ(config.targTags, QStringList{"sample"});
    EXPECT_FALSE(config.shouldUseThumbBack || config.shouldUseThumbMain);
    EXPECT_TRUE(config.shouldShowTimelineVisDivs && config.shouldShowLyrics && config.shouldShowChords);
    EXPECT_FALSE(config.targLyricsActStrArr.isEmpty());
    EXPECT_FALSE(config.targEventMainTypes.isEmpty());
}

// Written back the way the app saves it, the text must not change: otherwise the first save of
// the sample track rewrites it and the resource no longer shows what users get.
TEST_F(SampleTrackTest, ConfigurationIsInTheSavedForm)
{
    EXPECT_EQ(TrackPlayJSONConfConverter::GetJSONFormStringFromTrackPlayConfig(config, true).toStdString(),
              sampleConfig().text.toStdString());
}

TEST_F(SampleTrackTest, EveryEventColourNamesAColour)
{
    const auto tints = ColorSchemeSet::builtIn().colSchArr.first().colSchLinTrackPlayTimEvLandmarkColTintSet;
    for (const QString& spec : config.targEventLandmarkMainTypeNoteColorSpecFormats)
        EXPECT_TRUE(TrackPlayTimEvColorSpec::Read(spec, tints).has_value()) << spec.toStdString();
}

TEST_F(SampleTrackTest, RegionsEndAfterTheyStart)
{
    for (qsizetype i = 0; i < config.targEventDurationTypes.size(); ++i) {
        // One-shot events are passed over: their entries in the region lists need not be in order.
        if (config.targEventDurationTypes[i] == TrackPlayTimelineEventDurationType::Region) {
            EXPECT_LT(config.targEventRegDurTypeTrigStartTimes[i], config.targEventRegDurTypeTrigEndTimes[i])
                << "event " << i;
        }
    }
}

// The sample is where a new user first sees what the player does, so it uses every kind of
// event: one-shots and regions, notes, several colours and a region that tints the lyrics.
TEST_F(SampleTrackTest, EventsShowOffEverythingThePlayerDoes)
{
    const qsizetype n = config.targEventMainTypes.size();
    // The loop indexes these lists with one counter, so their lengths have to match before it
    // starts.
    ASSERT_EQ(config.targEventDurationTypes.size(), n);
    ASSERT_EQ(config.targEventRegDurTypeLyricAltRepTypes.size(), n);
    ASSERT_EQ(config.targEventLandmarkWithNoteMainTypeNoteText.size(), n);
    EXPECT_TRUE(config.targEventDurationTypes.contains(TrackPlayTimelineEventDurationType::OneShot));
    EXPECT_TRUE(config.targEventDurationTypes.contains(TrackPlayTimelineEventDurationType::Region));
    bool hasNote = false;
    bool tintsLyrics = false;
    for (qsizetype i = 0; i < n; ++i) {
        hasNote =
            hasNote || (config.targEventMainTypes[i] == TrackPlayTimelineEventMainType::LandmarkWithNote &&
                        !config.targEventLandmarkWithNoteMainTypeNoteText[i].isEmpty());
        // Both conditions have to hold for the same event; a tint on a one-shot does not count.
        tintsLyrics =
            tintsLyrics || (config.targEventDurationTypes[i] == TrackPlayTimelineEventDurationType::Region &&
                            config.targEventRegDurTypeLyricAltRepTypes[i] ==
                                TrackPlayTimelineEventLyricAltRepType::OnlyColoredText);
    }
    EXPECT_TRUE(hasNote);
    EXPECT_TRUE(tintsLyrics);
    const QStringList& colours = config.targEventLandmarkMainTypeNoteColorSpecFormats;
    // The set drops repeats, so three different specifications are needed, however many events
    // there are.
    EXPECT_GE(QSet<QString>(colours.cbegin(), colours.cend()).size(), 3);
}

TEST_F(SampleTrackTest, LyricLinesAreInTimeOrder)
{
    ASSERT_EQ(config.targLyricsTrigTimeArr.size(), config.targLyricsActStrArr.size());
    // Equal neighbours count as sorted, so two lines may share a time.
    EXPECT_TRUE(std::is_sorted(config.targLyricsTrigTimeArr.begin(), config.targLyricsTrigTimeArr.end()));
}

TEST(SampleTrackAudioTest, DecodesAsCompactStereoAt44k1OfSeventyToEightySeconds)
{
    const DecodedAudio& audio = sampleAudio();
    ASSERT_TRUE(audio.error.isEmpty()) << audio.error.toStdString();
    EXPECT_GT(audio.encodedBytes, 0);
    EXPECT_LT(audio.encodedBytes, 1'500'000);
    EXPECT_EQ(audio.rate, 44100);
    EXPECT_EQ(audio.channels, 2);
    // A stream cut short can still carry its full length in the header, which this comparison
    // reveals.
    EXPECT_EQ(audio.decodedFrames, audio.headerFrames);
    EXPECT_GE(audio.seconds(), 70.0);
    EXPECT_LE(audio.seconds(), 80.0);
}

class SampleTrackTimelineTest : public SampleTrackTest
{
protected:
    void SetUp() override
    {
        // An assertion failing in the base returns from the base alone, so the next line still
        // runs; the test body is skipped either way.
        SampleTrackTest::SetUp();
        ASSERT_GT(sampleAudio().seconds(), 0.0) << sampleAudio().error.toStdString();
    }

    const double length = sampleAudio().seconds();
};

// The chord strip is the one thing always on screen: it must follow the music from the first
// frame to the last, one chord at a time.
TEST_F(SampleTrackTimelineTest, ChordsCoverTheWholeTrackWithoutGapsOrOverlaps)
{
    const auto& starts = config.targChordsTrigStartTimeArr;
    const auto& ends = config.targChordsTrigEndTimeArr;
    ASSERT_FALSE(config.targChordsActStrArr.isEmpty());
    ASSERT_EQ(starts.size(), config.targChordsActStrArr.size());
    ASSERT_EQ(ends.size(), config.targChordsActStrArr.size());
    // Exact, not approximate: the first chord has to be there from the very first frame.
    EXPECT_EQ(starts.first(), 0.0f);
    for (qsizetype i = 0; i < starts.size(); ++i) {
        EXPECT_LT(starts[i], ends[i]) << "chord " << i;
        if (i + 1 < starts.size()) {
            // Compared without tolerance, so the same number has to be written for a chord's end
            // and the next one's start. A larger start would be a gap, a smaller one an overlap.
            EXPECT_EQ(ends[i], starts[i + 1]) << "chord " << i;
        }
    }
    EXPECT_LE(ends.last(), length);
    // The last chord may stop up to one bar early. For 75 seconds of audio it has to end after
    // about 72.07 seconds and no later than 75.
    EXPECT_GT(ends.last(), length - barSeconds);
}

struct TimeList
{
    const char* name;
    // A pointer to a member, not a list: the cases can be set up before any configuration is
    // loaded, and each fixture applies it to its own `config`.
    QList<float> TrackPlayConfig::*times;
};

// GoogleTest finds this by the argument's type and prints the name; without it a failure would
// show raw bytes.
void PrintTo(const TimeList& list, std::ostream* os)
{
    *os << list.name;
}

// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SampleTrackTimesTest : public SampleTrackTimelineTest, public ::testing::WithParamInterface<TimeList>
{
};

TEST_P(SampleTrackTimesTest, LieWithinTheAudio)
{
    // The dot and the call bind tighter than .*, so this reads as config.*(GetParam().times).
    const QList<float>& times = config.*GetParam().times;
    // An empty list would pass the loop below without a single check.
    EXPECT_FALSE(times.isEmpty());
    for (qsizetype i = 0; i < times.size(); ++i) {
        EXPECT_GE(times[i], 0.0f) << "element " << i;
        EXPECT_LE(times[i], length) << "element " << i;
    }
}

// The last argument names each case after its list, giving LieWithinTheAudio/ChordEnds instead of
// a number. Such names have to be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    AllTimes, SampleTrackTimesTest,
    ::testing::Values(TimeList{"LyricLines", &TrackPlayConfig::targLyricsTrigTimeArr},
                      TimeList{"ChordStarts", &TrackPlayConfig::targChordsTrigStartTimeArr},
                      TimeList{"ChordEnds", &TrackPlayConfig::targChordsTrigEndTimeArr},
                      TimeList{"EventTriggers", &TrackPlayConfig::targEventOneShotDurTypeTrigTimes},
                      TimeList{"EventStarts", &TrackPlayConfig::targEventRegDurTypeTrigStartTimes},
                      TimeList{"EventEnds", &TrackPlayConfig::targEventRegDurTypeTrigEndTimes}),
    [](const ::testing::TestParamInfo<TimeList>& info) { return std::string(info.param.name); });

} // namespace
