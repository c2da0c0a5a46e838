// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/AudioDecoder.h"
#include "engine/AudioFileReader.h"
#include "support/AudioTestFiles.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

using namespace quavolin;
using namespace quavolin::test;

namespace {

// Writes small audio files into a temporary directory, loads them through a real decoder and
// checks the clip or error that comes back. The fixture turns both decoder signals into one list
// of answers, and its load step runs the event loop until that list grows. A clip can arrive
// before its sound is complete, so tests that look at the whole sound wait for decoding to finish
// first. Parameterized suites cover formats, file names, unreadable content and truncated files,
// and the last tests cover abandoned requests and a clip's lifetime.
constexpr int kWaitMs = 30000;

// Holds the outcome of either signal: a load leaves the error empty, a failure leaves the clip
// null, so testing the clip tells the two apart.
struct Answer
{
    AudioDecoder::RequestId id = 0;
    std::shared_ptr<const AudioClip> clip;
    QString error;
};

class AudioDecoderTest : public ::testing::Test
{
protected:
    AudioDecoderTest()
    {
        QObject::connect(&decoder, &AudioDecoder::loaded,
                         [this](quint64 id, std::shared_ptr<const AudioClip> clip) {
                             answers.push_back({id, std::move(clip), {}});
                         });
        QObject::connect(&decoder, &AudioDecoder::failed, [this](quint64 id, const QString& error) {
            answers.push_back({id, nullptr, error});
        });
    }

    [[nodiscard]] QString path(const QString& name) const { return dir.filePath(name); }

    Answer load(const QString& file)
    {
        // Counted before the request, so the wait ends on an answer that is new and not on one
        // left from an earlier load.
        const std::size_t before = answers.size();
        const auto id = decoder.load(file);
        EXPECT_NE(id, 0u);
        EXPECT_TRUE(QTest::qWaitFor([&] { return answers.size() > before; }, kWaitMs));
        // After a timeout the list may be empty, and back() would then be undefined. The empty
        // answer has id 0, which no accepted request is expected to have.
        if (answers.size() <= before)
            return {};
        EXPECT_EQ(answers.back().id, id);
        return answers.back();
    }
    // The check made when a file is added says what the decoder will do with it.
    static void expectCheckAgrees(const QString& file, const Answer& answer)
    {
        QString error;
        // The check must agree with the decoder in both directions: accepting a file that then
        // fails to load is as much an error here as refusing one that loads.
        EXPECT_EQ(AudioFileReader::canOpenAsAudio(file, &error), answer.clip != nullptr)
            << error.toStdString();
        if (!answer.clip) {
            EXPECT_TRUE(error.contains(file)) << error.toStdString();
        }
    }

    // Waits for the decoder to finish, checking on the way that it only ever publishes more.
    static void waitUntilDecoded(const AudioClip& clip)
    {
        // The lambda runs on every poll, so this keeps the previous count across calls. A count
        // that falls, or that passes the clip's length, fails the test even if decoding later
        // completes.
        qint64 seen = 0;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const qint64 decoded = clip.decodedFrames();
                EXPECT_GE(decoded, seen);
                EXPECT_LE(decoded, clip.frames());
                seen = decoded;
                return clip.isFullyDecoded();
            },
            kWaitMs));
    }

    // Members are destroyed in reverse order, so the decoder is gone before the directory and the
    // files it may be reading are removed.
    QTemporaryDir dir;
    AudioDecoder decoder;
    std::vector<Answer> answers;
};

struct FormatCase
{
    const char* name;
    AudioFileKind kind;
    const char* file;
    int sampleRate;
    int channels;
    double maxRelativeError;
};

class AudioDecoderFormatTest : public AudioDecoderTest, public ::testing::WithParamInterface<FormatCase>
{
};

