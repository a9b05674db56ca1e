#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// A map from object addresses to small values (pointers) in one flat array: open addressing with
// linear probing and deletion by shifting back, so lookups touch one or two cache lines, inserting
// allocates only when the table doubles, and erasing leaves no tombstones behind. The scheduler and
// the action manager look a node up several times on every enter, exit and cleanup; a node-based
// hash map costs an allocation and a scattered read for each.
//
// Keys are never null (the empty slot's mark). Value must be cheap to copy.
template <class Value>
class PointerMap {
public:
    // The value for the key, or nullptr when absent. The pointer stays valid until the next insert.
    Value* find(const void* key) {
        if (count_ == 0) return nullptr;
        for (std::size_t i = home(key);; i = next(i)) {
            if (slots_[i].key == key) return &slots_[i].value;
            if (!slots_[i].key) return nullptr;
        }
    }
    const Value* find(const void* key) const { return const_cast<PointerMap*>(this)->find(key); }

    // Inserts or overwrites.
    void insert(const void* key, Value value) {
        if ((count_ + 1) * 2 > slots_.size()) grow();
        std::size_t i = home(key);
        for (; slots_[i].key; i = next(i)) {
            if (slots_[i].key == key) {
                slots_[i].value = value;
                return;
            }
        }
        slots_[i] = {key, value};
        ++count_;
    }

    // Returns whether the key was there.
    bool erase(const void* key) {
        if (count_ == 0) return false;
        std::size_t hole = home(key);
        for (; slots_[hole].key != key; hole = next(hole))
            if (!slots_[hole].key) return false;
        // Shift back every following entry of the run that may fill the hole without moving before
        // its home slot, so that probing never meets a gap in the middle of a run.
        for (std::size_t i = next(hole); slots_[i].key; i = next(i)) {
            const std::size_t wanted = home(slots_[i].key);
            if (distance(wanted, i) >= distance(hole, i)) {
                slots_[hole] = slots_[i];
                hole = i;
            }
        }
        slots_[hole] = Slot{};
        --count_;
        return true;
    }

    void clear() {
        slots_.assign(slots_.size(), Slot{});
        count_ = 0;
    }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }

private:
    struct Slot {
        const void* key = nullptr;
        Value value{};
    };

    std::size_t mask() const { return slots_.size() - 1; }
    std::size_t next(std::size_t i) const { return (i + 1) & mask(); }
    // Steps from a to b going forward around the table.
    std::size_t distance(std::size_t a, std::size_t b) const { return (b - a) & mask(); }
    std::size_t home(const void* key) const {
        // Addresses share their low bits (alignment) and often their high bits: mix them all in.
        std::uint64_t h = reinterpret_cast<std::uintptr_t>(key);
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdULL;
        h ^= h >> 33;
        return static_cast<std::size_t>(h) & mask();
    }

    void grow() {
        std::vector<Slot> old;
        old.swap(slots_);
        slots_.assign(old.empty() ? 16 : old.size() * 2, Slot{});
        count_ = 0;
        for (const Slot& slot : old)
            if (slot.key) insert(slot.key, slot.value);
    }

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

} // namespace platform
