// Draws every node kind, every transition at a quarter, half and three quarters of its time, and
// every grid effect at 0.3 of its time, into PNG files, so that a person can look at what the platform draws.
//
// Usage: gallery OUT_DIR [ASSET_DIR]   (ASSET_DIR: an asset pack whose particle descriptions and
// fonts.json are used when present)
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/actions/Actions.h"
#include "platform/assets/AssetLocator.h"
#include "platform/assets/Texture.h"
#include "platform/assets/TextureCache.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Log.h"
#include "platform/base/RefPtr.h"
#include "platform/director/Director.h"
#include "platform/director/TransitionKinds.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/scene/Label.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItemImage.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/RenderTexture.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

using namespace platform;

namespace {

// The frame is exactly twice the 480 x 320 design size that startDirector sets, in both
// directions. Both have the ratio 3:2, so filling the frame crops nothing, and a node at (240,
// 160) lands in the middle of the picture. Positions in the scenes below are in design units, not
// frame pixels.
constexpr int kFrameWidth = 960;
constexpr int kFrameHeight = 640;

// [SECTION] Pictures made on the spot

Texture* checkerTexture(Color4B a, Color4B b, int side, int cell, const char* name) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(side) * side * 4);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Neighbouring cells alternate because the sum of the column and row numbers changes
            // parity. With cell = 16, pixel (20, 5) gives 1 + 0 = 1, which is odd, so it takes
            // `a`; the cell at (0, 0) takes `b`.
            Color4B c = ((x / cell) + (y / cell)) % 2 ? a : b;
            std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * side + x) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    }
    return Texture::createFromPixels(side, side, pixels.data(), name);
}

// An arrow pointing right on a transparent square: shows rotation and flips at a glance.
Texture* arrowTexture() {
    constexpr int kSide = 64;
    std::vector<std::uint8_t> pixels(kSide * kSide * 4);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            int dy = std::abs(y - kSide / 2);
            bool shaft = x < 40 && dy < 8;
            // The head narrows by one row on each side per column: at x = 40 it covers dy < 24, at
            // x = 63 only dy = 0, so the tip touches the right edge. The shaft before it is the 15
            // rows with dy < 8.
            bool head = x >= 40 && dy < (kSide - x);
            std::uint8_t* p = &pixels[(y * kSide + x) * 4];
            // The upper half gets more green than the lower, so a vertical flip or a half turn can
            // be told apart although the shape itself is almost symmetrical.
            bool top = y < kSide / 2;
            p[0] = 255, p[1] = top ? 200 : 60, p[2] = 40, p[3] = (shaft || head) ? 255 : 0;
        }
    }
    return Texture::createFromPixels(kSide, kSide, pixels.data(), "arrow");
}

Texture* discTexture(Color4B colour, const char* name) {
    constexpr int kSide = 64;
    std::vector<std::uint8_t> pixels(kSide * kSide * 4);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // The centre 31.5 lies between pixels 31 and 32, which keeps the disc symmetrical on
            // an even side of 64.
            float dx = x - 31.5f, dy = y - 31.5f;
            float d = std::sqrt(dx * dx + dy * dy);
            std::uint8_t* p = &pixels[(y * kSide + x) * 4];
            p[0] = colour.r, p[1] = colour.g, p[2] = colour.b;
            // Alpha falls from full to nothing over the last pixel of the radius, which smooths
            // the rim: d = 30.5 or less gives 255, d = 31 gives 0.5 * 255 = 127, and d = 31.5 or
            // more gives 0. The clamp also keeps the corners, where d is about 44, from going
            // negative before the cast.
            p[3] = static_cast<std::uint8_t>(std::clamp(31.5f - d, 0.0f, 1.0f) * 255);
        }
    }
    return Texture::createFromPixels(kSide, kSide, pixels.data(), name);
}

// Adds the label with order 10, while picture() adds its sprites without one, so text stays in
// front of them whichever is added first.
Label* caption(Node* parent, const std::string& text, const std::string& font, float size, Vec2 at,
               Color3B colour = Color3B::white()) {
    Label* label = Label::create(text, font, size);
    label->setPosition(at);
    label->setColor(colour);
    parent->addChild(label, 10);
    return label;
}

