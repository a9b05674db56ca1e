/*
 * Maps a transition kind to its name, effect and factory through one constant table, in which the
 * kind's number is the row index.
 */
#include "platform/director/TransitionKinds.h"

#include <array>

#include "TransitionEffects.h"
#include "platform/director/Transitions.h"

namespace platform {
namespace {

struct Row {
    const char* name;
    TransitionEffect effect;
    TransitionScene* (*create)(float duration, Scene* scene);
};

// Builds a row from a table entry: the entry CrossFade would give the name "TransitionCrossFade"
// and call TransitionCrossFade::create.
#define PLATFORM_TRANSITION_ROW(Name, ...)                     \
    Row{"Transition" #Name, TransitionEffect{__VA_ARGS__},     \
        [](float duration, Scene* scene) -> TransitionScene* { \
            return Transition##Name::create(duration, scene);  \
        }},
constexpr std::array kRows{PLATFORM_TRANSITION_TABLE(PLATFORM_TRANSITION_ROW)};
#undef PLATFORM_TRANSITION_ROW
// Stops the build if rows and kinds differ in number, since the range checks below use kCount.
static_assert(kRows.size() == TransitionKinds::kCount);

} // namespace

const TransitionEffect& effectOf(TransitionKind kind) { return kRows[static_cast<std::size_t>(kind)].effect; }

const char* TransitionKinds::name(int kind) {
    return kind >= 0 && kind < kCount ? kRows[static_cast<std::size_t>(kind)].name : "";
}

TransitionScene* TransitionKinds::create(int kind, float duration, Scene* scene) {
    // An unknown kind or a null scene yields null.
    if (kind < 0 || kind >= kCount || !scene) return nullptr;
    return kRows[static_cast<std::size_t>(kind)].create(duration, scene);
}

} // namespace platform
