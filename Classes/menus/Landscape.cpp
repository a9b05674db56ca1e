/*
 * Places pictures from a 1024 x 768 layout into the world layer and starts the endless loops of
 * the clouds and the sun. The constructor reads the window size once, and place() applies the two
 * resulting factors to each picture it adds, so a later change of window size does not reach the
 * landscape. The parts can be added in a different order, because their z-orders differ and decide
 * what covers what. Moves are given in points, so their targets are multiplied by the same factors
 * as the pictures' places.
 */
#include "menus/Landscape.h"

#include <algorithm>
#include <array>

#include "platform/actions/RotateTo.h"
#include "platform/assets/Texture.h"
#include "platform/assets/TextureCache.h"
#include "platform/director/Director.h"
#include "toolkit/TiqActions.h"
#include "toolkit/TiqImage.h"
#include "toolkit/TiqSequence.h"

namespace {

// One step of a small cloud's timetable: a wait, or a move to a reference position.
struct CloudStep {
    float seconds;
    // When false, the step only waits and x and y are not read.
    bool move;
    float x, y;
};
constexpr CloudStep wait(float seconds) { return {seconds, false, 0, 0}; }
constexpr CloudStep moveTo(float seconds, float x, float y) { return {seconds, true, x, y}; }

// The size is the part of the file to show, in pixels, and x and y are the place before the first
// step. The steps then repeat for ever without a return to that place. "cloud1.png" first drifts
// from 25 to -300 in 40 s, about 8 units a second, but after the jump to 4100 each later crossing
// covers 4400 units in the same 40 s, 110 units a second.
struct SmallCloud {
    const char* file;
    float width, height;
    float x, y;
    std::array<CloudStep, 4> steps;
};

// Each cloud crosses from the far right to the left on its own timetable, so they pass at
// different times.
const std::array<SmallCloud, 11> kSmallClouds = {{
    {"cloud1.png", 245, 147, 25, 595, {wait(1), moveTo(40, -300, 595), wait(2), moveTo(0.001f, 4100, 595)}},
    {"cloud2.png", 245, 147, 2900, 650, {moveTo(40, -300, 650), wait(3), moveTo(0.001f, 4100, 650), wait(4)}},
    {"cloud2.png", 245, 145, 1050, 570, {wait(5), moveTo(0.001f, 4100, 570), wait(6), moveTo(40, -100, 570)}},
    {"cloud2.png", 245, 145, 1600, 570, {moveTo(0.001f, 4100, 570), wait(7), moveTo(40, -100, 570), wait(8)}},
    {"cloud3.png",
     312,
     188,
     3500,
     500,
     {wait(9), moveTo(40, -300, 500), wait(10), moveTo(0.001f, 4100, 500)}},
    {"cloud4.png",
     312,
     188,
     -120,
     330,
     {moveTo(40, -300, 330), wait(11), moveTo(0.001f, 4100, 330), wait(12)}},
    {"cloud4.png",
     192,
     110,
     1300,
     400,
     {wait(13), moveTo(0.001f, 4100, 400), wait(14), moveTo(40, -100, 400)}},
    {"cloud4.png",
     192,
     110,
     2300,
     580,
     {moveTo(0.001f, 4100, 580), wait(15), moveTo(40, -100, 580), wait(16)}},
    {"cloud5.png",
     197,
     119,
     645,
     500,
     {wait(17), moveTo(40, -300, 500), wait(18), moveTo(0.001f, 4100, 500)}},
    {"cloud5.png",
     197,
     119,
     2000,
     400,
     {moveTo(40, -300, 400), wait(19), moveTo(0.001f, 4100, 400), wait(20)}},
    {"cloud6.png",
     211,
     128,
     2700,
     460,
     {wait(21), moveTo(0.001f, 4100, 460), wait(22), moveTo(40, -100, 460)}},
}};

constexpr std::array<platform::Vec2, 9> kFlowers = {{{20, 220},
                                                     {680, 140},
                                                     {1100, 220},
                                                     {1550, 120},
                                                     {2100, 120},
                                                     {2700, 250},
                                                     {2830, 90},
                                                     {3050, 250},
                                                     {3950, 150}}};

// The width in points, as the picture stands in the world.
float scaledWidth(const TiqImage* image) { return image->fetchWidth() * image->fetchScaleX(); }

// Makes a picture without a parent just to read its width; 0 when none can be made.
float unscaledWidth(const char* file) {
    TiqImage* image = TiqImage::imageAdd(file);
    return image ? image->fetchWidth() : 0.0f;
}

}  // namespace

