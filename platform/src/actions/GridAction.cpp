#include "platform/actions/GridAction.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/actions/GridDrawing.h"
#include "platform/scene/Node.h"

namespace platform {

namespace {

// Node -> mesh of the grid effect that runs on it. Few entries at a time, so a vector.
std::vector<std::pair<const Node*, GridMesh*>>& activeGrids() {
    static std::vector<std::pair<const Node*, GridMesh*>> grids;
    return grids;
}

} // namespace

GridMesh* GridAction::activeGridFor(const Node* node) {
    for (const auto& [owner, mesh] : activeGrids()) {
        if (owner == node) return mesh;
    }
    return nullptr;
}

GridAction::GridAction(float duration, int columns, int rows, GridMesh::Kind kind)
    : ActionInterval(duration), columns_(std::max(columns, 1)), rows_(std::max(rows, 1)), kind_(kind) {}

GridAction::~GridAction() { detach(); }

void GridAction::startWithTarget(Node* target) {
    // Nodes draw through their grid only once some grid effect has run: the hook costs nothing before.
    Node::setVisitOverride(&drawThroughActiveGrid);
    ActionInterval::startWithTarget(target);
    detach();
    // A restart (a repeated effect) reuses the mesh when it still fits the node.
    bool fits = mesh_ && mesh_->size() == target->contentSize() && mesh_.get()->referenceCount() == 1;
    if (fits) {
        mesh_->reset();
    } else {
        mesh_ = GridMesh::create(kind_, columns_, rows_, target->contentSize());
    }
    prepare(*mesh_);
    auto& grids = activeGrids();
    auto it = std::find_if(grids.begin(), grids.end(), [&](const auto& entry) { return entry.first == target; });
    if (it != grids.end()) {
        it->second = mesh_.get();
    } else {
        grids.emplace_back(target, mesh_.get());
    }
    attachedTo_ = target;
}

void GridAction::stop() {
    detach();
    ActionInterval::stop();
}

void GridAction::update(float t) {
    if (target_ && mesh_) deform(*mesh_, t);
}

// Only takes the node's grid away when it is still this effect's (a later effect may have replaced it).
void GridAction::detach() {
    if (!attachedTo_) return;
    auto& grids = activeGrids();
    auto it = std::find_if(grids.begin(), grids.end(), [&](const auto& entry) {
        return entry.first == attachedTo_ && entry.second == mesh_.get();
    });
    if (it != grids.end()) grids.erase(it);
    attachedTo_ = nullptr;
}

} // namespace platform
