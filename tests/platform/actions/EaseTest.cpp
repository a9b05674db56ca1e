/*
 * Tests easing on two levels: the bare curves, which map a time from 0 to 1 to a progress value,
 * and the actions that wrap another action and feed it time reshaped by such a curve. The curves
 * are sampled and checked for exact ends and for the outline given in a table. Several action
 * tests then take the curve functions as the reference: an eased move must sit where the curve
 * says at a quarter of its time and land exactly at its end. The last two tests cover composites,
 * whose time may run backwards or beyond the ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ActionTestSupport.h"
#include "platform/actions/CallFunc.h"
#include "platform/actions/Eases.h"
#include "platform/actions/EaseCurves.h"
#include "platform/actions/MoveBy.h"
#include "platform/actions/MoveTo.h"
#include "platform/actions/Repeat.h"
#include "platform/actions/Sequence.h"
#include "platform/actions/Spawn.h"

using namespace platform;
using actions_test::ActionsTest;
using actions_test::kFrame;

namespace {

// The outline a curve must have. The switch in EveryCurveHasItsShape turns each value into
// assertions and has no default, so a new value needs a case there or nothing is checked for it.
enum class Shape {
    SlowStart,       // below the straight line in the first half, never outside [0, 1]
    SlowEnd,         // above the straight line in the second half, never outside [0, 1]
    SlowBothEnds,    // below then above, symmetric about (0.5, 0.5)
    DipsBelowZero,   // back in: goes below 0 early on
    OvershootsOne,   // back out: goes above 1 late on
    DipsAndOvershoots,
    Oscillates,      // elastic: crosses its end value back and forth
    Bounces,         // within [0, 1], with several local minima (the bounces)
};

// The curve takes time alone; curves with a rate or period get it fixed in a lambda in the table.
struct EaseCase {
    const char* name;
    std::function<float(float)> curve;
    Shape shape;
};

// Gives count + 1 values, since both ends are included: with 1000 the step is 0.001 and the last
// input is exactly 1.
std::vector<float> sample(const std::function<float(float)>& curve, int count = 1000) {
    std::vector<float> values;
    for (int i = 0; i <= count; ++i) values.push_back(curve(float(i) / float(count)));
    return values;
}

// Counts inner samples lower than the one before and not higher than the one after. The uneven
// comparison counts a flat bottom once: in 3, 1, 1, 2 only the first 1 qualifies. The end samples
// are left out, so a curve that starts or ends at its lowest gains nothing from that.
int localMinima(const std::vector<float>& v) {
    int minima = 0;
    for (std::size_t i = 1; i + 1 < v.size(); ++i) {
        if (v[i] < v[i - 1] && v[i] <= v[i + 1]) ++minima;
    }
    return minima;
}

int crossingsOf(const std::vector<float>& v, float level) {
    int crossings = 0;
    for (std::size_t i = 1; i < v.size(); ++i) {
        // The product is negative only when the two samples lie on opposite sides: 0.9 then 1.2
        // against level 1 gives -0.1 times 0.2. A sample exactly on the level gives 0 and does not
        // count, so touching the level, as at a curve's end, adds no crossing.
        if ((v[i - 1] - level) * (v[i] - level) < 0) ++crossings;
    }
    return crossings;
}

const std::vector<EaseCase>& easeCases() {
    static const std::vector<EaseCase> cases = {
        {"rateIn 2", [](float t) { return ease::rateIn(t, 2); }, Shape::SlowStart},
        {"rateOut 2", [](float t) { return ease::rateOut(t, 2); }, Shape::SlowEnd},
        {"rateInOut 3", [](float t) { return ease::rateInOut(t, 3); }, Shape::SlowBothEnds},
        {"exponentialIn", ease::exponentialIn, Shape::SlowStart},
        {"exponentialOut", ease::exponentialOut, Shape::SlowEnd},
        {"exponentialInOut", ease::exponentialInOut, Shape::SlowBothEnds},
        {"sineIn", ease::sineIn, Shape::SlowStart},
        {"sineOut", ease::sineOut, Shape::SlowEnd},
        {"sineInOut", ease::sineInOut, Shape::SlowBothEnds},
        {"backIn", ease::backIn, Shape::DipsBelowZero},
        {"backOut", ease::backOut, Shape::OvershootsOne},
        {"backInOut", ease::backInOut, Shape::DipsAndOvershoots},
        {"elasticIn", [](float t) { return ease::elasticIn(t, 0.3f); }, Shape::Oscillates},
        {"elasticOut", [](float t) { return ease::elasticOut(t, 0.3f); }, Shape::Oscillates},
        {"elasticInOut", [](float t) { return ease::elasticInOut(t, 0.45f); }, Shape::Oscillates},
        {"bounceIn", ease::bounceIn, Shape::Bounces},
        {"bounceOut", ease::bounceOut, Shape::Bounces},
        {"bounceInOut", ease::bounceInOut, Shape::Bounces},
    };
    return cases;
}

} // namespace

TEST(EaseCurves, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    for (const EaseCase& c : easeCases()) {
        // A tolerance would hide an end that is slightly off, and the action tests below expect
        // exact landings.
        EXPECT_EQ(c.curve(0), 0.0f) << c.name;
        EXPECT_EQ(c.curve(1), 1.0f) << c.name;
    }
}

TEST(EaseCurves, EveryCurveHasItsShape) {
    for (const EaseCase& c : easeCases()) {
        SCOPED_TRACE(c.name);
        const auto v = sample(c.curve);
        const float lowest = *std::min_element(v.begin(), v.end());
        const float highest = *std::max_element(v.begin(), v.end());
        // A straight line would give 0.25 and 0.75 here, so these two samples tell a slow start
        // from a slow end.
        const float quarter = c.curve(0.25f), threeQuarters = c.curve(0.75f);
        switch (c.shape) {
        case Shape::SlowStart:
            EXPECT_LT(quarter, 0.25f);
            EXPECT_GE(lowest, 0.0f);
            EXPECT_LE(highest, 1.0f);
            EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
            break;
        case Shape::SlowEnd:
            EXPECT_GT(threeQuarters, 0.75f);
            EXPECT_GE(lowest, 0.0f);
            EXPECT_LE(highest, 1.0f);
            EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
            break;
        case Shape::SlowBothEnds:
            EXPECT_LT(quarter, 0.25f);
            EXPECT_GT(threeQuarters, 0.75f);
            EXPECT_NEAR(c.curve(0.5f), 0.5f, 1e-5);
            // Symmetry about (0.5, 0.5) means the values at t and 1 - t add up to 1, as 0.1 and
            // 0.9 do.
            EXPECT_NEAR(quarter + threeQuarters, 1.0f, 1e-5);
            EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
            break;
        case Shape::DipsBelowZero:
            // The margin of 0.05 demands a real dip, which rounding near 0 could not produce. The
            // sorted check is absent because such a curve falls before it rises.
            EXPECT_LT(lowest, -0.05f);
            EXPECT_LE(highest, 1.0f);
            break;
        case Shape::OvershootsOne:
            EXPECT_GT(highest, 1.05f);
            EXPECT_GE(lowest, 0.0f);
            break;
        case Shape::DipsAndOvershoots:
            EXPECT_LT(lowest, -0.05f);
            EXPECT_GT(highest, 1.05f);
            break;
        case Shape::Oscillates:
            // Adding both levels lets one check serve curves that swing about 0, about 1 or about
            // both.
            EXPECT_GE(crossingsOf(v, 0) + crossingsOf(v, 1), 3) << "swings about its end values";
            EXPECT_TRUE(lowest < 0 || highest > 1);
            break;
        case Shape::Bounces:
            EXPECT_GE(lowest, 0.0f);
            EXPECT_LE(highest, 1.0f);
            // Negating the curve turns its peaks into minima, so the sum counts peaks as well as
            // dips.
            EXPECT_GE(localMinima(v) + localMinima(sample([&](float t) { return -c.curve(t); })), 3);
            break;
        }
    }
}

TEST(EaseCurves, ElasticPeriodSetsTheSwing) {
    const auto fast = sample([](float t) { return ease::elasticOut(t, 0.1f); });
    const auto slow = sample([](float t) { return ease::elasticOut(t, 0.5f); });
    // A shorter period packs more swings into the same time, hence more crossings of 1.
    EXPECT_GT(crossingsOf(fast, 1), crossingsOf(slow, 1));
}

class EaseActionTest : public ActionsTest {};

TEST_F(EaseActionTest, EasedMoveLandsExactlyAndTakesItsCurveOnTheWay) {
    // wrap builds the eased action and curve is what it must follow. Elastic rows that give create
    // no period are compared with a curve of period 0.3, so they also pin the default.
    struct Case {
        const char* name;
        std::function<ActionInterval*(ActionInterval*)> wrap;
        std::function<float(float)> curve;
    };
    const std::vector<Case> cases = {
        {"EaseIn", [](ActionInterval* a) { return EaseIn::create(a, 2.5f); }, [](float t) { return ease::rateIn(t, 2.5f); }},
        {"EaseOut", [](ActionInterval* a) { return EaseOut::create(a, 2.5f); }, [](float t) { return ease::rateOut(t, 2.5f); }},
        {"EaseInOut", [](ActionInterval* a) { return EaseInOut::create(a, 2); }, [](float t) { return ease::rateInOut(t, 2); }},
        {"EaseExponentialIn", [](ActionInterval* a) { return EaseExponentialIn::create(a); }, ease::exponentialIn},
        {"EaseExponentialOut", [](ActionInterval* a) { return EaseExponentialOut::create(a); }, ease::exponentialOut},
        {"EaseExponentialInOut", [](ActionInterval* a) { return EaseExponentialInOut::create(a); }, ease::exponentialInOut},
        {"EaseSineIn", [](ActionInterval* a) { return EaseSineIn::create(a); }, ease::sineIn},
        {"EaseSineOut", [](ActionInterval* a) { return EaseSineOut::create(a); }, ease::sineOut},
        {"EaseSineInOut", [](ActionInterval* a) { return EaseSineInOut::create(a); }, ease::sineInOut},
        {"EaseBackIn", [](ActionInterval* a) { return EaseBackIn::create(a); }, ease::backIn},
        {"EaseBackOut", [](ActionInterval* a) { return EaseBackOut::create(a); }, ease::backOut},
        {"EaseBackInOut", [](ActionInterval* a) { return EaseBackInOut::create(a); }, ease::backInOut},
        {"EaseElasticIn", [](ActionInterval* a) { return EaseElasticIn::create(a); }, [](float t) { return ease::elasticIn(t, 0.3f); }},
        {"EaseElasticOut", [](ActionInterval* a) { return EaseElasticOut::create(a, 0.4f); }, [](float t) { return ease::elasticOut(t, 0.4f); }},
        {"EaseElasticInOut", [](ActionInterval* a) { return EaseElasticInOut::create(a); }, [](float t) { return ease::elasticInOut(t, 0.3f); }},
        {"EaseBounceIn", [](ActionInterval* a) { return EaseBounceIn::create(a); }, ease::bounceIn},
        {"EaseBounceOut", [](ActionInterval* a) { return EaseBounceOut::create(a); }, ease::bounceOut},
        {"EaseBounceInOut", [](ActionInterval* a) { return EaseBounceInOut::create(a); }, ease::bounceInOut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto target = makeNode();
        // The move starts from wherever the node is, so the position is set before the action
        // runs.
        target->setPosition(100, 0);
        run(c.wrap(MoveTo::create(1, Vec2(200, 0))), target.get());
        frames(15);
        EXPECT_NEAR(target->position().x, 100 + 100 * c.curve(0.25f), 1e-2);
        frames(45);
        EXPECT_EQ(target->position(), Vec2(200, 0));
        EXPECT_EQ(running(target.get()), 0u);
    }
}

TEST_F(EaseActionTest, BackOutOvershootsTheTargetBeforeSettling) {
    node->setPosition(0, 0);
    run(EaseBackOut::create(MoveBy::create(1, Vec2(100, 0))));
    // The overshoot exists only between the start and the end, so the largest x is gathered after
    // each update; 105 is 5 percent of the distance beyond the target.
    float furthest = 0;
    for (int i = 0; i < 60; ++i) {
        manager().update(kFrame);
        furthest = std::max(furthest, node->position().x);
    }
    EXPECT_GT(furthest, 105);
    EXPECT_EQ(node->position().x, 100);
}

TEST_F(EaseActionTest, ReverseOfAnEaseUndoesTheMove) {
    node->setPosition(0, 0);
    auto* there = EaseSineIn::create(MoveBy::create(0.5f, Vec2(40, 10)));
    run(there);
    advance(0.5f);
    auto* back = there->reverse();
    ASSERT_NE(back, nullptr);
    run(back);
    advance(0.5f);
    EXPECT_EQ(node->position(), Vec2(0, 0));
    // An inner action without a reverse leaves the ease without one too, and no ease is made
    // around null.
    EXPECT_EQ(EaseSineIn::create(MoveTo::create(1, Vec2()))->reverse(), nullptr);
    EXPECT_EQ(EaseIn::create(nullptr, 2), nullptr);
}

// In and out swap when an ease is reversed, in-out stays, and the rate or period goes along.
TEST_F(EaseActionTest, EveryEaseReversesToItsMirrorKindWithItsParameter) {
    // The parameter is the rate for the rate kinds and the period for the elastic ones; the others
    // are given 0.
    struct Case {
        EaseKind kind;
        EaseKind mirror;
        float parameter;
    };
    const Case cases[] = {
        {EaseKind::In, EaseKind::Out, 2.5f},
        {EaseKind::Out, EaseKind::In, 3},
        {EaseKind::InOut, EaseKind::InOut, 2},
        {EaseKind::ExponentialIn, EaseKind::ExponentialOut, 0},
        {EaseKind::ExponentialInOut, EaseKind::ExponentialInOut, 0},
        {EaseKind::SineOut, EaseKind::SineIn, 0},
        {EaseKind::BackIn, EaseKind::BackOut, 0},
        {EaseKind::BackInOut, EaseKind::BackInOut, 0},
        {EaseKind::ElasticOut, EaseKind::ElasticIn, 0.45f},
        {EaseKind::ElasticInOut, EaseKind::ElasticInOut, 0.2f},
        {EaseKind::BounceIn, EaseKind::BounceOut, 0},
        {EaseKind::BounceInOut, EaseKind::BounceInOut, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        ActionEase* eased = createEase(c.kind, MoveBy::create(1, Vec2(100, 0)), c.parameter);
        ASSERT_NE(eased, nullptr);
        ActionEase* back = eased->reverse();
        ASSERT_NE(back, nullptr);
        // The reversed ease runs the reversed move along the mirror kind's curve.
        auto target = makeNode();
        target->setPosition(100, 0);
        run(back, target.get());
        frames(15);
        // The reversed move goes from 100 towards 0, so progress is taken off: a curve value of
        // 0.3 gives x = 70.
        EXPECT_NEAR(target->position().x, 100 - 100 * easeCurve(c.mirror, 0.25f, c.parameter), 1e-2);
        // The casts pick the kinds that have a parameter; for the rest they give null and the
        // check is passed over.
        if (auto* rate = dynamic_cast<EaseRateAction*>(back)) {
            EXPECT_EQ(rate->rate(), c.parameter);
        }
        if (auto* elastic = dynamic_cast<EaseElastic*>(back)) {
            EXPECT_EQ(elastic->period(), c.parameter);
        }
        frames(45);
        EXPECT_EQ(target->position(), Vec2(0, 0));
    }
}

// An ease around a composite reshapes the composite's time, which then runs back and forth (and
// beyond its ends) as the curve does; the children follow it. Each composite below moves a node
// along the same line as one plain move, so the two eased nodes must keep together frame by frame.
TEST_F(EaseActionTest, AnEasedCompositeFollowsTheCurveBackAndForthLikeOneMove) {
    using Make = std::function<ActionInterval*()>;
    // make is a factory because each composite is run once per curve, and each run needs a new
    // action.
    struct Composite {
        const char* name;
        Make make;
    };
    auto tenths = [] {
        std::vector<FiniteTimeAction*> steps;
        for (int i = 0; i < 10; ++i) steps.push_back(MoveBy::create(0.1f, Vec2(10, 0)));
        return Sequence::create(steps);
    };
    const std::vector<Composite> composites = {
        {"SequenceOfTwo", [] { return Sequence::create({MoveBy::create(0.5f, Vec2(50, 0)), MoveBy::create(0.5f, Vec2(50, 0))}); }},
        {"SequenceOfTen", tenths},
        {"Repeat", [] { return Repeat::create(MoveBy::create(0.25f, Vec2(25, 0)), 4); }},
        {"Spawn", [] { return Spawn::create({MoveBy::create(1, Vec2(100, 0)), MoveBy::create(0.4f, Vec2(0, 40))}); }},
        {"Nested", [] { return Sequence::create({Repeat::create(MoveBy::create(0.25f, Vec2(25, 0)), 2),
                                                 Spawn::create({MoveBy::create(0.5f, Vec2(50, 0))})}); }},
    };
    struct Curve {
        const char* name;
        std::function<ActionInterval*(ActionInterval*)> wrap;
    };
    // These curves make the composite's time turn back, and all but BounceOut also take it below 0
    // or above 1.
    const std::vector<Curve> curves = {
        {"ElasticOut", [](ActionInterval* a) { return EaseElasticOut::create(a); }},
        {"ElasticInOut", [](ActionInterval* a) { return EaseElasticInOut::create(a); }},
        {"BackIn", [](ActionInterval* a) { return EaseBackIn::create(a); }},
        {"BackInOut", [](ActionInterval* a) { return EaseBackInOut::create(a); }},
        {"BounceOut", [](ActionInterval* a) { return EaseBounceOut::create(a); }},
    };
    for (const Composite& composite : composites) {
        for (const Curve& curve : curves) {
            SCOPED_TRACE(std::string(composite.name) + " eased " + curve.name);
            auto eased = makeNode();
            auto plain = makeNode();
            run(curve.wrap(composite.make()), eased.get());
            run(curve.wrap(MoveBy::create(1, Vec2(100, 0))), plain.get());
            float worst = 0;
            int worstFrame = 0;
            for (int frame = 1; frame <= 60; ++frame) {
                manager().update(kFrame);
                // Only x is compared, as the spawn also moves y, which the plain move does not.
                const float apart = std::abs(eased->position().x - plain->position().x);
                // The widest gap and its frame are kept, so that a failure reports once with the
                // worst spot instead of up to 60 times.
                if (apart > worst) {
                    worst = apart;
                    worstFrame = frame;
                }
            }
            EXPECT_LT(worst, 0.01f) << "frame " << worstFrame;
            EXPECT_EQ(eased->position().x, 100);
            EXPECT_EQ(running(eased.get()), 0u);
        }
    }
}

TEST_F(EaseActionTest, AnEasedSequenceCallsItsLastStepAtTheEndNotAtTheFirstOvershoot) {
    int calls = 0;
    int calledInFrame = 0;
    // The call-back takes no time and so sits at exactly 1 s of the sequence. The elastic curve
    // carries the sequence's time past that point well before the end, and the call must still
    // wait for the last frame.
    run(EaseElasticOut::create(Sequence::create({MoveBy::create(1, Vec2(100, 0)), CallFunc::create([&] { ++calls; })})));
    for (int frame = 1; frame <= 61; ++frame) {
        manager().update(kFrame);
        if (calls == 1 && calledInFrame == 0) calledInFrame = frame;
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(calledInFrame, 60);
}
