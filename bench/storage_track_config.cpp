// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a large track configuration (about 1 MB: 10,000 lyric lines, as many chords, and
// timeline events) from its text into the record, next to RapidJSON alone parsing the same
// UTF-8 bytes into a document. Prints the ratio of the two (goal: at most 2).
#include "BenchRatioReporter.h"
#include "storage/TrackPlayJSONConfConverter.h"

#include <rapidjson/document.h>

using namespace quavolin;

namespace {

// Also the expected length in the read-back check, so the generated text and the check cannot
// drift apart.
constexpr int kLyricLines = 10000;
constexpr int kEvents = 500;

const QString& largeConfigText()
{
    // Built on the first call and then shared, so both benchmarks work on identical content. Both
    // call it before their loops, which keeps the generation untimed.
    static const QString text = [] {
        using Main = TrackPlayTimelineEventMainType;
        using Duration = TrackPlayTimelineEventDurationType;
        using AltRep = TrackPlayTimelineEventLyricAltRepType;
        // The flat sign is one QString character but three bytes in UTF-8, so a character count
        // cannot stand in for a byte count.
        const QStringList chords{"Am", "C", "G7/B", "Fmaj7", "Dm9", QString::fromUtf8("B♭")};
        TrackPlayConfig c;
        c.targName = "A long song";
        c.targBPM = "120";
        c.targKey = "A Minor";
        c.targTags = {"live", "long"};
        c.shouldShowTimelineVisDivs = c.shouldShowLyrics = c.shouldShowChords = true;
        for (int i = 0; i < kLyricLines; ++i) {
            const float t = 0.37f * float(i);
            c.targLyricsActStrArr.append(QStringLiteral("Line %1, sung softly").arg(i));
            c.targLyricsTrigTimeArr.append(t);
            c.targChordsActStrArr.append(chords[i % chords.size()]);
            c.targChordsTrigStartTimeArr.append(t);
            c.targChordsTrigEndTimeArr.append(t + 0.29f);
        }
        for (int i = 0; i < kEvents; ++i) {
            // Each event appends to all eight lists whatever its type, so one index addresses the
            // same event in each. Event 3 is a LandmarkWithNote of Region duration, from 21.9 s to
            // 25 s.
            c.targEventMainTypes.append(i % 2 ? Main::LandmarkWithNote : Main::OnlyLandmark);
            c.targEventDurationTypes.append(i % 3 ? Duration::OneShot : Duration::Region);
            c.targEventOneShotDurTypeTrigTimes.append(7.3f * float(i));
            c.targEventRegDurTypeTrigStartTimes.append(7.3f * float(i));
            c.targEventRegDurTypeTrigEndTimes.append(7.3f * float(i) + 3.1f);
            c.targEventRegDurTypeLyricAltRepTypes.append(static_cast<AltRep>(i % 4));
            c.targEventLandmarkWithNoteMainTypeNoteText.append(QStringLiteral("Cue %1").arg(i));
            c.targEventLandmarkMainTypeNoteColorSpecFormats.append(i % 5 ? "(HC)HCRed"
                                                                         : "(RGBA)255, 128, 0, 255");
        }
        return TrackPlayJSONConfConverter::GetJSONFormStringFromTrackPlayConfig(c, true);
    }();
    return text;
}

void BM_TrackConfigFromText(benchmark::State& state)
{
    const QString& text = largeConfigText();
    for (auto _ : state) {
        auto config = TrackPlayJSONConfConverter::ReadTrackPlayConfig(text);
        // Checked on each iteration, so a reader that fails early or drops lines cannot pass for a
        // fast one.
        if (!config || config->targLyricsActStrArr.size() != kLyricLines) {
            state.SkipWithError("the configuration did not read back");
            break;
        }
        benchmark::DoNotOptimize(config);
    }
    // Counted in UTF-8 bytes although the reader takes a QString, so the throughput compares
    // directly with the RapidJSON benchmark's.
    state.SetBytesProcessed(state.iterations() * text.toUtf8().size());
    state.counters["file_bytes"] = double(text.toUtf8().size());
}
BENCHMARK(BM_TrackConfigFromText)->Unit(benchmark::kMillisecond);

void BM_RapidJsonParseUtf8(benchmark::State& state)
{
    // Converted before the loop, so the baseline times parsing alone and no text conversion.
    const QByteArray bytes = largeConfigText().toUtf8();
    for (auto _ : state) {
        // A new document per iteration keeps memory from being reused between rounds; its
        // allocation and release are part of the measured time.
        rapidjson::Document doc;
        doc.Parse(bytes.constData(), std::size_t(bytes.size()));
        if (doc.HasParseError()) {
            state.SkipWithError("RapidJSON refused the text");
            break;
        }
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_RapidJsonParseUtf8)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The first name is divided by the second, so both must match the registered function names.
    return BenchRatioReporter::runAll(argc, argv, {{"BM_TrackConfigFromText", "BM_RapidJsonParseUtf8", 2.0}});
}
