/*
 * Pins down the basics of the scene tree: transforms and their inverses, child order and removal,
 * cascading looks, and the sizes that layers, sprites, labels and progress timers give themselves.
 * Each test sets up its own Stage before making any node and compares against numbers worked out
 * by hand. Float geometry goes through the expectNear helpers, while sizes and rectangles that
 * should come out exact use EXPECT_EQ. The label test also changes a measurer shared by all
 * labels, which it has to put back before it ends.
 */
#include <gtest/gtest.h>

#include "CoreProbes.h"
#include "platform/actions/MoveBy.h"
#include "platform/actions/RepeatForever.h"
#include "platform/assets/Texture.h"
#include "platform/assets/TextureCache.h"
#include "platform/scene/Label.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/Sprite.h"
#include "platform/assets/SpriteFrame.h"
#include "platform/testing/Stage.h"

using namespace platform;
using platform::testing::Stage;
using coretest::TimerProbe;
using coretest::tickA;

namespace {

// Allows 1e-3 per coordinate, since rotations and inverted transforms rarely give exact floats.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

void expectNear(const Rect& actual, const Rect& expected) {
    expectNear(actual.origin, expected.origin);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3);
}

// The node comes back without a parent and at its default position, so until a test attaches it,
// world space is the space its position is given in.
Node* sizedNode(Size size, Vec2 anchor) {
    Node* node = Node::create();
    node->setContentSize(size);
    node->setAnchorPoint(anchor);
    return node;
}

TEST(NodeTransform, PositionPlacesTheAnchorPointAndScalingHappensAboutIt) {
    Stage stage;
    Node* node = sizedNode({100, 50}, {0.5f, 0.5f});
    node->setPosition(200, 100);
    // The anchor is half the size, so the corner is at 200 - 50 = 150 and 100 - 25 = 75.
    expectNear(node->boundingBox(), Rect(150, 75, 100, 50));
    node->setScaleX(2);
    node->setScaleY(0.5f);
    // The anchor stays at (200, 100) while the size becomes 200 x 25: the corner moves to 200 -
    // 100 = 100 and 100 - 12.5 = 87.5.
    expectNear(node->boundingBox(), Rect(100, 87.5f, 200, 25));
    // With different scales on the two axes, scale() answers with the x one.
    EXPECT_FLOAT_EQ(node->scale(), 2.0f);
}

TEST(NodeTransform, RotationIsClockwiseInDegrees) {
    Stage stage;
    Node* node = sizedNode({100, 0}, {0, 0});
    node->setRotation(90);
    // The node's x axis points down after a quarter turn clockwise.
    expectNear(node->convertToWorldSpace({100, 0}), Vec2(0, -100));
    // The node has no height, so its box turns from a flat line into an upright one. The origin is
    // the lower end, which is why y is -100 and the height stays positive.
    expectNear(node->boundingBox(), Rect(0, -100, 0, 100));
}

TEST(NodeTransform, IgnoringTheAnchorForPositionPlacesTheCornerButStillScalesAboutTheAnchor) {
    Stage stage;
    Node* node = sizedNode({480, 320}, {0.5f, 0.0f});
    node->ignoreAnchorPointForPosition(true);
    expectNear(node->boundingBox(), Rect(0, 0, 480, 320));
    node->setScaleY(0.9f);  // squeezed, pinned to the bottom edge
    // The anchor is at (240, 0) inside the node. Its y is 0, so shrinking the height to 320 * 0.9
    // = 288 leaves the bottom edge in place.
    expectNear(node->boundingBox(), Rect(0, 0, 480, 288));
    node->setScaleX(0.5f);
    // Half the width is 240, centred on the anchor's x of 240, so the left edge moves in to 120.
    expectNear(node->boundingBox(), Rect(120, 0, 240, 288));
}

