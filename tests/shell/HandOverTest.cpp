// The rule every scene change follows: the stored vertical scale reaches the new scene, pinned at its
// bottom edge on a replacement, and the scene that leaves is put back to full height.

#include <gtest/gtest.h>

#include "platform/actions/RotateBy.h"
#include "platform/base/RefPtr.h"
#include "shell/SettingsKeys.h"
#include "shell/ShellTestSupport.h"
#include "toolkit/TiqNavigation.h"

using shelltest::AppStage;

namespace {

// Writes to the shared store, which the hand-over reads when a scene is presented or pushed, so a
// test has to call it before `presentView` or `pushView`.
void storeScale(float factor) {
    platform::SettingsStore::shared().setFloatForKey(SettingsKeys::kScaleRatio, factor);
}

}  // namespace

TEST(HandOver, AReplacementGetsTheStoredScaleAndTheLeavingSceneFullHeight) {
    AppStage stage;
    stage->frame();
    // The counted reference keeps the leaving scene alive after it is replaced, so its scale and
    // actions can still be read below.
    platform::RefPtr<platform::Scene> leaving(stage->runningScene());
    // 0.6 differs from both full height and the stored 0.9, so the 1.0 expected later can only
    // come from a reset, not from a value left alone or copied.
    leaving->setScaleY(0.6f);
    leaving->runAction(platform::RotateBy::create(10, 90));
    storeScale(0.9f);
    platform::Scene* arriving = platform::Scene::create();
    arriving->setAnchorPoint({0.2f, 0.8f});
    TiqNavigation::presentView(arriving);
    // Checked before the next frame: the reset, the stopped rotation and the new scene's scale and
    // anchor are all done inside `presentView`, while the running scene is only compared after a
    // frame.
    EXPECT_EQ(leaving->scaleY(), 1.0f);
    EXPECT_EQ(leaving->numberOfRunningActions(), 0u);
    EXPECT_EQ(arriving->scaleY(), 0.9f);
    EXPECT_EQ(arriving->anchorPoint(), platform::Vec2(0.5f, 0.0f));
    stage->frame();
    EXPECT_EQ(stage->runningScene(), arriving);
}

TEST(HandOver, APushGetsTheStoredScaleAndKeepsItsAnchor) {
    AppStage stage;
    stage->frame();
    storeScale(0.75f);
    platform::Scene* pushed = platform::Scene::create();
    // The same off-centre anchor as in the replacement test, but here it must survive, because
    // only a replacement pins the scene at its bottom edge.
    pushed->setAnchorPoint({0.2f, 0.8f});
    TiqNavigation::pushView(pushed);
    EXPECT_EQ(pushed->scaleY(), 0.75f);
    EXPECT_EQ(pushed->anchorPoint(), platform::Vec2(0.2f, 0.8f));
}

TEST(HandOver, ATransitionAndTheSceneItBringsBothGetTheRule) {
    AppStage stage;
    stage->frame();
    storeScale(0.8f);
    platform::Scene* arriving = platform::Scene::create();
    TiqNavigation::presentView(arriving, 4, 1.0f);
    stage->frame();
    // While the effect plays, the transition itself is the running scene, so it needs the stored
    // scale too, or the picture would jump in height when the arriving scene takes over.
    ASSERT_TRUE(stage->runningScene()->isTransition());
    EXPECT_EQ(stage->runningScene()->scaleY(), 0.8f);
    // 1.2 is more than the 1.0 passed to `presentView`, so the transition has ended and handed
    // over to the arriving scene.
    stage->advance(1.2f);
    ASSERT_EQ(stage->runningScene(), arriving);
    EXPECT_EQ(arriving->scaleY(), 0.8f);
    EXPECT_EQ(arriving->anchorPoint(), platform::Vec2(0.5f, 0.0f));
}

TEST(HandOver, AfterLaunchEveryNewSceneIsFullHeight) {
    AppStage stage;
    stage->frame();
    // No scale is stored in this test, so the 1.0 expected below is what launch leaves in force.
    platform::Scene* arriving = platform::Scene::create();
    TiqNavigation::presentView(arriving);
    stage->frame();
    EXPECT_EQ(arriving->scaleY(), 1.0f);
}
