/*
 * Hands out a rising tag for each node added to a group and finds the nodes again by walking the
 * tags between the group's removal mark and its counter. Each walk asks the layer for the tag, so
 * a missing node is passed over.
 */
#include "games/frog_fun/FrogRow.h"

#include <cmath>

#include "platform/scene/Node.h"

int FrogRow::add(Group group, platform::Node* node, int z) {
    // The tag is spent even without a layer or node; that leaves a gap the walks step over.
    const int tag = next_[group]++;
    if (layer_ && node) layer_->addChild(node, z, tag);
    return tag;
}

platform::Node* FrogRow::last(Group group) const {
    if (!layer_) return nullptr;
    // Walks down from the newest tag, so gaps at the end are skipped.
    for (int tag = next_[group] - 1; tag > mark_[group]; --tag)
        if (platform::Node* node = layer_->childByTag(tag)) return node;
    return nullptr;
}

void FrogRow::forEach(Group group, const std::function<void(platform::Node*)>& visit) const {
    if (!layer_) return;
    for (int tag = mark_[group] + 1; tag < next_[group]; ++tag)
        if (platform::Node* node = layer_->childByTag(tag)) visit(node);
}

void FrogRow::forEachNode(const std::function<void(platform::Node*)>& visit) const {
    for (int group = 0; group < kGroupCount; ++group) forEach(static_cast<Group>(group), visit);
}

void FrogRow::forEachAt(Group group, float x, float tolerance,
                        const std::function<void(platform::Node*)>& visit) const {
    forEach(group, [&](platform::Node* node) {
        if (std::abs(node->positionX() - x) <= tolerance) visit(node);
    });
}

platform::Node* FrogRow::firstAt(Group group, float x, float tolerance) const {
    platform::Node* found = nullptr;
    forEachAt(group, x, tolerance, [&](platform::Node* node) {
        if (!found) found = node;
    });
    return found;
}

void FrogRow::removeLeftOf(float leftX) {
    if (!layer_) return;
    for (int group = 0; group < kGroupCount; ++group) {
        // The start is read once, so moving the mark inside the loop does not disturb the walk.
        // Lower tags drop out of later walks: after removing 10003, they begin at 10004.
        for (int tag = mark_[group] + 1; tag < next_[group]; ++tag) {
            platform::Node* node = layer_->childByTag(tag);
            if (!node || node->positionX() >= leftX) continue;
            layer_->removeChild(node);
            mark_[group] = tag;
        }
    }
}
