/*
 * Checks how a menu claims, tracks and refuses touches, how it lines up its items, and which
 * picture an image item shows. The touch tests share the MenuStage fixture: each sends fingers
 * through Stage and then reads two counters, taps for the item's callback and layer->touches for
 * what got past the menu. A refused touch has to show up in the second counter, so a tap lost on
 * the way fails as well. Stage takes reference units of 1024 x 768 while nodes live in points of
 * 480 x 320, so the two sets of numbers are not interchangeable.
 */
#include <gtest/gtest.h>

#include <functional>

#include "CoreProbes.h"
#include "platform/input/Touch.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItem.h"
#include "platform/assets/TextureCache.h"
#include "platform/scene/MenuItemImage.h"
#include "platform/scene/Sprite.h"
#include "platform/testing/Stage.h"

using namespace platform;
using platform::testing::Stage;

namespace {

// Reference units of the window centre and of a point far from it.
constexpr float kCentreX = 512, kCentreY = 384;
// In points this is about (47, 42), against (240, 160) for the centre: 100 * 480 / 1024 and 100 *
// 320 / 768.
constexpr float kAwayX = 100, kAwayY = 100;

// Sits under the menu and counts the touches that reach it. The counter goes up once per
// touchesBegan call, whatever the length of the list, which equals the number of touches here
// because the tests put fingers down one by one.
class BackgroundLayer : public Layer {
public:
    static BackgroundLayer* create() {
        auto* layer = new BackgroundLayer();
        layer->init();
        layer->autorelease();
        return layer;
    }
    void touchesBegan(const std::vector<Touch*>&) override { ++touches; }
    int touches = 0;
};

// A running scene: a touch-enabled background layer holding a menu with one 100 x 50 point item at
// the menu's origin, the centre of the window.
struct MenuStage : ::testing::Test {
    Stage stage;
    BackgroundLayer* layer = nullptr;
    Menu* menu = nullptr;
    MenuItem* item = nullptr;
    int taps = 0;