// Returns the sprite already added to its parent, so that callers can chain one more change, as
// nodesScene does with colour, flip and opacity.
Sprite* picture(Node* parent, Texture* texture, Vec2 at, float scale = 1, float rotation = 0) {
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setPosition(at);
    sprite->setScale(scale);
    sprite->setRotation(rotation);
    parent->addChild(sprite);
    return sprite;
}

// [SECTION] Scenes

// The old scene of the transitions: blue sky, a checker floor, "OLD".
Scene* oldScene() {
    Scene* scene = Scene::create();
    // This layer has to stay the scene's first child: drawGridEffects takes children().front() as
    // the target of its effects, and with anything added before it the grid would bend that
    // instead.
    Layer* layer = LayerColor::create({40, 90, 200, 255});
    scene->addChild(layer);
    Sprite* floor = picture(layer, checkerTexture({255, 255, 255, 255}, {30, 30, 60, 255}, 64, 16, "floor"), {240, 60}, 1);
    // 64 * 7.5 = 480 fills the design width, and 64 * 1.9 is about 122, so centred at y = 60 the
    // floor covers roughly the lowest 120 units.
    floor->setScaleX(7.5f);
    floor->setScaleY(1.9f);
    picture(layer, discTexture({255, 220, 0, 255}, "sun"), {400, 260}, 1.2f);
    picture(layer, arrowTexture(), {120, 200}, 1.5f);
    caption(layer, "OLD", "", 72, {240, 180});
    return scene;
}

// The new scene: green, red discs, "NEW".
Scene* newScene() {
    Scene* scene = Scene::create();
    Layer* layer = LayerColor::create({30, 160, 60, 255});
    scene->addChild(layer);
    // The centres fall at x = 60, 150, 240, 330 and 420, which spreads the row evenly over the 480
    // units.
    for (int i = 0; i < 5; ++i) picture(layer, discTexture({220, 30, 30, 255}, "red disc"), {60.0f + i * 90, 70}, 1);
    caption(layer, "NEW", "", 72, {240, 190}, {255, 255, 0});
    return scene;
}