// The nested nodes mix rotation, uneven scale, a mirrored axis and skew, so a wrong order of
// multiplication or a missed parent shows up. No scale is zero, as such a transform has no inverse
// and the round trips could not hold.
TEST(NodeTransform, ConversionsBetweenWorldAndNestedNodeSpacesAreInverse) {
    Stage stage;
    Node* root = sizedNode({0, 0}, {0, 0});
    Node* parent = sizedNode({60, 40}, {0.5f, 0.5f});
    Node* child = sizedNode({10, 10}, {0.2f, 0.7f});
    root->addChild(parent);
    parent->addChild(child);
    root->setPosition(7, -3);
    parent->setPosition(100, 50);
    parent->setRotation(30);
    parent->setScale(1.5f);
    child->setPosition(12, 8);
    child->setScaleX(-2);
    child->setSkewX(10);
    for (Vec2 p : {Vec2(0, 0), Vec2(3, 4), Vec2(-20, 55)}) {
        expectNear(child->convertToNodeSpace(child->convertToWorldSpace(p)), p);
        expectNear(child->convertToWorldSpace(child->convertToNodeSpace(p)), p);
    }
    // The child's anchor point lands on its position in the parent.
    expectNear(parent->convertToWorldSpace({12, 8}), child->convertToWorldSpaceAR({0, 0}));
    // The anchor (0.2, 0.7) of a 10 x 10 node is the point (2, 7), and the AR variants measure
    // from there, so it maps to the origin.
    expectNear(child->convertToNodeSpaceAR(child->convertToWorldSpace({2, 7})), Vec2(0, 0));
}

// a and c share z 1 and keep the order they came in. Giving a the z it already has still counts as
// a new arrival, so it moves behind c. Code that calls reorderChild without a real change
// therefore alters the order among equals.
TEST(NodeTree, ChildrenAreOrderedByZThenArrivalAndReorderingArrivesAgain) {
    Stage stage;
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* d = Node::create();
    parent->addChild(a, 1);
    parent->addChild(b, 0);
    parent->addChild(c, 1);
    parent->addChild(d, -1, 42);
    EXPECT_EQ(parent->children(), (std::vector<Node*>{d, b, a, c}));
    parent->reorderChild(a, 1);
    EXPECT_EQ(parent->children(), (std::vector<Node*>{d, b, c, a}));
    parent->reorderChild(d, 5);
    EXPECT_EQ(parent->children(), (std::vector<Node*>{b, c, a, d}));
    EXPECT_EQ(parent->childByTag(42), d);
    EXPECT_EQ(parent->childByTag(7), nullptr);
    EXPECT_EQ(d->zOrder(), 5);
}

TEST(NodeTree, AddingANodeThatHasAParentIsRefused) {
    Stage stage;
    Node* first = Node::create();
    Node* second = Node::create();
    Node* child = Node::create();
    first->addChild(child);
    // A refused add leaves both sides as they were: the child keeps its first parent and the
    // second gains nothing. Null and the node itself are turned away in the same quiet manner
    // below, so the count stays at 1.
    second->addChild(child);
    EXPECT_EQ(child->parent(), first);
    EXPECT_EQ(second->childrenCount(), 0u);
    first->addChild(nullptr);
    first->addChild(first);
    EXPECT_EQ(first->childrenCount(), 1u);
}

// Runs the same steps with and without cleanup. The probe sits one level below the removed node,
// so the test also shows that cleanup goes down the subtree and not just to the node named in the
// call.
TEST(NodeTree, RemovalWithCleanupStopsTheSubtreesTimersAndActionsAndWithoutKeepsThem) {
    Stage stage;
    Scene* scene = Scene::create();
    stage.run(scene);
    for (bool cleanup : {true, false}) {
        // The RefPtr keeps the holder, and the probe with it, alive while it is out of the scene.
        RefPtr<Node> holder(Node::create());
        auto* probe = TimerProbe::create();
        holder->addChild(probe);
        scene->addChild(holder.get());
        // Interval 0 fires on every frame, which is why two frames add exactly two runs further
        // down.
        probe->schedule(tickA(), 0);
        probe->runAction(RepeatForever::create(MoveBy::create(1, {1, 0})));
        stage.frame();
        scene->removeChild(holder.get(), cleanup);
        // Leaving the scene stops the node from running in both passes; cleanup only decides
        // whether its timer and action are forgotten or wait for its return.
        EXPECT_FALSE(probe->isRunning());
        EXPECT_EQ(probe->isScheduled(tickA()), !cleanup);
        EXPECT_EQ(probe->numberOfRunningActions(), cleanup ? 0u : 1u);
        // Back in the scene the kept ones run again.
        const auto runs = probe->framesA.size();
        scene->addChild(holder.get());
        stage.frames(2);
        EXPECT_EQ(probe->framesA.size(), cleanup ? runs : runs + 2);
        // Leaves the scene empty for the next pass.
        holder->removeFromParent();
    }
}

