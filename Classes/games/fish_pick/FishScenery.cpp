/*
 * Builds the scene's decorative pictures on a game layer and gives them endless actions, so the
 * plants, cat and waves move without further calls. The exception is the waves' drift, which ends
 * at the left edge: the owner has to keep calling restartWavesThatLeft to bring them back. That
 * call works from game_, which buildBackdrop and buildWaves store and buildCat does not. Positions
 * are given in reference units when a picture is added, but moves and scales take values already
 * multiplied by refU and refV. A picture that could not be made stays null and is skipped.
 */
#include "games/fish_pick/FishScenery.h"

#include <string_view>

#include "menus/MiniGame.h"
#include "platform/actions/RotateTo.h"
#include "platform/base/Random.h"
#include "toolkit/TiqActions.h"
#include "toolkit/TiqArray.h"
#include "toolkit/TiqFrameAnimation.h"
#include "toolkit/TiqImage.h"
#include "toolkit/TiqSequence.h"

namespace {

// Uniform in [0, 1).
// Uniform in [0, 1], for durations.
float randomClosed() { return static_cast<float>(platform::Random::next() / 4294967295.0); }

platform::ActionInterval* forever(platform::ActionInterval* action) {
    return TiqRepeatForever::applyRepeatForever(action);
}

// One row of the cat's picture table. With averageScale the picture gets the single factor refS
// for both axes; the whites, balls and outer parts of the eyes share the flag, so they keep
// fitting each other.
struct CatPart {
    const char* file;
    float x, y;
    int z;
    bool averageScale;
};

constexpr float kCatX = 472, kCatY = 504;

}  // namespace

void FishScenery::buildBackdrop(MiniGameLayer& game) {
    game_ = &game;
    sky_ = game.addLayoutPicture("Fish_sky.png", 512, 614, 1);
    // The sun lands at random between 312 and 667 across and between 608 and 694 up.
    const float sunX = 312 + MiniGameLayer::randomUnit() * 355;
    const float sunY = 608 + MiniGameLayer::randomUnit() * 86;
    sun_ = game.addLayoutPicture("Fish_sun.png", sunX, sunY, 2);
    background_ = game.addLayoutPicture("fish_new_Background.png", 512, 384, 5);
    water_ = game.addLayoutPicture("fish_new_woter.png", 512, 430, 5);
    // With the anchor at the top centre, 430 is the height of the water's upper edge and the
    // picture hangs below it. The plants are hung the same way from 250.
    if (water_) water_->applyAnchorPoint(0.5f, 1);
    plants_ = game.addLayoutPicture("fish_new_plant1.png", 512, 250, 5);
    if (plants_) {
        plants_->applyAnchorPoint(0.5f, 1);
        if (platform::ActionInterval* sway = TiqFrameAnimation::applyFrame(
                1.0f, TiqArray::ofNames({"fish_new_plant1.png", "fish_new_plant2.png"})))
            plants_->applyAction(forever(sway));
    }
}

