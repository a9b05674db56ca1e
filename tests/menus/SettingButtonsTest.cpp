// The settings overlay: folded at first, the gear's unfold and fold with their touch timings, home
// and sound.

#include <gtest/gtest.h>

#include "menus/HelloWorld.h"
#include "menus/MenusTestSupport.h"
#include "menus/SettingButtons.h"
#include "menus/mainscreen.h"
#include "toolkit/TiqButton.h"
#include "toolkit/TiqButtonImage.h"
#include "support/StageScale.h"

using shelltest::AppStage;

namespace {

using stage_scale::kU;
using stage_scale::kV;

// A stand-in game scene carrying the overlay as the games do.
SettingButtons* showOverlay(platform::testing::Stage& stage) {
    platform::Scene* scene = menustest::StandInGame::scene();
    SettingButtons* overlay = SettingButtons::create();
    // The overlay goes on the scene's first child, not on the scene itself, so the scene must
    // already have a layer when this runs.
    scene->children().front()->addChild(overlay, SettingButtons::kZOrder, SettingButtons::kTag);
    stage.run(scene);
    return overlay;
}

// This is not the opposite of touchesOff: with just one of the two menus enabled both helpers
// return false. Tests therefore name the state they expect instead of negating the other helper.
bool touchesOn(const SettingButtons* overlay) {
    return overlay->homeMenu()->fetchTouchEnable() && overlay->soundMenu()->fetchTouchEnable();
}
bool touchesOff(const SettingButtons* overlay) {
    return !overlay->homeMenu()->fetchTouchEnable() && !overlay->soundMenu()->fetchTouchEnable();
}

}  // namespace

TEST(SettingButtons, StartsFoldedOutsideTheWindow) {
    AppStage stage;
    SettingButtons* overlay = showOverlay(*stage);
    EXPECT_FALSE(overlay->isUnfolded());
    // Folded, the gear waits at reference x 10000, far to the right of the window, but already at
    // the height it has when unfolded. The unfolding tests below find it at x 100 and the same y
    // of 560.
    EXPECT_FLOAT_EQ(overlay->gearMenu()->positionX(), 10000 * kU);
    EXPECT_FLOAT_EQ(overlay->gearMenu()->positionY(), 560 * kV);
    EXPECT_FLOAT_EQ(overlay->homeMenu()->positionY(), 460 * kV);
    EXPECT_FLOAT_EQ(overlay->soundMenu()->positionY(), 360 * kV);
    EXPECT_EQ(overlay->gearMenu()->zOrder(), 50);
    EXPECT_EQ(overlay->homeMenu()->zOrder(), 49);
    EXPECT_EQ(overlay->soundMenu()->zOrder(), 48);
    // The folded pictures are also shrunk to zero width, and unfolding has to bring back both the
    // place and the scale.
    EXPECT_EQ(overlay->homePicture()->scaleX(), 0);
    EXPECT_EQ(overlay->soundPicture()->scaleX(), 0);
    EXPECT_EQ(overlay->gearPicture()->anchorPoint(), platform::Vec2(0.5f, 0));
    EXPECT_TRUE(touchesOff(overlay));
    EXPECT_TRUE(overlay->gearMenu()->fetchTouchEnable());
}

