/*
 * Shows message boxes on top of the running scene, one at a time. install makes this object the
 * MessageBox presenter and hands its node tree to the Director as overlay; show queues a box,
 * present displays the front one, and dismiss moves on to the next or hides everything. While a
 * box is up, the object is registered for touches and as the modal delegate for the back key. The
 * front of queue_ is the box on screen, so it is removed only on dismissal.
 */
#include "platform/app/MessageBoxOverlay.h"

#include <algorithm>
#include <climits>

#include "platform/director/Director.h"
#include "platform/host/MessageBox.h"
#include "platform/input/BackKeyDispatcher.h"
#include "platform/input/Touch.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/scene/Label.h"
#include "platform/scene/LayerColor.h"

namespace platform {

namespace {
// Before every handler of the scenes, whatever priority they ask for.
constexpr int kTouchPriority = INT_MIN;
constexpr Color4B kDim{0, 0, 0, 150};
constexpr Color4B kPanel{250, 250, 247, 255};
constexpr Color4B kButton{38, 110, 200, 255};
constexpr Color3B kInk{40, 40, 40};
constexpr Color3B kButtonInk{255, 255, 255};
}  // namespace

MessageBoxOverlay::MessageBoxOverlay() { build(); }

// The presenter holds a pointer to this object, so it has to be withdrawn before the object goes.
MessageBoxOverlay::~MessageBoxOverlay() { uninstall(); }

void MessageBoxOverlay::build() {
    root_ = Node::create();
    // The tree is built once and reused for every box; between boxes it is only hidden.
    root_->setVisible(false);
    dimmer_ = LayerColor::create(kDim);
    panel_ = LayerColor::create(kPanel);
    button_ = LayerColor::create(kButton);
    title_ = Label::create("", "Arial Black.ttf", 16);
    text_ = Label::create("", "Arial", 13);
    ok_ = Label::create("OK", "Arial Black.ttf", 14);
    ok_->setColor(kButtonInk);
    title_->setColor(kInk);
    text_->setColor(kInk);
    root_->addChild(dimmer_);
    root_->addChild(panel_);
    // The labels and the button are children of the panel, so layOut gives their positions
    // relative to its corner.
    panel_->addChild(title_);
    panel_->addChild(text_);
    panel_->addChild(button_);
    button_->addChild(ok_);
}

void MessageBoxOverlay::install() {
    if (installed_) return;
    installed_ = true;
    // The lambda captures this, so it may stay registered only until uninstall replaces it.
    MessageBox::setPresenter(
        [this](const std::string& title, const std::string& text) { show(title, text); });
    Director::shared().setOverlay(root_.get());
}

void MessageBoxOverlay::uninstall() {
    if (!installed_) return;
    installed_ = false;
    MessageBox::setPresenter(nullptr);
    // Another overlay may have been set since install; only our own is taken down.
    if (Director::shared().overlay() == root_.get()) Director::shared().setOverlay(nullptr);
    stopListening();
}

void MessageBoxOverlay::stopListening() {
    if (!listening_) return;
    listening_ = false;
    Director& director = Director::shared();
    director.touchDispatcher()->removeDelegate(this);
    // The modal delegate is cleared only if it is still this object, so that one set later by
    // other code survives.
    if (director.backKeyDispatcher()->modalDelegate() == this) director.backKeyDispatcher()->setModalDelegate(nullptr);
}

void MessageBoxOverlay::show(const std::string& title, const std::string& text) {
    queue_.push_back({title, text});
    // A size of 1 means that nothing was showing before. Otherwise the new box waits and dismiss
    // presents it when its turn comes.
    if (queue_.size() == 1) present();
}

const std::string& MessageBoxOverlay::title() const {
    // The function returns a reference, so the empty case needs a string that outlives the call.
    static const std::string none;
    return queue_.empty() ? none : queue_.front().title;
}

const std::string& MessageBoxOverlay::text() const {
    static const std::string none;
    return queue_.empty() ? none : queue_.front().text;
}

void MessageBoxOverlay::present() {
    // The queue must not be empty here; show and dismiss both make sure of that.
    title_->setString(queue_.front().title);
    text_->setString(queue_.front().text);
    layOut();
    root_->setVisible(true);
    // A press begun on the previous box must not count as a press on this one.
    pressedOnOk_ = false;
    // Registered again for every box: a scene change in between (Director::reset in tests) may have
    // dropped every handler.
    TouchDispatcher* touches = Director::shared().touchDispatcher();
    // When one box follows another directly, the touch registration is still in place and must not
    // be made twice.
    if (!touches->isRegistered(this)) touches->addTargetedDelegate(this, kTouchPriority, true);
    Director::shared().backKeyDispatcher()->setModalDelegate(this);
    listening_ = true;
}

// Sizes follow the visible part of the frame, so the box fits any window and any design resolution.
void MessageBoxOverlay::layOut() {
    const Director& director = Director::shared();
    const Vec2 origin = director.visibleOrigin();
    const Size visible = director.visibleSize();
    dimmer_->setPosition(origin);
    dimmer_->changeWidthAndHeight(visible.width, visible.height);
    const float width = visible.width * 0.6f, height = visible.height * 0.42f;
    // Font sizes follow the shorter side. A visible area of 960 by 640 gives a panel of 576 by
    // 268.8, hence a title size of about 32 and a text size of about 24.
    const float unit = std::min(width, height);
    panel_->changeWidthAndHeight(width, height);
    panel_->setPosition(origin.x + (visible.width - width) / 2, origin.y + (visible.height - height) / 2);
    title_->setFontSize(unit * 0.12f);
    title_->setPosition(width / 2, height * 0.82f);
    text_->setFontSize(unit * 0.09f);
    // The width is fixed at 88% of the panel, which leaves a margin of 6% on each side.
    text_->setDimensions(Size(width * 0.88f, 0));
    text_->setPosition(width / 2, height * 0.56f);
    const float buttonWidth = width * 0.3f, buttonHeight = height * 0.2f;
    button_->changeWidthAndHeight(buttonWidth, buttonHeight);
    // Centred across the panel, with its lower edge a tenth of the panel height above the bottom.
    button_->setPosition((width - buttonWidth) / 2, height * 0.1f);
    ok_->setFontSize(buttonHeight * 0.5f);
    ok_->setPosition(buttonWidth / 2, buttonHeight / 2);
}

Rect MessageBoxOverlay::okBox() const {
    // The button's position is relative to the panel, so the two are added to compare with a
    // touch. This holds as long as root_ stays unmoved and neither node is scaled.
    const Vec2 corner = panel_->position() + button_->position();
    return Rect(corner.x, corner.y, button_->contentSize().width, button_->contentSize().height);
}

bool MessageBoxOverlay::touchBegan(Touch* touch) {
    if (!isShowing()) return false;
    // Only remembered here; the box closes on release, and a touch that began elsewhere cannot
    // close it.
    pressedOnOk_ = okBox().containsPoint(touch->location());
    return true;  // the box is modal: the scene below gets no touch while it shows
}

void MessageBoxOverlay::touchEnded(Touch* touch) {
    // Both the press and the release must be on the button, so sliding off it before letting go
    // cancels.
    if (isShowing() && pressedOnOk_ && okBox().containsPoint(touch->location())) dismiss();
    pressedOnOk_ = false;
}

// Back closes the box as OK does (the one on top; the next waits its turn).
void MessageBoxOverlay::keyBackClicked() {
    if (isShowing()) dismiss();
}

void MessageBoxOverlay::dismiss() {
    queue_.pop_front();
    if (!queue_.empty()) {
        // The next box takes over at once: the overlay stays visible and the handlers stay
        // registered, so no touch reaches the scene in between.
        present();
        return;
    }
    root_->setVisible(false);
    // With the queue empty the scene gets its touches and the back key again.
    stopListening();
}

}  // namespace platform
