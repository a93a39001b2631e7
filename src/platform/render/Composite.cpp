#include "platform/render/Composite.h"

#include <cairo.h>

#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::pixels {

namespace {

// The four channels of a pixel, one in each 16-bit lane of a word, so that one
// multiplication scales them all.
constexpr std::uint64_t kLanes = 0x00FF00FF00FF00FFull;

inline std::uint64_t spread(std::uint32_t p) {
    std::uint64_t x = p;
    x = (x | (x << 16)) & 0x0000FFFF0000FFFFull;
    return (x | (x << 8)) & kLanes;
}

inline std::uint32_t pack(std::uint64_t x) {
    x = (x | (x >> 8)) & 0x0000FFFF0000FFFFull;
    return std::uint32_t(x | (x >> 16));
}

// Each lane times a / 255, rounded as pixman rounds it: t = x·a + 128, (t + t / 256) / 256.
inline std::uint64_t times(std::uint64_t x, unsigned a) {
    std::uint64_t t = x * a + 0x0080008000800080ull;
    return ((t + ((t >> 8) & kLanes)) >> 8) & kLanes;
}

// Lane by lane x + y, at most 255.
inline std::uint64_t saturatingAdd(std::uint64_t x, std::uint64_t y) {
    std::uint64_t t = x + y;
    t |= 0x0100010001000100ull - ((t >> 8) & 0x0001000100010001ull);
    return t & kLanes;
}

inline std::uint32_t over(std::uint32_t s, std::uint32_t d) {
    const unsigned a = s >> 24;
    if (a == 255) return s;
    return pack(saturatingAdd(spread(s), times(spread(d), 255 - a)));
}

inline std::uint32_t add(std::uint32_t s, std::uint32_t d) { return pack(saturatingAdd(spread(s), spread(d))); }

template <bool kAdd, bool kCoverage>
inline std::uint32_t paintPixel(std::uint32_t s, std::uint32_t d, unsigned coverage) {
    if constexpr (kCoverage) s = pack(times(spread(s), coverage));
    return kAdd ? add(s, d) : over(s, d);
}

#if defined(__SSE2__)
// Four pixels at a time, in the steps pixman's SSE2 code takes: the same rounding.
inline __m128i timesLanes(__m128i x, __m128i a) {
    return _mm_mulhi_epu16(_mm_adds_epu16(_mm_mullo_epi16(x, a), _mm_set1_epi16(0x0080)), _mm_set1_epi16(0x0101));
}

inline __m128i alphaLanes(__m128i x) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

template <bool kAdd, bool kCoverage, bool kOpaque>
inline void paintFour(std::uint32_t* d, const std::uint32_t* s, __m128i coverage) {
    __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaque = _mm_set1_epi32(int(0xFF000000u));
    if constexpr (kOpaque) src = _mm_or_si128(src, opaque);
    else if (_mm_movemask_epi8(_mm_cmpeq_epi32(src, zero)) == 0xFFFF) return;
    if constexpr (!kAdd && !kCoverage) {
        if (kOpaque || _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(src, opaque), opaque)) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d), src);
            return;
        }
    }
    __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
    __m128i sLo = _mm_unpacklo_epi8(src, zero), sHi = _mm_unpackhi_epi8(src, zero);
    if constexpr (kCoverage) {
        sLo = timesLanes(sLo, coverage), sHi = timesLanes(sHi, coverage);
        src = _mm_packus_epi16(sLo, sHi);
    }
    if constexpr (kAdd) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_adds_epu8(src, dst));
    } else {
        const __m128i ones = _mm_set1_epi16(0x00FF);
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
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* s =
            reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const char*>(src) + std::ptrdiff_t(y) * srcStride);
        std::uint32_t* d =
            reinterpret_cast<std::uint32_t*>(reinterpret_cast<char*>(dst) + std::ptrdiff_t(y) * dstStride);
        int x = 0;
#if defined(__SSE2__)
        for (; x + 4 <= w; x += 4) paintFour<kAdd, kCoverage, kOpaque>(d + x, s + x, coverageLanes);
#endif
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
    const unsigned v16 = unsigned(alpha * 65535.0 + 0.5);
    return v16 >> 8;
}

Picture pictureOf(cairo_surface_t* surface) {
    Picture p;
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

void composite(std::uint32_t* dst, int dstStride, const Picture& src, int w, int h, unsigned coverage, bool add) {
    if (w <= 0 || h <= 0 || coverage == 0) return;
    if (coverage >= 255) {
        if (add) paintRowsOf<true, false>(src, dst, dstStride, w, h, 255);
        else paintRowsOf<false, false>(src, dst, dstStride, w, h, 255);
    } else {
        if (add) paintRowsOf<true, true>(src, dst, dstStride, w, h, coverage);
        else paintRowsOf<false, true>(src, dst, dstStride, w, h, coverage);
    }
}

}  // namespace platform::pixels
