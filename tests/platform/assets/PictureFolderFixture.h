#pragma once

// The texture cache's tests: the asset locator searches a folder of the test's own, the cache is
// emptied before and after, and what the test changed (the locator, the unused budget, the decode
// workers) is put back at the end. Subclasses that override SetUp and TearDown call these first.

#include <gtest/gtest.h>

#include <cstddef>

#include "TestFolder.h"
#include "platform/assets/AssetLocator.h"
#include "platform/assets/TextureCache.h"
#include "platform/base/AutoreleasePool.h"

namespace platform::testsupport {

class PictureFolderFixture : public ::testing::Test {
protected:
    static constexpr std::size_t kNoBudget = static_cast<std::size_t>(-1);

    void SetUp() override {
        saved_ = AssetLocator::shared();
        AssetLocator::shared().setSearchPaths({folder_.path()});
        decodeThreads_ = cache().decodeThreads();
        cache().removeAllTextures();
    }
    void TearDown() override {
        cache().setDecodeThreads(decodeThreads_);
        cache().setUnusedBytesKept(kNoBudget);
        cache().removeAllTextures();
        AutoreleasePool::shared().drain();
        AssetLocator::shared() = saved_;
    }
    static TextureCache& cache() { return TextureCache::shared(); }

    TestFolder folder_;
    AssetLocator saved_;

private:
    int decodeThreads_ = 0;
};

}  // namespace platform::testsupport
