#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace platform {

// Hands out objects of one type from blocks and takes them back for reuse, so that bookkeeping made
// and dropped once per node (a scheduler entry, an action manager element) costs no allocation of
// its own and lies close together in memory. A returned object keeps its state (and the capacity of
// its containers): the owner resets it. Addresses stay valid while the pool lives.
template <class T, std::size_t kBlockSize = 256>
class ObjectPool {
public:
    ObjectPool() = default;
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    T* acquire() {
        if (free_.empty()) addBlock();
        T* object = free_.back();
        free_.pop_back();
        ++inUse_;
        return object;
    }
    void recycle(T* object) {
        free_.push_back(object);
        --inUse_;
    }
    std::size_t inUse() const { return inUse_; }

private:
    void addBlock() {
        blocks_.push_back(std::make_unique<T[]>(kBlockSize));
        T* block = blocks_.back().get();
        // Handed out from the front of the block first.
        for (std::size_t i = kBlockSize; i > 0; --i) free_.push_back(&block[i - 1]);
    }

    std::vector<std::unique_ptr<T[]>> blocks_;
    std::vector<T*> free_;
    std::size_t inUse_ = 0;
};

} // namespace platform
