// The title screen: what creation does, the sound button, the share icon and its picture, the play
// and Back keys.

#include <filesystem>
#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "games/animal_race/AnimalRaceLevel.h"
#include "games/egg_shooting/EggShootingLevel.h"
#include "games/fish_pick/FishPickLevel.h"
#include "games/duck_shooting/DuckLevel.h"
#include "games/lion/LionLevel.h"
#include "games/mouse/MouseLevel.h"
#include "games/rabbit/RabbitLevel.h"
#include "games/teddy_attack/Teddy_AttackLevel.h"
#include "menus/MenusTestSupport.h"
#include "menus/mainscreen.h"
#include "platform/input/Touch.h"
#include "platform/scene/RenderTexture.h"
#include "toolkit/TiqButton.h"
#include "toolkit/TiqButtonImage.h"
#include "toolkit/TiqImage.h"

using shelltest::AppStage;

namespace {

// Goes through the scene factory and then looks up the running layer, so the tests work on the
// instance on screen. They check the result for null before using it.
mainscreen* showTitle(platform::testing::Stage& stage) {
    stage.run(mainscreen::scene());
    return stage.runningLayer<mainscreen>();
}

}  // namespace

TEST(TitleScreen, PutsTheSixLevelsBackToOneAndLeavesTheCounters) {
    AppStage stage;
    // All six start at 7, a value the title screen must not leave behind, and the two counters at
    // 3. A reset that skipped a level or reached a counter would show.
    LION_LEVEL_NO = RABBIT_LEVEL_NO = MOUSE_LEVEL_NO = DUCK_LEVEL_NO = Level = Fish_Level = 7;
    Egg_Shooting_Lvl_Count = Teddy_Attack_Lvl_Count = 3;
    ASSERT_NE(showTitle(*stage), nullptr);
    // The braces copy the six values at this point, after the title screen has been shown, so the
    // loop sees the result of its creation.
    for (int level : {LION_LEVEL_NO, RABBIT_LEVEL_NO, MOUSE_LEVEL_NO, DUCK_LEVEL_NO, Level, Fish_Level})
        EXPECT_EQ(level, 1);
    EXPECT_EQ(Egg_Shooting_Lvl_Count, 3);
    EXPECT_EQ(Teddy_Attack_Lvl_Count, 3);
}

TEST(TitleScreen, AsksForThePopUpAndThreeMoreButtonsAndStartsTheMusic) {
    AppStage stage;
    // Taken before the title is shown, so that only the three requests made from here on are
    // counted, whatever the stage had recorded before.
    const std::size_t more = shelltest::hostCallCount(*stage, "showMore");
    ASSERT_NE(showTitle(*stage), nullptr);
    EXPECT_EQ(shelltest::hostCallCount(*stage, "mainScreenTrue"), 1u);
    EXPECT_EQ(shelltest::hostCallCount(*stage, "showMore"), more + 3);
    EXPECT_EQ(shelltest::audio().musicPath().find("Main_Background.ogg") != std::string::npos, true);
    EXPECT_TRUE(shelltest::audio().musicLoops());
    // The spoken or played title effect is due between 0.25 s and 0.35 s after the screen appears,
    // so it is checked on both sides of that gap.
    stage->advance(0.25f);
    EXPECT_EQ(shelltest::effectCount(*stage, "Main_Title.ogg"), 0u);
    stage->advance(0.1f);
    EXPECT_EQ(shelltest::effectCount(*stage, "Main_Title.ogg"), 1u);
}

TEST(TitleScreen, BuildsTheLandscapeTitleAndButtons) {
    AppStage stage;
    mainscreen* title = showTitle(*stage);
    ASSERT_NE(title, nullptr);
    // Factors from the 1024 by 768 reference to the 480 by 320 window: u is 0.46875, v about
    // 0.4167, and s, their mean, about 0.4427. The play menu at 512, 250 thus lands at 240 and
    // about 104.2, while its picture is scaled by s in x.
    const float u = 480.0f / 1024, v = 320.0f / 768, s = (u + v) / 2;
    EXPECT_EQ(title->worldLayer()->zOrder(), 20);
    EXPECT_EQ(title->titleSprite()->zOrder(), 21);
    EXPECT_EQ(title->titleFrameCount(), 18u);
    EXPECT_EQ(title->titleSprite()->numberOfRunningActions(), 1u);
    EXPECT_FLOAT_EQ(title->playMenu()->positionX(), 512 * u);
    EXPECT_FLOAT_EQ(title->playMenu()->positionY(), 250 * v);
    EXPECT_EQ(title->playMenu()->zOrder(), 50);
    EXPECT_FLOAT_EQ(title->playPicture()->scaleX(), s);
    EXPECT_FLOAT_EQ(title->soundMenu()->positionX(), 960 * u);
    EXPECT_EQ(title->shareIcon()->zOrder(), 1000);
    EXPECT_FLOAT_EQ(title->shareIcon()->scaleX(), 0.5f);
    // Backdrop halves, four band clouds, the sun, eleven small clouds, 9 flowers, 6 trees, 3 stones.
    EXPECT_EQ(title->worldLayer()->childrenCount(), 2u + 4 + 1 + 11 + 9 + 6 + 3);
}

