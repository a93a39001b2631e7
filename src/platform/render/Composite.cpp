/*
 * Blends rows of premultiplied 32-bit pixels onto a destination, either pixel for pixel or through
 * an affine map with bilinear sampling. A cairo surface is first wrapped as a Picture and an
 * opacity reduced to a coverage of 0 to 255. Both painting entry points drop empty work, then turn
 * operator and coverage into template arguments, so the pixel loops carry no run-time tests for
 * them. The direct path takes four pixels at a time where SSE2 exists and ends each row singly, so
 * vector and scalar arithmetic must round alike. The resampled path steps in fixed point and
 * blends through the same scalar code. Nothing is kept between calls.
 */
#include "platform/render/Composite.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::pixels {

namespace {

// The four channels of a pixel, one in each 16-bit lane of a word, so that one
// multiplication scales them all.
constexpr std::uint64_t kLanes = 0x00FF00FF00FF00FFull;

// Opens gaps in two steps, first between the 16-bit halves, then between bytes: 0x80402010 becomes
// 0x0080004000200010. The spare byte above each channel gives products and sums room to grow
// without reaching the next lane.
inline std::uint64_t spread(std::uint32_t p) {
    std::uint64_t x = p;
    x = (x | (x << 16)) & 0x0000FFFF0000FFFFull;
    return (x | (x << 8)) & kLanes;
}

// Undoes spread by closing the gaps in reverse order. Each lane must already be at most 255, since
// higher bits would be merged into the neighbouring channel.
inline std::uint32_t pack(std::uint64_t x) {
    x = (x | (x >> 8)) & 0x0000FFFF0000FFFFull;
    return std::uint32_t(x | (x >> 16));
}

// Each lane times a / 255, rounded as pixman rounds it: t = x·a + 128, (t + t / 256) / 256.
inline std::uint64_t times(std::uint64_t x, unsigned a) {
    // A lane reaches at most 255 · 255 + 128 = 65153, and 65407 after the second addition, so
    // nothing carries into the next one. For x = 200 and a = 128, t is 25728 and the result (25728
    // + 100) >> 8 = 100.
    std::uint64_t t = x * a + 0x0080008000800080ull;
    return ((t + ((t >> 8) & kLanes)) >> 8) & kLanes;
}

// Lane by lane x + y, at most 255.
inline std::uint64_t saturatingAdd(std::uint64_t x, std::uint64_t y) {
    // Bit 8 of a lane tells whether it overflowed. 200 + 100 = 300 sets it, so 0x100 - 1 = 0xFF is
    // or-ed in and the mask leaves 255; without overflow the or-ed 0x100 is masked away again.
    std::uint64_t t = x + y;
    t |= 0x0100010001000100ull - ((t >> 8) & 0x0001000100010001ull);
    return t & kLanes;
}

// Source plus destination times (255 - source alpha) / 255. The source is not multiplied by its
// alpha here because its channels already are.
inline std::uint32_t over(std::uint32_t s, std::uint32_t d) {
    const unsigned a = s >> 24;
    if (a == 255) return s;
    return pack(saturatingAdd(spread(s), times(spread(d), 255 - a)));
}

inline std::uint32_t add(std::uint32_t s, std::uint32_t d) { return pack(saturatingAdd(spread(s), spread(d))); }

template <bool kAdd, bool kCoverage>
inline std::uint32_t paintPixel(std::uint32_t s, std::uint32_t d, unsigned coverage) {
    // Coverage scales alpha along with the colours, which keeps the pixel premultiplied, and it
    // comes first so that OVER lets through the destination according to the reduced alpha.
    if constexpr (kCoverage) s = pack(times(spread(s), coverage));
    return kAdd ? add(s, d) : over(s, d);
}

#if defined(__SSE2__)
// Four pixels at a time, in the steps pixman's SSE2 code takes: the same rounding.
inline __m128i timesLanes(__m128i x, __m128i a) {
    // Taking the high half of t · 257 equals (t + t / 256) / 256, so this matches times() bit for
    // bit; the two must change together, or the last pixels of a row would differ from the rest.
    return _mm_mulhi_epu16(_mm_adds_epu16(_mm_mullo_epi16(x, a), _mm_set1_epi16(0x0080)), _mm_set1_epi16(0x0101));
}

// Copies lane 3 of each half, the alpha of a little-endian pixel widened to words, over that
// pixel's four lanes.
inline __m128i alphaLanes(__m128i x) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

template <bool kAdd, bool kCoverage, bool kOpaque>
inline void paintFour(std::uint32_t* d, const std::uint32_t* s, __m128i coverage) {
    __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaque = _mm_set1_epi32(int(0xFF000000u));
    // Opaque pictures may hold anything in their alpha bytes, so these are forced to 255 before
    // use. Otherwise four zero pixels change nothing under either operator, and the destination is
    // left untouched.
    if constexpr (kOpaque) src = _mm_or_si128(src, opaque);
    else if (_mm_movemask_epi8(_mm_cmpeq_epi32(src, zero)) == 0xFFFF) return;
    if constexpr (!kAdd && !kCoverage) {
        // Four fully opaque pixels under OVER replace the destination, so it need not be read.
        // With coverage this shortcut is unavailable, because scaling lowers the alpha.
        if (kOpaque || _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(src, opaque), opaque)) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d), src);
            return;
        }
    }
    __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
    __m128i sLo = _mm_unpacklo_epi8(src, zero), sHi = _mm_unpackhi_epi8(src, zero);
    if constexpr (kCoverage) {
        // Both forms are refreshed: the widened lanes supply the reduced alpha for OVER below, the
        // packed bytes go into the final addition.
        sLo = timesLanes(sLo, coverage), sHi = timesLanes(sHi, coverage);
        src = _mm_packus_epi16(sLo, sHi);
    }
    if constexpr (kAdd) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_adds_epu8(src, dst));
    } else {
        const __m128i ones = _mm_set1_epi16(0x00FF);
        // For values up to 255, xor with 0xFF gives 255 - alpha, the share of the destination that
        // shows through.
        const __m128i inLo = _mm_xor_si128(alphaLanes(sLo), ones), inHi = _mm_xor_si128(alphaLanes(sHi), ones);
        const __m128i dLo = timesLanes(_mm_unpacklo_epi8(dst, zero), inLo);
        const __m128i dHi = timesLanes(_mm_unpackhi_epi8(dst, zero), inHi);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_adds_epu8(src, _mm_packus_epi16(dLo, dHi)));
    }
}
#endif