TEST_P(AudioDecoderFormatTest, HandsOutTheClipWithItsFullLengthThenFillsItWithTheSound)
{
    const FormatCase& c = GetParam();
    constexpr double kSeconds = 1.5;
    // The length is a whole number of frames at each tested rate, for example 1.5 * 22050 = 33075,
    // so the cast drops nothing and the exact comparisons below hold.
    const auto frames = static_cast<qint64>(kSeconds * c.sampleRate);
    writeSine(path(c.file), c.kind, kSeconds, c.sampleRate, c.channels);

    const Answer answer = load(path(c.file));
    ASSERT_TRUE(answer.clip) << answer.error.toStdString();
    expectCheckAgrees(path(c.file), answer);
    const AudioClip& clip = *answer.clip;
    EXPECT_EQ(clip.frames(), frames);
    EXPECT_EQ(clip.sampleRate(), c.sampleRate);
    EXPECT_EQ(clip.channels(), c.channels);
    // Read before waiting: a clip must already have some playable frames when it is handed out.
    EXPECT_GT(clip.decodedFrames(), 0);
    waitUntilDecoded(clip);
    EXPECT_EQ(clip.frames(), frames);
    EXPECT_NEAR(clip.lengthSeconds(), kSeconds, 1e-6);

    // The codec's error, away from the edges where lossy codecs fade in and out.
    double error = 0;
    double signal = 0;
    // Samples are interleaved, so frame i of channel ch sits at i * channels + ch. For the
    // 66150-frame stereo WAV the loop runs from frame 6615 up to 59534, and the first right-hand
    // sample is at index 13231.
    for (qint64 i = frames / 10; i < frames * 9 / 10; ++i) {
        for (int ch = 0; ch < c.channels; ++ch) {
            const float expected = sineAt(i, c.sampleRate);
            error += std::pow(clip.data()[i * c.channels + ch] - expected, 2);
            signal += std::pow(expected, 2);
        }
    }
    // The root of the two sums' ratio is the error's RMS relative to the tone's, so a limit of 0.1
    // lets the lossy codecs differ by a tenth of the signal.
    EXPECT_LT(std::sqrt(error / signal), c.maxRelativeError);
}

