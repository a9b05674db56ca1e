#include "shell/AppDelegate.h"

#include "menus/SnapshotPause.h"
#include "platform/assets/TextureCache.h"
#include "platform/director/Director.h"
#include "platform/storage/SettingsStore.h"
#include "shell/AndroidJNI.h"
#include "shell/Globals.h"
#include "shell/GoogleAnalytics.h"
#include "shell/LanguageList.h"
#include "shell/SettingsKeys.h"
#include "shell/SplashActivity.h"
#include "shell/demoClass.h"
#include "toolkit/TiqNavigation.h"
#include "toolkit/TiqSound.h"

namespace {

void storeViewScaleAndBannerEdge(bool bannerAtBottom) {
    platform::SettingsStore& store = platform::SettingsStore::shared();
    store.setFloatForKey(SettingsKeys::kScaleRatio, 1.0f);
    store.flush();
    store.setBoolForKey(SettingsKeys::kAdGravityBottom, bannerAtBottom);
    store.flush();
}

}  // namespace

bool AppDelegate::applicationDidFinishLaunching() {
    // The app's own rules, installed into the platform before anything asks for them.
    LanguageList::install();
    AndroidJNI::registerNatives();
    TiqNavigation::installSceneHandOverRule();

    // The runner has attached the window view (frame size and renderer) to the director by now.
    demoClass::My_LanguageCodeIs(LanguageList::kEnglishValue);
    GoogleAnalytics::setTrackerWithTrackingId(TAMBOREE_ANALYTICS_ID);
    storeViewScaleAndBannerEdge(true);

    // The pictures of scenes left stay for the way back (the hub's, the game just played) within this
    // many bytes; older ones are decoded again when a scene wants them.
    platform::TextureCache::shared().setUnusedBytesKept(kUnusedPictureBytes);

    platform::Director& director = platform::Director::shared();
    director.setDesignResolutionSize(kDesignWidth, kDesignHeight, platform::ResolutionPolicy::NoBorder);
    // Until the host announces a banner every scene is shown at full height; the banner edge stored
    // here is the top one.
    storeViewScaleAndBannerEdge(false);

    // The first scene is pushed, so the hand-over rule gives it the stored scale (1.0).
    director.runWithScene(SplashActivity::scene());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    platform::Director::shared().pause();
    TiqSound::applyEffectsVolume(0);
    TiqSound::applyMusicVolume(0);
}

void AppDelegate::applicationWillEnterForeground() {
    // A game's own pause outlives the trip to the background: its player lifts it.
    if (!SnapshotPause::isHeld()) platform::Director::shared().resume();
    // With sound off both volumes stay at 0; with sound on they come back at the app's levels, not at
    // what they were before.
    if (status_sound == 1) {
        TiqSound::applyEffectsVolume(kEffectsVolume);
        TiqSound::applyMusicVolume(kMusicVolume);
    }
}
