// The race rules of AnimalRace1: the conveyor of panel buttons and their effects, the runners, the
// scenery, the progress markers, the finish and the progress voices.

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "games/animal_race/AnimalRace1.h"
#include "games/animal_race/AnimalRaceLevel.h"
#include "platform/director/Director.h"
#include "platform/input/Touch.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/ParticleSystem.h"
#include "toolkit/TiqActions.h"
#include "toolkit/TiqArray.h"
#include "toolkit/TiqButton.h"
#include "toolkit/TiqFrameAnimation.h"
#include "toolkit/TiqImage.h"
#include "toolkit/TiqLayer.h"
#include "toolkit/TiqSequence.h"
#include "toolkit/TiqSound.h"
#include "toolkit/TiqTimer.h"

namespace {

using Rules = AnimalRaceRules;

constexpr int kHorse = 4;
constexpr int kPanelButtonZ = 5;
// Both the period of the movement timers and the length of each move they start, so one move ends
// about when the next begins. Changing one without the other would bring gaps or overlaps.
constexpr float kStep = 0.1f;
constexpr float kMiddle = 512;
constexpr float kFreezeSeconds = 5.0f;
// Time without a successful up button after which the child's runner loses speed.
constexpr float kSlowDownSeconds = 5.0f;
constexpr float kSpeedIncSeconds = 2.0f;
// Opponents start with this fixed frame time whatever their speed; the next up action gives them
// the rate of their real speed.
constexpr float kStartFrameSeconds = 0.5f;
// Reference units: inside the board picture's 560, clear of its rounded edges.
constexpr float kBoardTitleWidth = 460;

// Each slot travels the same 1230 units in the same time, so the buttons of a wave keep their
// spacing of 100. With a travel time of 5 s that is 246 units per second.
constexpr std::array<std::array<float, 2>, 3> kConveyorStart = {{{1300, 147}, {1400, 147}, {1500, 147}}};
constexpr std::array<std::array<float, 2>, 3> kConveyorEnd = {{{70, 147}, {170, 147}, {270, 147}}};
// Where the opponents' faces sit on a freeze-others button (content width / a, height / b).
constexpr std::array<std::array<float, 2>, 4> kOpponentFaces = {{{3, 1.5f}, {3, 3}, {1.5f, 1.5f}, {1.5f, 2.5f}}};

// The run frames of each animal, in order.
const std::array<std::initializer_list<const char*>, 5> kRunFrames = {{
    {"char_deer2.png", "char_deer3.png", "char_deer1.png"},
    {"char_Dog2.png", "char_Dog3.png", "char_Dog4.png", "char_Dog1.png"},
    {"char_Tiger2.png", "char_Tiger3.png", "char_Tiger4.png", "char_Tiger1.png"},
    {"char_Horse2.png", "char_Horse3.png", "char_Horse4.png", "char_Horse1.png"},
    {"char_Sheep2.png", "char_Sheep3.png", "char_Sheep4.png", "char_Sheep1.png"},
}};
// Same count and order as the horse's run frames, so the eye keeps step with the body when both
// cycles start together.
constexpr std::initializer_list<const char*> kHorseEyeFrames = {"Horse-Eye_Close2.png", "Horse-Eye_Close3.png",
                                                                "Horse-Eye_Close4.png", "Horse-Eye_Close1.png"};

// Seconds per run frame at a speed; none (0) at a speed of 0 or less, which has no finite delay.
float frameDelayAtSpeed(float speed) { return speed > 0 ? 1 / speed : 0; }

}  // namespace

// Gives 0 while no animal is chosen, which keeps the scenery still behind the choice screen.
float AnimalRace1::userSpeed() const { return user_ >= 1 && user_ <= kAnimals ? Speed1[user_ - 1] : 0; }

// Has no range check: user_ must already be 1 to 5. Its callers are button actions and timers that
// begin after setUpRace().
float& AnimalRace1::userSpeedRef() { return Speed1[user_ - 1]; }

