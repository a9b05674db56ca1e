// World transforms and displayed looks are kept between changes; these tests change a node or an
// ancestor after every cache is filled and compare with an identical tree that never filled one.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/AutoreleasePool.h"
#include "platform/base/RefPtr.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItem.h"
#include "platform/testing/Stage.h"

using namespace platform;
using platform::testing::Stage;

namespace {

// root -> parent -> child -> grandchild, and a second root to move nodes to. Every node cascades
// opacity and colour except where a case turns it off, so a change high up reaches the bottom.
struct Tree {
    RefPtr<Node> root, parent, child, grandchild, otherRoot;

    Tree() {
        root = Node::create();
        parent = Node::create();
        child = Node::create();
        grandchild = Node::create();
        otherRoot = Node::create();
        root->addChild(parent.get());
        parent->addChild(child.get());
        child->addChild(grandchild.get());
        int i = 0;
        for (Node* node : all()) {
            node->setContentSize({40.0f + 10 * i, 30.0f + 5 * i});
            node->setAnchorPoint({0.1f * i, 0.5f});
            node->setPosition(13.0f * i + 5, 7.0f * i - 3);
            node->setRotation(11.0f * i);
            node->setScale(1.0f + 0.1f * i);
            node->setOpacity(static_cast<std::uint8_t>(250 - 37 * i));
            node->setColor({static_cast<std::uint8_t>(255 - 40 * i), static_cast<std::uint8_t>(200 - 30 * i),
                            static_cast<std::uint8_t>(90 + 20 * i)});
            node->setCascadeOpacityEnabled(true);
            node->setCascadeColorEnabled(true);
            ++i;
        }
    }
    std::vector<Node*> all() const {
        return {root.get(), parent.get(), child.get(), grandchild.get(), otherRoot.get()};
    }
};

// Asks every node for every cached value.
void fillCaches(const Tree& tree) {
    for (Node* node : tree.all()) {
        (void)node->nodeToWorldTransform();
        (void)node->convertToNodeSpace({1, 2});
        (void)node->displayedOpacity();
        (void)node->displayedColor();
    }
}

// A transform that cannot be inverted sends every point to NaN, in both trees alike.
void expectSameCoordinate(float cached, float fresh, const std::string& what) {
    if (std::isnan(fresh)) {
        EXPECT_TRUE(std::isnan(cached)) << what;
        return;
    }
    EXPECT_NEAR(cached, fresh, 1e-3) << what;
}

void expectSameWorld(const Node& cached, const Node& fresh, const std::string& name) {
    const AffineTransform a = cached.nodeToWorldTransform(), b = fresh.nodeToWorldTransform();
    for (float value : {a.a - b.a, a.b - b.b, a.c - b.c, a.d - b.d, a.tx - b.tx, a.ty - b.ty})
        EXPECT_NEAR(value, 0, 1e-3) << name << ": world transform";
    for (Vec2 point : {Vec2(0, 0), Vec2(25, -40), Vec2(300, 120)}) {
        const Vec2 p = cached.convertToNodeSpace(point), q = fresh.convertToNodeSpace(point);
        expectSameCoordinate(p.x, q.x, name + ": world to node");
        expectSameCoordinate(p.y, q.y, name + ": world to node");
    }
    EXPECT_EQ(cached.displayedOpacity(), fresh.displayedOpacity()) << name << ": opacity";
    EXPECT_EQ(cached.displayedColor(), fresh.displayedColor()) << name << ": colour";
}

// `read` fills every cache of the tree in the tree that keeps them and does nothing in the fresh
// one, so that only the first can hold a stale value.
using Read = std::function<void()>;
struct Change {
    const char* name;
    std::function<void(Tree&, const Read&)> apply;
};

const std::vector<Change> kChanges = {
    {"the root moves", [](Tree& t, const Read&) { t.root->setPosition(-80, 44); }},
    {"the parent turns", [](Tree& t, const Read&) { t.parent->setRotation(-70); }},
    {"the root scales unevenly", [](Tree& t, const Read&) { t.root->setScaleY(0.25f); }},
    {"the parent skews", [](Tree& t, const Read&) { t.parent->setSkewX(20); t.parent->setSkewY(-9); }},
    {"the parent's anchor moves", [](Tree& t, const Read&) { t.parent->setAnchorPoint({1, 0}); }},
    {"the parent's content grows", [](Tree& t, const Read&) { t.parent->setContentSize({400, 10}); }},
    {"the root ignores its anchor", [](Tree& t, const Read&) { t.root->ignoreAnchorPointForPosition(true); }},
    {"the root shrinks to nothing", [](Tree& t, const Read&) { t.root->setScale(0); }},
    {"the child moves to the other root",
     [](Tree& t, const Read&) {
         t.child->removeFromParent();
         t.otherRoot->addChild(t.child.get());
     }},
    {"the child is taken out", [](Tree& t, const Read&) { t.child->removeFromParent(); }},
    {"the parent is freed under the child",
     [](Tree& t, const Read& read) {
         t.root->removeChild(t.parent.get());
         read();
         t.parent = RefPtr<Node>();  // the child, held by the tree, outlives it
         AutoreleasePool::shared().drain();
     }},
    {"the root fades", [](Tree& t, const Read&) { t.root->setOpacity(10); }},
    {"the parent is tinted", [](Tree& t, const Read&) { t.parent->setColor({0, 128, 255}); }},
    {"the parent stops cascading opacity", [](Tree& t, const Read&) { t.parent->setCascadeOpacityEnabled(false); }},
    {"the parent stops cascading colour", [](Tree& t, const Read&) { t.parent->setCascadeColorEnabled(false); }},
    {"the child cascades again after a fade above it",
     [](Tree& t, const Read& read) {
         t.child->setCascadeOpacityEnabled(false);
         t.child->setCascadeColorEnabled(false);
         read();
         t.root->setOpacity(3);
         t.root->setColor({9, 9, 9});
         read();
         t.child->setCascadeOpacityEnabled(true);
         t.child->setCascadeColorEnabled(true);
     }},
    {"several changes with reads between",
     [](Tree& t, const Read& read) {
         t.parent->setPosition(1, 1);
         read();
         t.root->setRotation(45);
         read();
         t.child->setScaleX(-1);
     }},
};

TEST(NodeCaches, ADescendantSeesEveryChangeAboveItRightAway) {
    Stage stage;
    for (const Change& change : kChanges) {
        SCOPED_TRACE(change.name);
        Tree cached, fresh;
        fillCaches(cached);
        change.apply(cached, [&cached] { fillCaches(cached); });
        change.apply(fresh, [] {});
        const char* names[] = {"root", "parent", "child", "grandchild", "other root"};
        const std::vector<Node*> a = cached.all(), b = fresh.all();
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i]) expectSameWorld(*a[i], *b[i], names[i]);
    }
}

