/*
 * Looks up a factory by transition kind and lets it wrap the scene; the caller gets null when
 * there is no transition to show.
 */
#include "TiqTransitionTable.h"

#include <array>
#include <string>

#include "platform/base/Log.h"

namespace {

using Factory = platform::Scene* (*)(float duration, platform::Scene* scene);

// Filled in kind by kind as the platform's transitions are available.
constexpr std::array<Factory, 34> kFactories{};

} // namespace

platform::Scene* TiqTransitionTable::make(int kind, float duration, platform::Scene* scene) {
    // Checked before the cast to an unsigned index, which would turn -1 into a huge number. This
    // path returns without a warning.
    if (kind < 0 || kind >= static_cast<int>(kFactories.size())) return nullptr;
    Factory factory = kFactories[static_cast<std::size_t>(kind)];
    // A null entry and a factory that returns null are handled alike: both reach the warning
    // below.
    platform::Scene* transition = factory ? factory(duration, scene) : nullptr;
    if (!transition)
        platform::Log::warning("presentView: transition kind " + std::to_string(kind) +
                               " could not be built, the scene is shown without it");
    return transition;
}
