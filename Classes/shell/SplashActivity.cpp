/*
 * Builds the splash layer, lays out its two pictures for the current window and waits for a tap on
 * the play picture. Touch handlers share lastTouch_, which the lifting touch updates before it is
 * tested. The banner request goes out during init, before the layer has been added to its scene.
 */
#include "shell/SplashActivity.h"

#include "menus/mainscreen.h"
#include "platform/assets/TextureCache.h"
#include "platform/base/Create.h"
#include "platform/director/Director.h"
#include "platform/input/Touch.h"
#include "platform/scene/Scene.h"
#include "shell/demoClass.h"
#include "toolkit/TiqImage.h"
#include "toolkit/TiqNavigation.h"

platform::Scene* SplashActivity::scene() {
    platform::Scene* scene = platform::Scene::create();
    if (SplashActivity* layer = create()) scene->addChild(layer);
    return scene;
}

SplashActivity* SplashActivity::create() { return platform::createAutoreleased<SplashActivity>(); }

bool SplashActivity::init() {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);
    setTouchEnabled(true);
    platform::Size window = platform::Director::shared().winSize();
    W_ = window.width;
    H_ = window.height;
    // Positions and scales are given for a 1024 x 768 picture and stretched separately per axis.
    // In a window 512 wide u_ is 0.5, so the play picture's centre lies at x = 269.
    u_ = W_ / 1024.0f;
    v_ = H_ / 768.0f;
    demoClass::TiqPromotion_HideMoreButton();
    demoClass::Show_Banner();

    // The window is wider than high, so the landscape layout is the one shown.
    splash_ = TiqImage::imageAdd(this, "splash_vellumix_landscape.png", W_ / 2, H_ / 2);
    play_ = TiqImage::imageAdd(this, "play_portrait.png", 538 * u_, 203 * v_);
    for (TiqImage* picture : {splash_, play_}) {
        // A picture that could not be made is left out and the splash still opens; without the
        // play picture, though, no tap leads on.
        if (!picture) continue;
        picture->applyAnchorPoint(0.5f, 0.5f);
        picture->applyScaleX(u_);
        picture->applyScaleY(v_);
    }
    // The title's pictures are decoded while the child looks at the splash.
    platform::TextureCache::shared().decodeAhead(mainscreen::pictureFiles());
    return true;
}

void SplashActivity::recordTouch(const std::vector<platform::Touch*>& touches) {
    // Only the first touch counts. An empty list keeps the previous point, which is why
    // touchesEnded checks for emptiness again before it uses that point.
    if (!touches.empty()) lastTouch_ = convertTouchToNodeSpace(touches.front());
}

void SplashActivity::touchesBegan(const std::vector<platform::Touch*>& touches) { recordTouch(touches); }

void SplashActivity::touchesMoved(const std::vector<platform::Touch*>& touches) { recordTouch(touches); }

void SplashActivity::touchesEnded(const std::vector<platform::Touch*>& touches) {
    recordTouch(touches);
    if (!touches.empty() && play_ && play_->boundingBox().containsPoint(lastTouch_))
        TiqNavigation::presentView(mainscreen::scene());
}

void SplashActivity::keyBackClicked() { demoClass::getInstance(); }
