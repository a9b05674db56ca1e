/*
 * Exercises the actions that change what a sprite or progress timer shows: frame animations, flips
 * and percentage moves. The fixture makes one-colour textures, so a test can tell which frame is
 * up by asking the sprite about each frame in turn. A test starts an action with run, steps the
 * shared action manager by sixtieths of a second and checks the picture between steps. Times are
 * often sampled in the middle of a frame's turn, where rounding of the summed steps cannot tip the
 * result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActionTestSupport.h"
#include "platform/actions/Animate.h"
#include "platform/actions/Animation.h"
#include "platform/actions/FlipX.h"
#include "platform/actions/FlipY.h"
#include "platform/actions/ProgressFromTo.h"
#include "platform/actions/ProgressTo.h"
#include "platform/actions/RepeatForever.h"
#include "platform/assets/AssetLocator.h"
#include "platform/assets/PictureFiles.h"
#include "platform/assets/TestFolder.h"
#include "platform/assets/Texture.h"
#include "platform/assets/TextureCache.h"
#include "platform/base/Log.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/Sprite.h"
#include "platform/assets/SpriteFrame.h"

using namespace platform;
using actions_test::ActionsTest;
using actions_test::kFrame;

namespace {

class SpriteActionsTest : public ActionsTest {
protected:
    // A picture of one colour, its own texture.
    Texture* picture(std::uint8_t shade, const std::string& name) {
        // Four bytes for each of the 4 x 4 pixels, all set to the shade, 64 bytes in total.
        std::vector<std::uint8_t> pixels(4 * 4 * 4, shade);
        return Texture::createFromPixels(4, 4, pixels.data(), name);
    }
    SpriteFrame* frame(std::uint8_t shade) {
        return SpriteFrame::create(picture(shade, "frame" + std::to_string(shade)), Rect(0, 0, 4, 4));
    }
    // Frames 0..count-1, frame i of shade 10 * (i + 1).
    std::vector<SpriteFrame*> frames(int count) {
        // The shade must fit a byte: frame 24 gets 250, while frame 25 would wrap from 260 to 4.
        std::vector<SpriteFrame*> list;
        for (int i = 0; i < count; ++i) list.push_back(frame(std::uint8_t(10 * (i + 1))));
        return list;
    }
    // Gives the index of the first frame in the list that the sprite shows, or -1 when it shows
    // none of them, as before an animation starts.
    int shownFrame(const std::vector<SpriteFrame*>& list) const {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (sprite->isFrameDisplayed(list[i])) return int(i);
        }
        return -1;
    }
    // The qualified name is needed because frames(int) above hides the base class's frames, which
    // steps the manager.
    void step(int count) { ActionsTest::frames(count); }

    RefPtr<Sprite> sprite{Sprite::createWithTexture(picture(200, "original"))};
};

} // namespace

TEST_F(SpriteActionsTest, AnimateShowsEachFrameForItsDelayAndEndsOnTheLast) {
    auto list = frames(5);
    auto* animate = Animate::create(Animation::create(list, 0.1f));
    EXPECT_NEAR(animate->duration(), 0.5f, 1e-6);
    run(animate, sprite.get());
    step(3);
    EXPECT_EQ(shownFrame(list), 0);
    step(12);  // 0.25 s
    EXPECT_EQ(shownFrame(list), 2);
    // The end falls on the fifth turn's limit; the last frame must stay up after the action is
    // gone.
    step(15);  // 0.5 s
    EXPECT_EQ(shownFrame(list), 4);
    EXPECT_EQ(running(sprite.get()), 0u);
}

TEST_F(SpriteActionsTest, AnimateCanRestoreTheOriginalPicture) {
    Texture* original = sprite->texture();
    auto* animation = Animation::create(frames(3), 0.1f);
    animation->setRestoreOriginalFrame(true);
    run(Animate::create(animation), sprite.get());
    // 10 frames are about 0.17 s, in the second turn; 20 are about 0.33 s, past the 0.3 s end,
    // where the picture comes back.
    step(10);
    EXPECT_NE(sprite->texture(), original);
    step(10);
    EXPECT_EQ(sprite->texture(), original);
}

TEST_F(SpriteActionsTest, LoopedAnimationStartsOverAtFrameZero) {
    auto list = frames(4);
    run(RepeatForever::create(Animate::create(Animation::create(list, 0.1f))), sprite.get());
    step(27);  // 0.45 s: into the second run
    EXPECT_EQ(shownFrame(list), 0);
    // 0.55 s less one run of 0.4 s leaves 0.15 s, the second turn.
    step(6);  // 0.55 s
    EXPECT_EQ(shownFrame(list), 1);
}

TEST_F(SpriteActionsTest, AnimationLoopsPlayTheFramesAgainWithinOneAction) {
    auto list = frames(2);
    auto* twice = Animation::create(list, 0.1f, 2);
    EXPECT_NEAR(twice->duration(), 0.4f, 1e-6);
    run(Animate::create(twice), sprite.get());
    step(15);  // 0.25 s: the second loop's first frame
    EXPECT_EQ(shownFrame(list), 0);
    step(9);
    EXPECT_EQ(shownFrame(list), 1);
    EXPECT_EQ(running(sprite.get()), 0u);
}

TEST_F(SpriteActionsTest, AnimationFromFilesLoadsEachPictureAndKeepsTheTimingWithAMissingOne) {
    testsupport::TestFolder folder;
    std::vector<std::string> names;
    for (int i = 1; i <= 5; ++i) {
        std::string name = "anim_frame" + std::to_string(i) + ".png";
        ASSERT_TRUE(testsupport::writeSolidPicture(folder.file(name), 8, 8, 0x10203040u * std::uint32_t(i)));
        names.push_back(name);
    }
    AssetLocator::shared().setSearchPaths({folder.path()});
    // Silences the log, since a missing picture is asked for below; the earlier sink is kept and
    // put back at the end.
    auto previous = Log::setSink([](LogLevel, const std::string&) {});

    auto* animation = Animation::createWithFiles(names, 0.1f);
    ASSERT_EQ(animation->frameCount(), 5u);
    run(Animate::create(animation), sprite.get());
    step(30);
    // Comparing pointers works because the cache hands back the same texture for a name already
    // loaded.
    EXPECT_EQ(sprite->texture(), TextureCache::shared().addImage("anim_frame5.png")) << "ends on the fifth picture";

    names[2] = "anim_missing.png";
    auto* gappy = Animation::createWithFiles(names, 0.1f);
    EXPECT_NEAR(gappy->duration(), 0.5f, 1e-6) << "the missing picture keeps its turn";
    run(Animate::create(gappy), sprite.get());
    step(15);  // 0.25 s, the third turn: the second picture stays
    EXPECT_EQ(sprite->texture(), TextureCache::shared().addImage("anim_frame2.png"));
    Log::setSink(previous);
    AssetLocator::shared().setSearchPaths({});
}

TEST_F(SpriteActionsTest, FlipsSetTheSpritesFlags) {
    run(FlipX::create(true), sprite.get());
    run(FlipY::create(true), sprite.get());
    step(1);
    EXPECT_TRUE(sprite->isFlipX());
    EXPECT_TRUE(sprite->isFlipY());
    run(FlipX::create(true)->reverse(), sprite.get());
    step(1);
    EXPECT_FALSE(sprite->isFlipX());
}

TEST_F(SpriteActionsTest, ProgressToMovesThePercentageFromWhereItIs) {
    RefPtr<ProgressTimer> bar(ProgressTimer::create(sprite.get()));
    bar->setPercentage(100);
    run(ProgressTo::create(1, 50), bar.get());
    step(30);
    EXPECT_NEAR(bar->percentage(), 75, 1e-3) << "from the current 100, not from 0";
    step(30);
    EXPECT_EQ(bar->percentage(), 50);

    // The start value 10 replaces the 50 left by the run above, so halfway gives 20.
    run(ProgressFromTo::create(0.5f, 10, 30), bar.get());
    step(15);
    EXPECT_NEAR(bar->percentage(), 20, 1e-3);
    step(15);
    EXPECT_EQ(bar->percentage(), 30);
}