int AnimalRace1::visibleSegments() const {
    return static_cast<int>(std::count_if(segments_.begin(), segments_.end(),
                                          [](const TiqImage* segment) { return segment && !segment->fetchHidden(); }));
}

// [SECTION] Run cycles

void AnimalRace1::restartRunCycle(int animal, float delayPerFrame) {
    TiqImage* runner = this->runner(animal);
    if (!runner) return;
    // This also cuts off a move in progress. The movement timers work from the runner's current
    // position, so their next step simply carries on from there.
    runner->stopAllActions();
    // Written as a negated comparison so that NaN is turned away too, along with zero and negative
    // delays. The runner then stands still on its last picture.
    if (!(delayPerFrame > 0) || !std::isfinite(delayPerFrame)) return;
    platform::ActionInterval* cycle =
        TiqFrameAnimation::applyFrame(delayPerFrame, TiqArray::ofNames(kRunFrames[static_cast<std::size_t>(animal - 1)]));
    if (cycle) runner->applyAction(TiqRepeatForever::applyRepeatForever(cycle));
}

void AnimalRace1::restartRunCycleAtSpeed(int animal, float speed) { restartRunCycle(animal, frameDelayAtSpeed(speed)); }

void AnimalRace1::restartHorseEye(float delayPerFrame) {
    TiqImage* eye = this->eye(kHorse);
    if (!eye) return;
    eye->stopAllActions();
    eye->applyHidden(true);
    if (delayPerFrame > 0 && std::isfinite(delayPerFrame))
        if (platform::ActionInterval* cycle = TiqFrameAnimation::applyFrame(delayPerFrame, TiqArray::ofNames(kHorseEyeFrames)))
            eye->applyAction(TiqRepeatForever::applyRepeatForever(cycle));
    // Runs beside the frame cycle: that one changes the picture, this one decides when the eye is
    // seen. Blinking does not depend on speed, so it goes on even when the delay allows no frame
    // cycle.
    eye->applyAction(TiqRepeatForever::applyRepeatForever(
        TiqSequence::applySequence(TiqDelayTime::applyDelayTime(3.0f), TiqShow::create(),
                                   TiqDelayTime::applyDelayTime(0.1f), TiqHide::create(), nullptr)));
}

// [SECTION] Race start and opponents

void AnimalRace1::fun_StartRace(float) {
    othersFrozen_ = false;
    for (int c = 1; c <= kAnimals; ++c)
        if (isOpponent(c)) restartRunCycle(c, kStartFrameSeconds);
    if (isOpponent(kHorse)) restartHorseEye(kStartFrameSeconds);
    TiqTimer::TiqSchedule(this, &AnimalRace1::fun_ProfressFill, kTickInterval);
    // Called directly so that the opponents take their first step now; the timer brings the later
    // ones.
    fun_ChracterRunning(0);
    TiqTimer::TiqSchedule(this, &AnimalRace1::fun_ChracterRunning, kStep);
    TiqTimer::TiqSchedule(this, &AnimalRace1::fun_Chracter_SpeedInc, kSpeedIncSeconds);
}

// Shows each opponent relative to the child. One that is faster moves left by its own speed, one
// that is slower drifts right by its own speed, and an equal one stays. With the child at 4, a
// runner at 6 goes 6 units left per step and one at 3 goes 3 units right.
void AnimalRace1::fun_ChracterRunning(float) {
    const float s = userSpeed();
    for (int c = 1; c <= kAnimals; ++c) {
        TiqImage* runner = this->runner(c);
        if (!isOpponent(c) || !runner) continue;
        const float speed = Speed1[c - 1];
        if (speed == s) continue;
        float dx = (speed > s ? -speed : speed) * refU();
        // A runner ahead of the child leads at the window's left edge instead of leaving it: the
        // track does not scroll with the opponents, so one that ran out would never come back.
        if (dx < 0) dx = std::max(dx, -runner->boundingBox().minX());
        runner->applyAction(TiqMoveTo::applyMove(kStep, runner->fetchPositionX() + dx, runner->fetchPositionY()));
    }
}