TEST(SettingButtons, TheGearUnfoldsAndTheButtonsTakeTouchesOneSecondLater) {
    AppStage stage;
    SettingButtons* overlay = showOverlay(*stage);
    overlay->fun_SettingAction(nullptr);
    EXPECT_EQ(shelltest::effectCount(*stage, "setting button.ogg"), 1u);
    EXPECT_TRUE(overlay->isUnfolded());
    // The checks walk along one time line from the tap: at 0.55 s home has arrived but sound has
    // not, at 0.9 s both are in place with touches still off, and at 1.05 s the touches are on.
    stage->advance(0.55f);
    EXPECT_NEAR(overlay->homeMenu()->positionX(), 100 * kU, 0.01);
    EXPECT_NEAR(overlay->homeMenu()->positionY(), 460 * kV, 0.01);
    EXPECT_NEAR(overlay->homePicture()->scaleX(), kU, 1e-4);
    EXPECT_NE(overlay->soundMenu()->positionX(), 100 * kU);  // starts 0.2 s later
    stage->advance(0.35f);
    EXPECT_NEAR(overlay->soundMenu()->positionX(), 100 * kU, 0.01);
    EXPECT_NEAR(overlay->soundPicture()->scaleY(), kV, 1e-4);
    // Arriving is not enough to be tappable: both buttons are in place here, yet they stay off
    // until the full second has passed.
    EXPECT_TRUE(touchesOff(overlay));
    stage->advance(0.15f);
    EXPECT_TRUE(touchesOn(overlay));
    EXPECT_NEAR(overlay->gearMenu()->positionX(), 100 * kU, 0.01);
    EXPECT_NEAR(overlay->gearMenu()->positionY(), 560 * kV, 0.01);
}

TEST(SettingButtons, FoldingTurnsTheTouchesOffAtOnce) {
    AppStage stage;
    SettingButtons* overlay = showOverlay(*stage);
    overlay->fun_SettingAction(nullptr);
    // Longer than the one second the touches need, so the fold below starts from a fully working
    // overlay.
    stage->advance(1.2f);
    ASSERT_TRUE(touchesOn(overlay));
    overlay->fun_SettingAction(nullptr);
    EXPECT_FALSE(overlay->isUnfolded());
    // A single frame is all the touches get to go off, while the pictures have 0.55 s to shrink. A
    // button that is closing can therefore no longer be pressed.
    stage->frame();
    EXPECT_TRUE(touchesOff(overlay));
    stage->advance(0.55f);
    EXPECT_NEAR(overlay->homePicture()->scaleX(), 0, 1e-4);
    EXPECT_NEAR(overlay->soundPicture()->scaleX(), 0, 1e-4);
}

TEST(SettingButtons, FoldingBeforeTheTouchesCameOnKeepsThemOff) {
    AppStage stage;
    SettingButtons* overlay = showOverlay(*stage);
    overlay->fun_SettingAction(nullptr);
    // The second tap comes halfway through the first tap's second. The wait that follows runs to
    // 1.5 s after the first tap, well past the moment its enabling was due, so an enabling that
    // had not been cancelled would show.
    stage->advance(0.5f);
    overlay->fun_SettingAction(nullptr);
    stage->advance(1.0f);
    EXPECT_TRUE(touchesOff(overlay));
    // Unfolding again counts its own second from the new tap.
    overlay->fun_SettingAction(nullptr);
    // The two checks fall at 0.9 s and 1.1 s after this third tap, either side of its own
    // one-second mark.
    stage->advance(0.9f);
    EXPECT_TRUE(touchesOff(overlay));
    stage->advance(0.2f);
    EXPECT_TRUE(touchesOn(overlay));
}

TEST(SettingButtons, HomeLeavesForAFreshHub06SecondsLater) {
    AppStage stage;
    SettingButtons* overlay = showOverlay(*stage);
    overlay->fun_HomeAction(nullptr);
    EXPECT_TRUE(overlay->isHomePressed());
    EXPECT_EQ(shelltest::effectCount(*stage, "setting button.ogg"), 1u);
    // Brackets the delay: at 0.55 s the game scene is still the last one shown, and at 0.65 s the
    // hub has replaced it.
    stage->advance(0.55f);
    EXPECT_EQ(shelltest::lastSceneClass(*stage), "StandInGame");
    stage->advance(0.1f);
    EXPECT_EQ(shelltest::lastSceneClass(*stage), "HelloWorld");
}