template <bool kAdd, bool kCoverage, bool kOpaque>
void paintRows(std::uint32_t* dst, int dstStride, const std::uint32_t* src, int srcStride, int w, int h,
               unsigned coverage) {
#if defined(__SSE2__)
    const __m128i coverageLanes = _mm_set1_epi16(short(coverage));
#endif
    // Strides count bytes, hence the char pointers, and the product is formed in ptrdiff_t so that
    // a far row cannot overflow an int.
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* s =
            reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const char*>(src) + std::ptrdiff_t(y) * srcStride);
        std::uint32_t* d =
            reinterpret_cast<std::uint32_t*>(reinterpret_cast<char*>(dst) + std::ptrdiff_t(y) * dstStride);
        int x = 0;
#if defined(__SSE2__)
        for (; x + 4 <= w; x += 4) paintFour<kAdd, kCoverage, kOpaque>(d + x, s + x, coverageLanes);
#endif
        // Takes the up to three pixels left over, or the whole row without SSE2: a width of 10
        // leaves two after two groups of four.
        for (; x < w; ++x) {
            const std::uint32_t p = kOpaque ? s[x] | 0xFF000000u : s[x];
            if (p) d[x] = paintPixel<kAdd, kCoverage>(p, d[x], coverage);
        }
    }
}

}  // namespace

unsigned paintCoverage(double alpha) {
    // Cairo paints plainly from 0xFF00 / 0xFFFF, and nothing below 0x0100 / 0xFFFF; between,
    // the opacity goes to 16 bits and pixman takes the upper 8.
    if (!(alpha > 0)) return 0;
    if (alpha >= 1) return 255;
    // An alpha of 0.5 becomes 32768 and then 128. An alpha of 0.003 becomes 197, which shifts down
    // to 0, while 0.999 becomes 65469 and already gives 255.
    const unsigned v16 = unsigned(alpha * 65535.0 + 0.5);
    return v16 >> 8;
}

Picture pictureOf(cairo_surface_t* surface) {
    Picture p;
    // Unsupported kinds and formats return the default Picture with null pixels and zero size.
    // Otherwise the pixels still belong to the surface, which must outlive the Picture.
    if (cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) return p;
    const cairo_format_t format = cairo_image_surface_get_format(surface);
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return p;
    p.pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    p.width = cairo_image_surface_get_width(surface), p.height = cairo_image_surface_get_height(surface);
    p.stride = cairo_image_surface_get_stride(surface);
    p.opaque = format == CAIRO_FORMAT_RGB24;
    return p;
}

namespace {
template <bool kAdd, bool kCoverage>
void paintRowsOf(const Picture& from, std::uint32_t* dst, int dstStride, int w, int h, unsigned coverage) {
    if (from.opaque) paintRows<kAdd, kCoverage, true>(dst, dstStride, from.pixels, from.stride, w, h, coverage);
    else paintRows<kAdd, kCoverage, false>(dst, dstStride, from.pixels, from.stride, w, h, coverage);
}
}  // namespace

