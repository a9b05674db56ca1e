/*
 * Runs the timed actions of a black and a white label that show one announcement. announce() and
 * hold() set the text, stop what the copies were doing and put them back in place, so either can
 * interrupt an earlier announcement. shrinkAway() changes only the scale and leaves text, place
 * and opacity as they are.
 */
#include "menus/LevelLabelPair.h"

#include "platform/director/Director.h"
#include "platform/scene/Label.h"
#include "toolkit/TiqActions.h"
#include "toolkit/TiqSequence.h"
#include "toolkit/TiqSpawn.h"

namespace {

platform::Vec2 toPoints(platform::Vec2 reference) {
    platform::Size window = platform::Director::shared().winSize();
    return {reference.x * window.width / 1024, reference.y * window.height / 768};
}

}  // namespace

// Sets no targets, so the copies fade where they are; with an average scale of 1.5 they end at
// 0.75.
LevelLabelPair::Flight LevelLabelPair::fadeInPlace() {
    Flight flight;
    flight.holdSeconds = 1.0f;
    flight.fadeOutSeconds = 1.0f;
    flight.shrinkSeconds = 1.0f;
    flight.endScale = 0.5f;
    return flight;
}

LevelLabelPair::Flight LevelLabelPair::flyTo(platform::Vec2 shadowTo, platform::Vec2 textTo) {
    Flight flight;
    flight.shadowTo = shadowTo;
    flight.textTo = textTo;
    return flight;
}

LevelLabelPair::LevelLabelPair(platform::Node* parent, const std::string& text, const std::string& font,
                               float fontSize, int z, float averageScale)
    : labels_(parent, text, font, fontSize, kShadowAt, kTextAt, z, {0, 0}), averageScale_(averageScale) {
    // The labels start at scale 0 as well, so an announcement has to restore both opacity and
    // scale.
    for (platform::Label* copy : {labels_.shadow(), labels_.text()})
        if (copy) copy->setOpacity(0);
}

// Stops the old actions before placing the copy; a flight still running would otherwise pull it
// away again.
void LevelLabelPair::restart(platform::Node* copy, platform::Vec2 at) const {
    copy->stopAllActions();
    platform::Vec2 place = toPoints(at);
    copy->setPosition(place.x, place.y);
}

void LevelLabelPair::announce(const std::string& text, const Flight& flight) {
    labels_.setString(text);
    struct Copy {
        platform::Label* label;
        platform::Vec2 at;
        std::optional<platform::Vec2> to;
    };
    for (const Copy& copy : {Copy{labels_.shadow(), kShadowAt, flight.shadowTo},
                             Copy{labels_.text(), kTextAt, flight.textTo}}) {
        if (!copy.label) continue;
        restart(copy.label, copy.at);
        // A null move ends the argument list of the spawn early, leaving just the fade and the
        // shrink. It must therefore stay the last action in that list.
        platform::FiniteTimeAction* fly = nullptr;
        if (copy.to) {
            platform::Vec2 target = toPoints(*copy.to);
            fly = TiqMoveTo::applyMove(flight.flySeconds, target.x, target.y);
        }
        // The two steps of length 0 make the text appear at once. The spawn lasts as long as its
        // longest part, so a flyTo() flight takes 0.3 + 1 = 1.3 s although the move and the shrink
        // end after 0.8 s.
        copy.label->runAction(TiqSequence::applySequence(
            TiqFadeIn::applyFadeIn(0), TiqScaleTo::applyScale(0, averageScale_),
            TiqDelayTime::applyDelayTime(flight.holdSeconds),
            TiqSpawn::applySpawn(TiqFadeOut::applyFadeOut(flight.fadeOutSeconds),
                                 TiqScaleTo::applyScale(flight.shrinkSeconds, flight.endScale * averageScale_),
                                 fly, nullptr),
            nullptr));
    }
}

void LevelLabelPair::hold(const std::string& text) {
    labels_.setString(text);
    const platform::Vec2 places[] = {kShadowAt, kTextAt};
    platform::Label* copies[] = {labels_.shadow(), labels_.text()};
    for (int i = 0; i < 2; ++i) {
        if (!copies[i]) continue;
        restart(copies[i], places[i]);
        // The steps follow one another: on a fresh pair, still at scale 0, the fade passes unseen
        // and the text grows during the second half second.
        copies[i]->runAction(TiqSequence::applySequence(TiqFadeIn::applyFadeIn(0.5f),
                                                        TiqScaleTo::applyScale(0.5f, averageScale_),
                                                        TiqDelayTime::applyDelayTime(1.5f), nullptr));
    }
}

void LevelLabelPair::shrinkAway() {
    for (platform::Label* copy : {labels_.shadow(), labels_.text()})
        if (copy) copy->runAction(TiqScaleTo::applyScale(0.5f, 0));
}
