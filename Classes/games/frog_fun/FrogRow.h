#pragma once

#include <array>
#include <functional>

namespace platform {
class Node;
}

// The row of lily pads, coins and time bonuses that the frog jumps along, kept as children of the
// game layer under tags of three groups: stands from 10001, coins from 30001, bonuses from 50001. Each
// group has a counter (the tag of its next node) and a removal mark (the highest tag removed so far);
// the live nodes of a group are the tags between the two. A tag whose node is gone (removed out of
// order) is skipped, never dereferenced.
class FrogRow {
public:
    enum Group { kStands, kCoins, kBonuses };
    static constexpr int kGroupCount = 3;
    static constexpr std::array<int, kGroupCount> kFirstTags = {10001, 30001, 50001};

    explicit FrogRow(platform::Node* layer = nullptr) : layer_(layer) {}

    // Adds the node to the layer under its group's next tag; that tag.
    int add(Group group, platform::Node* node, int z);
    // The last node added to the group that still lives, or nullptr.
    platform::Node* last(Group group) const;
    // Every live node of the group, in tag order.
    void forEach(Group group, const std::function<void(platform::Node*)>& visit) const;
    // Every live node of every group.
    void forEachNode(const std::function<void(platform::Node*)>& visit) const;
    // The live nodes of the group whose x lies within `tolerance` points of x (positions are set in
    // whole steps, but a move's last step may round).
    void forEachAt(Group group, float x, float tolerance, const std::function<void(platform::Node*)>& visit) const;
    platform::Node* firstAt(Group group, float x, float tolerance) const;
    // Removes, group by group, the nodes left of `leftX` points, moving the removal mark up to each.
    void removeLeftOf(float leftX);

    int nextTag(Group group) const { return next_[group]; }
    int removalMark(Group group) const { return mark_[group]; }

private:
    platform::Node* layer_;
    std::array<int, kGroupCount> next_ = kFirstTags;
    std::array<int, kGroupCount> mark_ = {kFirstTags[0] - 1, kFirstTags[1] - 1, kFirstTags[2] - 1};
};
