#include "platform/render/FastBlur.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::pixels {

namespace {

using U8x16 = std::uint8_t __attribute__((vector_size(16)));
using U8x8 = std::uint8_t __attribute__((vector_size(8)));
using U16x8 = std::uint16_t __attribute__((vector_size(16)));

template <class V>
V loadu(const void* p) {
    V v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
template <class V>
void storeu(void* p, V v) {
    std::memcpy(p, &v, sizeof v);
}

// The high 16 bits of each 16 × 16-bit product.
inline U16x8 mulhi(U16x8 a, U16x8 b) {
#if defined(__SSE2__)
    return U16x8(_mm_mulhi_epu16(__m128i(a), __m128i(b)));
#else
    U16x8 q;
    for (int i = 0; i < 8; ++i) q[i] = std::uint16_t((std::uint32_t(a[i]) * b[i]) >> 16);
    return q;
#endif
}

// Sixteen bytes from two halves of words, each at most 255 (a larger word becomes 255).
inline U8x16 narrow(U16x8 lo, U16x8 hi) {
#if defined(__SSE2__)
    return U8x16(_mm_packus_epi16(__m128i(lo), __m128i(hi)));
#else
    U8x16 out;
    for (int i = 0; i < 8; ++i) {
        out[i] = std::uint8_t(std::min<std::uint16_t>(lo[i], 255));
        out[i + 8] = std::uint8_t(std::min<std::uint16_t>(hi[i], 255));
    }
    return out;
#endif
}

inline U16x8 widenLo(U8x16 v) {
#if defined(__SSE2__)
    return U16x8(_mm_unpacklo_epi8(__m128i(v), _mm_setzero_si128()));
#else
    return __builtin_convertvector(__builtin_shufflevector(v, v, 0, 1, 2, 3, 4, 5, 6, 7), U16x8);
#endif
}
inline U16x8 widenHi(U8x16 v) {
#if defined(__SSE2__)
    return U16x8(_mm_unpackhi_epi8(__m128i(v), _mm_setzero_si128()));
#else
    return __builtin_convertvector(__builtin_shufflevector(v, v, 8, 9, 10, 11, 12, 13, 14, 15), U16x8);
#endif
}

// BlurFilter's own rules for the radius and the number of passes.
int radiusOf(double blur) { return blur >= 2 ? int(std::min(127.0, std::floor(blur / 2))) : 0; }
int passesOf(int quality) { return std::clamp(quality, 0, 15); }

// The rounded mean of a window of 2r + 1 bytes from their sum: ((sum + r) · ⌈65536 / (2r + 1)⌉) >> 16.
// Exact up to r = 7 and at most one level high above; one 16-bit multiply a value.
struct Mean {
    explicit Mean(int r) : bias(std::uint16_t(r)), mul(std::uint16_t((65536 + 2 * r) / (2 * r + 1))) {
        biases = U16x8{} + bias;
        muls = U16x8{} + mul;
    }
    std::uint8_t operator()(std::uint16_t sum) const {
        std::uint32_t q = (std::uint32_t(std::uint16_t(sum + bias)) * mul) >> 16;
        return std::uint8_t(std::min<std::uint32_t>(q, 255));
    }
    U16x8 operator()(U16x8 sums) const { return mulhi(sums + biases, muls); }
    std::uint16_t bias, mul;
    U16x8 biases, muls;
};

// Every pass along one row of w pixels, in place, while the row is in cache. `extended`
// takes the row with r copies of its end pixels on each side (w + 2r + 4 pixels), `prefix`
// the running sums of its channels (w + 2r + 5 pixels), which wrap at 65536 and so leave
// every window sum exact.
void blurRow(std::uint8_t* __restrict row, int w, int r, int passes, const Mean& mean,
             std::uint8_t* __restrict extended, std::uint16_t* __restrict prefix) {
    const size_t n = size_t(w) * 4, window = size_t(2 * r + 1) * 4;
    const int count = w + 2 * r;
    for (int pass = 0; pass < passes; ++pass) {
        for (int j = 0; j < r; ++j) {
            std::memcpy(extended + size_t(j) * 4, row, 4);
            std::memcpy(extended + size_t(r + w + j) * 4, row + n - 4, 4);
        }
        std::memcpy(extended + size_t(r) * 4, row, n);
        // prefix[4k + c]: the first k extended values of channel c; four pixels a step,
        // so the chain from one step to the next is a single add and shuffle.
        const U16x8 zero = {};
        U16x8 acc = zero;
        storeu(prefix, acc);
        for (int k = 0; k < count; k += 4) {
            U8x16 four = loadu<U8x16>(extended + size_t(k) * 4);
            U16x8 a = widenLo(four), b = widenHi(four);
            a += __builtin_shufflevector(a, zero, 8, 8, 8, 8, 0, 1, 2, 3);  // (p, p + q)
            b += __builtin_shufflevector(b, zero, 8, 8, 8, 8, 0, 1, 2, 3);
            b += __builtin_shufflevector(a, a, 4, 5, 6, 7, 4, 5, 6, 7);
            storeu(prefix + size_t(k + 1) * 4, a + acc);
            b += acc;
            storeu(prefix + size_t(k + 3) * 4, b);
            acc = __builtin_shufflevector(b, b, 4, 5, 6, 7, 4, 5, 6, 7);
        }
        // Pixel x's window is extended pixels x .. x + 2r.
        size_t i = 0;
        for (; i + 16 <= n; i += 16) {
            U16x8 lo = loadu<U16x8>(prefix + i + window) - loadu<U16x8>(prefix + i);
            U16x8 hi = loadu<U16x8>(prefix + i + 8 + window) - loadu<U16x8>(prefix + i + 8);
            storeu(row + i, narrow(mean(lo), mean(hi)));
        }
        for (; i < n; ++i) row[i] = mean(std::uint16_t(prefix[i + window] - prefix[i]));
    }
}

// The passes down the columns, all in one sweep: each pass keeps a running sum a column
// and hands its rows to the next through a ring of the 2r + 2 rows that the next still
// needs, so every row of the picture is read once, written once, and everything between
// stays in cache. Level 0 hands on the picture's own rows (after `prepare`), the last
// pass writes them back.
class ColumnPasses {
public:
    ColumnPasses(std::uint8_t* pixels, size_t stride, int h, int r, int passes)
        : pixels_(pixels), stride_(stride), h_(h), r_(r), ringRows_(2 * r + 2), mean_(r), levels_(size_t(passes) + 1) {
        for (size_t l = 0; l < levels_.size(); ++l) {
            if (l + 1 < levels_.size()) levels_[l].ring.resize(stride * size_t(ringRows_));
            if (l > 0) levels_[l].sum.resize(stride);
        }
    }

    /// Runs every pass; `prepare` is called on each picture row (a copy) before the passes use it.
    template <class Prepare>
    void run(const Prepare& prepare) {
        const int last = int(levels_.size()) - 1;
        for (int y = 0; y < h_; ++y) produce(last, prepare);
    }

private:
    struct Level {
        std::vector<std::uint8_t> ring;  // its latest rows, by row number modulo the ring size
        std::vector<std::uint16_t> sum;
        int next = 0;  // the next row it makes
    };

    const std::uint8_t* rowOf(int level, int y) const {
        y = std::clamp(y, 0, h_ - 1);
        return levels_[size_t(level)].ring.data() + size_t(y % ringRows_) * stride_;
    }

    template <class Prepare>
    void ensure(int level, int y, const Prepare& prepare) {
        y = std::min(y, h_ - 1);
        while (levels_[size_t(level)].next <= y) produce(level, prepare);
    }

    template <class Prepare>
    void produce(int level, const Prepare& prepare) {
        Level& l = levels_[size_t(level)];
        const int y = l.next++;
        if (level == 0) {
            std::uint8_t* copy = l.ring.data() + size_t(y % ringRows_) * stride_;
            std::memcpy(copy, pixels_ + size_t(y) * stride_, stride_);
            prepare(copy);
            return;
        }
        ensure(level - 1, y + r_ + 1, prepare);
        std::uint16_t* sum = l.sum.data();
        if (y == 0) {
            std::fill(l.sum.begin(), l.sum.end(), std::uint16_t(0));
            for (int j = -r_; j <= r_; ++j) {
                const std::uint8_t* s = rowOf(level - 1, j);
                for (size_t i = 0; i < stride_; ++i) sum[i] = std::uint16_t(sum[i] + s[i]);
            }
        }
        const bool last = level + 1 == int(levels_.size());
        std::uint8_t* d = last ? pixels_ + size_t(y) * stride_ : l.ring.data() + size_t(y % ringRows_) * stride_;
        const std::uint8_t* in = rowOf(level - 1, y + r_ + 1);
        const std::uint8_t* out = rowOf(level - 1, y - r_);
        const size_t vectors = stride_ / 16 * 16;
        for (size_t i = 0; i < vectors; i += 16) {
            U16x8 lo = loadu<U16x8>(sum + i), hi = loadu<U16x8>(sum + i + 8);
            storeu(d + i, narrow(mean_(lo), mean_(hi)));
            U8x16 a = loadu<U8x16>(in + i), b = loadu<U8x16>(out + i);
            storeu(sum + i, lo + widenLo(a) - widenLo(b));
            storeu(sum + i + 8, hi + widenHi(a) - widenHi(b));
        }
        for (size_t i = vectors; i < stride_; ++i) {
            d[i] = mean_(sum[i]);
            sum[i] = std::uint16_t(sum[i] + in[i] - out[i]);
        }
    }

    std::uint8_t* pixels_;
    size_t stride_;
    int h_, r_, ringRows_;
    Mean mean_;
    std::vector<Level> levels_;
};

// The 2 × 2 means of an opaque w × h picture into `half` ((w + 1) / 2 × (h + 1) / 2); an odd
// last row or column pairs with itself.
void halve(const std::uint8_t* __restrict src, int w, int h, std::uint8_t* __restrict half) {
    const int w2 = (w + 1) / 2, h2 = (h + 1) / 2;
    const size_t stride = size_t(w) * 4, stride2 = size_t(w2) * 4;
    for (int y2 = 0; y2 < h2; ++y2) {
        const std::uint8_t* a = src + size_t(2 * y2) * stride;
        const std::uint8_t* b = src + size_t(std::min(2 * y2 + 1, h - 1)) * stride;
        std::uint8_t* d = half + size_t(y2) * stride2;
        int x2 = 0;
        for (; 2 * x2 + 4 <= w; x2 += 2) {  // four pixels in, two out
            U8x16 top = loadu<U8x16>(a + size_t(x2) * 8), bottom = loadu<U8x16>(b + size_t(x2) * 8);
            U16x8 lo = widenLo(top) + widenLo(bottom), hi = widenHi(top) + widenHi(bottom);
            U16x8 sums = __builtin_shufflevector(lo, hi, 0, 1, 2, 3, 8, 9, 10, 11) +
                         __builtin_shufflevector(lo, hi, 4, 5, 6, 7, 12, 13, 14, 15);
            U16x8 means = (sums + 2) >> 2;
            U8x16 packed = narrow(means, means);
            std::memcpy(d + size_t(x2) * 4, &packed, 8);
        }
        for (; x2 < w2; ++x2) {
            int x0 = 2 * x2, x1 = std::min(2 * x2 + 1, w - 1);
            for (int c = 0; c < 4; ++c) {
                unsigned sum = a[x0 * 4 + c] + a[x1 * 4 + c] + b[x0 * 4 + c] + b[x1 * 4 + c];
                d[x2 * 4 + c] = std::uint8_t((sum + 2) >> 2);
            }
        }
    }
}

// Doubles the w2 × h2 picture `half` into the w × h picture (w and h at most twice as large),
// bilinearly with pixel centres kept: each output pixel takes 3/4 of its own half pixel and 1/4
// of the nearer neighbour, across and down.
void doubleUp(const std::uint8_t* __restrict half, int w2, int h2, std::uint8_t* __restrict dst, int w, int h) {
    const size_t stride = size_t(w) * 4, n2 = size_t(w2) * 4;
    // One row of 3 · own + neighbour down, with two pixels of edge on the left and three on the right.
    std::vector<std::uint16_t> line((size_t(w2) + 5) * 4);
    std::uint16_t* v = line.data() + 8;
    for (int y = 0; y < h; ++y) {
        const int j = y / 2, k = std::clamp(y % 2 ? j + 1 : j - 1, 0, h2 - 1);
        const std::uint8_t* own = half + size_t(j) * n2;
        const std::uint8_t* near = half + size_t(k) * n2;
        size_t i = 0;
        for (; i + 16 <= n2; i += 16) {
            U8x16 a = loadu<U8x16>(own + i), b = loadu<U8x16>(near + i);
            U16x8 lo = widenLo(a), hi = widenHi(a);
            storeu(v + i, lo + lo + lo + widenLo(b));
            storeu(v + i + 8, hi + hi + hi + widenHi(b));
        }
        for (; i < n2; ++i) v[i] = std::uint16_t(3 * own[i] + near[i]);
        for (int c = 0; c < 4; ++c) {
            v[c - 4] = v[c - 8] = v[c];
            for (int e = 0; e < 3; ++e) v[n2 + size_t(e) * 4 + c] = v[n2 - 4 + c];
        }
        std::uint8_t* d = dst + size_t(y) * stride;
        int x = 0;
        for (; x + 4 <= w; x += 4) {  // two half pixels in, four out
            const std::uint16_t* at = v + size_t(x / 2) * 4;
            U16x8 mid = loadu<U16x8>(at), left = loadu<U16x8>(at - 4), right = loadu<U16x8>(at + 4);
            U16x8 even = mid + mid + mid + left, odd = mid + mid + mid + right;
            U16x8 first = __builtin_shufflevector(even, odd, 0, 1, 2, 3, 8, 9, 10, 11);
            U16x8 second = __builtin_shufflevector(even, odd, 4, 5, 6, 7, 12, 13, 14, 15);
            storeu(d + size_t(x) * 4, narrow((first + 8) >> 4, (second + 8) >> 4));
        }
        for (; x < w; ++x) {
            const std::uint16_t* at = v + size_t(x / 2) * 4;
            const std::uint16_t* side = x % 2 ? at + 4 : at - 4;
            for (int c = 0; c < 4; ++c) d[size_t(x) * 4 + c] = std::uint8_t((3 * at[c] + side[c] + 8) >> 4);
        }
    }
}

}  // namespace

void fastBoxBlur(BitmapData& bitmap, double blurX, double blurY, int quality) {
    if (bitmap.disposed()) return;
    if (bitmap.transparent()) {
        bitmap.applyFilter(bitmap, bitmap.rect(), {0, 0}, BlurFilter{blurX, blurY, quality});
        return;
    }
    const int w = bitmap.width(), h = bitmap.height();
    const int rx = radiusOf(blurX), ry = radiusOf(blurY), passes = passesOf(quality);
    if (w <= 0 || h <= 0 || (rx == 0 && ry == 0) || passes == 0) return;
    auto* pixels = reinterpret_cast<std::uint8_t*>(bitmap.data());
    const size_t stride = size_t(w) * 4;

    Mean meanX(std::max(rx, 1));
    std::vector<std::uint8_t> extended(size_t(w + 2 * rx + 4) * 4);
    std::vector<std::uint16_t> prefix(size_t(w + 2 * rx + 5) * 4);
    auto across = [&](std::uint8_t* row) {
        if (rx > 0) blurRow(row, w, rx, passes, meanX, extended.data(), prefix.data());
    };
    if (ry > 0) {
        ColumnPasses(pixels, stride, h, ry, passes).run(across);
    } else {
        for (int y = 0; y < h; ++y) across(pixels + size_t(y) * stride);
    }
    // Alpha stays 255: every window holds only opaque pixels.
    bitmap.markDirty();
}

void backdropBlur(BitmapData& bitmap, double blurX, double blurY, int quality, const ColorMatrixFilter* colours) {
    if (bitmap.disposed()) return;
    const int w = bitmap.width(), h = bitmap.height();
    // Below a radius of two a halved picture would show; so does a transparent one's edge, and
    // the weight of the edges in a picture narrower than the blur's window.
    const int rx = radiusOf(blurX), ry = radiusOf(blurY);
    if (bitmap.transparent() || radiusOf(blurX / 2) + radiusOf(blurY / 2) == 0 || w < 2 * rx + 1 || h < 2 * ry + 1) {
        fastBoxBlur(bitmap, blurX, blurY, quality);
        if (colours) bitmap.applyFilter(bitmap, bitmap.rect(), {0, 0}, *colours);
        return;
    }
    BitmapData half((w + 1) / 2, (h + 1) / 2, false, 0xFF000000);
    auto* pixels = reinterpret_cast<std::uint8_t*>(bitmap.data());
    auto* small = reinterpret_cast<std::uint8_t*>(half.data());
    halve(pixels, w, h, small);
    fastBoxBlur(half, blurX / 2, blurY / 2, quality);
    if (colours) half.applyFilter(half, half.rect(), {0, 0}, *colours);
    doubleUp(small, half.width(), half.height(), pixels, w, h);
    bitmap.markDirty();
}

}  // namespace platform::pixels