void FishScenery::buildCat(MiniGameLayer& game) {
    static constexpr CatPart kParts[] = {
        {"fish_cat_tel.png", kCatX, kCatY, 10, false},
        {"fish_cat_body.png", kCatX, kCatY, 10, false},
        {"cat_hend_left.png", kCatX, kCatY, 11, false},
        {"cat_hend_right.png", kCatX, kCatY, 11, false},
        {"fish_cat_ear.png", kCatX, kCatY, 12, false},
        {"fish_cat_face.png", kCatX, kCatY, 13, false},
        {"cat_normal.png", 460, 536, 14, false},
        {"fish_cat_whitepart_L.png", 442, 568, 15, true},
        {"fish_cat_whitepart_R.png", 483, 568, 15, true},
        {"fish_cat_eye_ball_L.png", 442, 568, 16, true},
        {"fish_cat_eye_ball_R.png", 483, 568, 16, true},
        {"fish_cat_eye_outpart_L.png", 442, 568, 17, true},
        {"fish_cat_eye_outpart_R.png", 483, 568, 17, true},
        {"fish_cat_eyeani_1.png", 462, 567, 17, false},
    };
    for (const CatPart& part : kParts) {
        TiqImage* picture = part.averageScale ? game.addPicture(part.file, part.x, part.y, part.z)
                                              : game.addLayoutPicture(part.file, part.x, part.y, part.z);
        if (picture && part.averageScale) picture->applyScale(game.refS());
        // The view makes == compare the text; comparing two const char* would compare addresses.
        const std::string_view file = part.file;
        if (file == "fish_cat_tel.png") catTail_ = picture;
        if (file == "fish_cat_ear.png") catEars_ = picture;
        if (file == "fish_cat_eyeani_1.png") catBlink_ = picture;
    }
    const float u = game.refU(), v = game.refV();
    // Both turns go to absolute angles, 1 and -1 degrees, so the tail cannot drift however long it
    // swings.
    if (catTail_)
        catTail_->applyAction(forever(TiqSequence::applySequence(
            platform::RotateTo::create(0.5f, 1), platform::RotateTo::create(0.5f, -1), nullptr)));
    // The scales are absolute too, so u and v have to be multiplied in, and the last step returns
    // the ears to full size. One round takes 5 + 0.2 + 0.2 = 5.4 s.
    if (catEars_)
        catEars_->applyAction(forever(TiqSequence::applySequence(
            TiqDelayTime::applyDelayTime(5.0f), TiqScaleTo::applyScale(0.2f, 0.9f * u, 0.9f * v),
            TiqScaleTo::applyScale(0.2f, u, v), nullptr)));
    // The frames end on fish_cat_eyeani_1.png, the picture the part starts with, so that one stays
    // up during the 3 s pause.
    if (catBlink_) {
        platform::ActionInterval* blink = TiqFrameAnimation::applyFrame(
            0.1f, TiqArray::ofNames({"fish_cat_eyeani_2.png", "fish_cat_eyeani_3.png", "fish_cat_eyeani_4.png",
                             "fish_cat_eyeani_3.png", "fish_cat_eyeani_5.png", "fish_cat_eyeani_1.png"}));
        if (blink)
            catBlink_->applyAction(
                forever(TiqSequence::applySequence(TiqDelayTime::applyDelayTime(3.0f), blink, nullptr)));
    }
}

void FishScenery::buildWaves(MiniGameLayer& game) {
    game_ = &game;
    for (TiqImage*& wave : waves_) {
        const float x = MiniGameLayer::randomUnit() * 1024, y = MiniGameLayer::randomUnit() * 390;
        wave = game.addPicture("fish_new_woter-ani.png", x, y, 30);
        // The slot stays null, and restartWavesThatLeft passes over it.
        if (!wave) continue;
        // Half width and full height is also the shape in which pulse ends each round, so the
        // first round starts without a jump.
        wave->applyScaleX(0.5f * game.refU());
        wave->applyScaleY(game.refV());
        wave->applyAlpha(65);
        pulse(wave);
        // positionY is already in points and is not scaled again. The time is 10 to 20 s whatever
        // the distance, so waves that start further right drift faster.
        wave->applyAction(
            TiqMoveTo::applyMove(10 + 10 * randomClosed(), -10 * game.refU(), wave->positionY()));
    }
}

// Flattens and swells again, for ever, at its own pace.
void FishScenery::pulse(TiqImage* wave) {
    // The random times are drawn once per call and then repeat: a round lasts between 1 + 0.3 + 1
    // = 2.3 s and 2 + 0.7 + 2.5 = 5.2 s. game_ must be set before this runs.
    const float u = game_->refU(), v = game_->refV();
    wave->applyAction(forever(
        TiqSequence::applySequence(TiqScaleTo::applyScale(1 + randomClosed(), u, 0),
                                   TiqDelayTime::applyDelayTime(0.3f + 0.4f * randomClosed()),
                                   TiqScaleTo::applyScale(1 + 1.5f * randomClosed(), 0.5f * u, v), nullptr)));
}

void FishScenery::restartWavesThatLeft() {
    if (!game_) return;
    const float u = game_->refU(), v = game_->refV();
    for (TiqImage* wave : waves_) {
        // The drift aims at -10 * u, beyond this limit of 5 * u, so every wave passes the limit
        // before its move ends.
        if (!wave || wave->positionX() >= 5 * u) continue;
        // This ends the old drift, which would pull against the new one, but it ends the pulse as
        // well, so the pulse has to be started again.
        wave->stopAllActions();
        pulse(wave);
        // Here the height goes straight into a move, so it needs the factor v that buildWaves
        // leaves to addPicture.
        const float y = MiniGameLayer::randomUnit() * 390 * v;
        // The move of zero seconds is a jump to 1100 * u, right of the 1024 wide picture, from
        // where the wave drifts in.
        wave->applyAction(
            TiqSequence::applySequence(TiqMoveTo::applyMove(0, 1100 * u, y),
                                       TiqMoveTo::applyMove(10 + 20 * randomClosed(), -10 * u, y), nullptr));
    }
}
