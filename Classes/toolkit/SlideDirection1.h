#pragma once

// The axis of a TiqScroll strip. Any other value builds a strip whose menu is never shown and whose
// touch handlers do nothing.
enum class SlideDirection1 : int {
    Vertical = 0,
    Horizontal = 1,
};