Landscape::Landscape(platform::Node* world) : world_(world) {
    platform::Size window = platform::Director::shared().winSize();
    u_ = window.width / 1024.0f;
    v_ = window.height / 768.0f;
}

// Asks for both pictures on each call, so keep the result in a local when it is needed more than
// once.
float Landscape::groundWidth() { return unscaledWidth("Bg1.png") + unscaledWidth("Bg2.png"); }

std::vector<std::string> Landscape::pictureFiles() {
    // In the order the parts are built, which is the order they are asked for.
    std::vector<std::string> files = {"s1.png", "s2.png", "cld1.png", "cld2.png", "Bg1.png", "Bg2.png", "Sun.png"};
    // The eleven rows name only six files ("cloud2.png" stands in three of them), so a name is
    // added at its first row only.
    for (const SmallCloud& cloud : kSmallClouds)
        if (std::find(files.begin(), files.end(), cloud.file) == files.end()) files.emplace_back(cloud.file);
    for (const char* file : {"flowers.png", "tree.png", "d_stone.png"}) files.emplace_back(file);
    return files;
}

TiqImage* Landscape::picture(const std::string& file, float x, float y, int z) const {
    return place(TiqImage::imageAdd(file), x, y, z);
}

TiqImage* Landscape::pictureFromRect(const std::string& file, float width, float height, float x, float y,
                                     int z) const {
    return place(imageWithRect(file, width, height), x, y, z);
}

// Passes null through, so callers can hand over a failed load unchecked. The two scales are
// independent: in a 2048 x 768 window u is 2 and v is 1, so (606, 55) lands at (1212, 55) and the
// picture is stretched to twice its width.
TiqImage* Landscape::place(TiqImage* image, float x, float y, int z) const {
    if (!image) return nullptr;
    image->applyAnchorPoint(0, 0);
    image->applyPosition(x * u_, y * v_);
    image->applyScaleX(u_);
    image->applyScaleY(v_);
    world_->addChild(image, z);
    return image;
}

TiqImage* Landscape::imageWithRect(const std::string& file, float width, float height) {
    TiqImage* image = TiqImage::imageAdd(file);
    if (!image || !image->texture()) return image;
    platform::Texture* texture = image->texture();
    // A lost picture's placeholder takes the size the layout gives the picture.
    if (platform::TextureCache::isPlaceholder(texture)) {
        // The texture is exchanged before the rectangle is set, so that the rectangle fits the new
        // texture exactly.
        image->setTexture(platform::TextureCache::shared().placeholder(platform::Size(width, height)));
        image->setTextureRect(platform::Rect(0, 0, width, height));
        return image;
    }
    // Never reach past the picture: a smaller file shows whole.
    float w = std::min(width, static_cast<float>(texture->pixelWidth()));
    // A row asking for 245 x 147 from a file of 200 x 160 pixels gets 200 x 147: each side is
    // limited by itself.
    float h = std::min(height, static_cast<float>(texture->pixelHeight()));
    image->setTextureRect(platform::Rect(0, 0, w, h));
    return image;
}

void Landscape::addBackdrop() const {
    TiqImage* left = picture("s1.png", 0, 0, 1);
    float leftWidth = left ? left->fetchWidth() : 0.0f;
    TiqImage* right = picture("s2.png", 0, 0, 1);
    // The width is unscaled, hence the factor u. If the left half is missing, the right one stays
    // at 0.
    if (right) right->applyPositionX(leftWidth * u_);
}

