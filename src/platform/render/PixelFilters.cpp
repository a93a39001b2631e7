/*
 * Applies blurs, glows, colour matrices, displacement maps and colour transforms to 32-bit pixels
 * that hold alpha in the top byte and colours already multiplied by it. A filter enters through
 * applyFilter, which picks the matching routine by the variant's type; blur and glow both rest on
 * boxBlur, which widens bytes to 16 bits, averages along rows, then down columns, and narrows
 * again. Steps that need straight colours divide by alpha first and multiply again at the end. The
 * BitmapData methods clip rectangles to whole pixels, run these routines on the bitmap or a copy,
 * and mark it dirty.
 */
#include "platform/render/PixelFilters.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/PictureChanges.h"

namespace platform::pixels {

namespace {

inline std::uint32_t alphaOf(std::uint32_t p) { return p >> 24; }

inline std::uint32_t pack(int a, int r, int g, int b) {
    return (std::uint32_t(a) << 24) | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | std::uint32_t(b);
}

inline int clamp255(double v) { return v <= 0 ? 0 : v >= 255 ? 255 : int(v + 0.5); }

// Straight (a, r, g, b) of a premultiplied pixel.
inline void unpremultiply(std::uint32_t p, double& a, double& r, double& g, double& b) {
    a = alphaOf(p);
    if (a == 0) {
        r = g = b = 0;
        return;
    }
    // A channel of 64 under alpha 128 gives 64 * 255 / 128 = 127.5, left for the caller to round.
    // The min calls catch a channel larger than its alpha, which would otherwise pass 255.
    double k = 255.0 / a;
    r = std::min(255.0, ((p >> 16) & 0xFF) * k);
    g = std::min(255.0, ((p >> 8) & 0xFF) * k);
    b = std::min(255.0, (p & 0xFF) * k);
}

// Expects straight channels from 0 to 255. Adding 127 before the division rounds to the nearest:
// 255 at alpha 128 gives (32640 + 127) / 255 = 128, so no channel comes out above its alpha.
inline std::uint32_t premultiply(int a, int r, int g, int b) {
    if (a <= 0) return 0;
    if (a >= 255) return pack(255, r, g, b);
    auto ch = [a](int c) { return (c * a + 127) / 255; };
    return pack(a, ch(r), ch(g), ch(b));
}

// What a blur sees beyond the buffer's edge.
enum class Edge { Transparent, Extend, Full };

// Also 0 for NaN, which has no whole radius.
int radiusOf(double blur) { return blur >= 2 ? int(std::min(127.0, std::floor(blur / 2))) : 0; }
int passesOf(int quality) { return std::clamp(quality, 0, 15); }

// Mean of 2r + 1 values from their sum, rounded. Sums stay below 2^24 (r is at most
// 127), where a float holds them exactly; the loops then vectorise.
struct BoxDivider {
    explicit BoxDivider(int r) : inv(1.0f / float(2 * r + 1)) {}
    std::uint16_t operator()(std::uint32_t sum) const { return std::uint16_t(float(sum) * inv + 0.5f); }
    float inv;
};

// 65535 is a full byte after boxBlur's widening (255 * 257), so Full makes everything past the
// edge count as solid.
std::uint32_t outsideValue(Edge edge, std::uint32_t nearest) {
    return edge == Edge::Full ? 65535 : edge == Edge::Extend ? nearest : 0;
}

// `passes` box passes along rows, C interleaved 16-bit values a pixel, in place. All
// passes run on one row while it is in cache. The row is copied with r pixels of edge on
// both sides, so the inner loop has no bounds tests.
template <int C>
void blurRows(std::uint16_t* data, int w, int h, int r, int passes, Edge edge) {
    BoxDivider div(r);
    // The one pixel beyond w + 2r is there for the last slide of the box, which still reads the
    // value entering after pixel w - 1; without it that read would run past the end.
    std::vector<std::uint16_t> line(size_t(w + 2 * r + 1) * C);
    for (int y = 0; y < h; ++y) {
        std::uint16_t* d = data + size_t(y) * w * C;
        for (int pass = 0; pass < passes; ++pass) {
            for (int c = 0; c < C; ++c) {
                // Taken afresh for each pass, because d already holds the previous pass's result
                // and the extended edge has to follow it.
                auto before = std::uint16_t(outsideValue(edge, d[c]));
                auto after = std::uint16_t(outsideValue(edge, d[(w - 1) * C + c]));
                for (int j = 0; j < r; ++j) line[size_t(j) * C + c] = before;
                for (int j = w + r; j < w + 2 * r + 1; ++j) line[size_t(j) * C + c] = after;
            }
            std::copy_n(d, size_t(w) * C, line.data() + size_t(r) * C);
            // With r = 1, pixel 0 of the row sits at line[1] and its box is line[0] to line[2],
            // counted in pixels. Moving on to pixel 1 adds line[3], where in starts, and removes
            // line[0], where out starts.
            const std::uint16_t* in = line.data() + size_t(2 * r + 1) * C;  // enters the box
            const std::uint16_t* out = line.data();                         // leaves it
            if constexpr (C == 4) {
                // The four channels of a pixel as one vector.
                using U4 = std::int32_t __attribute__((vector_size(16)));  // signed: converts in one step
                using F4 = float __attribute__((vector_size(16)));
                auto load = [](const std::uint16_t* p) { return U4{p[0], p[1], p[2], p[3]}; };
                U4 sum = {0, 0, 0, 0};
                for (int j = 0; j < 2 * r + 1; ++j) sum += load(line.data() + size_t(j) * 4);
                const F4 inv = {div.inv, div.inv, div.inv, div.inv};
                for (int x = 0; x < w; ++x) {
                    U4 mean = __builtin_convertvector(__builtin_convertvector(sum, F4) * inv + 0.5f, U4);
                    for (int c = 0; c < 4; ++c) d[x * 4 + c] = std::uint16_t(mean[c]);
                    sum += load(in);
                    sum -= load(out);
                    in += 4, out += 4;
                }
            } else {
                std::uint32_t sum[C] = {};
                for (int j = 0; j < 2 * r + 1; ++j)
                    for (int c = 0; c < C; ++c) sum[c] += line[size_t(j) * C + c];
                for (int x = 0; x < w; ++x) {
                    for (int c = 0; c < C; ++c) {
                        d[x * C + c] = div(sum[c]);
                        sum[c] += in[c];
                        sum[c] -= out[c];
                    }
                    in += C, out += C;
                }
            }
        }
    }
}

// One box pass down the columns, a whole row at a time so memory is read in order.
void blurColumns(const std::uint16_t* src, std::uint16_t* dst, int w, int h, int channels, int r, Edge edge) {
    // src and dst must be different buffers: the row leaving the box is read again from src after
    // the rows above it have been written.
    BoxDivider div(r);
    const size_t n = size_t(w) * channels;
    std::vector<std::uint32_t> sum(n, 0);
    auto addRow = [&](int y, bool add) {
        // Rows past the edge add nothing when transparent and 65535 when Full. Extend goes on to
        // the clamp below, which reads row 0 or row h - 1 in their place.
        if ((y < 0 || y >= h) && edge != Edge::Extend) {
            if (edge == Edge::Full)
                for (size_t i = 0; i < n; ++i) add ? sum[i] += 65535 : sum[i] -= 65535;
            return;
        }
        const std::uint16_t* row = src + size_t(std::clamp(y, 0, h - 1)) * n;
        if (add)
            for (size_t i = 0; i < n; ++i) sum[i] += row[i];
        else
            for (size_t i = 0; i < n; ++i) sum[i] -= row[i];
    };
    for (int j = -r; j <= r; ++j) addRow(j, true);
    for (int y = 0; y < h; ++y) {
        std::uint16_t* d = dst + size_t(y) * n;
        for (size_t i = 0; i < n; ++i) d[i] = div(sum[i]);
        // Slides the box from y to y + 1. With r = 2 and y = 5 it covered rows 3 to 7, so row 8
        // enters and row 3 leaves.
        addRow(y + r + 1, true);
        addRow(y - r, false);
    }
}

// Blurs `channels` interleaved byte channels (4 for ARGB pixels, 1 for a plane). Values
// are widened to 16 bits so that repeated passes keep faint spreads.
void boxBlur(std::uint8_t* data, int w, int h, int channels, int rx, int ry, int passes, Edge edge) {
    size_t count = size_t(w) * size_t(h) * size_t(channels);
    std::vector<std::uint16_t> a(count), b(count);
    // Multiplying by 257 maps 0 to 0 and 255 to 65535, so the whole 16-bit range is used and the
    // division at the end brings an unblurred byte back exactly.
    for (size_t i = 0; i < count; ++i) a[i] = std::uint16_t(data[i] * 257);
    // Box blurs commute, so the passes across can all run first.
    if (rx > 0) {
        if (channels == 4) blurRows<4>(a.data(), w, h, rx, passes, edge);
        else blurRows<1>(a.data(), w, h, rx, passes, edge);
    }
    if (ry > 0)
        for (int pass = 0; pass < passes; ++pass) {
            blurColumns(a.data(), b.data(), w, h, channels, ry, edge);
            a.swap(b);
        }
    // Adding 128, half of 257, rounds to the nearest byte: 128 gives 256 / 257 = 0, 129 gives 1,
    // and 65535 gives 65663 / 257 = 255.
    for (size_t i = 0; i < count; ++i) data[i] = std::uint8_t((a[i] + 128) / 257);
}

void blur(std::uint32_t* px, int w, int h, const BlurFilter& f, bool opaque) {
    int rx = radiusOf(f.blurX), ry = radiusOf(f.blurY), passes = passesOf(f.quality);
    if ((rx == 0 && ry == 0) || passes == 0) return;
    boxBlur(reinterpret_cast<std::uint8_t*>(px), w, h, 4, rx, ry, passes, opaque ? Edge::Extend : Edge::Transparent);
}

void glow(std::uint32_t* px, int w, int h, const GlowFilter& f) {
    size_t n = size_t(w) * size_t(h);
    std::vector<std::uint8_t> plane(n);
    // Outer glow spreads the shape's alpha; inner glow spreads the alpha of what lies outside it.
    for (size_t i = 0; i < n; ++i) plane[i] = std::uint8_t(f.inner ? 255 - alphaOf(px[i]) : alphaOf(px[i]));
    // An inner glow treats everything past the buffer as outside the shape, the inverse of alpha
    // 0, so a shape touching the buffer's edge glows inwards there too.
    boxBlur(plane.data(), w, h, 1, radiusOf(f.blurX), radiusOf(f.blurY), passesOf(f.quality),
            f.inner ? Edge::Full : Edge::Transparent);
    const int cr = (f.color >> 16) & 0xFF, cg = (f.color >> 8) & 0xFF, cb = f.color & 0xFF;
    const double opacity = std::clamp(f.alpha, 0.0, 1.0), strength = std::max(0.0, f.strength);
    for (size_t i = 0; i < n; ++i) {
        // Strength multiplies before the cap and opacity after it: a plane value of 100 with
        // strength 3 is capped from 300 to 255, and an opacity of 0.5 then gives 0.5.
        double g = std::min(255.0, plane[i] * strength) * opacity / 255.0;  // glow coverage 0–1
        std::uint32_t s = px[i];
        double sa = alphaOf(s) / 255.0;
        double ga = f.inner ? g * sa : g * (1 - sa);  // glow alpha where it shows
        // An outer glow lies behind the shape, so the shape stays whole; an inner glow lies on top
        // and replaces a share g of it. Knockout drops the shape and leaves the glow. For an outer
        // glow with g = 0.5 over alpha 51, sa is 0.2, ga is 0.4, and the new alpha is 102 + 51 =
        // 153.
        double keep = f.knockout ? 0.0 : f.inner ? 1 - g : 1.0;
        int a = clamp255(ga * 255 + keep * alphaOf(s));
        int r = clamp255(ga * cr + keep * ((s >> 16) & 0xFF));
        int gg = clamp255(ga * cg + keep * ((s >> 8) & 0xFF));
        int b = clamp255(ga * cb + keep * (s & 0xFF));
        // Each channel is rounded by itself, so the caps keep the premultiplied rule that no
        // colour exceeds alpha.
        px[i] = pack(a, std::min(r, a), std::min(gg, a), std::min(b, a));
    }
}

// The matrix is four rows of five: factors for red, green, blue and alpha, then an offset in byte
// units. The rows give the new red, green, blue and alpha in that order, and work on colours with
// alpha divided out.
void colorMatrix(std::uint32_t* px, int w, int h, const ColorMatrixFilter& f, bool opaque) {
    float m[20];
    for (int i = 0; i < 20; ++i) m[i] = float(f.matrix[size_t(i)]);
    auto clampByte = [](float v) { return v <= 0 ? 0 : v >= 255 ? 255 : int(v + 0.5f); };
    // Without cross terms between red, green and blue, an opaque pixel's channels each go
    // through a table computed with the very same sums (the zero terms add nothing).
    const bool diagonal = m[1] == 0 && m[2] == 0 && m[5] == 0 && m[7] == 0 && m[10] == 0 && m[11] == 0;
    // The tables hold no alpha, so they serve only where alpha 255 stays 255 whatever the colours.
    // With m[18] = 0.5 and m[19] = 0 the test gives 128, and a buffer that is not opaque takes the
    // full sums.
    const bool keepsOpaque =
        opaque || (m[15] == 0 && m[16] == 0 && m[17] == 0 && clampByte(m[18] * 255.0f + m[19]) == 255);
    std::uint32_t table[3][256];
    if (diagonal && keepsOpaque) {
        for (int v = 0; v < 256; ++v) {
            float c = float(v), z = 0, a = 255;
            table[0][v] = std::uint32_t(clampByte(m[0] * c + m[1] * z + m[2] * z + m[3] * a + m[4])) << 16;
            table[1][v] = std::uint32_t(clampByte(m[5] * z + m[6] * c + m[7] * z + m[8] * a + m[9])) << 8;
            table[2][v] = std::uint32_t(clampByte(m[10] * z + m[11] * z + m[12] * c + m[13] * a + m[14]));
        }
    }
    const bool tables = diagonal && keepsOpaque;
    size_t n = size_t(w) * size_t(h);
    for (size_t i = 0; i < n; ++i) {
        std::uint32_t p = px[i];
        std::uint32_t a8 = alphaOf(p);
        if (tables && a8 == 255) {
            px[i] = 0xFF000000u | table[0][(p >> 16) & 0xFF] | table[1][(p >> 8) & 0xFF] | table[2][p & 0xFF];
            continue;
        }
        float a = float(a8), r, g, b;
        if (a8 == 255) {  // the common case: nothing to unpremultiply
            r = float((p >> 16) & 0xFF), g = float((p >> 8) & 0xFF), b = float(p & 0xFF);
        } else if (a8 == 0) {
            // A clear pixel still goes through the matrix: an alpha offset such as m[19] = 50
            // makes it visible, with colours taken from the offsets.
            r = g = b = 0;
        } else {
            float k = 255.0f / a;
            r = std::min(255.0f, float((p >> 16) & 0xFF) * k);
            g = std::min(255.0f, float((p >> 8) & 0xFF) * k);
            b = std::min(255.0f, float(p & 0xFF) * k);
        }
        int nr = clampByte(m[0] * r + m[1] * g + m[2] * b + m[3] * a + m[4]);
        int ng = clampByte(m[5] * r + m[6] * g + m[7] * b + m[8] * a + m[9]);
        int nb = clampByte(m[10] * r + m[11] * g + m[12] * b + m[13] * a + m[14]);
        int na = opaque ? 255 : clampByte(m[15] * r + m[16] * g + m[17] * b + m[18] * a + m[19]);
        px[i] = premultiply(na, nr, ng, nb);
    }
}

int channelShift(DisplacementMapFilter::Channel c) {
    switch (c) {
        case DisplacementMapFilter::Channel::Red: return 16;
        case DisplacementMapFilter::Channel::Green: return 8;
        case DisplacementMapFilter::Channel::Blue: return 0;
        case DisplacementMapFilter::Channel::Alpha: return 24;
    }
    return 16;
}

// Pixels move by whole steps: each channel value's offset is rounded once, into a table.
void offsetTable(double scale, int (&out)[256]) {
    // A map value of 128 means no move. With a scale of 64, 0 gives -32 and 255 gives floor(31.75
    // + 0.5) = 32, so no offset exceeds half the scale rounded up; filterExtent relies on that
    // bound.
    for (int v = 0; v < 256; ++v) out[v] = int(std::floor((v - 128) * scale / 256 + 0.5));
}

void displace(std::uint32_t* px, int w, int h, const DisplacementMapFilter& f, bool opaque) {
    if (!f.mapBitmap || f.mapBitmap->disposed()) return;
    if (!std::isfinite(f.scaleX) || !std::isfinite(f.scaleY)) return;  // no distance to move by
    if (std::abs(f.scaleX) > 1e6 || std::abs(f.scaleY) > 1e6) return;  // the offsets would not fit
    const BitmapData& map = *f.mapBitmap;
    const int sx = channelShift(f.componentX), sy = channelShift(f.componentY);
    // Written as a negated less-than so that NaN fails too; the limit keeps the casts to int below
    // in range.
    if (!(std::abs(f.mapPoint.x) < 1e9 && std::abs(f.mapPoint.y) < 1e9)) return;
    const int mx0 = int(std::floor(f.mapPoint.x)), my0 = int(std::floor(f.mapPoint.y));
    // Only the pixels under the map move; the rest stay as they are.
    const int x0 = std::max(0, mx0), y0 = std::max(0, my0);
    const int x1 = int(std::min<std::int64_t>(w, std::int64_t(mx0) + map.width()));
    const int y1 = int(std::min<std::int64_t>(h, std::int64_t(my0) + map.height()));
    if (x1 <= x0 || y1 <= y0) return;
    int offX[256], offY[256];
    offsetTable(f.scaleX, offX);
    offsetTable(f.scaleY, offY);
    const std::uint32_t fill = premultiply(opaque ? 255 : clamp255(f.alpha * 255), (f.color >> 16) & 0xFF,
                                           (f.color >> 8) & 0xFF, f.color & 0xFF);
    // What moves is written aside, so every pixel reads the picture as it was.
    const int rw = x1 - x0;
    std::vector<std::uint32_t> out(size_t(rw) * size_t(y1 - y0));
    const std::uint32_t* mapPixels = map.data();
    for (int y = y0; y < y1; ++y) {
        // The row starts at the map column lying over x0. A map placed at mx0 = -5 has x0 = 0, so
        // reading starts at its column 5.
        const std::uint32_t* mapRow = mapPixels + size_t(y - my0) * map.width() + (x0 - mx0);
        std::uint32_t* to = out.data() + size_t(y - y0) * rw;
        for (int i = 0; i < rw; ++i) {
            std::uint32_t mp = mapRow[i];
            if ((mp >> 24) != 255) mp = map.getPixel32(x0 + i - mx0, y - my0);  // straight colours
            const int x = x0 + i;
            // The pixel is fetched from the offset place, so the picture appears to move the other
            // way: an x offset of 32 shows what lay 32 pixels to the right.
            const int tx = x + offX[(mp >> sx) & 0xFF], ty = y + offY[(mp >> sy) & 0xFF];
            if (unsigned(tx) < unsigned(w) && unsigned(ty) < unsigned(h)) {
                to[i] = px[size_t(ty) * w + tx];
                continue;
            }
            switch (f.mode) {
                case DisplacementMapFilter::Mode::Wrap:
                    // The remainder of a negative number is negative or zero in C++, so h is added
                    // and the remainder taken again: ty = -3 with h = 10 gives -3, then 7, then 7.
                    to[i] = px[size_t(((ty % h) + h) % h) * w + ((tx % w) + w) % w];
                    break;
                case DisplacementMapFilter::Mode::Clamp:
                    to[i] = px[size_t(std::clamp(ty, 0, h - 1)) * w + std::clamp(tx, 0, w - 1)];
                    break;
                case DisplacementMapFilter::Mode::Ignore: to[i] = px[size_t(y) * w + x]; break;
                case DisplacementMapFilter::Mode::Color:
                default: to[i] = fill; break;
            }
        }
    }
    for (int y = y0; y < y1; ++y) std::copy_n(out.data() + size_t(y - y0) * rw, rw, px + size_t(y) * w + x0);
}

}  // namespace

Point filtersExtent(const FilterList& filters) {
    Point e;
    for (const auto& f : filters) {
        Point p = filterExtent(f);
        e.x += p.x, e.y += p.y;
    }
    return e;
}

Rectangle grown(const Rectangle& r, Point by) {
    if (r.isEmpty()) return r;
    return {r.x - by.x, r.y - by.y, r.width + 2 * by.x, r.height + 2 * by.y};
}

Point filterExtent(const Filter& filter) {
    // Each pass carries colour one radius further: blurX 10 with quality 3 reaches 5 * 3 = 15
    // pixels. The blur takes its radius and passes from the same helpers, so the reach follows any
    // change to them.
    if (auto* b = std::get_if<BlurFilter>(&filter))
        return {double(radiusOf(b->blurX) * passesOf(b->quality)), double(radiusOf(b->blurY) * passesOf(b->quality))};
    if (auto* g = std::get_if<GlowFilter>(&filter)) {
        if (g->inner) return {};
        return {double(radiusOf(g->blurX) * passesOf(g->quality)), double(radiusOf(g->blurY) * passesOf(g->quality))};
    }
    if (auto* d = std::get_if<DisplacementMapFilter>(&filter)) {
        if (!std::isfinite(d->scaleX) || !std::isfinite(d->scaleY)) return {};  // moves nothing
        return {std::ceil(std::abs(d->scaleX) / 2), std::ceil(std::abs(d->scaleY) / 2)};
    }
    return {};
}

void applyFilter(std::uint32_t* pixels, int w, int h, const Filter& filter, bool opaque) {
    // The row blur reads pixel w - 1 and the column blur clamps to row h - 1, so both need at
    // least one pixel.
    if (w <= 0 || h <= 0) return;
    std::visit(
        [&](const auto& f) {
            using F = std::decay_t<decltype(f)>;
            if constexpr (std::is_same_v<F, BlurFilter>) blur(pixels, w, h, f, opaque);
            if constexpr (std::is_same_v<F, GlowFilter>) glow(pixels, w, h, f);
            if constexpr (std::is_same_v<F, ColorMatrixFilter>) colorMatrix(pixels, w, h, f, opaque);
            if constexpr (std::is_same_v<F, DisplacementMapFilter>) displace(pixels, w, h, f, opaque);
        },
        filter);
    // The colour matrix keeps an opaque buffer opaque by itself.
    if (opaque && !std::holds_alternative<ColorMatrixFilter>(filter))
        for (size_t i = 0, n = size_t(w) * size_t(h); i < n; ++i) pixels[i] |= 0xFF000000u;
}

void applyColorTransform(std::uint32_t* pixels, int w, int h, int stride, const ColorTransform& ct, bool opaque) {
    if (ct.isIdentity()) return;
    const bool alphaOnly = ct.redMultiplier == 1 && ct.greenMultiplier == 1 && ct.blueMultiplier == 1 &&
                           ct.redOffset == 0 && ct.greenOffset == 0 && ct.blueOffset == 0 && ct.alphaOffset == 0;
    for (int y = 0; y < h; ++y) {
        std::uint32_t* row = pixels + size_t(y) * stride;
        for (int x = 0; x < w; ++x) {
            std::uint32_t p = row[x];
            if (alphaOnly) {
                // Premultiplied channels scale together with alpha.
                if (opaque) continue;
                double k = std::clamp(ct.alphaMultiplier, 0.0, 1.0);
                row[x] = pack(int(alphaOf(p) * k + 0.5), int(((p >> 16) & 0xFF) * k + 0.5),
                              int(((p >> 8) & 0xFF) * k + 0.5), int((p & 0xFF) * k + 0.5));
                continue;
            }
            double a, r, g, b;
            unpremultiply(p, a, r, g, b);
            if (a == 0 && ct.alphaOffset <= 0) continue;  // nothing there to colour
            int na = opaque ? 255 : clamp255(a * ct.alphaMultiplier + ct.alphaOffset);
            // Offsets apply to straight colours and are clamped before alpha is multiplied in; the
            // other way round, an offset could push a channel above its alpha.
            row[x] = premultiply(na, clamp255(r * ct.redMultiplier + ct.redOffset),
                                 clamp255(g * ct.greenMultiplier + ct.greenOffset),
                                 clamp255(b * ct.blueMultiplier + ct.blueOffset));
        }
    }
}

}  // namespace platform::pixels

