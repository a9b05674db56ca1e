#include "platform/base/PointerMap.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>

using platform::PointerMap;

namespace {

// Addresses as the allocator hands them out: aligned, close together, sharing their high bits.
const void* address(std::uintptr_t index) { return reinterpret_cast<const void*>(0x7f0000100000 + index * 16); }

void expectSame(const PointerMap<int>& map, const std::unordered_map<const void*, int>& model,
                std::uintptr_t keyRange) {
    ASSERT_EQ(map.size(), model.size());
    for (std::uintptr_t k = 0; k < keyRange; ++k) {
        const int* found = map.find(address(k));
        auto expected = model.find(address(k));
        if (expected == model.end()) {
            EXPECT_EQ(found, nullptr) << "key " << k;
        } else {
            ASSERT_NE(found, nullptr) << "key " << k;
            EXPECT_EQ(*found, expected->second) << "key " << k;
        }
    }
}

// Random inserts, overwrites and erases against a standard map: erasing from the middle of a probe
// run must keep every later key of the run reachable.
TEST(PointerMap, AgreesWithAStandardMapThroughRandomInsertsAndErases) {
    struct Case {
        std::uintptr_t keyRange;  // few keys: long runs and many collisions; many: growth
        int operations;
        int eraseShare;           // out of 10
    };
    for (const Case& c : {Case{24, 4000, 5}, Case{300, 20000, 4}, Case{5000, 60000, 3}, Case{5000, 60000, 7}}) {
        SCOPED_TRACE(::testing::Message() << "keys " << c.keyRange << ", erase share " << c.eraseShare);
        std::mt19937 random(static_cast<std::uint32_t>(c.keyRange * 31 + c.eraseShare));
        PointerMap<int> map;
        std::unordered_map<const void*, int> model;
        for (int i = 0; i < c.operations; ++i) {
            const void* key = address(random() % c.keyRange);
            if (static_cast<int>(random() % 10) < c.eraseShare) {
                EXPECT_EQ(map.erase(key), model.erase(key) == 1);
            } else {
                map.insert(key, i);
                model[key] = i;
            }
        }
        expectSame(map, model, c.keyRange);
        // Emptied one by one, in an order unrelated to insertion.
        std::vector<const void*> keys;
        for (const auto& [key, value] : model) keys.push_back(key);
        std::shuffle(keys.begin(), keys.end(), random);
        for (const void* key : keys) {
            ASSERT_TRUE(map.erase(key));
            model.erase(key);
        }
        expectSame(map, model, c.keyRange);
        EXPECT_TRUE(map.empty());
    }
}

TEST(PointerMap, ClearForgetsEveryKeyAndTheMapStaysUsable) {
    PointerMap<int> map;
    for (std::uintptr_t k = 0; k < 100; ++k) map.insert(address(k), static_cast<int>(k));
    map.clear();
    EXPECT_EQ(map.size(), 0u);
    for (std::uintptr_t k = 0; k < 100; ++k) EXPECT_EQ(map.find(address(k)), nullptr);
    EXPECT_FALSE(map.erase(address(3)));
    map.insert(address(3), 7);
    ASSERT_NE(map.find(address(3)), nullptr);
    EXPECT_EQ(*map.find(address(3)), 7);
}

} // namespace
