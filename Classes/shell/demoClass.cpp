/*
 * Makes the app's calls to the host and applies the banner squeeze to the scene. Most calls are a
 * single static lookup by class path, name and signature; the banner calls first fetch an object
 * and then call a method on it. ScaleMyView_Global runs the other way, taking what the host
 * announced in ScalePixels and turning it into a scale for the current scene and a stored one for
 * later scenes.
 */
#include "shell/demoClass.h"

#include <cmath>
#include <string>

#include "platform/director/Director.h"
#include "platform/host/HostBridge.h"
#include "platform/storage/SettingsStore.h"
#include "shell/Globals.h"
#include "shell/HostClasses.h"
#include "shell/SettingsKeys.h"
#include "toolkit/TiqActions.h"

namespace {

constexpr const char* kVoidNoArguments = "()V";
constexpr const char* kVoidString = "(Ljava/lang/String;)V";

// The signature of the activity's static getters: no arguments, returning the activity object.
std::string activityGetter() { return std::string("()L") + HostClasses::activity() + ";"; }

// For static methods without arguments that return the activity type. A host method returning void
// needs a different signature and cannot be called through here.
platform::HostCallResult callActivity(const char* method) {
    return platform::HostBridge::shared().callStatic(HostClasses::activity(), method, activityGetter());
}

// Two steps: getAd supplies the object, then the named method runs on it. If no object comes back,
// the second call is not made.
void callBanner(const char* instanceMethod) {
    platform::HostCallResult activity = callActivity("getAd");
    if (const platform::HostObject* object = activity.object())
        platform::HostBridge::shared().callInstance(*object, instanceMethod, kVoidNoArguments);
}

}  // namespace

void demoClass::getInstance() { callActivity("getInstance"); }

void demoClass::TiqPromotion_ShowMoreButton() { callActivity("showMore"); }

void demoClass::TiqPromotion_HideMoreButton() { callActivity("hideMore"); }

void demoClass::TiqPromotion_ShowHomeScreenPopup(bool flag) {
    callActivity(flag ? "mainScreenTrue" : "mainScreenFalse");
}

void demoClass::ShowFullScreenAd() {
    platform::HostBridge::shared().callStatic(HostClasses::kBaseActivity, "showInterstitialAd",
                                              kVoidNoArguments);
}

void demoClass::Show_Banner() { callBanner("adshow"); }

void demoClass::Hide_Banner() { callBanner("adhide"); }

void demoClass::My_LanguageCodeIs(int code) {
    platform::HostBridge::shared().callStatic(HostClasses::activity(), "call_multilang", kVoidString,
                                              {std::to_string(code)});
}

void demoClass::Open_Share_Sheet() {
    platform::HostBridge::shared().callStatic(HostClasses::kBridge, "SaveImageAndroidJNI", kVoidString,
                                              {"Image_Save.png"});
}

void demoClass::saveToGallry(const std::string& file) {
    platform::HostBridge::shared().callStatic(HostClasses::kBridge, "SaveImageToGallery", kVoidString,
                                              {file});
}

void demoClass::setMultiTouchOn(bool flag) {
    platform::HostBridge::shared().callStatic(HostClasses::kDrawingView,
                                              flag ? "multitouchon" : "multitouchoff", kVoidNoArguments);
}

void demoClass::ShowAdColonyAd() {
    platform::HostBridge::shared().callStatic(HostClasses::kMakerActivity, "showAdColonyVideoAd",
                                              kVoidNoArguments);
}

bool demoClass::isAdcolonyAdAvailable() {
    return platform::SettingsStore::shared().boolForKey(SettingsKeys::kAdColonyAvailable);
}

// With ScalePixels at 90 the fraction is 0.9 and the factor 0.91, whichever edge holds the banner.
// The edges differ only for values below -1, where the bottom case turns negative and the top case
// does not.
float demoClass::viewScaleFactor(float scalePixels, bool bannerAtBottom) {
    // The division is in single precision, the 0.01 in double, the result single again.
    float fraction = scalePixels / 100.0f;
    if (bannerAtBottom) return static_cast<float>(static_cast<double>(fraction) + 0.01);
    float factor = static_cast<float>(-static_cast<double>(fraction) - 0.01);
    return std::fabs(factor);
}

void demoClass::ScaleMyView_Global() {
    platform::SettingsStore& store = platform::SettingsStore::shared();
    bool bannerAtBottom = store.boolForKey(SettingsKeys::kAdGravityBottom);
    platform::Director& director = platform::Director::shared();
    // An announcement that comes before the first frame (the host answering the banner request at
    // once) squeezes the scene about to run, instead of being lost.
    platform::Scene* scene = director.runningScene() ? director.runningScene() : director.nextScene();
    // With neither a running nor a next scene, nothing is scaled or stored, but ScalePixels keeps
    // the announced value.
    if (!scene) return;
    // Shrink towards the edge away from the banner.
    scene->setAnchorPoint(platform::Vec2(0.5f, bannerAtBottom ? 1.0f : 0.0f));
    float factor = viewScaleFactor(ScalePixels, bannerAtBottom);
    // Both sides are single-precision values, so a repeated announcement compares equal once the
    // scene has reached its factor. The anchor has been updated by then, but no action starts and
    // the stored ratio stays as it was.
    if (factor == scene->scaleY()) return;
    scene->runAction(TiqScaleTo::applyScale(0.5f, 1.0f, factor));
    // The target is stored at once, not when the animation ends, so a scene opened during that
    // half second gets the final factor.
    store.setFloatForKey(SettingsKeys::kScaleRatio, factor);
    store.flush();
}
