// The common budget of kept rasters: the least recently used go first, never one that the
// current pass has used, and every byte comes back when its cache goes.

#include "platform/render/RasterCache.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace platform;

namespace {

constexpr int kSide = 1024;  // 4 MiB a raster
constexpr std::size_t kBytes = std::size_t(kSide) * kSide * 4;

RasterKey keyAt(double x) {
    RasterKey k;
    k.m.tx = x;
    return k;
}

void keepOne(RasterCache& c, double x) {
    ASSERT_TRUE(RasterCache::makeRoom(kBytes));
    c.keep(keyAt(x), cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide), 0, 0);
}

// What is left of the budget after the rasters already kept, in whole rasters.
std::size_t roomLeft() { return (RasterCache::kBudgetBytes - RasterCache::totalBytes()) / kBytes; }

}  // namespace

TEST(RasterCache, theLeastRecentlyUsedGoFirstButNotWhatThisPassUsed) {
    const std::size_t base = RasterCache::totalBytes();
    {
        auto a = std::make_unique<RasterCache>(), b = std::make_unique<RasterCache>(),
             c = std::make_unique<RasterCache>();
        RasterCache::beginPass();
        keepOne(*a, 1);
        keepOne(*b, 2);
        keepOne(*c, 3);
        EXPECT_EQ(RasterCache::totalBytes(), base + 3 * kBytes);

        RasterCache::beginPass();
        EXPECT_TRUE(a->find(keyAt(1)));  // now b, c, a from the oldest
        EXPECT_FALSE(a->find(keyAt(2)));
        // Room for one raster more than is free: b goes.
        ASSERT_TRUE(RasterCache::makeRoom((roomLeft() + 1) * kBytes));
        EXPECT_EQ(a->rasterCount(), 1);
        EXPECT_EQ(b->rasterCount(), 0);
        EXPECT_EQ(c->rasterCount(), 1);

        // c has not been used in this pass: it may go; a may not.
        EXPECT_FALSE(RasterCache::makeRoom((roomLeft() + 2) * kBytes));
        EXPECT_EQ(a->rasterCount(), 1);
        EXPECT_EQ(c->rasterCount(), 0);

        // A cache keeps as many poses as the budget holds, each found again.
        for (int i = 0; i < 6; ++i) keepOne(*b, 10 + i);
        EXPECT_EQ(b->rasterCount(), 6);
        for (int i = 0; i < 6; ++i) EXPECT_TRUE(b->find(keyAt(10 + i))) << i;
        EXPECT_FALSE(b->find(keyAt(16)));
        EXPECT_FALSE(b->find(keyAt(10.5)));

        // A change of drawing drops a cache's rasters; dropping caches in any order
        // leaves the others' order sound.
        b->validate(7);
        EXPECT_EQ(b->rasterCount(), 0);
        keepOne(*c, 4);
        a.reset();
        keepOne(*b, 5);
        c.reset();
        RasterCache::beginPass();
        ASSERT_TRUE(RasterCache::makeRoom((roomLeft() + 1) * kBytes));
        EXPECT_EQ(b->rasterCount(), 0);
    }
    EXPECT_EQ(RasterCache::totalBytes(), base);
}

// The memory of poses seen without a raster: as long as a lone drawing's for each node that
// shares the cache, the oldest forgotten first, and no longer than the budget holds rasters of
// the drawing.
TEST(RasterCache, theMemoryOfPosesGrowsWithTheNodesThatShareIt) {
    constexpr int kShared = 5;
    const int many = kShared * RasterCache::kSeen;
    auto seenAll = [](RasterCache& c, int from, int to) {
        int seen = 0;
        for (int i = from; i < to; ++i) seen += c.seenBefore(keyAt(i));
        return seen;
    };
    // Not counting: first sight of each, then every one of them comes back.
    auto cache = RasterCache::shared(0x5EE17E57ull);
    std::vector<std::shared_ptr<RasterCache>> sharers(kShared - 1, cache);
    EXPECT_EQ(seenAll(*cache, 0, many), 0);
    EXPECT_EQ(seenAll(*cache, 0, many), many) << "a loop of every sharer's poses finds each again";
    EXPECT_EQ(seenAll(*cache, many, many + 1), 0);
    EXPECT_FALSE(cache->seenBefore(keyAt(0))) << "the oldest is forgotten first";
    EXPECT_TRUE(cache->seenBefore(keyAt(many)));

    // The sharers gone: a lone drawing's memory again, the newest kept.
    sharers.clear();
    EXPECT_FALSE(cache->seenBefore(keyAt(-1)));
    EXPECT_EQ(cache->seenCapacity(), std::size_t(RasterCache::kSeen));
    EXPECT_TRUE(cache->seenBefore(keyAt(-1)));
    EXPECT_TRUE(cache->seenBefore(keyAt(many)));
    EXPECT_FALSE(cache->seenBefore(keyAt(many - RasterCache::kSeen))) << "the oldest are forgotten";

    // Rasters of a quarter of the budget each: no more poses than the budget holds, and never
    // less than a lone drawing's.
    sharers.assign(kShared - 1, cache);
    ASSERT_TRUE(RasterCache::makeRoom(kBytes));
    cache->keep(keyAt(0.5), cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide), 0, 0);
    EXPECT_EQ(cache->seenCapacity(), std::size_t(RasterCache::kSeen));
    cache->dropRasters();
}
