#pragma once

#include "platform/actions/ActionInterval.h"
#include "platform/actions/GridMesh.h"
#include "platform/base/RefPtr.h"

namespace platform {

// Base of the grid effects. When it starts on a node it builds a GridMesh over the node's content
// size and attaches it to the node; every step the effect writes the mesh for the current progress;
// when it ends or is stopped the mesh is detached and the node is drawn plainly again.
//
// The renderer asks activeGridFor(node) while drawing: a node with an active grid is drawn into a
// texture and shown through the mesh. A node has at most one active grid: the effect started last.
class GridAction : public ActionInterval {
public:
    // The mesh of the grid effect currently running on the node, or nullptr.
    static GridMesh* activeGridFor(const Node* node);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    // The mesh while running; nullptr before the start.
    GridMesh* mesh() const { return mesh_.get(); }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    GridAction* clone() const override = 0;

protected:
    GridAction(float duration, int columns, int rows, GridMesh::Kind kind);
    ~GridAction() override;
    // Writes the mesh for progress t (0..1).
    virtual void deform(GridMesh& mesh, float t) = 0;
    // Called once the mesh is built, before the first deform (random layouts are drawn here).
    virtual void prepare(GridMesh&) {}

private:
    void detach();

    int columns_;
    int rows_;
    GridMesh::Kind kind_;
    RefPtr<GridMesh> mesh_;
    Node* attachedTo_ = nullptr;
};

} // namespace platform