// Every node kind at once.
Scene* nodesScene() {
    Scene* scene = Scene::create();
    Layer* layer = LayerColor::create({70, 70, 90, 255});
    scene->addChild(layer);
    // One texture serves the four arrows, so the turn, tint, flip and opacity below must come from
    // each sprite and must not leak into its neighbours.
    Texture* arrow = arrowTexture();
    picture(layer, arrow, {40, 290}, 0.7f);
    picture(layer, arrow, {95, 290}, 0.7f, 90)->setColor({120, 255, 120});
    picture(layer, arrow, {150, 290}, 0.7f)->setFlipX(true);
    picture(layer, arrow, {205, 290}, 0.7f)->setOpacity(110);
    // The rectangle takes a quarter of the 64 x 64 checker, that is 2 x 2 of its 16-pixel cells;
    // more cells in the picture would mean the rectangle was ignored.
    Sprite* part = Sprite::createWithTexture(checkerTexture({255, 0, 0, 255}, {255, 255, 0, 255}, 64, 16, "check"),
                                             Rect(0, 0, 32, 32));
    part->setPosition(255, 290);
    layer->addChild(part);

    auto* band = LayerColor::create({255, 255, 255, 60}, 480, 40);
    band->setPosition(0, 230);
    layer->addChild(band);
    caption(layer, "Level Completed", "impact_3", 26, {120, 250});
    caption(layer, "Your \n Goal", "impact_3", 18, {300, 250}, {255, 220, 120});
    // The captions from here on cover Cyrillic, Arabic, Chinese, Japanese and accented Latin, some
    // with line breaks, so the picture shows missing glyphs, wrong text direction and bad line
    // spacing. Fonts are named both with and without a file extension.
    caption(layer, "Уровень: 3", "CHEESEBU_1", 18, {400, 292});
    caption(layer, "مستوى: 3", "impact", 18, {400, 262});
    caption(layer, "級別 \n 完成", "impact", 18, {60, 195});
    caption(layer, "レベル \n 完成した", "impact", 18, {150, 195});
    caption(layer, "Niveau \n terminé", "impact_0.ttf", 18, {240, 195});

    MenuItemImage* button = MenuItemImage::createWithNodes(Sprite::createWithTexture(discTexture({250, 130, 0, 255}, "button")),
                                                           Sprite::createWithTexture(discTexture({250, 250, 0, 255}, "pressed")));
    Menu* menu = Menu::create({button});
    menu->setPosition(340, 195);
    layer->addChild(menu);

    Texture* bar = checkerTexture({0, 200, 255, 255}, {0, 120, 200, 255}, 64, 8, "bar");
    ProgressTimer* horizontal = ProgressTimer::create(Sprite::createWithTexture(bar));
    horizontal->setType(ProgressTimer::Type::Bar);
    // The bar grows from its left edge, and the change rate {1, 0} lets only its width follow the
    // percentage: 60 % of 64 leaves about 38 units at full height.
    horizontal->setMidpoint({0, 0.5f});
    horizontal->setBarChangeRate({1, 0});
    horizontal->setPercentage(60);
    horizontal->setPosition(50, 110);
    layer->addChild(horizontal);
    // No type is set on the two disc timers, so they depend on the one create() gives them; the
    // caption at the bottom calls them radial.
    ProgressTimer* clock = ProgressTimer::create(Sprite::createWithTexture(discTexture({255, 255, 255, 255}, "clock")));
    clock->setPercentage(30);
    clock->setPosition(130, 110);
    layer->addChild(clock);
    ProgressTimer* reversed = ProgressTimer::create(Sprite::createWithTexture(discTexture({255, 120, 200, 255}, "clock2")));
    reversed->setReverseDirection(true);
    reversed->setPercentage(70);
    reversed->setPosition(210, 110);
    layer->addChild(reversed);

    // The asset pack's description is preferred. The other name is the file that
    // writeFallbackDescription puts into the output folder, which main has made a search path, so
    // it can be found without a pack.
    const char* description = AssetLocator::shared().fileExists("ANimalParticle_LevelFinish1.plist")
                                   ? "ANimalParticle_LevelFinish1.plist"
                                   : "gallery-sparks.plist";
    ParticleSystem* sparks = ParticleSystem::create(description);
    sparks->setPosition(300, 110);
    // A total of 0 is taken to mean that no description was loaded. These settings have to come
    // before the updates below, which run the system with them.
    if (sparks->totalParticles() == 0) {
        // No description at hand: the same look from code.
        sparks->setTotalParticles(200);
        sparks->setEmissionRate(200);
        sparks->setLife(1);
        sparks->setStartSize(12);
        sparks->setEndSize(2);
        sparks->setSpeed(60);
        sparks->setAngle(90);
        sparks->setStartColor({1, 0.8f, 0.2f, 1});
        sparks->setEndColor({1, 0.2f, 0.1f, 0});
        sparks->setGravity({0, -40});
    }
    layer->addChild(sparks);
    // Runs the system for one second before the first frame, so that the picture shows a full
    // spray instead of its first few sparks. With the values set in code, 200 a second living 1
    // second, that is just long enough to approach the total of 200.
    for (int i = 0; i < 60; ++i) sparks->update(1.0f / 60);

    // A render texture showing a snapshot of two discs.
    Node* subject = Node::create();
    picture(subject, discTexture({0, 255, 255, 255}, "cyan"), {32, 32});
    picture(subject, discTexture({255, 0, 255, 200}, "magenta"), {64, 40});
    RenderTexture* snapshot = RenderTexture::create(100, 80);
    // The faint white clear colour makes the whole area of the snapshot visible, and the magenta
    // disc with alpha 200 overlaps the cyan one to show blending inside the texture. Drawing has
    // to stay between this call and end().
    snapshot->beginWithClear(1, 1, 1, 0.3f);
    snapshot->visitInto(subject);
    snapshot->end();
    snapshot->setPosition(380, 110);
    layer->addChild(snapshot);
    caption(layer, "sprites, labels, colour layer, menu, bar and radial timers, particles, render texture", "", 10,
            {240, 10});
    return scene;
}

// [SECTION] Output

struct Gallery {
    std::string folder;
    // Owned here, while the director gets only the raw pointer. The renderer must therefore
    // outlive the director's use of it, which is why main resets the director first.
    std::unique_ptr<OffscreenRenderer> renderer;
    // Counts only the files that were really saved; main derives its exit status from it.
    int written = 0;

