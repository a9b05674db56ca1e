/*
 * Turns the physics world's begin and end callbacks into a list of touching fixture pairs, which
 * touching() searches on demand. The solve callbacks are empty because only presence is tracked,
 * not impulses.
 */
#include "games/basketball/MyContactListener.h"

#include <algorithm>

#include <box2d/b2_contact.h>

void MyContactListener::BeginContact(b2Contact* contact) {
    contacts_.push_back({contact->GetFixtureA(), contact->GetFixtureB()});
}

void MyContactListener::EndContact(b2Contact* contact) {
    const MyContact ended{contact->GetFixtureA(), contact->GetFixtureB()};
    const auto found = std::find(contacts_.begin(), contacts_.end(), ended);
    // An end without a matching record is ignored, since erasing end() is undefined.
    if (found != contacts_.end()) contacts_.erase(found);
}

void MyContactListener::PreSolve(b2Contact*, const b2Manifold*) {}

void MyContactListener::PostSolve(b2Contact*, const b2ContactImpulse*) {}

bool MyContactListener::touching(const b2Fixture* one, const b2Fixture* other) const {
    return std::any_of(contacts_.begin(), contacts_.end(),
                       [&](const MyContact& contact) { return contact.joins(one, other); });
}
