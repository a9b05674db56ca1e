/*
 * Toggles a pause of the whole director from a button inside the game layer. The state is kept
 * twice: paused_ tells this node what its next tap does, and the static holder_ lets code without
 * a pointer to the node ask about the pause or end it. Both are set in pause() and cleared in
 * resume(), and the exit and the destructor make sure neither outlives the node.
 */
#include "menus/SnapshotPause.h"

#include "menus/SettingButtons.h"
#include "platform/base/Create.h"
#include "platform/base/Log.h"
#include "platform/director/Director.h"
#include "platform/scene/RenderTexture.h"
#include "platform/scene/Scene.h"
#include "toolkit/TiqButton.h"
#include "toolkit/TiqButtonImage.h"

SnapshotPause* SnapshotPause::holder_ = nullptr;

SnapshotPause* SnapshotPause::addTo(platform::Node* gameLayer, float x, float y, float scale, int z) {
    auto* pause = platform::createAutoreleased<SnapshotPause>();
    // Without a game layer the node comes back unattached and without a button, so menu_ and
    // button_ may be null.
    if (!pause || !gameLayer) return pause;
    gameLayer->addChild(pause, z);
    pause->button_ = TiqButtonImage::imageAdd(kPausePicture, kPausePicture, pause, &SnapshotPause::onTap);
    if (!pause->button_) return pause;
    pause->button_->applyScale(scale);
    platform::Size window = platform::Director::shared().winSize();
    pause->menu_ = TiqButton::btnAdd(pause->button_, pause, x * window.width / 1024, y * window.height / 768);
    return pause;
}

SnapshotPause::~SnapshotPause() {
    // Keeps isHeld() and lift() from working with a pointer to a destroyed node.
    if (holder_ == this) holder_ = nullptr;
}

void SnapshotPause::onTap(platform::Ref*) { toggle(); }

void SnapshotPause::toggle() {
    if (paused_)
        resume();
    else
        pause();
}

void SnapshotPause::disable() {
    if (!menu_) return;
    menu_->applyEnabled(false);
    menu_->applyTouchEnabled(false);
}

void SnapshotPause::lift() {
    if (holder_) holder_->resume();
}

void SnapshotPause::onExit() {
    // A scene never leaves with the director still paused by it.
    if (paused_) resume();
    Node::onExit();
}

void SnapshotPause::pause() {
    // A failed save is only logged; the game is paused all the same.
    if (!saveSnapshot()) platform::Log::warning("SnapshotPause: the pause picture could not be saved");
    platform::Director::shared().pause();
    if (button_) {
        button_->changeNormalImage(kPlayPicture);
        button_->changeSelectedImage(kPlayPicture);
    }
    showOverlay(false);
    paused_ = true;
    holder_ = this;
}

void SnapshotPause::resume() {
    if (button_) {
        button_->changeNormalImage(kPausePicture);
        button_->changeSelectedImage(kPausePicture);
    }
    platform::Director::shared().resume();
    showOverlay(true);
    paused_ = false;
    // Another node's hold is left alone.
    if (holder_ == this) holder_ = nullptr;
}

bool SnapshotPause::saveSnapshot() {
    platform::Scene* scene = platform::Director::shared().runningScene();
    platform::Size window = platform::Director::shared().winSize();
    auto* target = platform::RenderTexture::create(static_cast<int>(window.width), static_cast<int>(window.height));
    // Leaves before the button is hidden, so this early return can't leave it invisible.
    if (!scene || !target) return false;
    if (menu_) menu_->setVisible(false);
    target->beginWithClear(0, 0, 0, 0);
    target->visitInto(scene);
    target->end();
    if (menu_) menu_->setVisible(true);
    return target->saveToFile(kSnapshotFile);
}

void SnapshotPause::showOverlay(bool visible) {
    if (!parent()) return;
    if (platform::Node* overlay = parent()->childByTag(SettingButtons::kTag)) overlay->setVisible(visible);
}