// Adds 1 every two seconds while the speed is below the cap, so the child must keep using up
// buttons to hold a lead. The run frames are not timed anew here.
void AnimalRace1::fun_Chracter_SpeedInc(float) {
    for (int c = 1; c <= kAnimals; ++c)
        if (isOpponent(c) && Speed1[c - 1] < Rules::kOpponentSpeedCap) Speed1[c - 1] += 1;
}

// [SECTION] The child's runner

void AnimalRace1::fun_User_Move(float) {
    TiqImage* runner = this->runner(user_);
    if (!runner) return;
    const float x = runner->fetchPositionX();
    runner->applyAction(TiqMoveTo::applyMove(kStep, x - userSpeed() * refU(), runner->fetchPositionY()));
    // x was read before the move, so the step just started is still carried out and the runner
    // stops slightly left of the middle.
    if (x <= kMiddle * refU()) TiqTimer::TiqUnschedule(this, &AnimalRace1::fun_User_Move);
}

// An empty result means the speed cannot drop further, and meter and run frames then stay as they
// are.
void AnimalRace1::fun_User_SpeedDec(float) {
    const std::optional<float> slower = Rules::speedAfterSlowDown(userSpeed());
    if (!slower) return;
    userSpeedRef() = *slower;
    showSpeedMeter();
    restartRunCycleAtSpeed(user_, userSpeed());
}

void AnimalRace1::showSpeedMeter() {
    const int visible = Rules::segmentsFor(userSpeed());
    // Indices below the visible count are shown: with 3 visible, segments 0 to 2 appear and the
    // rest are hidden.
    for (int i = 0; i < Rules::kSegments; ++i)
        if (TiqImage* segment = segments_[static_cast<std::size_t>(i)]) segment->applyHidden(i >= visible);
}

// [SECTION] Panel buttons

void AnimalRace1::fun_setPanelButtons(float) {
    // The layout shown before goes into the draw and is then replaced by the new one. Slots marked
    // kNone stay empty, so a wave can have fewer than three buttons.
    currentLayout_ = Rules::drawLayout(level_, lastLayout_);
    lastLayout_ = currentLayout_;
    const Rules::Layout& layout = Rules::layouts()[static_cast<std::size_t>(currentLayout_)];
    for (int slot = 0; slot < 3; ++slot)
        if (layout[static_cast<std::size_t>(slot)] != Rules::kNone) addPanelButton(slot, layout[static_cast<std::size_t>(slot)]);
}

// kind counts from 1 and must not be kNone, since it indexes the tag counters. The button slides
// across, then hides and is parked; it stays a child of the panel and keeps its tag.
void AnimalRace1::addPanelButton(int slot, int kind) {
    const auto& start = kConveyorStart[static_cast<std::size_t>(slot)];
    const auto& end = kConveyorEnd[static_cast<std::size_t>(slot)];
    TiqImage* button = addLayoutPicture("button_bg.png", start[0], start[1], kPanelButtonZ, panel_);
    if (!button) return;
    int& counter = tagCounters_[static_cast<std::size_t>(kind - 1)];
    button->applyTag(counter);
    // The slot keeps the tag just used and the counter moves on, so two buttons of one kind never
    // share a tag.
    slotTags_[static_cast<std::size_t>(slot)] = counter++;
    addButtonFace(button, kind);
    button->applyAction(TiqSequence::applySequence(
        TiqMoveTo::applyMove(travelTime_, end[0] * refU(), end[1] * refV()), TiqHide::create(),
        TiqMoveTo::applyMove(0, kParkedPlace * refU(), kParkedPlace * refV()), nullptr));
}

