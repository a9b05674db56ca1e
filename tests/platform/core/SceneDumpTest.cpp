/*
 * Builds small scenes on a test stage, takes a JSON dump of them and checks what the nodes report
 * about themselves. The first test covers the fields of a node and its box in window points, the
 * second the name of the sheet frame a sprite shows, the last the case with no scene. A scene must
 * be handed to the stage before the dump is taken, and its nodes are then read by their index
 * among the children.
 */
#include <gtest/gtest.h>

#include "platform/actions/Animate.h"
#include "platform/actions/Animation.h"
#include "platform/actions/MoveBy.h"
#include "platform/actions/RepeatForever.h"
#include "platform/app/SceneDump.h"
#include "platform/assets/SpriteFrameCache.h"
#include "platform/assets/Texture.h"
#include "platform/scene/Label.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Sprite.h"
#include "platform/assets/SpriteFrame.h"
#include "platform/testing/Stage.h"

using namespace platform;
using platform::testing::Stage;

namespace dumptest {
// Sits in a named namespace because the dump reports the qualified name of a class from outside
// the platform, here "dumptest::GameLayer".
class GameLayer : public Layer {
public:
    // The layer comes back autoreleased, so the caller must add it to a parent to keep it.
    static GameLayer* create() {
        auto* layer = new GameLayer();
        layer->init();
        layer->autorelease();
        return layer;
    }
};
} // namespace dumptest

namespace {

TEST(SceneDump, DescribesEveryNodeWithItsPlaceInTheWindow) {
    Stage stage;
    Scene* scene = Scene::create();
    auto* layer = dumptest::GameLayer::create();
    scene->addChild(layer);
    Sprite* sprite = Sprite::createWithTexture(Texture::createFromPixels(40, 20, nullptr, "ball.png"));
    sprite->setPosition(100, 50);
    sprite->setScale(2);
    sprite->setFlipX(true);
    sprite->setTag(7);
    layer->addChild(sprite, 3);
    sprite->runAction(MoveBy::create(10, {1, 0}));
    layer->addChild(Label::create("Score 12", "impact_0.ttf", 10));
    // The box expected below follows from this offset: left edge 10 + 100 - 80 / 2 = 70, bottom
    // edge 50 - 40 / 2 = 30.
    layer->setPosition(10, 0);
    stage.run(scene);

    const nlohmann::json dump = stage.dump();
    EXPECT_EQ(dump["window"], nlohmann::json::array({480, 320}));
    EXPECT_EQ(dump["frame"], 1);
    EXPECT_TRUE(dump.contains("t"));
    const nlohmann::json& root = dump["scene"];
    EXPECT_EQ(root["kind"], "Scene");
    EXPECT_FALSE(root.contains("class"));  // a platform class
    const nlohmann::json& game = root["children"][0];
    EXPECT_EQ(game["kind"], "Layer");
    EXPECT_EQ(game["class"], "dumptest::GameLayer");
    ASSERT_EQ(game["children"].size(), 2u);
    const nlohmann::json& label = game["children"][0];  // z 0 before z 3
    EXPECT_EQ(label["kind"], "Label");
    EXPECT_EQ(label["text"], "Score 12");
    const nlohmann::json& ball = game["children"][1];
    for (const char* field : {"kind", "tag", "z", "pos", "anchor", "scale", "rotation", "visible", "opacity", "color",
                              "size", "box", "texture", "actions", "flipX", "children"})
        EXPECT_TRUE(ball.contains(field)) << field;
    EXPECT_EQ(ball["kind"], "Sprite");
    EXPECT_EQ(ball["tag"], 7);
    EXPECT_EQ(ball["z"], 3);
    EXPECT_EQ(ball["texture"], "ball.png");
    EXPECT_EQ(ball["flipX"], true);
    EXPECT_EQ(ball["actions"], 1);
    EXPECT_EQ(ball["scale"], nlohmann::json::array({2, 2}));
    // Size stays that of the texture; only the box takes in the scale of 2.
    EXPECT_EQ(ball["size"], nlohmann::json::array({40, 20}));
    // 80 x 40 around (100, 50) inside a layer moved 10 points right.
    EXPECT_EQ(ball["box"], nlohmann::json::array({70, 30, 80, 40}));
}

TEST(SceneDump, NamesTheSheetFrameEachSpriteShowsAlsoAsAnAnimationStepsThroughThem) {
    Stage stage;
    Texture* sheet = Texture::createFromPixels(64, 32, nullptr, "Title_pack.png");
    SpriteFrameCache& cache = SpriteFrameCache::shared();
    cache.addSpriteFrame(SpriteFrame::create(sheet, Rect(0, 0, 32, 32)), "Title_1.png");
    cache.addSpriteFrame(SpriteFrame::create(sheet, Rect(32, 0, 32, 32)), "Title_2.png");
    SpriteFrame* first = cache.spriteFrameByName("Title_1.png");
    SpriteFrame* second = cache.spriteFrameByName("Title_2.png");

    Scene* scene = Scene::create();
    Sprite* byName = Sprite::createWithSpriteFrameName("Title_2.png");
    Sprite* byFrame = Sprite::createWithSpriteFrame(second);
    Sprite* animated = Sprite::createWithSpriteFrame(first);
    animated->runAction(RepeatForever::create(Animate::create(Animation::create({first, second}, 0.5f))));
    Sprite* unnamed = Sprite::createWithSpriteFrameName("Title_1.png");
    // This frame was never put in the cache, so the sprite loses the name it started with and the
    // dump has no frame field for it.
    unnamed->setDisplayFrame(SpriteFrame::create(sheet, Rect(0, 0, 16, 16)));
    Sprite* plain = Sprite::createWithTexture(sheet);
    // All five get the same z, so the dump lists them in this order and index 2 is the animated
    // one.
    for (Sprite* sprite : {byName, byFrame, animated, unnamed, plain}) scene->addChild(sprite);
    stage.run(scene);

    // Takes a fresh dump on each call; "-" stands for a node without the field.
    auto frames = [&] {
        std::vector<std::string> shown;
        const nlohmann::json dump = stage.dump();
        for (const auto& node : dump["scene"]["children"]) shown.push_back(node.value("frame", "-"));
        return shown;
    };
    EXPECT_EQ(frames(), (std::vector<std::string>{"Title_2.png", "Title_2.png", "Title_1.png", "-", "-"}));
    // Each animation frame lasts 0.5 s: the first step reaches the second frame, the next
    // completes the 1 s cycle and RepeatForever starts again at the first.
    stage.advance(0.5f);
    EXPECT_EQ(frames()[2], "Title_2.png");
    stage.advance(0.5f);
    EXPECT_EQ(frames()[2], "Title_1.png");
}

TEST(SceneDump, WithoutARunningSceneTheSceneIsNull) {
    Stage stage;
    EXPECT_TRUE(SceneDump::dumpScene()["scene"].is_null());
}

} // namespace
