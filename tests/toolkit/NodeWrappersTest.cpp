// The node wrappers: pictures, tappable pictures, menus, layers, arrays and texts.

#include "ToolkitTestSupport.h"
#include "platform/assets/Texture.h"
#include "platform/base/AutoreleasePool.h"
#include "toolkit/TiqArray.h"
#include "toolkit/TiqButton.h"
#include "toolkit/TiqButtonImage.h"
#include "toolkit/TiqImage.h"
#include "toolkit/TiqLayer.h"
#include "toolkit/TiqString.h"

using namespace toolkit_test;

namespace {

// A value for applyAlpha() and the opacity it must leave. The tests here call the node wrappers on
// a small stage and compare the result with the state of the platform node beneath: parent,
// position, colour, texture, size. Where behaviour depends on input, they send taps through the
// stage and count the calls that reach the recording layer. The array and string tests need no
// stage and therefore empty the autorelease pool themselves.
struct AlphaCase {
    float alpha;
    int opacity;
};

class AlphaTest : public ToolkitStage, public ::testing::WithParamInterface<AlphaCase> {};

// The fraction is dropped first and then the low byte kept: 127.9 becomes 127, and 300 becomes 300
// - 256 = 44. fetchAlpha() reads the stored byte back, so it returns 44 and not the 300 that was
// set.
TEST_P(AlphaTest, KeepsTheLowByteOfTheTruncatedValue) {
    TiqImage* image = TiqImage::imageAdd(layer_, "missing.png");
    image->applyAlpha(GetParam().alpha);
    EXPECT_EQ(image->opacity(), GetParam().opacity);
    EXPECT_FLOAT_EQ(image->fetchAlpha(), static_cast<float>(GetParam().opacity));
}

// Values outside the unsigned range are clamped and do not wrap: -20 gives 0, where its low byte
// would be 236, and 1e12 gives 255.
INSTANTIATE_TEST_SUITE_P(Values, AlphaTest,
                         ::testing::Values(AlphaCase{300, 44}, AlphaCase{127.9f, 127}, AlphaCase{127.0f, 127},
                                           AlphaCase{255, 255}, AlphaCase{256, 0}, AlphaCase{0.5f, 0},
                                           // Out of the unsigned range: no undefined conversion.
                                           AlphaCase{-20, 0}, AlphaCase{1e12f, 255}));

using NodeWrappers = ToolkitStage;

// After applyHidden(true) the picture answers true, but the button picture and the layer answer
// false: their queries follow visibility. Code that moves from one class to another must not carry
// the meaning of the answer along.
TEST_F(NodeWrappers, HiddenQueriesDifferByClass) {
    TiqImage* image = TiqImage::imageAdd(layer_, "missing.png");
    TiqButtonImage* item = TiqButtonImage::imageAdd("missing.png", "missing.png");
    TiqLayer* plain = TiqLayer::layerAdd(layer_);
    image->applyHidden(true);
    item->applyHidden(true);
    plain->applyHidden(true);
    EXPECT_TRUE(image->fetchHidden());
    EXPECT_FALSE(item->fetchHidden());
    EXPECT_FALSE(plain->checkHidden());
    image->applyHidden(false);
    item->applyHidden(false);
    EXPECT_FALSE(image->fetchHidden());
    EXPECT_TRUE(item->fetchHidden());
}

// Three forms: parent and position, parent alone, which leaves the node at (0, 0), and neither,
// which leaves it without a parent until the caller adds it.
TEST_F(NodeWrappers, ImageAddFormsPlaceAndParent) {
    picture("box.png", 40, 30);
    TiqImage* placed = TiqImage::imageAdd(layer_, "box.png", 12, 34);
    TiqImage* unplaced = TiqImage::imageAdd(layer_, "box.png");
    TiqImage* loose = TiqImage::imageAdd("box.png");
    EXPECT_EQ(placed->parent(), layer_);
    EXPECT_EQ(placed->zOrder(), 0);
    EXPECT_EQ(placed->fetchPosition(), platform::Vec2(12, 34));
    EXPECT_EQ(unplaced->fetchPosition(), platform::Vec2(0, 0));
    EXPECT_EQ(loose->parent(), nullptr);
    EXPECT_FLOAT_EQ(placed->fetchWidth(), 40);
    EXPECT_FLOAT_EQ(placed->fetchHeight(), 30);
}

// The new texture is shown through the old rectangle, so of the 60 x 50 picture a 20 x 20 part
// appears. Code that wants the whole new picture has to set the rectangle as well.
TEST_F(NodeWrappers, ImageChangeKeepsTheTextureRectangle) {
    picture("small.png", 20, 20);
    picture("large.png", 60, 50);
    TiqImage* image = TiqImage::imageAdd(layer_, "small.png");
    image->imageChange("large.png");
    EXPECT_EQ(image->texture()->name().find("large.png") != std::string::npos, true);
    EXPECT_EQ(image->textureRect(), platform::Rect(0, 0, 20, 20));
    // A file that cannot be loaded leaves the picture as it was.
    image->imageChange("nowhere.png");
    EXPECT_NE(image->texture()->name().find("large.png"), std::string::npos);
}

// Both sprite frame forms give null instead of an empty picture, so their results need a check
// before use.
TEST_F(NodeWrappers, MissingSpriteFrameNameIsLoggedAndGivesNull) {
    LogCapture log;
    EXPECT_EQ(TiqImage::imageAddWithSpriteFrameName("ghost.png"), nullptr);
    EXPECT_TRUE(log.contains("Invalid spriteFrameName: ghost.png"));
    EXPECT_EQ(TiqImage::imageAddWithSpriteFrame(nullptr), nullptr);
}

// The setter stores the opposite of its argument and the getter returns the stored flag. Setting
// true therefore reads back as false, and the other way round.
TEST_F(NodeWrappers, IgnoreAnchorPointFlagIsSetInvertedAndReadAsIs) {
    TiqImage* image = TiqImage::imageAdd(layer_, "missing.png");
    image->applyIgnoreAnchorePoint(true);
    EXPECT_FALSE(image->isIgnoreAnchorPointForPosition());
    EXPECT_FALSE(image->fetchIgnoreAnchorePoint());
    image->applyIgnoreAnchorePoint(false);
    EXPECT_TRUE(image->fetchIgnoreAnchorePoint());
}

// 266 wraps to 10 and 511 to 255. The button picture takes floats and drops the fraction first, so
// 300.7 becomes 300 and then 44, while a negative value becomes 0.
TEST_F(NodeWrappers, ColoursKeepTheLowBytes) {
    TiqImage* image = TiqImage::imageAdd(layer_, "missing.png");
    image->applyColor(256 + 10, 20, 511);
    EXPECT_EQ(image->color(), (platform::Color3B{10, 20, 255}));
    TiqButtonImage* item = TiqButtonImage::imageAdd("missing.png", "missing.png");
    item->applyColor(300.7f, 12.2f, -3.0f);
    EXPECT_EQ(item->color(), (platform::Color3B{44, 12, 0}));
}

// The stranger is a sibling of parent, not its child. The call must leave its order at 0 and write
// to the log.
TEST_F(NodeWrappers, ReorderOnlyTouchesChildren) {
    TiqImage* parent = TiqImage::imageAdd(layer_, "missing.png");
    TiqImage* child = TiqImage::imageAdd(parent, "missing.png");
    TiqImage* stranger = TiqImage::imageAdd(layer_, "missing.png");
    parent->applyReorder(child, 7);
    EXPECT_EQ(child->zOrder(), 7);
    LogCapture log;
    parent->applyReorder(stranger, 9);
    EXPECT_EQ(stranger->zOrder(), 0);
    EXPECT_FALSE(log.lines().empty());
}

// Further items in this form are accepted but not added: second ends up with no parent. The
// position goes to the menu, and the first item sits at the menu's own origin.
TEST_F(NodeWrappers, BtnAddWithTwoItemsShowsTheFirstOnly) {
    TiqButtonImage* first = TiqButtonImage::imageAdd("missing.png", "missing.png");
    TiqButtonImage* second = TiqButtonImage::imageAdd("missing.png", "missing.png");
    TiqButton* menu = TiqButton::btnAdd(first, layer_, 100, 50, second, nullptr);
    ASSERT_EQ(menu->childrenCount(), 1u);
    EXPECT_EQ(menu->children()[0], first);
    EXPECT_EQ(second->parent(), nullptr);
    EXPECT_EQ(menu->parent(), layer_);
    EXPECT_EQ(menu->position(), platform::Vec2(100, 50));
    EXPECT_EQ(first->fetchPosition(), platform::Vec2(0, 0));
}

// The two argument orders, item first and parent first, must build the same menu. With no position
// given it stays at the middle of the 480 x 320 window, (240, 160).
TEST_F(NodeWrappers, BtnAddWithoutPositionStaysAtTheWindowCentre) {
    TiqButton* itemFirst = TiqButton::btnAdd(TiqButtonImage::imageAdd("missing.png", "missing.png"), layer_);
    TiqButton* parentFirst =
        TiqButton::btnAdd(layer_, TiqButtonImage::imageAdd("missing.png", "missing.png"), nullptr);
    for (TiqButton* menu : {itemFirst, parentFirst}) {
        EXPECT_EQ(menu->parent(), layer_);
        EXPECT_EQ(menu->position(), platform::Vec2(240, 160));
        EXPECT_EQ(menu->childrenCount(), 1u);
    }
}

// The tap count is never reset here, so it has to stay at 1 through the tap beside the picture and
// the tap on the disabled item. The sender passed to the call-back is the item, not the menu
// around it.
TEST_F(NodeWrappers, ATapOnAButtonCallsTheTargetWithTheItem) {
    picture("play.png", 60, 40);
    TiqButtonImage* item = TiqButtonImage::imageAdd("play.png", "play.png", layer_, &Recorder::tapped);
    TiqButton::btnAdd(item, layer_, 100, 100);
    tapAt(100, 100);
    EXPECT_EQ(layer_->taps, 1);
    EXPECT_EQ(layer_->lastSender, item);
    tapAt(200, 200);  // beside the picture
    EXPECT_EQ(layer_->taps, 1);
    item->applyEnabled(false);
    EXPECT_FALSE(item->fetchEnable());
    tapAt(100, 100);
    EXPECT_EQ(layer_->taps, 1);
}

// Touches and enabling are separate switches, and either one blocks a tap. Touches are turned back
// on before the menu is disabled, so the second tap tests the enabled switch alone.
TEST_F(NodeWrappers, AButtonWithTouchesOffIgnoresTaps) {
    picture("play.png", 60, 40);
    TiqButton* menu = TiqButton::btnAdd(
        TiqButtonImage::imageAdd("play.png", "play.png", layer_, &Recorder::tapped), layer_, 100, 100);
    menu->applyTouchEnabled(false);
    EXPECT_FALSE(menu->fetchTouchEnable());
    tapAt(100, 100);
    menu->applyTouchEnabled(true);
    menu->applyEnabled(false);
    tapAt(100, 100);
    EXPECT_EQ(layer_->taps, 0);
    menu->applyEnabled(true);
    tapAt(100, 100);
    EXPECT_EQ(layer_->taps, 1);
}

// The picture takes its size from the frame and has no parent until it is added.
TEST_F(NodeWrappers, ImageFromASpriteFrame) {
    picture("frame.png", 24, 16);
    TiqImage* image = TiqImage::imageAddWithSpriteFrame(platform::SpriteFrame::create("frame.png"));
    ASSERT_NE(image, nullptr);
    EXPECT_FLOAT_EQ(image->fetchWidth(), 24);
    EXPECT_EQ(image->parent(), nullptr);
}

// The scaled widths 10, 20 and 30 plus two gaps of 5 make a row of 70, running from -35 to 35. The
// items then span -35 to -25, -20 to 0 and 5 to 35, which puts their centres at -30, -10 and 20.
TEST_F(NodeWrappers, AlignItemsHorizontallyCentresTheScaledRow) {
    std::vector<platform::MenuItem*> items;
    for (float width : {20.0f, 40.0f, 60.0f}) {
        platform::MenuItem* item = platform::MenuItem::create();
        item->setContentSize(platform::Size(width, 10));
        item->setScaleX(0.5f);  // scaled widths 10, 20, 30
        items.push_back(item);
    }
    TiqButton* menu = TiqButton::btnAddWithArray(TiqArray::setObjects(items[0], items[1], items[2], nullptr));
    ASSERT_EQ(menu->childrenCount(), 3u);
    menu->alignItemsHorizontally();
    EXPECT_FLOAT_EQ(items[0]->positionX(), -30);
    EXPECT_FLOAT_EQ(items[1]->positionX(), -10);
    EXPECT_FLOAT_EQ(items[2]->positionX(), 20);
    // Heights are not scaled: three items of 10 without gaps fill 15 down to -15, the first on
    // top, with centres at 10, 0 and -10. The vertical layout also sets x back to 0.
    menu->alignItemsVerticallyWithPadding(0);
    EXPECT_FLOAT_EQ(items[0]->positionY(), 10);
    EXPECT_FLOAT_EQ(items[2]->positionY(), -10);
    EXPECT_FLOAT_EQ(items[2]->positionX(), 0);
}

// The numbers are red, green, blue and opacity, then an optional width and height. Without a size
// the plain layer covers the window.
TEST_F(NodeWrappers, ColourLayersFillAndPlainLayersDrawNothing) {
    TiqLayer* plain = TiqLayer::layerAdd(layer_);
    TiqLayer* filled = TiqLayer::layerAdd(layer_, 10, 20, 30, 128);
    TiqLayer* sized = TiqLayer::layerAdd(layer_, 0, 0, 0, 255, 100, 50);
    EXPECT_STREQ(plain->kindName(), "Layer");
    EXPECT_STREQ(filled->kindName(), "LayerColor");
    EXPECT_EQ(filled->color(), (platform::Color3B{10, 20, 30}));
    EXPECT_EQ(filled->opacity(), 128);
    EXPECT_EQ(plain->contentSize(), platform::Size(480, 320));
    EXPECT_EQ(sized->contentSize(), platform::Size(100, 50));
    EXPECT_EQ(sized->parent(), layer_);
    plain->applyPosition(100, 20);
    // The layer was moved to (100, 20), so (110, 25) lies at (10, 5) in its own space.
    EXPECT_EQ(plain->TiqconvertToNodeSpace(platform::Vec2(110, 25)), platform::Vec2(10, 5));
    EXPECT_FALSE(plain->checkTouchEnabled());
}

// A null ends the list wherever it stands, and in first place it gives no array at all. The
// closing null may also be left out: setObjects(a, b) still holds two objects.
TEST(TiqArrayTest, SetObjectsStopsAtTheFirstNull) {
    platform::Node* a = platform::Node::create();
    platform::Node* b = platform::Node::create();
    EXPECT_EQ(TiqArray::setObjects(nullptr), nullptr);
    EXPECT_EQ(TiqArray::setObjects(nullptr, a, nullptr), nullptr);
    TiqArray* two = TiqArray::setObjects(a, b, nullptr);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->fetchObjectCount(), 2u);
    EXPECT_EQ(two->fetchObject(0), a);
    EXPECT_EQ(two->fetchObject(1), b);
    EXPECT_EQ(TiqArray::setObjects(a, nullptr, b)->fetchObjectCount(), 1u);
    EXPECT_EQ(TiqArray::setObjects(a, b)->fetchObjectCount(), 2u);
    // There is no stage here to empty the pool, so the test does it to free the autoreleased nodes
    // and arrays.
    platform::AutoreleasePool::shared().drain();
}