TEST(TitleScreen, StartingWithSoundOffShowsOffAndPlaysNoMusic) {
    AppStage stage;
    // Has to come before showTitle, because the picture and the decision to play music are both
    // settled while the screen is being created.
    status_sound = 0;
    mainscreen* title = showTitle(*stage);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(menustest::normalPictureOf(title->soundPicture()), "sound_off.png");
    EXPECT_TRUE(shelltest::eventsWhere(*stage, "music", "op", "play").empty());
}

TEST(TitleScreen, TheSoundButtonSwitchesTheVolumesButStartsNoMusic) {
    AppStage stage;
    status_sound = 0;
    mainscreen* title = showTitle(*stage);
    ASSERT_NE(title, nullptr);
    // Worked out once while the button is at rest. The button hops after a tap, which is why the
    // second tap waits 0.7 s before using the same point.
    const platform::Vec2 button = menustest::centreOf(title->soundPicture());
    stage->tap(button.x, button.y);
    EXPECT_EQ(status_sound, 1);
    EXPECT_FLOAT_EQ(shelltest::audio().effectsVolume(), 1.0f);
    EXPECT_FLOAT_EQ(shelltest::audio().musicVolume(), 0.2f);
    EXPECT_EQ(menustest::normalPictureOf(title->soundPicture()), "sound_on.png");
    EXPECT_EQ(menustest::selectedPictureOf(title->soundPicture()), "sound_on.png");
    // Switching on raises the volumes only. No play event may appear, although the screen was
    // created without music.
    EXPECT_TRUE(shelltest::eventsWhere(*stage, "music", "op", "play").empty());

    stage->advance(0.7f);  // the hop is over
    stage->tap(button.x, button.y);
    EXPECT_EQ(status_sound, 0);
    EXPECT_EQ(shelltest::audio().effectsVolume(), 0.0f);
    EXPECT_EQ(shelltest::audio().musicVolume(), 0.0f);
    EXPECT_EQ(menustest::normalPictureOf(title->soundPicture()), "sound_off.png");
}

TEST(TitleScreen, MusicTurnedOnStartsWithTheNextTitleScreen) {
    AppStage stage;
    status_sound = 0;
    mainscreen* title = showTitle(*stage);
    ASSERT_NE(title, nullptr);
    title->fun_SoundAction(nullptr);
    EXPECT_TRUE(shelltest::eventsWhere(*stage, "music", "op", "play").empty());
    // A second title screen, created now that the sound is on, is the one that starts the music.
    // The single play event below must come from it, since the list was empty just before.
    ASSERT_NE(showTitle(*stage), nullptr);
    auto plays = shelltest::eventsWhere(*stage, "music", "op", "play");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0]["file"], "Main_Background.ogg");
    EXPECT_EQ(plays[0]["loop"], true);
}

TEST(TitleScreen, TwoQuickShareTapsGiveOnePictureAndOneShareRequest) {
    AppStage stage;
    mainscreen* title = showTitle(*stage);
    ASSERT_NE(title, nullptr);
    const platform::Vec2 share = menustest::centreOf(title->shareIcon());
    stage->tap(share.x, share.y);
    // Well inside the guard time: this second tap adds no host call, no snapshot and no further
    // touch sound.
    stage->advance(0.2f);
    stage->tap(share.x, share.y);
    EXPECT_EQ(shelltest::hostCallCount(*stage, "SaveImageAndroidJNI"), 1u);
    EXPECT_EQ(stage->eventsOfType("snapshot").size(), 1u);
    EXPECT_EQ(shelltest::effectCount(*stage, "touch-sound.m4a"), 1u);
    EXPECT_TRUE(std::filesystem::exists(stage->dataFolder() + "/Image_Save.png"));
    // Once the guard is over the icon works again.
    stage->advance(0.4f);
    // By now 0.6 s have passed since the first tap, and the count goes from 1 to 2.
    stage->tap(share.x, share.y);
    EXPECT_EQ(shelltest::hostCallCount(*stage, "SaveImageAndroidJNI"), 2u);
    // The buttons are back on screen.
    EXPECT_TRUE(title->shareIcon()->isVisible());
    // The share code hides these buttons to take its picture, so it must show them again or the
    // screen would be left without controls.
    EXPECT_TRUE(title->soundPicture()->isVisible());
    EXPECT_TRUE(title->playPicture()->isVisible());
}

