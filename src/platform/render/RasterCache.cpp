/*
 * Keeps rendered cairo surfaces under keys of state, matrix, area and colours, so that a pose met
 * again can be drawn from its picture. Each cache owns its entries and finds them by hash, while
 * one list shared by all caches orders the entries by last use and counts their bytes. keep checks
 * no limit, so makeRoom has to run before it; room is made by dropping the longest unused entries,
 * whichever cache owns them, but not those used in the current pass.
 */
#include "platform/render/RasterCache.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <unordered_map>

namespace platform {

bool RasterKey::operator==(const RasterKey& o) const {
    return state == o.state && m == o.m && area == o.area && ct.redMultiplier == o.ct.redMultiplier &&
           ct.greenMultiplier == o.ct.greenMultiplier && ct.blueMultiplier == o.ct.blueMultiplier &&
           ct.alphaMultiplier == o.ct.alphaMultiplier && ct.redOffset == o.ct.redOffset &&
           ct.greenOffset == o.ct.greenOffset && ct.blueOffset == o.ct.blueOffset && ct.alphaOffset == o.ct.alphaOffset;
}

std::uint64_t RasterKey::hash() const {
    std::uint64_t h = mixHash(0x243F6A8885A308D3ull, state);
    auto mix = [&h](std::initializer_list<double> values) {
        for (double v : values) {
            // The exact bits are mixed in, without rounding, so poses that differ in the last bit
            // of a number are different keys.
            std::uint64_t bits;
            std::memcpy(&bits, &v, sizeof bits);
            h = mixHash(h, bits);
        }
    };
    mix({m.a, m.b, m.c, m.d, m.tx, m.ty, area.x, area.y, area.width, area.height});
    // Most keys have no colours: equal keys agree on that, so they still hash alike.
    if (!ct.isIdentity())
        mix({ct.redMultiplier, ct.greenMultiplier, ct.blueMultiplier, ct.alphaMultiplier, ct.redOffset, ct.greenOffset,
             ct.blueOffset, ct.alphaOffset});
    return h;
}

// owner lets makeRoom drop an entry through whichever cache holds it, and hash lets drop find it
// in the map without working it out again.
struct RasterCache::Entry {
    RasterCache* owner = nullptr;
    RasterKey key;
    std::uint64_t hash = 0;
    Raster raster;
    std::size_t bytes = 0;
    std::uint64_t pass = 0;  // the last that used it
    bool reference = false;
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
    std::uint64_t kept = 0;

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
    // No neighbour on one side means e was at that end, so the list's own end pointer is moved
    // instead.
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
};

RasterCache::~RasterCache() { clear(); }

void RasterCache::validate(std::uint64_t revision) {
    if (revision == revision_) return;
    clear();
    revision_ = revision;
}

const RasterCache::Raster* RasterCache::find(const RasterKey& key) {
    if (entries_.empty()) return nullptr;
    const auto [from, to] = byHash_.equal_range(key.hash());
    for (auto it = from; it != to; ++it) {
        Entry* e = it->second;
        // Different keys can share a hash, so the whole key decides. A hit moves the entry to the
        // front and stamps it with this pass, which keeps makeRoom from dropping it before the
        // next pass begins.
        if (e->key == key) {
            RasterBudget& budget = RasterBudget::get();
            budget.touch(e);
            e->pass = budget.pass;
            return &e->raster;
        }
    }
    return nullptr;
}

// The first call for a pose records it and answers false; later ones answer true until its hash
// falls out of the ring.
bool RasterCache::seenBefore(const RasterKey& key) {
    // Hashes keep a long loop's memory small; two poses that share one only cost a raster.
    const std::uint64_t h = key.hash();
    if (seenSet_.contains(h)) return true;
    const std::size_t capacity = seenCapacity();
    // A ring of four holding e, b, c, d with seenNext_ = 1 has b as its oldest, and the rotation
    // gives b, c, d, e. Trimming from the front and appending at the back then both follow age.
    if (seen_.size() != capacity && seenNext_ != 0) {
        // The ring grows or shrinks (sharers come or go): oldest first again, so that the
        // oldest still go first.
        std::rotate(seen_.begin(), seen_.begin() + std::ptrdiff_t(seenNext_), seen_.end());
        seenNext_ = 0;
    }
    if (seen_.size() > capacity) {
        const auto gone = seen_.begin() + std::ptrdiff_t(seen_.size() - capacity);
        for (auto it = seen_.begin(); it != gone; ++it) seenSet_.erase(*it);
        seen_.erase(seen_.begin(), gone);
    }
    if (seen_.size() < capacity) {
        seen_.push_back(h);
    } else {
        // The ring is full: the oldest hash leaves the set as its place is taken, so ring and set
        // go on holding the same hashes.
        seenSet_.erase(seen_[seenNext_]);
        seen_[seenNext_] = h;
        seenNext_ = (seenNext_ + 1) % seen_.size();
    }
    seenSet_.insert(h);
    return false;
}

std::size_t RasterCache::seenCapacity() const {
    // Held by the nodes that share it (none counted for a cache of one node's own).
    const std::size_t sharers = std::max<long>(1, weak_from_this().use_count());
    std::size_t capacity = sharers * std::size_t(kSeen);
    // More poses than the budget holds rasters of would only make rasters that push each other out.
    if (poseBytes_ > 0) capacity = std::min(capacity, std::max(std::size_t(kSeen), kBudgetBytes / poseBytes_));
    return capacity;
}

// Takes over the caller's reference to the surface: none is added for the entry here, and drop
// destroys it. The pointer answered lasts until the entry is dropped.
const RasterCache::Raster* RasterCache::keep(const RasterKey& key, cairo_surface_t* surface, int x, int y) {
    RasterBudget& budget = RasterBudget::get();
    auto* e = new Entry;
    e->owner = this;
    e->key = key;
    e->hash = key.hash();
    e->raster.surface = surface;
    e->raster.pattern = cairo_pattern_create_for_surface(surface);
    e->raster.x = x, e->raster.y = y;
    e->raster.picture = pixels::pictureOf(surface);
    e->bytes =
        std::size_t(cairo_image_surface_get_stride(surface)) * std::size_t(cairo_image_surface_get_height(surface));
    e->pass = budget.pass;
    poseBytes_ = e->bytes;
    entries_.push_back(e);
    byHash_.emplace(e->hash, e);
    budget.link(e);
    budget.bytes += e->bytes;
    budget.kept++;
    return &e->raster;
}

std::shared_ptr<RasterCache> RasterCache::shared(std::uint64_t content) {
    struct Registry {
        std::unordered_map<std::uint64_t, std::weak_ptr<RasterCache>> caches;
        std::size_t sweepAt = 64;
    };
    static auto* registry = new Registry;  // never destroyed, as the budget
    auto& caches = registry->caches;
    std::weak_ptr<RasterCache>& slot = caches[content];
    if (auto cache = slot.lock()) return cache;
    auto cache = std::make_shared<RasterCache>();
    slot = cache;
    if (caches.size() >= registry->sweepAt) {
        // The slot just filled is not swept, because cache still holds it. Doubling the threshold
        // from what is left, 100 live caches giving 200, keeps sweeps rare.
        std::erase_if(caches, [](const auto& entry) { return entry.second.expired(); });
        registry->sweepAt = std::max<std::size_t>(64, 2 * caches.size());
    }
    return cache;
}

void RasterCache::beginPass() { RasterBudget::get().pass++; }

bool RasterCache::makeRoom(std::size_t bytes) {
    RasterBudget& budget = RasterBudget::get();
    while (budget.bytes + bytes > kBudgetBytes) {
        Entry* old = budget.oldest;
        // The list runs by last use, so when the oldest entry belongs to this pass, the others do
        // too and nothing more can go. Entries already dropped by then stay dropped.
        if (!old || old->pass == budget.pass) return false;
        old->owner->drop(old);
    }
    return true;
}

void RasterCache::drop(Entry* e) {
    RasterBudget& budget = RasterBudget::get();
    referenceCount_ -= e->reference;
    budget.unlink(e);
    budget.bytes -= e->bytes;
    cairo_pattern_destroy(e->raster.pattern);
    cairo_surface_destroy(e->raster.surface);
    for (auto [from, to] = byHash_.equal_range(e->hash); from != to; ++from)
        if (from->second == e) {
            byHash_.erase(from);
            break;
        }
    // The last entry fills the gap, so entries_ keeps no order.
    auto at = std::find(entries_.begin(), entries_.end(), e);
    *at = entries_.back();
    entries_.pop_back();
    delete e;
}

namespace {
// Reference keys never meet pose keys: those have no state and a pixel's phase.
constexpr std::uint64_t kReferenceState = 0x5EFE2E9CEull;

RasterKey referenceKey(double level) {
    RasterKey k;
    k.m = Matrix::scaling(level, level);
    k.state = kReferenceState;
    return k;
}
}  // namespace

const RasterCache::Raster* RasterCache::findReference(double level) {
    if (referenceCount_ == 0) return nullptr;
    return find(referenceKey(level));
}

const RasterCache::Raster* RasterCache::keepReference(double level, cairo_surface_t* surface, int x, int y) {
    if (referenceCount_ >= kReferences) {
        Entry* oldest = nullptr;
        for (Entry* e : entries_)
            if (e->reference && (!oldest || e->pass < oldest->pass)) oldest = e;
        if (oldest) drop(oldest);
    }
    const std::size_t poseBytes = poseBytes_;  // references are no pose's size
    const Raster* r = keep(referenceKey(level), surface, x, y);
    poseBytes_ = poseBytes;
    // keep has just appended the new entry, so it is the last one. The mark must go with the
    // count, because drop lowers referenceCount_ by it.
    entries_.back()->reference = true;
    referenceCount_++;
    return r;
}

// Leaves the seen hashes, so poses dropped here are still known to seenBefore; clear forgets those
// as well.
void RasterCache::dropRasters() {
    while (!entries_.empty()) drop(entries_.back());
}

void RasterCache::clear() {
    dropRasters();
    seen_.clear();
    seenSet_.clear();
    seenNext_ = 0;
    poseBytes_ = 0;
}

std::size_t RasterCache::totalBytes() { return RasterBudget::get().bytes; }

std::uint64_t RasterCache::keptCount() { return RasterBudget::get().kept; }

}  // namespace platform