TEST(SettingButtons, TheHomeButtonTappedOnScreenOnceUnfolded) {
    AppStage stage;
    SettingButtons* overlay = showOverlay(*stage);
    overlay->fun_SettingAction(nullptr);
    stage->advance(1.1f);
    // A point 10 units up from the menu's own origin, turned into the reference coordinates that
    // tap() takes. It is worked out after the unfold because the menu moves.
    const platform::Vec2 home = menustest::toReference(overlay->homeMenu(), {0, 10});
    stage->tap(home.x, home.y);
    // Covers the 0.6 s between the press and the change of scene.
    stage->advance(0.7f);
    EXPECT_EQ(shelltest::lastSceneClass(*stage), "HelloWorld");
}

TEST(SettingButtons, SoundOffReachesTheTitleTheHubAndLaterOverlays) {
    AppStage stage;
    SettingButtons* overlay = showOverlay(*stage);
    stage->frame();
    EXPECT_EQ(menustest::normalPictureOf(overlay->soundPicture()), "Tamboree_Sound_on.png");
    overlay->fun_SoundAction(nullptr);
    EXPECT_EQ(status_sound, 0);
    EXPECT_EQ(shelltest::audio().effectsVolume(), 0.0f);
    EXPECT_EQ(shelltest::audio().musicVolume(), 0.0f);
    EXPECT_EQ(menustest::normalPictureOf(overlay->soundPicture()), "Tamboree_Sound_off.png");
    // Switching off makes no click, whereas switching on does, as the sound-on test shows with its
    // count of one.
    EXPECT_EQ(shelltest::effectCount(*stage, "setting button.ogg"), 0u);

    // A second overlay in a fresh scene has to take its picture from the shared status_sound,
    // since nobody has pressed its own button. The title and the hub below are checked for the
    // same reason, though they use sound_off.png instead of the overlay's picture.
    SettingButtons* later = showOverlay(*stage);
    stage->frame();
    EXPECT_EQ(menustest::normalPictureOf(later->soundPicture()), "Tamboree_Sound_off.png");
    stage->run(mainscreen::scene());
    EXPECT_EQ(menustest::normalPictureOf(stage->runningLayer<mainscreen>()->soundPicture()), "sound_off.png");
    game_load = 1;
    stage->run(HelloWorld::scene());
    stage->frame();
    EXPECT_EQ(menustest::normalPictureOf(stage->runningLayer<HelloWorld>()->soundPicture()), "sound_off.png");
}

TEST(SettingButtons, SoundOnClicksAndRestoresTheVolumes) {
    AppStage stage;
    // Set before the overlay is created, so that the button press turns the sound on instead of
    // off.
    status_sound = 0;
    SettingButtons* overlay = showOverlay(*stage);
    overlay->fun_SoundAction(nullptr);
    EXPECT_EQ(status_sound, 1);
    EXPECT_FLOAT_EQ(shelltest::audio().effectsVolume(), 1.0f);
    // Music comes back at 0.2 and effects at full volume, so the two must not be restored to one
    // common value.
    EXPECT_FLOAT_EQ(shelltest::audio().musicVolume(), 0.2f);
    EXPECT_EQ(shelltest::effectCount(*stage, "setting button.ogg"), 1u);
    EXPECT_EQ(menustest::normalPictureOf(overlay->soundPicture()), "Tamboree_Sound_on.png");
    // The normal and the selected picture have to change together, otherwise the button would show
    // the old state while it is held down.
    EXPECT_EQ(menustest::selectedPictureOf(overlay->soundPicture()), "Tamboree_Sound_on.png");
}

TEST(SettingButtons, TapsDuringPlayDoNotReachTheParkedButtons) {
    AppStage stage;
    SettingButtons* overlay = showOverlay(*stage);
    // These are the heights of the gear, home and sound rows, tapped at x 100, where the unfolded
    // buttons would stand. Folded buttons must leave this part of the screen to the game.
    for (float y : {560.0f, 460.0f, 360.0f}) stage->tap(100, y + 20);
    EXPECT_FALSE(overlay->isUnfolded());
    EXPECT_FALSE(overlay->isHomePressed());
    EXPECT_EQ(status_sound, 1);
}
