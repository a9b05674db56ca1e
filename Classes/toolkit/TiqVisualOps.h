#pragma once

#include <cstdint>

#include "TiqNodeOps.h"

// Converts a float to a colour or opacity byte: truncated towards zero to an unsigned 32-bit value,
// then its low 8 bits (300 -> 44, 127.9 -> 127). Values at or below zero and NaN give 0 and values
// beyond the 32-bit range give 255, where a plain float-to-unsigned conversion would be undefined.
std::uint8_t tiqLowByte(float value);

// The operations of the drawable wrappers (pictures, tappable pictures, menus) on top of the common
// ones: opacity, unscaled size, adding children and the ignore-anchor-point flag. Adds no data.
template <class Base>
class TiqVisualOps : public TiqNodeOps<Base> {
public:
    using TiqNodeOps<Base>::TiqNodeOps;

    // Opacity 0-255 carried as a float; see tiqLowByte for the conversion.
    void applyAlpha(float alpha) { this->setOpacity(tiqLowByte(alpha)); }
    float fetchAlpha() const { return static_cast<float>(this->opacity()); }
    // Content size, unscaled.
    float fetchWidth() const { return this->contentSize().width; }
    float fetchHeight() const { return this->contentSize().height; }
    // Adds a child with z-order 0.
    void addObject(platform::Node* child) { this->addChild(child); }
    // Note the inversion: true makes the node's anchor point count for its position.
    void applyIgnoreAnchorePoint(bool flag) { this->ignoreAnchorPointForPosition(!flag); }
    // The node's ignore-anchor-point-for-position flag itself (not inverted).
    bool fetchIgnoreAnchorePoint() const { return this->isIgnoreAnchorPointForPosition(); }
};