void AnimalRace1::addButtonFace(TiqImage* button, int kind) {
    const float w = button->fetchWidth(), h = button->fetchHeight();
    switch (kind) {
        case Rules::kUp: TiqImage::imageAdd(button, "button_up.png", w / 2, h / 2); break;
        case Rules::kDown: TiqImage::imageAdd(button, "button_down.png", w / 2, h / 2); break;
        case Rules::kFreezeSelf:
            // The face goes to z 2 and the ice to z 1, so the animal stays visible in front of the
            // ice.
            if (TiqImage* face = TiqImage::imageAdd(button, numbered("button_Character%d.png", user_), w / 2, h / 2))
                button->reorderChild(face, 2);
            if (TiqImage* ice = TiqImage::imageAdd(button, "button_ice.png", w / 2, h / 2)) button->reorderChild(ice, 1);
            break;
        case Rules::k2X:
            if (platform::Label* label = platform::Label::create("2X", "CHEESEBU_1", 40)) {
                label->setPosition(w / 2, h / 2);
                button->addChild(label);
            }
            break;
        case Rules::kFreezeOthers: {
            std::size_t face = 0;
            for (int c = 1; c <= kAnimals && face < kOpponentFaces.size(); ++c) {
                // Skipping the child's animal leaves four faces for four places. If the child runs
                // the dog, the deer takes place 0, the tiger 1, the horse 2 and the sheep 3.
                if (!isOpponent(c)) continue;
                const auto& at = kOpponentFaces[face++];
                if (TiqImage* picture =
                        TiqImage::imageAdd(button, numbered("button_Character%d.png", c), w / at[0], h / at[1]))
                    button->reorderChild(picture, 2);
            }
            if (TiqImage* ice = TiqImage::imageAdd(button, "button_ice.png", w / 2, h / 2)) button->reorderChild(ice, 1);
            break;
        }
        default: break;
    }
}

// The list must not be empty; callers check that first. The first finger alone counts.
platform::Vec2 AnimalRace1::touchPoint(const std::vector<platform::Touch*>& touches) const {
    return convertToNodeSpace(touches.front()->location());
}

void AnimalRace1::touchesBegan(const std::vector<platform::Touch*>& touches) {
    if (touches.empty()) return;
    touchLocation_ = touchPoint(touches);
    // The kinds are scanned one after another, so a tap where buttons of different kinds overlap
    // can set off one of each.
    for (int kind : {Rules::kUp, Rules::kDown, Rules::kFreezeSelf, Rules::k2X, Rules::kFreezeOthers})
        touchPanelButton(kind, touchLocation_);
}

void AnimalRace1::touchesMoved(const std::vector<platform::Touch*>& touches) {
    if (!touches.empty()) touchLocation_ = touchPoint(touches);
}

void AnimalRace1::touchesEnded(const std::vector<platform::Touch*>& touches) {
    if (!touches.empty()) touchLocation_ = touchPoint(touches);
}

// A button of the kind under the finger while it is behind the glass acts, unless it acted last; the
// first such button ends the scan of its kind.
bool AnimalRace1::touchPanelButton(int kind, platform::Vec2 point) {
    if (!glassTouch_ || !panel_) return false;
    const platform::Rect glass = glassTouch_->boundingBox();
    // The counter holds the next free tag, so the range stops just before it.
    for (int tag = Rules::firstTag(kind); tag < tagCounter(kind); ++tag) {
        platform::Node* button = panel_->childByTag(tag);
        if (!button) continue;
        const platform::Rect box = button->boundingBox();
        // The finger has to be on the button and the button has to overlap the glass, but the
        // finger itself need not be on the glass. The boxes are in panel coordinates and the point
        // in layer coordinates; they agree because the panel sits at 0, 0.
        if (!box.containsPoint(point) || !glass.intersectsRect(box)) continue;
        if (tag != lastUsedTag_) {
            TiqSound::playEffect("Main_other button.mp3");
            // The hidden button keeps sliding and can still be found by its tag. The comparison
            // with lastUsedTag_ is what stops a second tap on it from acting again.
            button->setVisible(false);
            // Set before the action: an action that ends the race must not see this tap as unused.
            lastUsedTag_ = tag;
            runButtonAction(kind);
        }
        lastUsedTag_ = tag;
        return true;
    }
    return false;
}