    void SetUp() override {
        Scene* scene = Scene::create();
        layer = BackgroundLayer::create();
        layer->setTouchEnabled(true);
        scene->addChild(layer);
        // The lambda reads the member `item` when the tap comes, not now, so it sees the pointer
        // this statement is about to assign.
        item = MenuItem::create([this](Ref* sender) {
            EXPECT_EQ(sender, item);
            ++taps;
        });
        item->setContentSize({100, 50});
        menu = Menu::createWithItem(item);
        layer->addChild(menu);
        stage.run(scene);
    }
};

TEST_F(MenuStage, SitsAtTheWindowCentreAndATapOnTheItemCallsBack) {
    // SetUp never sets a position, so this is the menu's own default: half of 480 x 320.
    EXPECT_EQ(menu->position(), Vec2(240, 160));
    stage.tap(kCentreX, kCentreY);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(layer->touches, 0);  // the menu swallowed it
}

TEST_F(MenuStage, ATouchBesideTheItemIsNotClaimedAndGoesOn) {
    stage.tap(kAwayX, kAwayY);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(layer->touches, 1);
}

// One way to make the menu refuse a tap. The name becomes part of the test's name, so it has to be
// unique within its suite and hold only characters googletest accepts there, which rules out
// spaces.
struct Refusal {
    const char* name;
    std::function<void(MenuStage&)> arrange;
};

// MenuStage already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class MenuRefuses : public MenuStage, public ::testing::WithParamInterface<Refusal> {};

TEST_P(MenuRefuses, TheTouchAndPassesItOn) {
    // SetUp has already run the scene, so each case changes a menu that is live, not one still
    // being built.
    GetParam().arrange(*this);
    stage.tap(kCentreX, kCentreY);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(layer->touches, 1);
}

// Hiding or disabling anything from the item up to the layer must stop the callback. In
// InvisibleAncestor the hidden layer is also the one that counts, so the case expects a layer to
// go on receiving touches while invisible. MovedAway leaves everything enabled and only shifts the
// item from under the tap.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuRefuses,
    ::testing::Values(Refusal{"InvisibleMenu", [](MenuStage& s) { s.menu->setVisible(false); }},
                      Refusal{"InvisibleAncestor", [](MenuStage& s) { s.layer->setVisible(false); }},
                      Refusal{"DisabledMenu", [](MenuStage& s) { s.menu->setEnabled(false); }},
                      Refusal{"DisabledItem", [](MenuStage& s) { s.item->setEnabled(false); }},
                      Refusal{"InvisibleItem", [](MenuStage& s) { s.item->setVisible(false); }},
                      Refusal{"MovedAway", [](MenuStage& s) { s.menu->setPosition(0, 0); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A node shrunk to nothing on one axis (a board that opens by scaling from 0) takes no tap, neither
// where it sits nor anywhere else: the tap goes on to the layer below.
class MenuShrunkToNothing : public MenuStage, public ::testing::WithParamInterface<Refusal> {};

TEST_P(MenuShrunkToNothing, TakesNoTapAnywhere) {
    GetParam().arrange(*this);
    // The first point is where the item normally sits. (0, 0) is the same spot in both units, and
    // it is exactly where ItemAtTheOrigin collapses to. The count of 4 expected below is the
    // length of this list, so the two change together.
    const Vec2 taps_at[] = {{kCentreX, kCentreY}, {kAwayX, kAwayY}, {0, 0}, {50, 50}};
    for (Vec2 at : taps_at) stage.tap(at.x, at.y);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(layer->touches, 4);
}

// The zero scale is put on the item, the menu and the layer in turn, since one flat ancestor is
// enough to flatten the item. MenuWidth and LayerHeight flatten a single axis and leave the other
// at full size.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuShrunkToNothing,
    ::testing::Values(Refusal{"Item", [](MenuStage& s) { s.item->setScale(0); }},
                      Refusal{"ItemAtTheOrigin",
                              [](MenuStage& s) {
                                  s.item->setScale(0);
                                  s.menu->setPosition(0, 0);
                              }},
                      Refusal{"MenuWidth", [](MenuStage& s) { s.menu->setScaleX(0); }},
                      Refusal{"LayerHeight", [](MenuStage& s) { s.layer->setScaleY(0); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The same tap is sent twice and only the second may count. At scale 0.5 the item covers 50 x 25
// points, so a hit test still using the zero scale would leave taps at 0.
TEST_F(MenuStage, AnItemGrowingFromNothingTakesTapsOnceItHasASize) {
    item->setScale(0);
    stage.tap(kCentreX, kCentreY);
    item->setScale(0.5f);
    stage.tap(kCentreX, kCentreY);
    EXPECT_EQ(taps, 1);
}

TEST_F(MenuStage, LiftingOutsideTheItemCallsNothing) {
    stage.touchDown(kCentreX, kCentreY);
    EXPECT_TRUE(item->isSelected());
    stage.touchMove(kAwayX, kAwayY);
    EXPECT_FALSE(item->isSelected());
    stage.touchUp(kAwayX, kAwayY);
    EXPECT_EQ(taps, 0);
    // Back in Waiting even though nothing was called; otherwise the menu would still be holding on
    // to a finger that has gone.
    EXPECT_EQ(menu->state(), Menu::State::Waiting);
}

TEST_F(MenuStage, LiftingAfterLeavingAndComingBackCallsBack) {
    stage.touchDown(kCentreX, kCentreY);
    stage.touchMove(kAwayX, kAwayY);
    // Ten reference units are less than 5 points, so the finger returns to a different spot that
    // is still on the 100-point item.
    stage.touchMove(kCentreX + 10, kCentreY);
    EXPECT_TRUE(item->isSelected());
    stage.touchUp(kCentreX + 10, kCentreY);
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(item->isSelected());
}

// The last argument tells the fingers apart. Finger 2 lifts first, over the item, while finger 1
// is still down; the two lifts together must give one callback.
TEST_F(MenuStage, TracksOneFingerAtATime) {
    stage.touchDown(kCentreX, kCentreY, 1);
    stage.touchDown(kCentreX, kCentreY, 2);  // refused: goes to the layer
    stage.touchUp(kCentreX, kCentreY, 2);
    stage.touchUp(kCentreX, kCentreY, 1);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(layer->touches, 1);
}

TEST_F(MenuStage, AnItemRemovedByItsOwnCallBackIsSafe) {
    item->setCallback([this](Ref*) {
        ++taps;
        // The menu owns the item whose callback is running, so dropping the menu here can release
        // both in the middle of the call. The second tap then checks that nothing is left to
        // answer.
        menu->removeFromParent();
    });
    stage.tap(kCentreX, kCentreY);
    stage.tap(kCentreX, kCentreY);
    EXPECT_EQ(taps, 1);
}

TEST_F(MenuStage, TargetAndSelectorCallBacksReachTheTarget) {
    struct Target : public Node {
        void tapped(Ref* sender) { senders.push_back(sender); }
        std::vector<Ref*> senders;
    };
    RefPtr<Target> target(new Target());
    target->release();  // the RefPtr holds the only reference
    // Clears the lambda from SetUp, so the tap is left with the target and selector.
    item->setCallback(nullptr);
    item->setTarget(target.get(), menuSelector(&Target::tapped));
    stage.tap(kCentreX, kCentreY);
    EXPECT_EQ(target->senders, (std::vector<Ref*>{item}));
}

// One line-up. sizes, scales and expected are read with the same index, so they need equal
// lengths; padding is the gap between neighbours.
struct AlignCase {
    const char* name;
    bool horizontal;
    float padding;
    std::vector<Size> sizes;
    std::vector<float> scales;
    std::vector<float> expected;  // centres along the axis
};

class MenuAlignment : public ::testing::TestWithParam<AlignCase> {};

TEST_P(MenuAlignment, CentresTheItemsOnTheMenuOrigin) {
    const AlignCase& c = GetParam();
    Stage stage;
    Menu* menu = Menu::create();
    std::vector<MenuItem*> items;
    for (std::size_t i = 0; i < c.sizes.size(); ++i) {
        MenuItem* item = MenuItem::create();
        item->setContentSize(c.sizes[i]);
        item->setScale(c.scales[i]);
        menu->addChild(item);
        items.push_back(item);
    }
    if (c.horizontal)
        menu->alignItemsHorizontallyWithPadding(c.padding);
    else
        menu->alignItemsVerticallyWithPadding(c.padding);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Vec2 p = items[i]->position();
        EXPECT_FLOAT_EQ(c.horizontal ? p.x : p.y, c.expected[i]) << "item " << i;
        // On the other axis the items stay on the menu's origin.
        EXPECT_FLOAT_EQ(c.horizontal ? p.y : p.x, 0.0f) << "item " << i;
    }
}

// RowOfScaledWidths is 10 + 20 + 30 plus two gaps of 5, 70 in all, so it starts at -35 and the
// centres fall at -30, -10 and 20. RowUsesScaleX doubles the first width: 20 + 10 starts at -15,
// giving -5 and 10. The column has the same total but runs down from +35, as y points up: 30, 10,
// -20.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuAlignment,
    ::testing::Values(
        AlignCase{"RowOfScaledWidths", true, 5, {{10, 4}, {20, 4}, {30, 4}}, {1, 1, 1}, {-30, -10, 20}},
        AlignCase{"RowUsesScaleX", true, 0, {{10, 4}, {10, 4}}, {2, 1}, {-5, 10}},
        AlignCase{"ColumnFromTheTop", false, 5, {{4, 10}, {4, 20}, {4, 30}}, {1, 1, 1}, {30, 10, -20}},
        AlignCase{"SingleItem", true, 5, {{40, 4}}, {1}, {0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MenuItemImage, ShowsTheSelectedPictureWhileSelectedAndTheDisabledOneWhileDisabled) {
    Stage stage;
    Sprite* normal = Sprite::create();
    Sprite* selected = Sprite::create();
    Sprite* disabled = Sprite::create();
    normal->setContentSize({40, 20});
    MenuItemImage* item = MenuItemImage::createWithNodes(normal, selected, disabled);
    EXPECT_EQ(item->contentSize(), Size(40, 20));
    // One digit per picture in the order normal, selected, disabled, so a single comparison also
    // catches two pictures showing at once.
    auto shown = [&] {
        std::string s;
        for (Node* image : {normal, selected, disabled}) s += image->isVisible() ? "1" : "0";
        return s;
    };
    EXPECT_EQ(shown(), "100");
    item->selected();
    EXPECT_EQ(shown(), "010");
    // Unselected first, so that the next result comes from disabling alone.
    item->unselected();
    item->setEnabled(false);
    EXPECT_EQ(shown(), "001");
    MenuItemImage* plain = MenuItemImage::createWithNodes(Sprite::create(), nullptr);
    plain->selected();
    EXPECT_TRUE(plain->normalImage()->isVisible());  // no selected picture: the normal one stays
}

// A button whose picture is lost still has a size, so that it can be seen and touched.
TEST(MenuItemImage, AMissingPictureGivesAPlaceholderItemNotNothing) {
    Stage stage;
    MenuItemImage* item = MenuItemImage::create("no-such-button.png", "no-such-button-down.png");
    ASSERT_NE(item, nullptr);
    const float side = TextureCache::kPlaceholderSide;
    EXPECT_EQ(item->contentSize(), Size(side, side));
}

} // namespace