// Neither refusal stops the caller: the null is not stored, the index past the end gives null, and
// each writes one log line, hence the two lines.
TEST(TiqArrayTest, RefusesNullsAndIndexesPastTheEnd) {
    LogCapture log;
    TiqArray* array = TiqArray::create();
    array->setObject(nullptr);
    EXPECT_EQ(array->fetchObjectCount(), 0u);
    EXPECT_EQ(array->fetchObject(0), nullptr);
    EXPECT_EQ(log.lines().size(), 2u);
    platform::AutoreleasePool::shared().drain();
}

// The array is retained so that it survives the drain, which takes away the creation reference of
// the node. The one reference left on the node is then the array's own, and releasing the array
// lets both go.
TEST(TiqArrayTest, RetainsWhatItHolds) {
    platform::Node* node = platform::Node::create();
    TiqArray* array = TiqArray::setObjects(node, nullptr);
    array->retain();
    platform::AutoreleasePool::shared().drain();  // the node's own autorelease is gone
    EXPECT_EQ(node->referenceCount(), 1u);
    array->release();
}

// 2.25 lies exactly between 2.2 and 2.3 and rounds to the even digit. The 5000 characters show
// that formatting does not cut long text to a fixed size.
TEST(TiqStringTest, FormatsAndOwnership) {
    TiqString* level = TiqString::stringWithFormat("Level %d", 3);
    EXPECT_STREQ(level->fetchstring(), "Level 3");
    EXPECT_STREQ(TiqString::stringWithFormat("%s-%.1f", "x", 2.25)->fetchstring(), "x-2.2");
    const std::string longText(5000, 'a');
    EXPECT_EQ(std::string(TiqString::stringWithFormat("%s", longText.c_str())->fetchstring()), longText);
    // Unlike an autoreleased object, this string belongs to the caller: it is not in the pool, it
    // survives the drain, and it needs the release() at the end.
    TiqString* owned = TiqString::string("carrot.png");
    EXPECT_FALSE(platform::AutoreleasePool::shared().contains(owned));
    platform::AutoreleasePool::shared().drain();
    EXPECT_STREQ(owned->fetchstring(), "carrot.png");
    owned->applystring("rabbit.png");
    EXPECT_STREQ(owned->fetchstring(), "rabbit.png");
    owned->release();
}

}  // namespace