void Landscape::addLowCloudBand() const {
    const float y = 350 * v_;
    TiqImage* a = picture("cld1.png", 0, 350, 2);
    TiqImage* b = picture("cld2.png", 0, 350, 2);
    TiqImage* c = picture("cld1.png", 0, 350, 2);
    TiqImage* d = picture("cld2.png", 0, 350, 2);
    // The paths are worked out from all four widths, so with one picture missing the others stay
    // still at x 0.
    if (!a || !b || !c || !d) return;
    const float wA = scaledWidth(a), wB = scaledWidth(b), wC = scaledWidth(c), wD = scaledWidth(d);
    // The widths above already contain the scale, while groundWidth() does not, so it is
    // multiplied here before they are added together.
    const float wBg = groundWidth() * u_;
    b->applyPositionX(wA);
    c->applyPositionX(wBg);
    d->applyPositionX(wBg + wC);

    // Each cloud's third move ends where the cloud was first placed, so the loop closes without a
    // visible jump.
    auto band = [](TiqImage* cloud, platform::FiniteTimeAction* first, platform::FiniteTimeAction* second,
                   platform::FiniteTimeAction* third) {
        cloud->applyAction(
            TiqRepeatForever::applyRepeatForever(TiqSequence::applySequence(first, second, third, nullptr)));
    };
    // The first pair leaves to the left, jumps to the far end of the ground and comes back to its
    // start. With clouds 1000 wide and a ground of 4000, the first cloud goes from 0 to -2000,
    // jumps to 4000 and returns to 0.
    band(a, TiqMoveTo::applyMove(100, -(wA + wB), y), TiqMoveTo::applyMove(0.01f, wBg, y),
         TiqMoveTo::applyMove(100, 0, y));
    band(b, TiqMoveTo::applyMove(100, -wA, y), TiqMoveTo::applyMove(0.01f, wBg + wA, y),
         TiqMoveTo::applyMove(100, wA, y));
    // The second pair runs half a round apart: it arrives from the far end while the first pair
    // leaves, and leaves while the first returns. Using wA for the last cloud's return is the same
    // as wC, since both widths come from "cld1.png".
    band(c, TiqMoveTo::applyMove(100, 0, y), TiqMoveTo::applyMove(100, -(wC + wD), y),
         TiqMoveTo::applyMove(0.01f, wBg, y));
    band(d, TiqMoveTo::applyMove(100, wC, y), TiqMoveTo::applyMove(100, -wC, y),
         TiqMoveTo::applyMove(0.01f, wBg + wA, y));
}

TiqImage* Landscape::addSun() const {
    TiqImage* sun = pictureFromRect("Sun.png", 181, 181, 860, 610, 2);
    if (!sun) return nullptr;
    // Replaces the corner anchor set by place(), so that (860, 610) is the centre and the sun
    // turns about it. The uniform scale keeps it round when u and v differ.
    sun->applyAnchorPoint(0.5f, 0.5f);
    sun->applyScale(s());
    // An absolute turn to 180 and on to 360 degrees: one steady revolution every 4 s.
    sun->applyAction(TiqRepeatForever::applyRepeatForever(TiqSequence::applySequence(
        platform::RotateTo::create(2, 180), platform::RotateTo::create(2, 360), nullptr)));
    return sun;
}

void Landscape::addSmallClouds() const {
    for (const SmallCloud& cloud : kSmallClouds) {
        TiqImage* sprite = pictureFromRect(cloud.file, cloud.width, cloud.height, cloud.x, cloud.y, 3);
        if (!sprite) continue;
        // The actions are made anew for each cloud, with the table's reference positions turned
        // into points here.
        std::array<platform::FiniteTimeAction*, 4> steps{};
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const CloudStep& step = cloud.steps[i];
            steps[i] = step.move ? TiqMoveTo::applyMove(step.seconds, step.x * u_, step.y * v_)
                                 : TiqDelayTime::applyDelayTime(step.seconds);
        }
        sprite->applyAction(TiqRepeatForever::applyRepeatForever(
            TiqSequence::applySequence(steps[0], steps[1], steps[2], steps[3], nullptr)));
    }
}

void Landscape::addFlowers() const {
    for (platform::Vec2 place : kFlowers) picture("flowers.png", place.x, place.y, 7);
}

void Landscape::addTrees(std::initializer_list<platform::Vec2> places) const {
    for (platform::Vec2 place : places) pictureFromRect("tree.png", 213, 196, place.x, place.y, 8);
}

void Landscape::addStoneBlocks() const {
    // The three blocks share one z-order, so a block added later, higher up, draws over the one
    // below it.
    for (float y : {0.0f, 55.0f, 110.0f}) picture("d_stone.png", 606, y, 11);
}