TEST(NodeLook, OpacityAndColourCascadeOnlyWhereTheParentCascades) {
    Stage stage;
    Node* parent = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    parent->setOpacity(128);
    child->setOpacity(128);
    grandchild->setOpacity(255);
    parent->setColor({255, 0, 128});
    // The parent is at 128 too but does not cascade yet, so the child shows its own opacity alone.
    EXPECT_EQ(child->displayedOpacity(), 128);
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    // Opacities multiply as fractions of 255: 128 * 128 / 255 is about 64.25, kept as 64.
    EXPECT_EQ(child->displayedOpacity(), 64);
    EXPECT_EQ(child->displayedColor(), (Color3B{255, 0, 128}));
    EXPECT_EQ(grandchild->displayedOpacity(), 255);  // the child does not cascade
    child->setCascadeOpacityEnabled(true);
    // The grandchild's own 255 leaves the value it inherits unchanged, and that is the child's
    // displayed 64, not its own 128. The cascade therefore carries the product down the tree.
    EXPECT_EQ(grandchild->displayedOpacity(), 64);
}

TEST(Layers, AreWindowSizedPositionedByTheirCornerAndColourLayersKeepTheirColour) {
    Stage stage;
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->contentSize(), Size(480, 320));
    EXPECT_TRUE(layer->isIgnoreAnchorPointForPosition());
    expectNear(layer->boundingBox(), Rect(0, 0, 480, 320));
    // The fourth component of the colour ends up as the layer's opacity, apart from the three-part
    // colour.
    LayerColor* tinted = LayerColor::create({10, 20, 30, 40}, 100, 50);
    EXPECT_EQ(tinted->color(), (Color3B{10, 20, 30}));
    EXPECT_EQ(tinted->opacity(), 40);
    EXPECT_EQ(tinted->contentSize(), Size(100, 50));
    EXPECT_EQ(LayerColor::create({0, 0, 0, 255})->contentSize(), Size(480, 320));
}

