/*
 * Adds a chimney's effect sprites to the game layer and replays them wherever a hit happens. The
 * constructor makes the four sprites once and parks them off screen; the play methods then move a
 * sprite to the hit, restart it and let it disappear by itself. A sprite that could not be made
 * stays null, and the effects that use it do nothing.
 */
#include "games/teddy_attack/Teddy_AttackChimney.h"

#include <string>

#include "menus/MiniGame.h"
#include "platform/actions/Place.h"
#include "platform/director/Director.h"
#include "toolkit/TiqActions.h"
#include "toolkit/TiqArray.h"
#include "toolkit/TiqFrameAnimation.h"
#include "toolkit/TiqImage.h"
#include "toolkit/TiqSequence.h"
#include "toolkit/TiqString.h"

namespace {

constexpr int kEffectZ = 25;
constexpr int kClockPopZ = 30;

// The pattern's "%d" from 1 to `last`, `rounds` times over.
TiqArray* frameNames(const char* pattern, int last, int rounds = 1) {
    // The names are listed in playing order: a last frame of 7 and 2 rounds give 14 names, which
    // at 0.05 s a frame play for 0.7 s.
    TiqArray* names = TiqArray::create();
    for (int round = 0; round < rounds; ++round)
        for (int frame = 1; frame <= last; ++frame)
            names->setObject(TiqString::stringWithFormat("%s", MiniGameLayer::numbered(pattern, frame).c_str()));
    return names;
}

// The parking place grows with the window: at 2048 by 1536 it is (20000, 20000), so it stays far
// outside at larger sizes too.
platform::Vec2 offScreen() {
    const platform::Size window = platform::Director::shared().winSize();
    return {Teddy_AttackChimney::kOffScreen * window.width / 1024, Teddy_AttackChimney::kOffScreen * window.height / 768};
}

TiqImage* addEffect(platform::Node* layer, const char* file, int z, float scale) {
    TiqImage* sprite = TiqImage::imageAdd(file);
    if (!sprite) return nullptr;
    sprite->setPosition(offScreen());
    sprite->applyScale(scale);
    layer->addChild(sprite, z);
    return sprite;
}

// Stops what the sprite was playing and starts the frames at the point; the last frame does not stay
// behind on the chimney once they are over.
void playFrames(TiqImage* sprite, platform::Vec2 at, float frameSeconds, TiqArray* names) {
    if (!sprite) return;
    // The stop must come first: a sequence still running from an earlier hit would end with its
    // own Place and pull the sprite off screen in the middle of the new effect.
    sprite->stopAllActions();
    sprite->applyPosition(at.x, at.y);
    if (platform::ActionInterval* frames = TiqFrameAnimation::applyFrame(frameSeconds, names))
        sprite->applyAction(TiqSequence::applySequence(frames, platform::Place::create(offScreen()), nullptr));
}

}  // namespace

Teddy_AttackChimney::Teddy_AttackChimney(platform::Node* layer, platform::Vec2 point, int objectZ, int bubbleZ,
                                         float scale)
    : point_(point), objectZ_(objectZ), bubbleZ_(bubbleZ) {
    // Without a layer the four handles stay null and the chimney only holds its point and z
    // orders.
    if (!layer) return;
    bubbleBurst_ = addEffect(layer, "ObjectCover_Bubble1.png", kEffectZ, scale);
    tapBurst_ = addEffect(layer, "Tap_Blast_1_Anim.png", kEffectZ, scale);
    clockPop_ = addEffect(layer, "Time_Plus.png", kClockPopZ, scale);
    bombBlast_ = addEffect(layer, "Blast_1_Anim.png", kEffectZ, scale);
}

void Teddy_AttackChimney::dropBubble() {
    // Clearing the handle makes a second call harmless. The covered flag is left as it is, so the
    // caller has to keep it in step.
    if (!bubble) return;
    bubble->stopAllActions();
    bubble->removeFromParent();
    bubble = nullptr;
}

void Teddy_AttackChimney::playTapBurst(platform::Vec2 at) {
    playFrames(tapBurst_, at, 0.05f, frameNames("Tap_Blast_%d_Anim.png", 7, 2));
}

void Teddy_AttackChimney::playBombBlast(platform::Vec2 at) {
    playFrames(bombBlast_, at, 0.1f, frameNames("Blast_%d_Anim.png", 13));
}

void Teddy_AttackChimney::playBubbleBurst(platform::Vec2 at) {
    if (bubbleBurst_) bubbleBurst_->applyColor(255, 255, 255);
    playFrames(bubbleBurst_, at, 0.1f, frameNames("Bubble_Cover%d_Blast.png", 9));
}

void Teddy_AttackChimney::showClockPicture(const char* picture) {
    if (clockPop_) clockPop_->imageChange(picture);
}

void Teddy_AttackChimney::playClockPop(platform::Vec2 at, float riseInPoints) {
    if (!clockPop_) return;
    // Ends a pop still under way, so that its remaining moves do not mix with the new ones.
    clockPop_->stopAllActions();
    clockPop_->applyPosition(at.x, at.y);
    // A fade-in starts from the opacity it finds: the first pop would show at once without this.
    clockPop_->applyAlpha(0);
    // The three parts run one after another, 0.9 s in all. The sprite ends faded out above the hit
    // and is not parked again, unlike the frame effects.
    clockPop_->applyAction(TiqSequence::applySequence(TiqFadeIn::applyFadeIn(0.3f),
                                                      TiqMoveTo::applyMove(0.3f, at.x, at.y + riseInPoints),
                                                      TiqFadeOut::applyFadeOut(0.3f), nullptr));
}
