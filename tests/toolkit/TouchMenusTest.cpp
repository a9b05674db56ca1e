// The touch menus: fire on touch-down, fire unless the finger drifted, fire without swallowing.

#include "ToolkitTestSupport.h"
#include "toolkit/TiqBeganMenu.h"
#include "toolkit/TiqBeganMenu2.h"
#include "toolkit/TiqButton.h"
#include "toolkit/TiqButtonImage.h"
#include "toolkit/TiqMenuPanel.h"
#include "toolkit/TiqMoveMenu.h"

using namespace toolkit_test;

namespace {

// A layer behind the menus that counts the touches reaching it (a standard handler).
class BackLayer : public platform::Layer {
public:
    static BackLayer* create() {
        auto* layer = new BackLayer();
        layer->init();
        // Touches reach a layer only once it is enabled for them. Without this line began would
        // stay 0 and the swallowing test would pass for the wrong reason.
        layer->setTouchEnabled(true);
        layer->autorelease();
        return layer;
    }
    // Counts calls, not fingers: several touches handed over together add one.
    void touchesBegan(const std::vector<platform::Touch*>&) override { ++began; }
    int began = 0;
};

class TouchMenus : public ToolkitStage {
protected:
    void SetUp() override {
        ToolkitStage::SetUp();
        picture("button.png", 100, 60);
    }
    // Makes a new item at each call, since a node can have only one parent. The tap goes to the
    // Recorder, which counts it in taps and keeps the item as lastSender.
    TiqButtonImage* item() {
        return TiqButtonImage::imageAdd("button.png", "button.png", layer_, &Recorder::tapped);
    }
};

// Taps is checked before the release, so the count of 1 can come only from the touch-down. The
// second that passes, the drift and the release must add nothing, and the release must bring the
// menu back to Waiting. Positions are in points: (240, 160) goes to the stage as 512, 384 in
// reference units.
TEST_F(TouchMenus, BeganMenuFiresOnceAtTouchDown) {
    TiqBeganMenu* menu = TiqBeganMenu::btnAdd(layer_, 240, 160, item(), nullptr);
    ASSERT_EQ(menu->childrenCount(), 1u);
    touchDownAt(240, 160);
    EXPECT_EQ(layer_->taps, 1);
    stage_.advance(1.0f);
    touchMoveTo(250, 165);
    touchUpAt(250, 165);
    EXPECT_EQ(layer_->taps, 1);
    EXPECT_EQ(menu->state(), platform::Menu::State::Waiting);
    touchDownAt(400, 300);  // beside the item
    EXPECT_EQ(layer_->taps, 1);
}

// The item given before the parent and the one in the null-ended list both become children. Once
// they are laid out in a row, x = 300 is 60 points right of the menu's position, so lastSender
// shows that the hit went to the second item and not merely to the menu.
TEST_F(TouchMenus, MoveMenuTakesTheFirstItemAheadAndFiresOnTouchDown) {
    TiqButtonImage* left = item();
    TiqButtonImage* right = item();
    TiqMoveMenu* menu = TiqMoveMenu::btnAdd(left, layer_, 240, 160, right, nullptr);
    ASSERT_EQ(menu->childrenCount(), 2u);
    menu->alignItemsHorizontallyWithPadding(20);
    touchDownAt(300, 160);
    EXPECT_EQ(layer_->taps, 1);
    EXPECT_EQ(layer_->lastSender, right);
}

// Both drags end 30 points from where they began, one in each direction, so a check that looked at
// one side only would fail here. The closing tap shows that a refused touch does not leave the
// menu stuck.
TEST_F(TouchMenus, BeganMenu2FiresOnATapButNotAfterASidewaysDrag) {
    TiqBeganMenu2::btnAdd(layer_, 240, 160, item(), nullptr);
    touchDownAt(230, 160);
    touchMoveTo(245, 160);
    touchMoveTo(260, 160);  // 30 points to the right
    touchUpAt(260, 160);
    EXPECT_EQ(layer_->taps, 0);
    touchDownAt(250, 160);
    touchMoveTo(235, 160);
    touchMoveTo(220, 160);  // 30 points to the left
    touchUpAt(220, 160);
    EXPECT_EQ(layer_->taps, 0);
    tapAt(240, 160);
    EXPECT_EQ(layer_->taps, 1);
}

// Positions of one touch along one axis. The move tells the direction and the release tells the
// distance from the touch-down: {100, 130, 110} is refused for ending 10 away, not for having been
// 30 away on the way.
struct DriftCase {
    float down, move, up;
    bool fires;
};

class DriftTest : public ::testing::TestWithParam<DriftCase> {};

// Calls the rule directly, with no stage or menu, so a failure here points at the arithmetic and
// not at touch delivery.
TEST_P(DriftTest, ActivationTestAsWritten) {
    const DriftCase c = GetParam();
    EXPECT_EQ(TiqBeganMenu2::shouldActivate(c.down, c.move, c.up), c.fires);
}

// The limit is pinned from both sides: 109 and 91 are 9 away and fire, 110 and 90 are 10 away and
// do not.
INSTANTIATE_TEST_SUITE_P(Cases, DriftTest,
                         ::testing::Values(DriftCase{100, 100, 100, true},   // a tap
                                           DriftCase{100, 100, 140, true},   // m == d fires whatever e is
                                           DriftCase{100, 105, 109, true},   // a small drift right
                                           DriftCase{100, 130, 110, false},  // 10 to the right: too far
                                           DriftCase{100, 95, 91, true},     // a small drift left
                                           DriftCase{100, 70, 90, false},    // 10 to the left: too far
                                           DriftCase{100, 90, 120, true},    // moved left, ended right
                                           DriftCase{100, 70, 100, true}));  // back where it went down

// The layer behind has z -1, below the menu. Its count is already 1 while the finger is down, so
// the touch passed through at once and was not handed on after the release.
TEST_F(TouchMenus, MenuPanelFiresAtReleaseAndLetsTheTouchThrough) {
    BackLayer* behind = BackLayer::create();
    layer_->addChild(behind, -1);
    TiqMenuPanel::btnAdd(layer_, 240, 160, item(), nullptr);
    touchDownAt(240, 160);
    EXPECT_EQ(layer_->taps, 0);
    EXPECT_EQ(behind->began, 1);
    touchUpAt(240, 160);
    EXPECT_EQ(layer_->taps, 1);
}

// The second tap misses the button and must reach the layer behind. That proves the earlier 0 came
// from swallowing and not from a layer that hears nothing.
TEST_F(TouchMenus, PlainButtonSwallowsWhatItClaims) {
    BackLayer* behind = BackLayer::create();
    layer_->addChild(behind, -1);
    TiqButton::btnAdd(item(), layer_, 240, 160);
    tapAt(240, 160);
    EXPECT_EQ(layer_->taps, 1);
    EXPECT_EQ(behind->began, 0);
    tapAt(50, 50);
    EXPECT_EQ(behind->began, 1);
}

// Each obstacle is lifted before the next is set, so every refused tap has a single cause. The
// last tap, with nothing in the way, shows that the zero was not due to a menu that had stopped
// working.
TEST_F(TouchMenus, InvisibleOrDisabledMenusRefuseTouches) {
    TiqBeganMenu* menu = TiqBeganMenu::btnAdd(layer_, 240, 160, item(), nullptr);
    menu->applyHidden(true);
    tapAt(240, 160);
    menu->applyHidden(false);
    menu->applyEnabled(false);
    tapAt(240, 160);
    menu->applyEnabled(true);
    layer_->setVisible(false);  // an invisible ancestor
    tapAt(240, 160);
    EXPECT_EQ(layer_->taps, 0);
    layer_->setVisible(true);
    tapAt(240, 160);
    EXPECT_EQ(layer_->taps, 1);
}

// A null ends the argument list, so the item after it in the second line is not counted: 2
// children, not 3. A menu made without a place sits at (240, 160), the middle of the 480 x 320
// point stage.
TEST_F(TouchMenus, FactoriesFromListsAndArrays) {
    EXPECT_EQ(TiqBeganMenu::create()->childrenCount(), 0u);
    EXPECT_EQ(TiqMenuPanel::create(item(), item(), nullptr, item())->childrenCount(), 2u);
    EXPECT_EQ(TiqBeganMenu2::createWithArray(TiqArray::setObjects(item(), item(), item(), nullptr))
                  ->childrenCount(),
              3u);
    EXPECT_EQ(TiqBeganMenu::create()->position(), platform::Vec2(240, 160));
}

}  // namespace