// No clipping happens here: the caller keeps w and h within both the source and the destination.
void composite(std::uint32_t* dst, int dstStride, const Picture& src, int w, int h, unsigned coverage, bool add) {
    if (w <= 0 || h <= 0 || coverage == 0) return;
    // Scaling by 255 / 255 would return each channel unchanged, so full coverage takes the variant
    // without that multiplication.
    if (coverage >= 255) {
        if (add) paintRowsOf<true, false>(src, dst, dstStride, w, h, 255);
        else paintRowsOf<false, false>(src, dst, dstStride, w, h, 255);
    } else {
        if (add) paintRowsOf<true, true>(src, dst, dstStride, w, h, coverage);
        else paintRowsOf<false, true>(src, dst, dstStride, w, h, coverage);
    }
}

namespace {

constexpr int kFraction = 16;  // bits below the point of a source place

// The pixel at (x, y) of a picture, transparent outside.
inline std::uint32_t texel(const Picture& p, std::int64_t x, std::int64_t y) {
    // A negative coordinate turns into a huge unsigned number, so one comparison per axis rejects
    // both sides.
    if (std::uint64_t(x) >= std::uint64_t(p.width) || std::uint64_t(y) >= std::uint64_t(p.height)) return 0;
    return *reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const char*>(p.pixels) +
                                                   std::ptrdiff_t(y) * p.stride + std::ptrdiff_t(x) * 4);
}

// Four pixels weighted by a place's fraction (8 bits each way), first down, then across: each
// lane stays below 256 · 256 before the shifts.
inline std::uint32_t weigh(std::uint32_t p00, std::uint32_t p10, std::uint32_t p01, std::uint32_t p11, std::int64_t u,
                           std::int64_t v) {
    // Keeps the upper 8 of the 16 fraction bits. A place of 1.25 is 81920, giving fx = 64 and
    // weights 192 and 64; channels 100 and 200 then mix to (19200 + 12800) >> 8 = 125.
    const unsigned fx = unsigned(u >> (kFraction - 8)) & 0xFF, fy = unsigned(v >> (kFraction - 8)) & 0xFF;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    // The left column sits in the low four lanes and the right column in the high four, so one
    // vertical blend serves both.
    const __m128i top = _mm_unpacklo_epi8(_mm_set_epi32(0, 0, int(p10), int(p00)), zero);
    const __m128i bottom = _mm_unpacklo_epi8(_mm_set_epi32(0, 0, int(p11), int(p01)), zero);
    const __m128i down = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(top, _mm_set1_epi16(short(256 - fy))),
                                                      _mm_mullo_epi16(bottom, _mm_set1_epi16(short(fy)))),
                                        8);
    const __m128i across =
        _mm_mullo_epi16(down, _mm_set_epi16(short(fx), short(fx), short(fx), short(fx), short(256 - fx),
                                            short(256 - fx), short(256 - fx), short(256 - fx)));
    // Moving the high half down adds the weighted right column to the left one; the sum stays
    // within 16 bits because the two weights total 256.
    const __m128i sum = _mm_srli_epi16(_mm_add_epi16(across, _mm_srli_si128(across, 8)), 8);
    return std::uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(sum, sum)));
#else
    const std::uint64_t left = (spread(p00) * (256 - fy) + spread(p01) * fy) >> 8 & kLanes;
    const std::uint64_t right = (spread(p10) * (256 - fy) + spread(p11) * fy) >> 8 & kLanes;
    return pack((left * (256 - fx) + right * fx) >> 8 & kLanes);
#endif
}

// The picture sampled at a place whose four pixels may lie partly outside it.
inline std::uint32_t sampleAtEdge(const Picture& p, std::int64_t u, std::int64_t v) {
    // The shift rounds towards minus infinity, as the fraction in weigh() needs: -0.25 gives pixel
    // -1 with fx = 192, so pixel 0 gets three quarters of the weight.
    const std::int64_t x = u >> kFraction, y = v >> kFraction;
    const std::uint32_t p00 = texel(p, x, y), p10 = texel(p, x + 1, y), p01 = texel(p, x, y + 1),
                        p11 = texel(p, x + 1, y + 1);
    if ((p00 | p10 | p01 | p11) == 0) return 0;
    return weigh(p00, p10, p01, p11, u, v);
}