// The actions share the signature of timer callbacks, and fun_btnUpAction() is indeed used as one,
// so a direct call passes 0 for the unused time.
void AnimalRace1::runButtonAction(int kind) {
    switch (kind) {
        case Rules::kUp: fun_btnUpAction(0); break;
        case Rules::kDown: fun_btnDownAction(0); break;
        case Rules::kFreezeSelf: fun_btnFreezSelectedAction(0); break;
        case Rules::k2X: fun_btn2xAction(0); break;
        case Rules::kFreezeOthers: fun_btnFreezOthercharAction(0); break;
        default: break;
    }
}

// Serves a tapped button and also the timer that ends a freeze of the child's animal. It clears
// the freeze even when the speed can rise no further.
void AnimalRace1::fun_btnUpAction(float) {
    selfFrozen_ = false;
    if (const std::optional<float> faster = Rules::speedAfterUp(userSpeed())) {
        userSpeedRef() = *faster;
        // Removing the timer before adding it again restarts its wait, so the next loss of speed
        // comes a full 5 s after the latest gain.
        TiqTimer::TiqUnschedule(this, &AnimalRace1::fun_User_SpeedDec);
        TiqTimer::TiqSchedule(this, &AnimalRace1::fun_User_SpeedDec, kSlowDownSeconds);
    }
    showSpeedMeter();
    // The first up action sets the child's runner moving. The flag prevents a second start,
    // including after the runner has reached the middle.
    if (!userRunStarted_) {
        userRunStarted_ = true;
        TiqTimer::TiqSchedule(this, &AnimalRace1::fun_User_Move, kStep);
    }
    // Opponents are included because their speeds have grown since their frames were last timed.
    // The horse's eye follows its body so that both begin at the first frame together.
    for (int c = 1; c <= kAnimals; ++c) restartRunCycleAtSpeed(c, Speed1[c - 1]);
    restartHorseEye(frameDelayAtSpeed(Speed1[kHorse - 1]));
}

// Leaves the slow-down timer running, so a timed loss of speed can follow soon after this one.
void AnimalRace1::fun_btnDownAction(float) {
    const std::optional<float> slower = Rules::speedAfterDown(userSpeed());
    if (!slower) return;
    userSpeedRef() = *slower;
    showSpeedMeter();
    restartRunCycleAtSpeed(user_, userSpeed());
}

// Changes speed, meter and run frames, but unlike an up button it neither restarts the slow-down
// timer nor sets a waiting runner moving.
void AnimalRace1::fun_btn2xAction(float) {
    const std::optional<float> faster = Rules::speedAfter2X(userSpeed());
    if (!faster) return;
    userSpeedRef() = *faster;
    showSpeedMeter();
    restartRunCycleAtSpeed(user_, userSpeed());
}

// Holds the child's animal, its marker and the scenery for 5 s, after which two timers release
// them: fun_btnUpAction() gives speed and run frames back, fun_ResumePath() the scenery.
void AnimalRace1::fun_btnFreezSelectedAction(float) {
    selfFrozen_ = true;
    if (TiqImage* runner = this->runner(user_)) runner->stopAllActions();
    userSpeedRef() = Rules::speedAfterFreezeSelf(userSpeed());
    TiqTimer::TiqScheduleOnce(this, &AnimalRace1::fun_btnUpAction, kFreezeSeconds);
    // The moves under way are stopped as well; removing the timer alone would let the current step
    // run to its end.
    for (TiqImage* strip : strips_)
        if (strip) strip->stopAllActions();
    for (auto& row : track_)
        for (TiqImage* piece : row)
            if (piece) piece->stopAllActions();
    // A runner still right of the middle has to go on walking after the freeze, so the flag is
    // cleared and whichever release comes first starts fun_User_Move() again. One that has reached
    // the middle keeps the flag and its place.
    if (TiqImage* runner = this->runner(user_); runner && runner->fetchPositionX() > kMiddle * refU())
        userRunStarted_ = false;
    TiqTimer::TiqUnschedule(this, &AnimalRace1::fun_User_Move);
    TiqTimer::TiqUnschedule(this, &AnimalRace1::fun_PathMove);
    TiqTimer::TiqScheduleOnce(this, &AnimalRace1::fun_ResumePath, kFreezeSeconds);
}