// Through the menu's hit test: after the layer holding the menu moves, or the item is moved to
// another menu, the tap lands where the item is drawn now, and not where it was.
TEST(NodeCaches, HitTestsFollowAMovedAncestorAndAReparentedItem) {
    struct Case {
        const char* name;
        Vec2 before, after;  // the item's left edge in points (the window is 480 x 320)
        std::function<void(Layer*, Menu*, Menu*, MenuItem*)> change;
    };
    const std::vector<Case> cases = {
        {"the layer moves right", {280, 160}, {380, 160},
         [](Layer* layer, Menu*, Menu*, MenuItem*) { layer->setPosition(100, 0); }},
        {"the layer scales about the window centre", {280, 160}, {320, 160},
         [](Layer* layer, Menu*, Menu*, MenuItem*) { layer->setScale(2); }},
        {"the item goes to the other menu", {280, 160}, {140, 60},
         [](Layer*, Menu*, Menu* other, MenuItem* item) {
             RefPtr<MenuItem> held(item);  // the menu was its only owner
             item->removeFromParentAndCleanup(false);
             other->addChild(item);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage;
        Scene* scene = Scene::create();
        Layer* layer = Layer::create();
        scene->addChild(layer);
        int taps = 0;
        MenuItem* item = MenuItem::create([&taps](Ref*) { ++taps; });
        item->setContentSize({40, 40});
        // Anchored at its left edge, 40 points right of the menu (the window centre).
        item->setAnchorPoint({0, 0.5f});
        item->setPosition(40, 0);
        Menu* menu = Menu::createWithItem(item);
        Menu* other = Menu::create();
        other->setPosition(100, 60);
        layer->addChild(menu);
        layer->addChild(other);
        stage.run(scene);
        // Ten points inside the item's left edge, in the stage's reference units.
        auto tapAt = [&](Vec2 leftEdge) { stage.tap((leftEdge.x + 10) * 1024 / 480, leftEdge.y * 768 / 320); };
        tapAt(c.before);
        ASSERT_EQ(taps, 1) << "the item answers where it starts";
        c.change(layer, menu, other, item);
        tapAt(c.before);
        EXPECT_EQ(taps, 1) << "no tap where the item was";
        tapAt(c.after);
        EXPECT_EQ(taps, 2) << "a tap where the item is now";
    }
}

} // namespace