namespace platform {

namespace {
// Whole-pixel part of `r` within a w × h bitmap.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};
// Rounds outwards, so a partly covered pixel counts whole: x = 1.2 with right edge 3.2 gives
// pixels 1 to 3. Anything empty after clipping comes back all zero, so callers test w alone.
PixelRect pixelRect(const Rectangle& r, int width, int height) {
    int x0 = std::max(0, int(std::floor(r.x))), y0 = std::max(0, int(std::floor(r.y)));
    int x1 = std::min(width, int(std::ceil(r.right()))), y1 = std::min(height, int(std::ceil(r.bottom())));
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

void BitmapData::applyFilter(const BitmapData& source, const Rectangle& sourceRect, Point dest, const Filter& filter) {
    PictureChanges::note();
    if (disposed() || source.disposed()) return;
    PixelRect s = pixelRect(sourceRect, source.width(), source.height());
    if (s.w == 0) return;
    // Whatever clipping cut from the left or top also moves the destination. A source rectangle at
    // x = -3 with dest.x = 10 starts at source pixel 0, which lands at 10 + 3 = 13.
    int dx0 = int(std::floor(dest.x)) + (s.x - int(std::floor(sourceRect.x)));
    int dy0 = int(std::floor(dest.y)) + (s.y - int(std::floor(sourceRect.y)));
    if (&source == this && s.x == 0 && s.y == 0 && s.w == width_ && s.h == height_ && dx0 == 0 && dy0 == 0) {
        // The whole bitmap onto itself: no copies needed.
        pixels::applyFilter(pixels_.data(), width_, height_, filter, !transparent_);
        markDirty();
        return;
    }
    // Work on a copy: the source may be this bitmap.
    std::vector<std::uint32_t> work(size_t(s.w) * size_t(s.h));
    for (int y = 0; y < s.h; ++y)
        std::copy_n(source.data() + size_t(s.y + y) * source.width() + s.x, s.w, work.data() + size_t(y) * s.w);
    // The filter sees the cut-out alone: its edges are the rectangle's edges, and whatever would
    // spread past them is lost. The opaque flag goes by the source, since the pixels come from
    // there.
    pixels::applyFilter(work.data(), s.w, s.h, filter, !source.transparent());
    for (int y = 0; y < s.h; ++y) {
        int dy = dy0 + y;
        if (dy < 0 || dy >= height_) continue;
        for (int x = 0; x < s.w; ++x) {
            int dx = dx0 + x;
            if (dx < 0 || dx >= width_) continue;
            std::uint32_t p = work[size_t(y) * s.w + x];
            pixels_[size_t(dy) * width_ + dx] = transparent_ ? p : (p | 0xFF000000u);
        }
    }
    markDirty();
}

void BitmapData::applyColorTransform(const Rectangle& r, const ColorTransform& ct) {
    PictureChanges::note();
    if (disposed()) return;
    PixelRect p = pixelRect(r, width_, height_);
    if (p.w == 0) return;
    pixels::applyColorTransform(pixels_.data() + size_t(p.y) * width_ + p.x, p.w, p.h, width_, ct, !transparent_);
    markDirty();
}

}  // namespace platform