void AnimalRace1::fun_ResumePath(float) {
    selfFrozen_ = false;
    fun_PathMove(0);
    TiqTimer::TiqSchedule(this, &AnimalRace1::fun_PathMove, kStep);
    if (!userRunStarted_) {
        userRunStarted_ = true;
        TiqTimer::TiqSchedule(this, &AnimalRace1::fun_User_Move, kStep);
    }
}

// Holds the opponents for 5 s: their steps and speed gains stop, and othersFrozen_ keeps their
// markers still. The progress timer runs on, so the child gains ground meanwhile.
void AnimalRace1::fun_btnFreezOthercharAction(float) {
    for (int c = 1; c <= kAnimals; ++c)
        if (isOpponent(c))
            if (TiqImage* runner = this->runner(c)) runner->stopAllActions();
    TiqTimer::TiqUnschedule(this, &AnimalRace1::fun_Chracter_SpeedInc);
    TiqTimer::TiqUnschedule(this, &AnimalRace1::fun_ChracterRunning);
    TiqTimer::TiqScheduleOnce(this, &AnimalRace1::fun_StartRace, kFreezeSeconds);
    othersFrozen_ = true;
}

// [SECTION] Scenery

// Every piece that has left the window on the right is put back before the step's move starts, so
// that the move carries it on from its new place (a move started first would take it back).
void AnimalRace1::fun_PathMove(float) {
    const float s = userSpeed();
    wrapStrips();
    for (TiqImage* strip : strips_) {
        if (!strip) continue;
        strip->stopAllActions();
        // The background moves 3 units per unit of speed and the track 4, so the nearer track
        // passes faster and gives depth. At speed 4 that is 12 and 16 units per step.
        strip->applyAction(TiqMoveTo::applyMove(kStep, strip->fetchPositionX() + 3 * s, strip->fetchPositionY()));
    }
    for (std::size_t row = 0; row < track_.size(); ++row) {
        wrapTrackRow(static_cast<int>(row));
        for (TiqImage* piece : track_[row]) {
            if (!piece) continue;
            piece->stopAllActions();
            piece->applyAction(TiqMoveTo::applyMove(kStep, piece->fetchPositionX() + 4 * s, piece->fetchPositionY()));
        }
    }
}

namespace {

// Each piece at or past the window's right edge goes left of the piece before it (the last before
// the first).
template <std::size_t N>
void wrapChain(const std::array<TiqImage*, N>& pieces) {
    // A piece's x is its left edge, so once x reaches the window's width the whole piece is out of
    // sight and can be moved unseen.
    const float right = platform::Director::shared().winSize().width;
    for (std::size_t i = 0; i < N; ++i) {
        TiqImage* piece = pieces[i];
        // Adding N - 1 rather than subtracting 1 keeps the unsigned index from wrapping: for i = 0
        // and N = 4 it gives 3. With strips 1024 wide at 1024, 0, -1024 and -2048, the first goes
        // to -3072.
        const TiqImage* before = pieces[(i + N - 1) % N];
        if (!piece || !before || piece->fetchPositionX() < right) continue;
        piece->applyPositionX(before->fetchPositionX() - before->boundingBox().size.width);
    }
}

}  // namespace

void AnimalRace1::wrapStrips() { wrapChain(strips_); }

void AnimalRace1::wrapTrackRow(int row) { wrapChain(track_[static_cast<std::size_t>(row)]); }

// [SECTION] Progress and finish