TEST(TitleScreen, ATapElsewhereIsClaimedButSharesNothing) {
    AppStage stage;
    ASSERT_NE(showTitle(*stage), nullptr);
    stage->tap(700, 650);
    EXPECT_EQ(shelltest::hostCallCount(*stage, "SaveImageAndroidJNI"), 0u);
}

TEST(TitleScreen, WhenThePictureCannotBeSavedTheShareSheetIsStillRequested) {
    AppStage stage;
    mainscreen* title = showTitle(*stage);
    ASSERT_NE(title, nullptr);
    platform::AssetLocator::shared().setWritablePath("");
    const platform::Vec2 share = menustest::centreOf(title->shareIcon());
    stage->tap(share.x, share.y);
    // The request must not depend on the picture: no snapshot event is recorded, and the host is
    // still called exactly once.
    EXPECT_TRUE(stage->eventsOfType("snapshot").empty());
    EXPECT_EQ(shelltest::hostCallCount(*stage, "SaveImageAndroidJNI"), 1u);
}

namespace {

// Owns one surface converted to RGBA32, so that pictures from different files can be compared
// pixel by pixel in the same layout. Copying is forbidden because two owners would free the
// surface twice.
struct Picture {
    SDL_Surface* surface = nullptr;
    // Takes over the loaded surface and frees it after the conversion, so the caller must not use
    // it again. A null from a failed load is kept as a null surface, not treated as an error here.
    explicit Picture(SDL_Surface* loaded)
        : surface(loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr) {
        if (loaded) SDL_FreeSurface(loaded);
    }
    ~Picture() {
        if (surface) SDL_FreeSurface(surface);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
};

// How many pixels of two pictures of the same size differ.
long differingPixels(const Picture& a, const Picture& b) {
    // Returns -1 when a picture is missing or the sizes differ. That value fails both a check for
    // equal to 0 and a check for more than 1000, so a failed load cannot pass as a match.
    if (!a.surface || !b.surface || a.surface->w != b.surface->w || a.surface->h != b.surface->h) return -1;
    long count = 0;
    for (int y = 0; y < a.surface->h; ++y) {
        // The pitch is in bytes and may include padding, so the row start is derived from it, not
        // from the width. With a pitch of 1920, row 2 starts at pixel 960.
        auto* rowA = static_cast<const Uint32*>(a.surface->pixels) + y * a.surface->pitch / 4;
        auto* rowB = static_cast<const Uint32*>(b.surface->pixels) + y * b.surface->pitch / 4;
        for (int x = 0; x < a.surface->w; ++x) count += rowA[x] != rowB[x];
    }
    return count;
}

// Pixels that are not fully opaque: a picture of the whole screen has none.
long seeThroughPixels(const Picture& picture) {
    long count = 0;
    for (int y = 0; y < picture.surface->h; ++y) {
        auto* row = static_cast<const Uint8*>(picture.surface->pixels) + y * picture.surface->pitch;
        // RGBA32 keeps alpha as the fourth byte of each pixel on every byte order, so pixel 2 has
        // its alpha at byte 11 of the row.
        for (int x = 0; x < picture.surface->w; ++x) count += row[x * 4 + 3] != 255;
    }
    return count;
}

// The running scene drawn into a window-sized picture, unsqueezed, saved under a name.
void drawScene(const char* file) {
    const platform::Size window = platform::Director::shared().winSize();
    auto* target = platform::RenderTexture::create(static_cast<int>(window.width), static_cast<int>(window.height));
    platform::Scene* scene = platform::Director::shared().runningScene();
    // The scene is drawn at full height and then given its old scale back, so a second call starts
    // from the same state as the first.
    const float squeeze = scene->scaleY();
    scene->setScaleY(1);
    // Cleared to fully transparent, so any part the scene does not cover stays see-through in the
    // saved file.
    target->beginWithClear(0, 0, 0, 0);
    target->visitInto(scene);
    target->end();
    scene->setScaleY(squeeze);
    ASSERT_TRUE(target->saveToFile(file));
}

}  // namespace

TEST(TitleScreen, TheSharedPictureIsTheWholeUnsqueezedScreenWithoutTheThreeButtons) {
    AppStage stage;
    mainscreen* title = showTitle(*stage);
    ASSERT_NE(title, nullptr);
    // A banner squeezes the scene; the picture shows it whole all the same.
    stage->director().runningScene()->setScaleY(0.89f);
    stage->advance(1.0f);
    // The share tap handled directly, so that nothing moves between the picture and the ones below.
    const platform::Rect box = title->shareIcon()->boundingBox();
    // The icon's box is in its parent's coordinates, so its middle is converted to world space
    // before the touch is built. The touch is given the same place in view coordinates too.
    const platform::Vec2 point = title->convertToWorldSpace({box.midX(), box.midY()});
    platform::Touch* touch =
        platform::Touch::create(0, point, platform::Director::shared().pointToView(point));
    // Calling the handler directly saves the picture within this call, with no frame in between.
    // Clouds and other moving parts therefore stand exactly where the two drawings below find
    // them.
    EXPECT_TRUE(title->touchBegan(touch));
    EXPECT_FLOAT_EQ(stage->director().runningScene()->scaleY(), 0.89f) << "the squeeze is restored";
    drawScene("with-buttons.png");
    // Hides the same three buttons as the share code, giving a reference picture that the shared
    // one must match pixel for pixel.
    for (platform::Node* node : {static_cast<platform::Node*>(title->shareIcon()),
                                 static_cast<platform::Node*>(title->soundPicture()),
                                 static_cast<platform::Node*>(title->playPicture())})
        node->setVisible(false);
    drawScene("without-buttons.png");

    const std::string folder = stage->dataFolder() + "/";
    Picture shared(IMG_Load((folder + "Image_Save.png").c_str()));
    Picture withButtons(IMG_Load((folder + "with-buttons.png").c_str()));
    Picture withoutButtons(IMG_Load((folder + "without-buttons.png").c_str()));
    ASSERT_NE(shared.surface, nullptr);
    EXPECT_EQ(shared.surface->w, 480);
    // The full 320 rows, not the roughly 285 that a scene squeezed to 0.89 would fill. Together
    // with the see-through check this shows the squeeze did not reach the picture.
    EXPECT_EQ(shared.surface->h, 320);
    EXPECT_EQ(seeThroughPixels(shared), 0);
    EXPECT_EQ(differingPixels(shared, withoutButtons), 0);
    // Guards the check above it: if the buttons left no visible mark, matching the picture without
    // them would prove nothing.
    EXPECT_GT(differingPixels(shared, withButtons), 1000);
}

TEST(TitleScreen, PlayOpensTheHubAtOnce) {
    AppStage stage;
    mainscreen* title = showTitle(*stage);
    ASSERT_NE(title, nullptr);
    const platform::Vec2 play = menustest::centreOf(title->playPicture());
    stage->tap(play.x, play.y);
    // Checked straight after the tap with no time advanced, unlike the overlay's home button with
    // its delay.
    EXPECT_EQ(shelltest::lastSceneClass(*stage), "HelloWorld");
}

TEST(TitleScreen, BackAsksForTheActivityAndStays) {
    AppStage stage;
    ASSERT_NE(showTitle(*stage), nullptr);
    const std::size_t before = shelltest::hostCallCount(*stage, "getInstance");
    stage->pressBack();
    // Leaves half a second for a change of scene, so that staying on the title is a real result
    // and not just a matter of looking too early.
    stage->advance(0.5f);
    EXPECT_EQ(shelltest::hostCallCount(*stage, "getInstance"), before + 1);
    EXPECT_EQ(shelltest::lastSceneClass(*stage), "mainscreen");
}

TEST(TitleScreen, CloseEndsTheDirector) {
    AppStage stage;
    mainscreen* title = showTitle(*stage);
    ASSERT_NE(title, nullptr);
    title->fun_CloseAction(nullptr);
    // The end is looked for after one more frame, not directly after the handler returns.
    stage->frame();
    EXPECT_TRUE(platform::Director::shared().hasEnded());
}
