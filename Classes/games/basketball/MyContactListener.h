#pragma once

#include <vector>

#include <box2d/b2_world_callbacks.h>

class b2Contact;
class b2Fixture;

// One touching pair of fixtures, in the order the physics world gave them.
struct MyContact {
    b2Fixture* fixtureA = nullptr;
    b2Fixture* fixtureB = nullptr;
    bool operator==(const MyContact& other) const {
        return fixtureA == other.fixtureA && fixtureB == other.fixtureB;
    }
    // True when the pair is these two fixtures, in either order: the world orders a contact's
    // fixtures by their broad-phase proxies, not by which body was made first.
    bool joins(const b2Fixture* one, const b2Fixture* other) const {
        return (fixtureA == one && fixtureB == other) || (fixtureA == other && fixtureB == one);
    }
};

// Keeps the list of fixture pairs that are touching now: a pair is added when its contact begins
// and the first equal record removed when it ends (also when a body is destroyed while touching).
class MyContactListener : public b2ContactListener {
public:
    ~MyContactListener() override = default;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

    const std::vector<MyContact>& contacts() const { return contacts_; }
    // True when some touching pair joins the two fixtures, in either order.
    bool touching(const b2Fixture* one, const b2Fixture* other) const;

private:
    std::vector<MyContact> contacts_;
};
