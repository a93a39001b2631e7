#pragma once
// Rasters kept between frames: a node's own drawing at the poses it comes back to (a vector
// shape, a text field), or a node's finished layer. A node keeps as many poses as it uses;
// all of them together stay within kBudgetBytes, the least recently used going first.
// The renderer decides what to keep; the node only holds the cache (shapes that draw alike
// hold one together). A drawing that keeps turning or scaling also keeps a few references:
// itself upright at a scale step, which the renderer resamples to each new pose.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/render/Composite.h"

typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo_pattern cairo_pattern_t;

namespace platform {

/// Mixes one word into a running hash: the 128-bit product with an odd constant, its halves
/// folded, so that every bit of the word reaches every bit of the hash in one multiplication.
inline std::uint64_t mixHash(std::uint64_t h, std::uint64_t word) {
    __extension__ typedef unsigned __int128 Wide;
    const Wide p = Wide(h ^ word) * 0x9E3779B97F4A7C15ull;
    return std::uint64_t(p) ^ std::uint64_t(p >> 64);
}

/// What a raster was drawn for: a transform to device pixels (its linear part and its
/// offset within a pixel, or for a layer cut to the screen its whole place), and for a
/// layer also its colour transform, the device area it covers and the state of its subtree.
struct RasterKey {
    Matrix m;
    ColorTransform ct;
    Rectangle area;
    std::uint64_t state = 0;
    bool operator==(const RasterKey& o) const;
    std::uint64_t hash() const;
};

class RasterCache : public std::enable_shared_from_this<RasterCache> {
public:
    static constexpr std::size_t kBudgetBytes = std::size_t(48) << 20;
    /// Poses a cache remembers having drawn without a raster, for each node that draws from
    /// it: a loop of more poses than this never finds one again, so it is drawn the plain way.
    /// Nodes that share a cache (clips of one timeline, each at its own angle) share the
    /// memory, which grows with them, up to as many poses as the budget holds rasters of.
    static constexpr int kSeen = 256;
    /// References one cache keeps, the least recently used going first beyond them.
    static constexpr int kReferences = 6;

    struct Raster {
        cairo_surface_t* surface = nullptr;
        cairo_pattern_t* pattern = nullptr;  // over the surface, for painting it anywhere
        int x = 0, y = 0;                    // device place of its top-left pixel, from the pose's origin
        pixels::Picture picture;             // the surface's pixels, for painting them without cairo
    };

    RasterCache() = default;
    ~RasterCache();
    RasterCache(const RasterCache&) = delete;
    RasterCache& operator=(const RasterCache&) = delete;

    /// Drops everything unless it was made from the drawing at `revision`.
    void validate(std::uint64_t revision);
    /// The raster kept for `key`, or none.
    const Raster* find(const RasterKey& key);
    /// Whether `key` was asked for since the last change, without a raster; remembers it if not.
    /// A raster pays off only for a pose that comes back.
    bool seenBefore(const RasterKey& key);
    /// Poses seenBefore remembers at most, as things stand.
    std::size_t seenCapacity() const;
    /// Keeps `surface` (an ARGB32 image, taken over) for `key`. Room must have been made for it.
    const Raster* keep(const RasterKey& key, cairo_surface_t* surface, int x, int y);
    /// Drops the rasters, but remembers the poses seen.
    void dropRasters();
    void clear();

    /// The reference raster kept for the upright scale `level`, or none.
    const Raster* findReference(double level);
    /// Keeps `surface` as the reference for `level`, dropping the least recently used
    /// reference beyond kReferences. Room must have been made for it.
    const Raster* keepReference(double level, cairo_surface_t* surface, int x, int y);

    /// Rasters kept for poses, references apart.
    int rasterCount() const { return int(entries_.size()) - referenceCount_; }
    int referenceCount() const { return referenceCount_; }
    /// Bytes of pixels kept by every cache together.
    static std::size_t totalBytes();
    /// Rasters kept since the start: how often they were made.
    static std::uint64_t keptCount();
    /// The rasters of every drawing whose fingerprint is `content` (clips made from one
    /// timeline draw alike): made on first use, gone with the last node that holds them.
    static std::shared_ptr<RasterCache> shared(std::uint64_t content);
    /// Starts a drawing pass (a frame, a snapshot).
    static void beginPass();
    /// Makes room within the budget for `bytes` more, dropping the least recently used rasters
    /// that the pass has not used; false when that is not enough. So a scene larger than the
    /// budget keeps what fits instead of making and dropping rasters all the time.
    static bool makeRoom(std::size_t bytes);

private:
    struct Entry;
    void drop(Entry* e);
    friend struct RasterBudget;

    // Keys' hashes are mixed already.
    struct SameHash {
        std::size_t operator()(std::uint64_t h) const { return std::size_t(h); }
    };
    std::vector<Entry*> entries_;
    std::unordered_multimap<std::uint64_t, Entry*, SameHash> byHash_;  // the same, for finding one among hundreds
    // Hashes of poses seen without a raster: a ring, the oldest forgotten first, and a set of
    // the same for finding one among thousands.
    std::vector<std::uint64_t> seen_;
    std::unordered_set<std::uint64_t, SameHash> seenSet_;
    std::size_t seenNext_ = 0;
    std::size_t poseBytes_ = 0;  // of the last raster kept for a pose
    std::uint64_t revision_ = 0;
    int referenceCount_ = 0;
};

}  // namespace platform