    // Run before each picture's scene, so that every picture starts from the same state. The sizes
    // and the renderer are set again after reset() so that they do not depend on what it leaves
    // behind.
    void startDirector() {
        Director& director = Director::shared();
        director.reset();
        director.setFrameSize({kFrameWidth, kFrameHeight});
        director.setDesignResolutionSize(480, 320, ResolutionPolicy::NoBorder);
        director.setRenderer(renderer.get());
    }
    // Takes the name without folder or extension. A failed save is left out of the count and the
    // run goes on with the next picture.
    void save(const std::string& name) {
        if (renderer->saveFramePng(folder + "/" + name + ".png")) ++written;
    }
    // A fixed step instead of measured time, so that the pictures do not depend on the speed of
    // the machine.
    void frame() { Director::shared().mainLoop(1.0f / 60); }
};

void drawNodes(Gallery& gallery) {
    gallery.startDirector();
    Director::shared().runWithScene(nodesScene());
    gallery.frame();
    gallery.save("nodes");
}

void drawTransitions(Gallery& gallery) {
    for (int kind = 0; kind < TransitionKinds::kCount; ++kind) {
        for (float t : {0.25f, 0.5f, 0.75f}) {
            gallery.startDirector();
            Director::shared().runWithScene(oldScene());
            // The old scene is run and drawn once before it is replaced, so that the transition
            // has a running scene to leave. Both scenes are built anew for each picture because
            // startDirector resets the director.
            gallery.frame();
            TransitionScene* transition = TransitionKinds::create(kind, 1.0f, newScene());
            // Frozen before the director takes it over, as the frame that draws it also passes
            // 1/60 second, which would otherwise move it past the wanted point.
            transition->freezeAt(t);
            Director::shared().replaceScene(transition);
            gallery.frame();
            char name[96];
            // Padded numbers make the files sort by kind and then by time: 0.25, 0.5 and 0.75
            // become 025, 050 and 075. All three are exact in binary, so the cast loses nothing. A
            // name too long for the buffer is cut, not written past its end.
            std::snprintf(name, sizeof name, "transition_%02d_%s_%03d", kind, TransitionKinds::name(kind),
                          static_cast<int>(t * 100));
            gallery.save(name);
        }
    }
}

struct GridCase {
    const char* name;
    // A function instead of a finished action, so that each effect is created only when its turn
    // comes, after the director has been reset and its scene is running.
    std::function<GridAction*()> make;
};

void drawGridEffects(Gallery& gallery) {
    const Vec2 centre{240, 160};
    const std::vector<GridCase> effects = {
        {"Shaky3D", [] { return Shaky3D::create(1, 15, 10, 4, false); }},
        {"Waves3D", [] { return Waves3D::create(1, 15, 10, 2, 20); }},
        {"FlipX3D", [] { return FlipX3D::create(1); }},
        {"FlipY3D", [] { return FlipY3D::create(1); }},
        {"Ripple3D", [=] { return Ripple3D::create(1, 24, 16, centre, 240, 3, 60); }},
        {"Liquid", [] { return Liquid::create(1, 15, 10, 2, 10); }},
        {"Waves", [] { return Waves::create(1, 15, 10, 2, 10, true, true); }},
        {"Twirl", [=] { return Twirl::create(1, 15, 10, centre, 1, 1.5f); }},
        {"ShakyTiles3D", [] { return ShakyTiles3D::create(1, 15, 10, 4, false); }},
        {"ShatteredTiles3D", [] { return ShatteredTiles3D::create(1, 15, 10, 6, false); }},
        {"ShuffleTiles", [] { return ShuffleTiles::create(1, 8, 6, 7); }},
        {"FadeOutTRTiles", [] { return FadeOutTRTiles::create(1, 12, 8); }},
        {"FadeOutBLTiles", [] { return FadeOutBLTiles::create(1, 12, 8); }},
        {"FadeOutUpTiles", [] { return FadeOutUpTiles::create(1, 12, 8); }},
        {"FadeOutDownTiles", [] { return FadeOutDownTiles::create(1, 12, 8); }},
        {"TurnOffTiles", [] { return TurnOffTiles::create(1, 12, 8, 3); }},
        {"WavesTiles3D", [] { return WavesTiles3D::create(1, 15, 10, 2, 20); }},
        {"JumpTiles3D", [] { return JumpTiles3D::create(1, 15, 10, 2, 20); }},
        {"SplitRows", [] { return SplitRows::create(1, 5); }},
        {"SplitCols", [] { return SplitCols::create(1, 5); }},
        {"Lens3D", [=] { return Lens3D::create(1, 15, 10, centre, 120); }},
    };
    for (const GridCase& effect : effects) {
        gallery.startDirector();
        Scene* scene = oldScene();
        Director::shared().runWithScene(scene);
        gallery.frame();
        Node* layer = scene->children().front();
        // The action is driven by hand and not handed to the layer to run, so this reference is
        // what keeps it alive through the frame until stop().
        RefPtr<GridAction> action(effect.make());
        action->startWithTarget(layer);
        // Sets the progress directly; the following frame draws the effect at 0.3.
        action->update(0.3f);
        gallery.frame();
        gallery.save(std::string("grid_") + effect.name);
        // Ended only after the picture is saved, but before the next round resets the director,
        // while the layer it targets is still in the running scene.
        action->stop();
    }
}