// The picture sampled at a place whose four pixels lie within it.
inline std::uint32_t sampleInside(const Picture& p, std::int64_t u, std::int64_t v) {
    // Reads without bounds checks, so u and v must be at least 0 and below the last column and
    // row; resampleRows tests this before calling.
    const auto* row = reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const char*>(p.pixels) +
                                                             std::ptrdiff_t(v >> kFraction) * p.stride) +
                      (u >> kFraction);
    const auto* next = reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const char*>(row) + p.stride);
    const std::uint32_t p00 = row[0], p10 = row[1], p01 = next[0], p11 = next[1];
    if ((p00 | p10 | p01 | p11) == 0) return 0;  // much of a turned picture's box
    return weigh(p00, p10, p01, p11, u, v);
}

// Narrows [from, to) to the x where start + step·x lies within (low, high).
void narrow(double start, double step, double low, double high, double& from, double& to) {
    // With no change along the row, the start decides for all of it: outside the open interval,
    // the range is made empty.
    if (step == 0) {
        if (!(start > low && start < high)) to = from;
        return;
    }
    // A negative step meets the high bound first, hence the swap. With start -3, step 0.5 and
    // bounds -1 and 10, the crossings are 4 and 26, and the range becomes [4, 27) unless it was
    // already tighter.
    double a = (low - start) / step, b = (high - start) / step;
    if (a > b) std::swap(a, b);
    from = std::max(from, std::floor(a)), to = std::min(to, std::ceil(b) + 1);
}

}  // namespace

namespace {
template <bool kAdd, bool kCoverage>
void resampleRows(std::uint32_t* dst, int dstStride, int w, int h, const Picture& src, const SourceMap& at,
                  unsigned coverage) {
    const double one = double(1 << kFraction);
    // A rounded step is off by at most half of 1/65536 pixel, so even 2000 steps drift by less
    // than 0.016 of a source pixel.
    const std::int64_t dux = std::llround(at.ux * one), dvx = std::llround(at.vx * one);
    // Places whose four pixels all lie outside the source paint nothing.
    const std::int64_t lowest = -(std::int64_t(1) << kFraction), uEnd = std::int64_t(src.width) << kFraction,
                       vEnd = std::int64_t(src.height) << kFraction;
    // Staying strictly below the last column and row guarantees that the right and lower
    // neighbours exist. A source one pixel wide or high has no inside, and its places go through
    // the edge sampler.
    const std::int64_t uInside = std::int64_t(src.width - 1) << kFraction, vInside = std::int64_t(src.height - 1)
                                                                                     << kFraction;
    for (int y = 0; y < h; ++y) {
        auto* d = reinterpret_cast<std::uint32_t*>(reinterpret_cast<char*>(dst) + std::ptrdiff_t(y) * dstStride);
        const double u0 = at.u0 + at.uy * y, v0 = at.v0 + at.vy * y;
        // Only the stretch of the row that can meet the source (a pixel to spare each way).
        double from = 0, to = w;
        narrow(u0, at.ux, -1, src.width, from, to);
        narrow(v0, at.vx, -1, src.height, from, to);
        if (!(to > from)) continue;
        // The range began as [0, w] and was only narrowed, so these indices stay within the
        // destination row.
        const int x0 = int(from), x1 = int(to);
        // Each row starts from the exact place, so the steps' rounding does not add up over rows.
        std::int64_t u = std::llround((u0 + at.ux * x0) * one), v = std::llround((v0 + at.vx * x0) * one);
        for (int x = x0; x < x1; ++x, u += dux, v += dvx) {
            std::uint32_t s;
            // The range above is deliberately loose and the steps are rounded, so each place is
            // still tested before choosing the unchecked sampler, the checked one or nothing.
            if (u >= 0 && v >= 0 && u < uInside && v < vInside) s = sampleInside(src, u, v);
            else if (u <= lowest || v <= lowest || u >= uEnd || v >= vEnd) continue;
            else s = sampleAtEdge(src, u, v);
            if (s) d[x] = paintPixel<kAdd, kCoverage>(s, d[x], coverage);
        }
    }
}
}  // namespace

void compositeResampled(std::uint32_t* dst, int dstStride, int w, int h, const Picture& src, const SourceMap& at,
                        unsigned coverage, bool add) {
    // The null test lets a Picture from an unsupported surface pass through and paint nothing. The
    // source's `opaque` flag is not consulted on this path: alpha bytes count as stored.
    if (w <= 0 || h <= 0 || coverage == 0 || !src.pixels || src.width <= 0 || src.height <= 0) return;
    if (coverage >= 255) {
        if (add) resampleRows<true, false>(dst, dstStride, w, h, src, at, 255);
        else resampleRows<false, false>(dst, dstStride, w, h, src, at, 255);
    } else {
        if (add) resampleRows<true, true>(dst, dstStride, w, h, src, at, coverage);
        else resampleRows<false, true>(dst, dstStride, w, h, src, at, coverage);
    }
}

}  // namespace platform::pixels
