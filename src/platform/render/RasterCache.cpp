#include "platform/render/RasterCache.h"

#include <cairo.h>

#include <cstring>

namespace platform {

bool RasterKey::operator==(const RasterKey& o) const {
    return m == o.m && area == o.area && ct.redMultiplier == o.ct.redMultiplier &&
           ct.greenMultiplier == o.ct.greenMultiplier && ct.blueMultiplier == o.ct.blueMultiplier &&
           ct.alphaMultiplier == o.ct.alphaMultiplier && ct.redOffset == o.ct.redOffset &&
           ct.greenOffset == o.ct.greenOffset && ct.blueOffset == o.ct.blueOffset && ct.alphaOffset == o.ct.alphaOffset;
}

namespace {
std::uint64_t hashOf(const RasterKey& k) {
    const double values[] = {k.m.a,
                             k.m.b,
                             k.m.c,
                             k.m.d,
                             k.m.tx,
                             k.m.ty,
                             k.ct.redMultiplier,
                             k.ct.greenMultiplier,
                             k.ct.blueMultiplier,
                             k.ct.alphaMultiplier,
                             k.ct.redOffset,
                             k.ct.greenOffset,
                             k.ct.blueOffset,
                             k.ct.alphaOffset,
                             k.area.x,
                             k.area.y,
                             k.area.width,
                             k.area.height};
    std::uint64_t h = 14695981039346656037ull;  // FNV-1a
    for (double v : values) {
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        for (int i = 0; i < 8; ++i) h = (h ^ (bits >> (8 * i) & 0xFF)) * 1099511628211ull;
    }
    return h;
}
}  // namespace

struct RasterCache::Entry {
    RasterCache* owner = nullptr;
    RasterKey key;
    Raster raster;
    std::size_t bytes = 0;
    std::uint64_t pass = 0;  // the last that used it
    std::uint64_t used = 0;  // when, on the budget's clock
    Entry* newer = nullptr;
    Entry* older = nullptr;
};

// Every kept raster of every cache, most recently used first.
struct RasterBudget {
    using Entry = RasterCache::Entry;
    Entry* newest = nullptr;
    Entry* oldest = nullptr;
    std::size_t bytes = 0;
    std::uint64_t pass = 1;
    std::uint64_t clock = 0;  // counts uses

    // Never destroyed: caches of nodes held by long-lived singletons die after ordinary statics.
    static RasterBudget& get() {
        static auto* b = new RasterBudget;
        return *b;
    }
    void link(Entry* e) {
        e->older = newest;
        e->newer = nullptr;
        if (newest) newest->newer = e;
        newest = e;
        if (!oldest) oldest = e;
    }
    void unlink(Entry* e) {
        (e->newer ? e->newer->older : newest) = e->older;
        (e->older ? e->older->newer : oldest) = e->newer;
        e->newer = e->older = nullptr;
    }
    void touch(Entry* e) {
        if (newest == e) return;
        unlink(e);
        link(e);
    }
    static int indexIn(const RasterCache& c, const Entry* e) {
        for (int i = 0; i < c.count_; ++i)
            if (c.entries_[size_t(i)] == e) return i;
        return -1;
    }
};

RasterCache::~RasterCache() { clear(); }

void RasterCache::validate(std::uint64_t revision) {
    if (revision == revision_) return;
    clear();
    revision_ = revision;
}

const RasterCache::Raster* RasterCache::find(const RasterKey& key) {
    for (int i = 0; i < count_; ++i) {
        Entry* e = entries_[size_t(i)];
        if (e->key == key) {
            RasterBudget& budget = RasterBudget::get();
            budget.touch(e);
            e->pass = budget.pass;
            e->used = ++budget.clock;
            return &e->raster;
        }
    }
    return nullptr;
}

bool RasterCache::seenBefore(const RasterKey& key) {
    // A hash keeps every node's cache small; two poses that share one only cost a raster.
    std::uint64_t h = hashOf(key);
    for (int i = 0; i < seenCount_; ++i)
        if (seen_[size_t(i)] == h) return true;
    seen_[size_t(seenNext_)] = h;
    seenNext_ = (seenNext_ + 1) % kPoses;
    if (seenCount_ < kPoses) seenCount_++;
    return false;
}

const RasterCache::Raster* RasterCache::keep(const RasterKey& key, cairo_surface_t* surface, int x, int y) {
    RasterBudget& budget = RasterBudget::get();
    if (count_ == kPoses) {
        int oldest = 0;
        for (int i = 1; i < count_; ++i)
            if (entries_[size_t(i)]->used < entries_[size_t(oldest)]->used) oldest = i;
        drop(oldest);
    }
    auto* e = new Entry;
    e->owner = this;
    e->key = key;
    e->raster.surface = surface;
    e->raster.pattern = cairo_pattern_create_for_surface(surface);
    e->raster.x = x, e->raster.y = y;
    e->bytes =
        std::size_t(cairo_image_surface_get_stride(surface)) * std::size_t(cairo_image_surface_get_height(surface));
    e->pass = budget.pass;
    e->used = ++budget.clock;
    entries_[size_t(count_++)] = e;
    budget.link(e);
    budget.bytes += e->bytes;
    return &e->raster;
}

void RasterCache::beginPass() { RasterBudget::get().pass++; }

bool RasterCache::makeRoom(std::size_t bytes) {
    RasterBudget& budget = RasterBudget::get();
    while (budget.bytes + bytes > kBudgetBytes) {
        Entry* old = budget.oldest;
        if (!old || old->pass == budget.pass) return false;
        old->owner->drop(RasterBudget::indexIn(*old->owner, old));
    }
    return true;
}

void RasterCache::drop(int index) {
    Entry* e = entries_[size_t(index)];
    RasterBudget& budget = RasterBudget::get();
    budget.unlink(e);
    budget.bytes -= e->bytes;
    cairo_pattern_destroy(e->raster.pattern);
    cairo_surface_destroy(e->raster.surface);
    delete e;
    entries_[size_t(index)] = entries_[size_t(count_ - 1)];
    entries_[size_t(--count_)] = nullptr;
}

void RasterCache::clear() {
    while (count_ > 0) drop(count_ - 1);
    seenCount_ = seenNext_ = 0;
}

std::size_t RasterCache::totalBytes() { return RasterBudget::get().bytes; }

}  // namespace platform
