/*
 * Looks up an easing by its EaseKind in one constant table that holds its curve, its reverse kind
 * and its factory. The three public functions each read one column through rowOf, so a new kind
 * needs a complete row at the position of its enum value.
 */
#include "platform/actions/Eases.h"

#include <array>
#include <cstddef>

#include "platform/actions/EaseCurves.h"

namespace platform {

namespace {

// Function pointers with one shared signature let curves with and without a parameter sit in the
// same column.
struct EaseRow {
    EaseKind kind;
    EaseKind reverse;
    float (*curve)(float t, float parameter);
    ActionEase* (*create)(ActionInterval* action, float parameter);
};

// Turns the kind, a template argument, into a plain function whose address fits the create column.
template <EaseKind Kind>
ActionEase* createOf(ActionInterval* action, float parameter) {
    return TableEase<Kind>::create(action, parameter);
}

// Adapts a one-argument curve to the curve column; the parameter is dropped, so it has no effect
// on the sine, exponential, back and bounce kinds.
template <float (*Curve)(float)>
float withoutParameter(float t, float) {
    return Curve(t);
}

using K = EaseKind;

// In the order of EaseKind.
const std::array<EaseRow, 18> kEases = {{
    {K::In, K::Out, ease::rateIn, createOf<K::In>},
    {K::Out, K::In, ease::rateOut, createOf<K::Out>},
    {K::InOut, K::InOut, ease::rateInOut, createOf<K::InOut>},
    {K::ExponentialIn, K::ExponentialOut, withoutParameter<ease::exponentialIn>, createOf<K::ExponentialIn>},
    {K::ExponentialOut, K::ExponentialIn, withoutParameter<ease::exponentialOut>, createOf<K::ExponentialOut>},
    {K::ExponentialInOut, K::ExponentialInOut, withoutParameter<ease::exponentialInOut>,
     createOf<K::ExponentialInOut>},
    {K::SineIn, K::SineOut, withoutParameter<ease::sineIn>, createOf<K::SineIn>},
    {K::SineOut, K::SineIn, withoutParameter<ease::sineOut>, createOf<K::SineOut>},
    {K::SineInOut, K::SineInOut, withoutParameter<ease::sineInOut>, createOf<K::SineInOut>},
    {K::BackIn, K::BackOut, withoutParameter<ease::backIn>, createOf<K::BackIn>},
    {K::BackOut, K::BackIn, withoutParameter<ease::backOut>, createOf<K::BackOut>},
    {K::BackInOut, K::BackInOut, withoutParameter<ease::backInOut>, createOf<K::BackInOut>},
    {K::ElasticIn, K::ElasticOut, ease::elasticIn, createOf<K::ElasticIn>},
    {K::ElasticOut, K::ElasticIn, ease::elasticOut, createOf<K::ElasticOut>},
    {K::ElasticInOut, K::ElasticInOut, ease::elasticInOut, createOf<K::ElasticInOut>},
    {K::BounceIn, K::BounceOut, withoutParameter<ease::bounceIn>, createOf<K::BounceIn>},
    {K::BounceOut, K::BounceIn, withoutParameter<ease::bounceOut>, createOf<K::BounceOut>},
    {K::BounceInOut, K::BounceInOut, withoutParameter<ease::bounceInOut>, createOf<K::BounceInOut>},
}};

// The enum value is the index and is not range-checked: kind must be one of the 18 listed.
const EaseRow& rowOf(EaseKind kind) { return kEases[static_cast<std::size_t>(kind)]; }

}  // namespace

float easeCurve(EaseKind kind, float t, float parameter) { return rowOf(kind).curve(t, parameter); }

EaseKind reversedEase(EaseKind kind) { return rowOf(kind).reverse; }

ActionEase* createEase(EaseKind kind, ActionInterval* action, float parameter) {
    return rowOf(kind).create(action, parameter);
}

}  // namespace platform