void AnimalRace1::fun_ProfressFill(float) {
    // Where the markers stand now: the finish and the voices are decided on the places the last
    // step's moves reached, whatever frame the moves ended on.
    const std::array<float, 5> standing = markerX_;
    moveMarkers();
    // A result of 0 means that nobody has reached the flag. A marker sent to the flag in this tick
    // wins at the next one, two seconds later, when its move has been seen.
    if (const int first = Rules::winner(standing)) endRace(first);
    sayProgress(standing);
}

// markerX_ holds the target in reference units and is the place the race is decided on; the
// picture only follows it. A frozen animal keeps its target and so loses the whole tick.
void AnimalRace1::moveMarkers() {
    for (int c = 1; c <= kAnimals; ++c) {
        const bool held = isOpponent(c) ? othersFrozen_ : selfFrozen_;
        TiqImage* marker = this->marker(c);
        if (held || !marker) continue;
        float& x = markerX_[static_cast<std::size_t>(c - 1)];
        x = Rules::markerTarget(x, Speed1[c - 1]);
        marker->applyAction(TiqMoveTo::applyMove(kTickInterval, x * refU(), marker->fetchPositionY()));
    }
}

void AnimalRace1::endRace(int first) {
    winner_ = first;
    // Clears the timers of the race, pending freeze releases included, so nothing moves or speaks
    // behind the board. The win voice is scheduled at the end of this method because a timer set
    // before this line would be lost.
    TiqTimer::TiqUnscheduleAllSelectors(this);
    stopAllActions();
    setTouchEnabled(false);
    // Takes the hit area away from the conveyor, so no button can overlap it any more.
    if (glassTouch_) glassTouch_->applyPosition(kParkedPlace * refU(), kParkedPlace * refV());
    for (TiqImage* runner : runners_)
        if (runner) runner->stopAllActions();
    const bool won = first == user_;
    if (won) {
        playLoopingEffect("magic stars.mp3");
        TiqSound::playEffect("Race_level complete.mp3");
        offerButton(nextMenu_, 600, 295);
        parkButton(replayMenu_);
        if (finishStars_) {
            // Stopped first and then reset, so that the burst begins afresh.
            finishStars_->stopSystem();
            finishStars_->resetSystem();
        }
    } else {
        TiqSound::playEffect("Race_level fail pop up.mp3");
        offerButton(replayMenu_, 600, 295);
        parkButton(nextMenu_);
        // Set here and not just by the replay button, so leaving through the home button after a
        // loss also gives up the level reached.
        Level = 1;
    }
    if (boardTitle_) {
        boardTitle_->setString(boardCaption(won, language_));
        // Must come after the new text is set, since the width depends on it.
        fitBoardTitle();
    }
    fun_Hide_Settings();
    showBoard(board_);
    if (won) TiqTimer::TiqScheduleOnce(this, &AnimalRace1::fun_Sound_Win_the_game, 0.3f);
}

// A long caption ("Уровень не пройден") is shrunk to the board's width; a short one keeps its size.
void AnimalRace1::fitBoardTitle() {
    const float widest = kBoardTitleWidth * refU();
    const float width = boardTitle_->contentSize().width * refU();
    const float shrink = width > widest ? widest / width : 1.0f;
    boardTitle_->setScaleX(refU() * shrink);
    boardTitle_->setScaleY(refV() * shrink);
}

void AnimalRace1::sayProgress(const std::array<float, 5>& markers) {
    const float x = markers[static_cast<std::size_t>(user_ - 1)];
    // The child is compared with one fixed rival, the next animal, and not with the leader of the
    // race.
    const float y = markers[static_cast<std::size_t>(Rules::nextAnimal(user_) - 1)];
    const std::optional<int> stage = Rules::voiceStageAt(x, voiceStage_);
    if (!stage) return;
    // The flag stands towards the left end of the bar, so a smaller x is nearer the finish: 200
    // against 230 earns praise. A tie counts as good.
    if (x <= y)
        fun_Sound_Playing_Good();
    else
        fun_Sound_Playing_Bad();
    // The stage reached goes back into the next voiceStageAt() call, which decides from it whether
    // a voice is due.
    voiceStage_ = *stage;
}
