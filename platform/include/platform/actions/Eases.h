#pragma once

#include <type_traits>

#include "platform/actions/ActionEase.h"
#include "platform/actions/EaseBounce.h"
#include "platform/actions/EaseCurves.h"
#include "platform/actions/EaseElastic.h"
#include "platform/actions/EaseRateAction.h"

namespace platform {

// Every ease the platform offers, one row each in the table of Eases.cpp (its curve and the kind its
// reverse takes). The public classes below are names for these rows.
enum class EaseKind {
    In,                // starts slowly and speeds up: progress^rate
    Out,               // starts fast and slows down: progress^(1/rate)
    InOut,             // slow at both ends, by the rate
    ExponentialIn,     // almost still, then fast
    ExponentialOut,    // fast, then settling
    ExponentialInOut,  // exponential at both ends
    SineIn,            // gentle sine-shaped start
    SineOut,           // gentle sine-shaped end
    SineInOut,         // gentle sine shape at both ends
    BackIn,            // pulls back a little before going (progress dips below 0)
    BackOut,           // overshoots the end a little, then comes back to it
    BackInOut,         // pulls back at the start and overshoots at the end
    ElasticIn,         // a growing spring oscillation that ends in the move
    ElasticOut,        // reaches the end at once and springs about it, settling
    ElasticInOut,      // spring oscillation at both ends
    BounceIn,          // bounces off the start, ever higher, before leaving it
    BounceOut,         // drops onto the end and bounces back up ever less, like a ball
    BounceInOut,       // bounces at both ends
};

// The curve of a kind at progress t with the ease's parameter (rate, period; unused by the others).
float easeCurve(EaseKind kind, float t, float parameter);
// The kind of the reversed ease (in and out swap; in-out stays).
EaseKind reversedEase(EaseKind kind);
// A new ease of any kind around the action; nullptr when the action is missing.
ActionEase* createEase(EaseKind kind, ActionInterval* action, float parameter);

namespace detail {
// The base class of a kind: rate eases have a rate, elastic eases a period, bounce eases share a base.
template <EaseKind Kind>
using EaseBase = std::conditional_t<
    Kind <= EaseKind::InOut, EaseRateAction,
    std::conditional_t<Kind >= EaseKind::ElasticIn && Kind <= EaseKind::ElasticInOut, EaseElastic,
                       std::conditional_t<Kind >= EaseKind::BounceIn, EaseBounce, ActionEase>>>;

template <EaseKind Kind>
constexpr float kDefaultEaseParameter =
    std::is_same_v<EaseBase<Kind>, EaseElastic> ? ease::kDefaultElasticPeriod : 1.0f;
}  // namespace detail

// An ease of one kind of the table.
template <EaseKind Kind>
class TableEase : public detail::EaseBase<Kind> {
    using Base = detail::EaseBase<Kind>;

public:
    // nullptr when the action is missing. The parameter is the rate or the period where the kind has one.
    static TableEase* create(ActionInterval* action, float parameter = detail::kDefaultEaseParameter<Kind>) {
        if (!action) return nullptr;
        auto* eased = new TableEase(action, parameter);
        eased->autorelease();
        return eased;
    }

    TableEase* clone() const override { return create(this->inner_->clone(), parameter()); }
    // The reversed kind around the reversed action; nullptr when that has no reverse.
    ActionEase* reverse() const override {
        ActionInterval* back = this->reversedInner();
        return back ? createEase(reversedEase(Kind), back, parameter()) : nullptr;
    }

protected:
    TableEase(ActionInterval* action, float parameter) : Base(action, parameter) {}
    float ease(float t) const override { return easeCurve(Kind, t, parameter()); }

private:
    float parameter() const {
        if constexpr (std::is_same_v<Base, EaseRateAction>)
            return this->rate();
        else if constexpr (std::is_same_v<Base, EaseElastic>)
            return this->period();
        else
            return 0;
    }
};

using EaseIn = TableEase<EaseKind::In>;
using EaseOut = TableEase<EaseKind::Out>;
using EaseInOut = TableEase<EaseKind::InOut>;
using EaseExponentialIn = TableEase<EaseKind::ExponentialIn>;
using EaseExponentialOut = TableEase<EaseKind::ExponentialOut>;
using EaseExponentialInOut = TableEase<EaseKind::ExponentialInOut>;
using EaseSineIn = TableEase<EaseKind::SineIn>;
using EaseSineOut = TableEase<EaseKind::SineOut>;
using EaseSineInOut = TableEase<EaseKind::SineInOut>;
using EaseBackIn = TableEase<EaseKind::BackIn>;
using EaseBackOut = TableEase<EaseKind::BackOut>;
using EaseBackInOut = TableEase<EaseKind::BackInOut>;
using EaseElasticIn = TableEase<EaseKind::ElasticIn>;
using EaseElasticOut = TableEase<EaseKind::ElasticOut>;
using EaseElasticInOut = TableEase<EaseKind::ElasticInOut>;
using EaseBounceIn = TableEase<EaseKind::BounceIn>;
using EaseBounceOut = TableEase<EaseKind::BounceOut>;
using EaseBounceInOut = TableEase<EaseKind::BounceInOut>;

}  // namespace platform
