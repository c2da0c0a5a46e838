// SPDX-License-Identifier: GPL-3.0-or-later
// The thumbnails after each build: into the right row, one at a time, a placeholder for a
// missing picture, and nothing left over when a new build cancels the pipeline.
#include "LibraryTestBase.h"

#include "core/TextureLoader.h"

using namespace quavolin;
using test::LibraryTestBase;

namespace {

// Builds a library from tracks with known pictures and checks which row each picture lands in.
// trackWithImages writes a track whose config asks for a back picture, a main picture or both, and
// writeIndex then fixes the order of the entries, so both must come before the controller reads
// the library. Three tests go through open and look at the finished rows. The last two make the
// controller by hand, because they check its state right after the call, before settle or step
// lets it go on.
class Thumbnails : public LibraryTestBase
{
protected:
    // A null string switches a picture off. Any other string switches it on, even a path with no
    // file behind it, and the missing-picture test relies on that.
    QString trackWithImages(const QString& file, const QString& name, const QString& back,
                            const QString& main)
    {
        TrackPlayConfig c;
        c.targName = name;
        c.shouldUseThumbBack = !back.isNull();
        c.targThumbBackFileLoc = back;
        c.shouldUseThumbMain = !main.isNull();
        c.targThumbMainFileLoc = main;
        return s.addTrack(file, c);
    }
};

TEST_F(Thumbnails, GoIntoTheRowOfTheirEntryBelowTheSampleRow)
{
    const QString red = s.writeImage("red.jpg", 60, 30, Qt::red);
    const QString blue = s.writeImage("blue.jpg", 20, 40, Qt::blue);
    const QString t0 = trackWithImages("0.wav", "Zero", red, QString());
    const QString t1 = s.addTrack("1.wav", "One");
    const QString t2 = trackWithImages("2.wav", "Two", QString(), blue);
    s.writeIndex({t0, t1, t2});
    // With the sample shown, entry i sits in row i + 1: three entries make four rows, so "Zero" is
    // row 1 and "Two" is row 3.
    showSample(true);
    open();
    ASSERT_EQ(rows().size(), 4);
    EXPECT_TRUE(rows()[0].backThumb.isNull()) << "the sample asks for nothing";
    // The two pictures differ in size, 60x30 and 20x40, so one that went to the wrong row would
    // show here.
    EXPECT_EQ(rows()[1].backThumb.size(), QSize(60, 30));
    EXPECT_TRUE(rows()[1].isBackThumbHolderShown);
    EXPECT_FALSE(rows()[1].isMainThumbFrameShown);
    EXPECT_TRUE(rows()[2].backThumb.isNull());
    EXPECT_TRUE(rows()[2].mainThumb.isNull());
    EXPECT_EQ(rows()[3].mainThumb.size(), QSize(20, 40));
    EXPECT_TRUE(rows()[3].isMainThumbFrameShown);
    EXPECT_DOUBLE_EQ(rows()[3].contentLeftInset, 20.0);
    EXPECT_FALSE(s.overlay.isActiveSlightObsBack()) << "the end of the pipeline closes the overlay";
    EXPECT_GE(s.scenes.log.count("release"), 2) << "unused resources go after each image";
}

TEST_F(Thumbnails, AMissingPictureShowsThePlaceholderAndStillMovesTheTexts)
{
    const QString t = trackWithImages("t.wav", "Lost Cover", QString(), s.musicPath("deleted.jpg"));
    s.writeIndex({t});
    open();
    const TrackLibraryRow& row = rows().front();
    EXPECT_TRUE(row.isMainThumbFrameShown);
    EXPECT_DOUBLE_EQ(row.contentLeftInset, 20.0);
    EXPECT_EQ(row.mainThumb, s.textures.failedToLoadTexPlaceholder);
}

TEST_F(Thumbnails, RowsHiddenByASearchStillGetTheirImages)
{
    const QString t = trackWithImages("t.wav", "Hidden", s.writeImage("g.jpg", 10, 10, Qt::green), QString());
    s.writeIndex({t});
    open();
    refresh("nothing like it");
    // Without this check the next one would prove nothing about hidden rows.
    ASSERT_FALSE(rows().front().isShown);
    EXPECT_FALSE(rows().front().backThumb.isNull());
}

TEST_F(Thumbnails, ARefreshCancelsARunningPipelineAndItsImageLandsNowhere)
{
    QStringList entries;
    for (int i = 0; i < 4; ++i) {
        // The widths run from 30 to 33, so a picture's width tells which entry it belongs to.
        const QString image = s.writeImage(QStringLiteral("i%1.jpg").arg(i), 30 + i, 30, Qt::yellow);
        entries << trackWithImages(QStringLiteral("%1.wav").arg(i), QStringLiteral("T%1").arg(i), image,
                                   QString());
    }
    s.writeIndex(entries);
    controller = s.makeController();
    controller->InitTrackLibrary();
    // Nothing has stepped the clock since the build, so the first picture is still loading.
    ASSERT_TRUE(controller->isThumbPipelineRunning());
    EXPECT_EQ(s.textures.currLoadState(), TexLoaderLoadState::LoadingTexture);
    // The list changes before the first image is back: the last entry goes away.
    s.writeIndex(entries.mid(0, 3));
    controller->RefreshTrackLibrary(QString());
    EXPECT_FALSE(controller->isThumbPipelineRunning());
    EXPECT_EQ(s.textures.currLoadState(), TexLoaderLoadState::Idle)
        << "the loader is free for the next request";
    ASSERT_TRUE(s.settle(*controller));
    ASSERT_EQ(rows().size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(rows()[i].backThumb.width(), 30 + i) << "row " << i;
}

TEST_F(Thumbnails, AnEmptyLibraryClosesTheOverlayAndSkipsAPendingRemoval)
{
    controller = s.makeController();
    // No index was written, so there is no entry to load pictures for and none to remove.
    controller->InitTrackLibWithRemSpecTracAfter(s.musicPath("whatever.wav"));
    EXPECT_FALSE(controller->isThumbPipelineRunning());
    EXPECT_FALSE(s.overlay.isActiveSlightObsBack());
    // Gives a removal left waiting a few frames in which to run.
    s.step(3);
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(controller->containerHeight(), 0.0);
}

} // namespace
