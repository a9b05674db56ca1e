#pragma once

#include "platform/actions/Action.h"
#include "platform/base/Geometry.h"
#include "platform/scene/Node.h"

// Log lines of the wrappers' refusals (TiqNodeOps.cpp).
void tiqReportNullAction();
void tiqReportNotAChild();

// Property operations every toolkit node wrapper offers (pictures, tappable pictures, menus, layers):
// short uniform names over the node's own setters and getters. Adds no data to the node.
template <class Base>
class TiqNodeOps : public Base {
public:
    using Base::Base;

    void applyPosition(float x, float y) { this->setPosition(x, y); }
    void applyPositionX(float x) { this->setPositionX(x); }
    void applyPositionY(float y) { this->setPositionY(y); }
    // Degrees, clockwise.
    void applyRotation(float degrees) { this->setRotation(degrees); }
    void applyScale(float s) { this->setScale(s); }
    void applyScaleX(float s) { this->setScaleX(s); }
    void applyScaleY(float s) { this->setScaleY(s); }
    // Fractions (0..1) of the content size.
    void applyAnchorPoint(float ax, float ay) { this->setAnchorPoint(platform::Vec2(ax, ay)); }
    void applyTag(int tag) { this->setTag(tag); }
    int fetchTag() const { return this->tag(); }
    // Runs the action on this node; a null action is logged and ignored.
    platform::Action* applyAction(platform::Action* action) {
        if (!action) {
            tiqReportNullAction();
            return nullptr;
        }
        return this->runAction(action);
    }
    unsigned fetchRunAction() { return this->numberOfRunningActions(); }

    platform::Vec2 fetchPosition() const { return this->position(); }
    float fetchPositionX() const { return this->positionX(); }
    float fetchPositionY() const { return this->positionY(); }
    // The X scale (the node keeps X and Y apart; a uniform scale sets both).
    float fetchScale() const { return this->scaleX(); }
    float fetchScaleX() const { return this->scaleX(); }
    float fetchScaleY() const { return this->scaleY(); }
    float fetchRotation() const { return this->rotation(); }

    // Gives a child of this node a new z-order; a node that is not a child is logged and left alone.
    void applyReorder(platform::Node* child, int z) {
        if (!child || child->parent() != this) {
            tiqReportNotAChild();
            return;
        }
        this->reorderChild(child, z);
    }
    void applyHidden(bool hidden) { this->setVisible(!hidden); }
};
