#pragma once

#include <vector>

namespace platform {

class Ref;

// Holds the references handed over by Ref::autorelease and releases them all at drain().
// The director drains the pool at the end of every frame.
class AutoreleasePool {
public:
    static AutoreleasePool& shared();

    void add(Ref* object);
    // Releases every object added so far. Objects autoreleased while draining go into the next drain.
    void drain();
    bool contains(const Ref* object) const;
    std::size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
    std::vector<Ref*> draining_;
};

} // namespace platform