INSTANTIATE_TEST_SUITE_P(Formats, AudioDecoderFormatTest,
                         ::testing::Values(FormatCase{"Wav", AudioFileKind::Wav, "tone.wav", 44100, 2, 1e-3},
                                           FormatCase{"Mp3", AudioFileKind::Mp3, "tone.mp3", 48000, 1, 0.1},
                                           FormatCase{"Ogg", AudioFileKind::Ogg, "tone.ogg", 22050, 2, 0.1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Pairs a file name with content that may contradict it. Ogg data named .flac still decodes
// because that name selects no decoder, while WAV data named .mp3 must fail, since a known
// extension is not second-guessed.
struct ExtensionCase
{
    const char* name;
    const char* file;
    AudioFileKind content;
    bool decodes;
};

class AudioDecoderExtensionTest : public AudioDecoderTest, public ::testing::WithParamInterface<ExtensionCase>
{
};

TEST_P(AudioDecoderExtensionTest, TheLowerCasedExtensionNamesTheDecoderAndOtherNamesAreDetected)
{
    const ExtensionCase& c = GetParam();
    writeSine(path(c.file), c.content, 0.5);
    const Answer answer = load(path(c.file));
    EXPECT_EQ(answer.clip != nullptr, c.decodes) << answer.error.toStdString();
    if (!c.decodes) {
        EXPECT_TRUE(answer.error.contains(path(c.file))) << answer.error.toStdString();
    }
    expectCheckAgrees(path(c.file), answer);
}

INSTANTIATE_TEST_SUITE_P(
    Names, AudioDecoderExtensionTest,
    ::testing::Values(ExtensionCase{"UpperCaseMp3", "Song.MP3", AudioFileKind::Mp3, true},
                      ExtensionCase{"MixedCaseWav", "take.Wav", AudioFileKind::Wav, true},
                      ExtensionCase{"UpperCaseOgg", "loop.OGG", AudioFileKind::Ogg, true},
                      ExtensionCase{"UnknownExtension", "song.flac", AudioFileKind::Ogg, true},
                      ExtensionCase{"NoExtension", "song", AudioFileKind::Mp3, true},
                      ExtensionCase{"WavNamedMp3", "wave.mp3", AudioFileKind::Wav, false},
                      ExtensionCase{"Mp3NamedOgg", "mpeg.ogg", AudioFileKind::Mp3, false},
                      ExtensionCase{"OggNamedWav", "vorbis.wav", AudioFileKind::Ogg, false}),
    [](const auto& info) { return std::string(info.param.name); });

QByteArray noise(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // The fixed seed gives the same bytes on every run, so whether a decoder rejects them cannot
    // vary between runs.
    QRandomGenerator random(7);
    for (char& byte : bytes)
        byte = static_cast<char>(random.bounded(256));
    return bytes;
}

struct BadFileCase
{
    const char* name;
    const char* file;
    // No value means the file is never written, which differs from an empty array: that creates a
    // file of zero bytes.
    std::optional<QByteArray> bytes;
};

class AudioDecoderFailureTest : public AudioDecoderTest, public ::testing::WithParamInterface<BadFileCase>
{
};

TEST_P(AudioDecoderFailureTest, ReachesTheCallerAsAFailureNamingTheFile)
{
    const BadFileCase& c = GetParam();
    if (c.bytes)
        writeBytes(path(c.file), *c.bytes);
    const Answer answer = load(path(c.file));
    EXPECT_EQ(answer.clip, nullptr);
    EXPECT_TRUE(answer.error.contains(path(c.file))) << answer.error.toStdString();
    expectCheckAgrees(path(c.file), answer);
}

INSTANTIATE_TEST_SUITE_P(Files, AudioDecoderFailureTest,
                         ::testing::Values(BadFileCase{"Missing", "gone.wav", std::nullopt},
                                           BadFileCase{"NoiseAsMp3", "noise.mp3", noise(64 * 1024)},
                                           BadFileCase{"NoiseAsWav", "noise.wav", noise(64 * 1024)},
                                           BadFileCase{"NoiseAsOgg", "noise.ogg", noise(64 * 1024)},
                                           BadFileCase{"NoiseUnnamed", "noise.bin", noise(64 * 1024)},
                                           BadFileCase{"Empty", "empty.mp3", QByteArray()}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioDecoderTest, AWavHeaderWithoutSamplesIsAFailure)
{
    constexpr qint64 kWavHeaderBytes = 44;
    writeSine(path("short.wav"), AudioFileKind::Wav, 0.5);
    // Cutting the file right after its header leaves a description of the format with no sample
    // behind it.
    QFile(path("short.wav")).resize(kWavHeaderBytes);
    const Answer answer = load(path("short.wav"));
    EXPECT_EQ(answer.clip, nullptr);
    expectCheckAgrees(path("short.wav"), answer);
}

class AudioDecoderTruncationTest : public AudioDecoderTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(AudioDecoderTruncationTest, AFileCutShortGivesAShorterClipThatEndsWhereTheDataEnds)
{
    constexpr int kRate = 44100;
    constexpr double kSeconds = 4;
    const QString file = path(QString::fromLatin1(GetParam()));
    writeSine(file, audioFileKindForPath(file), kSeconds, kRate);
    truncateFile(file, 0.7);
    const Answer answer = load(file);
    ASSERT_TRUE(answer.clip) << answer.error.toStdString();
    // The length is compared only after decoding ends, when it must equal the decoded count. The
    // upper bound is 4 * 44100 * 0.8 = 141120 frames, well under the 176400 of the uncut file.
    waitUntilDecoded(*answer.clip);
    EXPECT_GT(answer.clip->frames(), 0);
    EXPECT_LT(answer.clip->frames(), static_cast<qint64>(kSeconds * kRate * 0.8));
    EXPECT_EQ(answer.clip->frames(), answer.clip->decodedFrames());
}

INSTANTIATE_TEST_SUITE_P(Formats, AudioDecoderTruncationTest,
                         ::testing::Values("cut.wav", "cut.mp3", "cut.ogg"),
                         [](const auto& info) { return std::string(info.param).substr(4); });

TEST_F(AudioDecoderTest, AnAbandonedRequestIsNeverAnsweredWhileOthersAre)
{
    writeSine(path("a.wav"), AudioFileKind::Wav, 0.5);
    const auto abandoned = decoder.load(path("a.wav"));
    decoder.abandon(abandoned);
    EXPECT_FALSE(decoder.isPending(abandoned));
    const Answer kept = load(path("a.wav"));
    EXPECT_NE(kept.id, abandoned);
    EXPECT_TRUE(kept.clip);
    // The second load returns as soon as it is answered, so this extra time lets a late answer to
    // the abandoned request show up as a second entry.
    QTest::qWait(200);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers.front().id, kept.id);
}

TEST_F(AudioDecoderTest, AClipOutlivesTheDecoderStoppedHalfway)
{
    writeSine(path("long.wav"), AudioFileKind::Wav, 30);
    // Declared outside the block so that it still holds the clip after the decoder is destroyed at
    // the closing brace.
    std::shared_ptr<const AudioClip> clip;
    {
        AudioDecoder shortLived;
        QObject::connect(&shortLived, &AudioDecoder::loaded,
                         [&](quint64, std::shared_ptr<const AudioClip> loaded) { clip = std::move(loaded); });
        shortLived.load(path("long.wav"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return clip != nullptr; }, kWaitMs));
    }
    const qint64 decoded = clip->decodedFrames();
    ASSERT_GT(decoded, 0);
    // Reads the last frame published, which must be valid without the decoder. The clip is stereo,
    // so with 1000 frames decoded the left sample is at index 1998.
    EXPECT_NEAR(clip->data()[(decoded - 1) * 2], sineAt(decoded - 1, 44100), 1e-4);
}

} // namespace
