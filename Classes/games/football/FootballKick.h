#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "platform/base/Geometry.h"

// One of the 29 fixed kicks of the penguin football game, chosen by the direction of the swipe
// (degrees in [0, 360], counter-clockwise from the right). A kick is the ball's chain of hops and the
// keeper's dive; the rows towards the goal are judged when the first hop lands. Positions are
// reference units.
struct FootballKick {
    struct KeeperMove {
        float rotateBy;  // degrees, relative to where the keeper stands
        platform::Vec2 position;
    };
    struct Hop {
        platform::Vec2 to;
        float height;  // reference units of v
    };
    // The angles a row holds; a bound may be open or closed.
    struct Range {
        float from;
        bool fromIncluded;
        float to;
        bool toIncluded;
        bool holds(float angle) const;
    };
    static constexpr std::size_t kMaxHops = 4;
    static constexpr std::size_t kRowCount = 29;

    Range range;
    // Runs together with the dive, which overrides it; kept because the table names it.
    std::optional<KeeperMove> firstMove;
    KeeperMove dive;
    std::array<Hop, kMaxHops> hops;
    std::size_t hopCount;
    float returnRotation;
    bool judged;  // a kick towards the goal

    // The row (1..29) whose range first holds the angle; 0 when none does (outside [0, 360]).
    static int rowFor(float angle);
    // The row by its number, 1..29.
    static const FootballKick& row(int number);
};
