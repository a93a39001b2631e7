#pragma once
// Rasters kept between frames: a node's own drawing at a few poses (a vector shape,
// a text field), or a filtered node's finished layer. A node keeps at most kPoses; all
// of them together stay within kBudgetBytes, the least recently used going first.
// The renderer decides what to keep; the node only owns the cache.

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/display/Geometry.h"

typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo_pattern cairo_pattern_t;

namespace platform {

/// What a raster was drawn for: a transform to device pixels (for a node's own drawing,
/// its linear part and its offset within a pixel), and for a layer also its colour
/// transform and the device area it was cut to.
struct RasterKey {
    Matrix m;
    ColorTransform ct;
    Rectangle area;
    bool operator==(const RasterKey& o) const;
};

class RasterCache {
public:
    static constexpr std::size_t kBudgetBytes = std::size_t(48) << 20;
    static constexpr int kPoses = 4;

    struct Raster {
        cairo_surface_t* surface = nullptr;
        cairo_pattern_t* pattern = nullptr;  // over the surface, for painting it anywhere
        int x = 0, y = 0;                    // device place of its top-left pixel, from the pose's origin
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
    /// Keeps `surface` (an ARGB32 image, taken over) for `key`, in place of the cache's oldest
    /// raster when it has kPoses. Room must have been made for it.
    const Raster* keep(const RasterKey& key, cairo_surface_t* surface, int x, int y);
    void clear();

    int rasterCount() const { return count_; }
    /// Bytes of pixels kept by every cache together.
    static std::size_t totalBytes();
    /// Starts a drawing pass (a frame, a snapshot).
    static void beginPass();
    /// Makes room within the budget for `bytes` more, dropping the least recently used rasters
    /// that the pass has not used; false when that is not enough. So a scene larger than the
    /// budget keeps what fits instead of making and dropping rasters all the time.
    static bool makeRoom(std::size_t bytes);

private:
    struct Entry;
    void drop(int index);
    friend struct RasterBudget;

    std::array<Entry*, kPoses> entries_{};
    int count_ = 0;
    std::array<std::uint64_t, kPoses> seen_{};  // hashes of poses seen without a raster
    int seenCount_ = 0, seenNext_ = 0;
    std::uint64_t revision_ = 0;
};

}  // namespace platform
