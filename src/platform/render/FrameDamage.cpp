#include "platform/render/FrameDamage.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

constexpr int kBandRows = 16;
constexpr int kChunk = 64;  // pixels compared with one memcmp when looking for a row's first or last change

// The first pixel in [from, to) that differs, or `to`.
int firstDifference(const std::uint32_t* a, const std::uint32_t* b, int from, int to) {
    int x = from;
    while (x + kChunk <= to && std::memcmp(a + x, b + x, kChunk * 4) == 0) x += kChunk;
    while (x < to && a[x] == b[x]) ++x;
    return x;
}

// One past the last pixel in [from, to) that differs, or `from`.
int lastDifference(const std::uint32_t* a, const std::uint32_t* b, int from, int to) {
    int x = to;
    while (x - kChunk >= from && std::memcmp(a + x - kChunk, b + x - kChunk, kChunk * 4) == 0) x -= kChunk;
    while (x > from && a[x - 1] == b[x - 1]) --x;
    return x;
}

long long area(const PixelRect& r) { return static_cast<long long>(r.width) * r.height; }

PixelRect unite(const PixelRect& a, const PixelRect& b) {
    int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

}  // namespace

std::vector<PixelRect> frameDamage(const std::uint32_t* before, const std::uint32_t* after, int width, int height) {
    std::vector<PixelRect> rects;
    if (width <= 0 || height <= 0) return rects;
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    for (int band = 0; band < height; band += kBandRows) {
        int x0 = width, x1 = 0, y0 = -1, y1 = -1;
        for (int y = band; y < std::min(height, band + kBandRows); ++y) {
            const std::uint32_t* a = before + static_cast<size_t>(y) * width;
            const std::uint32_t* b = after + static_cast<size_t>(y) * width;
            if (std::memcmp(a, b, rowBytes) == 0) continue;
            // Only what lies outside the band's changes so far can widen them.
            if (x0 > 0) x0 = std::min(x0, firstDifference(a, b, 0, x0 == width ? width : x0));
            if (x1 < width) x1 = std::max(x1, lastDifference(a, b, std::max(x1, x0), width));
            if (y0 < 0) y0 = y;
            y1 = y + 1;
        }
        if (y0 < 0) continue;
        PixelRect r{x0, y0, x1 - x0, y1 - y0};
        // The same change reaching into the band below: one rectangle, unless joining them
        // would send much more than the two do.
        if (!rects.empty()) {
            PixelRect& last = rects.back();
            PixelRect joined = unite(last, r);
            if (last.y + last.height == band && area(joined) <= (area(last) + area(r)) * 5 / 4 + width) {
                last = joined;
                continue;
            }
        }
        rects.push_back(r);
    }
    return rects;
}

}  // namespace platform