// Needs the output folder to exist and has to run before drawNodes looks for the file. It replaces
// the one from an earlier run and leaves it beside the pictures. If it cannot be opened nothing is
// reported, and nodesScene can still fall back on its settings in code.
void writeFallbackDescription(const std::string& folder) {
    FILE* file = std::fopen((folder + "/gallery-sparks.plist").c_str(), "w");
    if (!file) return;
    std::fputs("<plist><dict><key>maxParticles</key><integer>150</integer><key>particleLifespan</key><real>1</real>"
               "<key>startParticleSize</key><real>14</real><key>finishParticleSize</key><real>2</real>"
               "<key>speed</key><real>70</real><key>angleVariance</key><real>40</real><key>gravityy</key><real>-50</real>"
               "<key>startColorRed</key><real>1</real><key>startColorGreen</key><real>0.8</real>"
               "<key>startColorAlpha</key><real>1</real><key>finishColorRed</key><real>1</real>"
               "<key>blendFuncDestination</key><integer>1</integer></dict></plist>",
               file);
    std::fclose(file);
}

} // namespace

// Returns 2 for wrong arguments, 1 when the folder or the renderer cannot be made or no picture
// was saved, and 0 as soon as at least one was.
int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: gallery OUT_DIR [ASSET_DIR]\n");
        return 2;
    }
    Gallery gallery;
    gallery.folder = argv[1];
    std::error_code error;
    // A folder that already exists is no error, so the tool can be run again into the same place.
    std::filesystem::create_directories(gallery.folder, error);
    if (error) {
        std::fprintf(stderr, "gallery: cannot make %s: %s\n", argv[1], error.message().c_str());
        return 1;
    }
    std::vector<std::string> searchPaths{gallery.folder};
    // The pack goes in front of the output folder, so its files win when both hold the same name:
    // "gallery out assets" searches assets, then out.
    if (argc == 3) searchPaths.insert(searchPaths.begin(), argv[2]);
    AssetLocator::shared().setSearchPaths(searchPaths);
    AssetLocator::shared().setWritablePath(gallery.folder);
    writeFallbackDescription(gallery.folder);
    IMG_Init(IMG_INIT_PNG);
    gallery.renderer = OffscreenRenderer::create(kFrameWidth, kFrameHeight);
    if (!gallery.renderer) return 1;

    drawNodes(gallery);
    drawTransitions(gallery);
    drawGridEffects(gallery);

    // The order matters: the director lets go of its scene and renderer first, then the pool
    // releases the objects waiting in it, then the cache gives up its textures. The renderer goes
    // last because SDL textures belong to the renderer that made them and are destroyed along with
    // it.
    Director::shared().reset();
    AutoreleasePool::shared().drain();
    TextureCache::shared().removeAllTextures();
    gallery.renderer.reset();
    std::printf("gallery: %d pictures in %s\n", gallery.written, gallery.folder.c_str());
    return gallery.written > 0 ? 0 : 1;
}
