// The multi-state progress bar and the picture cache helpers.

#include "ToolkitTestSupport.h"
#include "platform/actions/ProgressTo.h"
#include "platform/assets/Texture.h"
#include "platform/assets/TextureCache.h"
#include "platform/scene/Sprite.h"
#include "toolkit/TiqMemoryManagement.h"
#include "toolkit/TiqProgressBar.h"
#include "toolkit/TiqProgressTimerMulti.h"

using namespace toolkit_test;

namespace {

// Fixture for the bar tests. Both pictures measure 40 by 10, so a switch of state shows in the
// texture name and not in the size.
class ProgressBar : public ToolkitStage {
protected:
    void SetUp() override {
        ToolkitStage::SetUp();
        picture("low.png", 40, 10);
        picture("high.png", 40, 10);
    }
    // Reads the name from the texture the sprite holds now, so a test sees the picture really
    // shown and not only the state index. Callers search for the file name within the result.
    static std::string shownFile(const TiqProgressTimerMulti* bar) {
        return bar->sprite()->texture()->name();
    }
};

TEST_F(ProgressBar, SwitchesToTheStateWhoseRangeHoldsThePercentage) {
    TiqProgressTimerMulti* bar = TiqProgressTimerMulti::create();
    EXPECT_EQ(bar->currentState(), -1);
    bar->addState(0, 50, "low.png");
    // The ranges overlap from 40 to 50, which lets the same percentage belong to either state. The
    // last argument is the opacity the sprite takes on with this state.
    bar->addState(40, 100, "high.png", 128);
    EXPECT_EQ(bar->currentState(), 0);
    bar->setPercentage(45);  // inside the current range: no switch
    EXPECT_EQ(bar->currentState(), 0);
    bar->setPercentage(75);
    EXPECT_EQ(bar->currentState(), 1);
    EXPECT_NE(shownFile(bar).find("high.png"), std::string::npos);
    EXPECT_EQ(bar->sprite()->opacity(), 128);
    // 45 lies in both ranges, so the answer depends on history: state 0 kept it on the way up,
    // state 1 keeps it now. Only leaving the current range, as 20 does next, causes a switch.
    bar->setPercentage(45);  // inside the current (second) range again
    EXPECT_EQ(bar->currentState(), 1);
    bar->setPercentage(20);
    EXPECT_EQ(bar->currentState(), 0);
    EXPECT_FLOAT_EQ(bar->percentage(), 20);
}

TEST_F(ProgressBar, OverlappingRangesLetTheLastMatchWin) {
    TiqProgressTimerMulti* bar = TiqProgressTimerMulti::create();
    bar->addState(0, 10, "low.png");
    bar->addState(20, 80, "low.png");
    bar->addState(30, 90, "high.png");
    // 50 is outside the current range 0 to 10 but inside both others. Index 2 is the later match,
    // so it wins over index 1.
    bar->setPercentage(50);
    EXPECT_EQ(bar->currentState(), 2);
    bar->setPercentage(150);  // in no range: the state stays, the percentage is clamped
    EXPECT_EQ(bar->currentState(), 2);
    EXPECT_FLOAT_EQ(bar->percentage(), 100);
}

TEST_F(ProgressBar, AProgressActionSwitchesStatesToo) {
    TiqProgressTimerMulti* bar = TiqProgressTimerMulti::create();
    bar->addState(0, 50, "low.png");
    bar->addState(50, 100, "high.png");
    layer_->addChild(bar);
    // The action changes the percentage step by step, and the state must follow without a direct
    // setPercentage call from the test. Advancing 0.3 s outlasts the 0.2 s action, so its end
    // value is what gets checked.
    bar->runAction(platform::ProgressTo::create(0.2f, 90));
    stage_.advance(0.3f);
    EXPECT_FLOAT_EQ(bar->percentage(), 90);
    EXPECT_EQ(bar->currentState(), 1);
}

TEST_F(ProgressBar, AddProgressBarBuildsARotatedBar) {
    TiqProgressTimerMulti* bar =
        TiqProgressBar::addProgressBar("low.png", 0, 100, 35, platform::Vec2(50, 60));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->type(), platform::ProgressTimer::Type::Bar);
    EXPECT_FLOAT_EQ(bar->rotation(), 90);
    EXPECT_EQ(bar->barChangeRate(), platform::Vec2(1, 0));
    EXPECT_EQ(bar->midpoint(), platform::Vec2(1, 1));
    EXPECT_EQ(bar->position(), platform::Vec2(50, 60));
    EXPECT_FLOAT_EQ(bar->percentage(), 35);
    // The content size stays that of the unrotated picture, although the bar is turned by 90
    // degrees.
    EXPECT_EQ(bar->contentSize(), platform::Size(40, 10));
}

using PictureCache = ToolkitStage;

TEST_F(PictureCache, ReleasesCachedTextures) {
    picture("kept.png", 8, 8);
    picture("dropped.png", 8, 8);
    platform::Sprite* kept = platform::Sprite::create("kept.png");
    layer_->addChild(kept);
    platform::TextureCache::shared().addImage("dropped.png");
    stage_.frame();  // the frame's autoreleased references are gone
    // At this point the sprite on the layer still uses kept.png, while dropped.png is held by the
    // cache alone, so only the second one goes.
    TiqMemoryManagement::releaseUnusedImageCatch();
    EXPECT_NE(platform::TextureCache::shared().textureForKey("kept.png"), nullptr);
    EXPECT_EQ(platform::TextureCache::shared().textureForKey("dropped.png"), nullptr);
    // Removal by name ignores use: the entry disappears although the sprite is still on the layer.
    TiqMemoryManagement::releaseImageCatchForName("kept.png");
    EXPECT_EQ(platform::TextureCache::shared().textureForKey("kept.png"), nullptr);
    platform::TextureCache::shared().addImage("dropped.png");
    // The capture has to exist before the call, because the listing of cached pictures is checked
    // through the log.
    LogCapture log;
    TiqMemoryManagement::fetchImageCatchMemory();
    EXPECT_TRUE(log.contains("dropped.png"));
    TiqMemoryManagement::releaseAllImageCatch();
    EXPECT_EQ(platform::TextureCache::shared().textureCount(), 0u);
}

}  // namespace