TEST(Sprites, AMissingFileGivesAPlaceholderSpriteNotNothing) {
    Stage stage;
    Sprite* sprite = Sprite::create("no-such-picture.png");
    ASSERT_NE(sprite, nullptr);
    const float side = TextureCache::kPlaceholderSide;
    // Compares textures by pointer: asking the cache again for a placeholder of the same size has
    // to return the same one.
    EXPECT_EQ(sprite->texture(), TextureCache::shared().placeholder(Size(side, side)));
    EXPECT_EQ(sprite->contentSize(), Size(side, side));
    // Asked for a part of the picture, the placeholder takes that part's size.
    Sprite* part = Sprite::create("no-such-picture.png", Rect(30, 20, 10, 12));
    EXPECT_EQ(part->contentSize(), Size(10, 12));
    // The rectangle starts at (0, 0) and not at the (30, 20) asked for, because the placeholder is
    // made to the size of the part and has nothing beyond it.
    EXPECT_EQ(part->textureRect(), Rect(0, 0, 10, 12));
    // Frames follow another rule than files: an unknown name or a null frame gives no sprite at
    // all, so callers have to check for null.
    EXPECT_EQ(Sprite::createWithSpriteFrameName("no-such-frame"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
}

TEST(Sprites, TextureRectangleFrameAndTextureSwap) {
    Stage stage;
    Texture* sheet = Texture::createFromPixels(64, 32, nullptr, "sheet");
    Sprite* whole = Sprite::createWithTexture(sheet);
    EXPECT_EQ(whole->contentSize(), Size(64, 32));
    Sprite* part = Sprite::createWithTexture(sheet, Rect(16, 8, 20, 10));
    EXPECT_EQ(part->contentSize(), Size(20, 10));
    EXPECT_EQ(part->textureRect(), Rect(16, 8, 20, 10));
    // A frame and back: what an animation does.
    SpriteFrame* frame = SpriteFrame::create(sheet, Rect(0, 0, 8, 8));
    // Taken before the change, as it has to carry the old rectangle back; restoring it must bring
    // back the offset (16, 8) and not only the size.
    SpriteFrame* before = part->displayFrame();
    part->setDisplayFrame(frame);
    EXPECT_TRUE(part->isFrameDisplayed(frame));
    EXPECT_EQ(part->contentSize(), Size(8, 8));
    part->setDisplayFrame(before);
    EXPECT_EQ(part->textureRect(), Rect(16, 8, 20, 10));
    // Swapping the texture keeps the rectangle; an empty sprite takes the whole new picture.
    Texture* other = Texture::createFromPixels(40, 40, nullptr, "other");
    part->setTexture(other);
    EXPECT_EQ(part->texture(), other);
    // The rectangle is kept as it is and not fitted to the new texture. It still lies inside the
    // 40 x 40 picture here, as it ends at (36, 18).
    EXPECT_EQ(part->textureRect(), Rect(16, 8, 20, 10));
    Sprite* empty = Sprite::create();
    empty->setTexture(other);
    EXPECT_EQ(empty->contentSize(), Size(40, 40));
}

TEST(Labels, MeasureByTheEstimateUnlessAMeasurerIsInstalled) {
    Stage stage;
    // An empty measurer selects the built-in estimate. The previous one is kept because the
    // setting is static and would otherwise leak into later tests.
    const auto installed = Label::setMeasurer({});
    Label* label = Label::create("Level 3", "impact_0.ttf", 20);
    // The estimate is 0.6 of the font size per character: 7 characters at size 20 give 84, and one
    // line is 20 high.
    EXPECT_NEAR(label->contentSize().width, 0.6f * 20 * 7, 1e-3);
    EXPECT_NEAR(label->contentSize().height, 20, 1e-3);
    label->setString("ab\nlonger");
    // The longest line sets the width, so the 6 characters of "longer" give 72, and two lines give
    // a height of 40.
    EXPECT_NEAR(label->contentSize().width, 0.6f * 20 * 6, 1e-3);
    EXPECT_NEAR(label->contentSize().height, 40, 1e-3);
    label->setString("ÅÄÖ");  // characters, not bytes
    // Three characters give 36. In UTF-8 each of these letters takes two bytes, so counting bytes
    // would give 72.
    EXPECT_NEAR(label->contentSize().width, 0.6f * 20 * 3, 1e-3);
    Label::setMeasurer([](const Label& l) { return Size(l.fontSize(), 1); });
    label->setFontSize(30);
    EXPECT_EQ(label->contentSize(), Size(30, 1));
    // The checks above are EXPECT and not ASSERT, so a failed one still reaches this line and the
    // measurer is put back.
    Label::setMeasurer(installed);
}

TEST(ProgressTimers, ClampThePercentage) {
    Stage stage;
    Sprite* bar = Sprite::createWithTexture(Texture::createFromPixels(50, 10, nullptr, "bar"));
    ProgressTimer* timer = ProgressTimer::create(bar);
    EXPECT_EQ(timer->contentSize(), Size(50, 10));
    // Values below 0 and above 100 are pulled to the nearest end, and one in between is kept with
    // its fraction.
    for (auto [given, kept] : {std::pair{-5.0f, 0.0f}, {42.5f, 42.5f}, {250.0f, 100.0f}}) {
        timer->setPercentage(given);
        EXPECT_FLOAT_EQ(timer->percentage(), kept);
    }
}

} // namespace
