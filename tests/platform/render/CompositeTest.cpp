// Pictures painted straight into pixels come out exactly as cairo paints them: every
// opacity level (cairo's own thresholds included), OVER and ADD, pictures with alpha and
// opaque ones whose alpha bytes hold anything, at widths that are no multiple of four.

#include "platform/render/Composite.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <vector>

using namespace platform;

namespace {

constexpr int kW = 13, kH = 7;

std::vector<std::uint32_t> premultiplied(std::mt19937& rng) {
    std::vector<std::uint32_t> p(kW * kH);
    for (auto& v : p) {
        const unsigned pick = rng() % 8;
        const unsigned a = pick == 0 ? 0 : pick < 3 ? 255 : rng() % 256;
        auto channel = [&] { return a ? rng() % (a + 1) : 0; };
        v = a << 24 | channel() << 16 | channel() << 8 | channel();
    }
    return p;
}

// What cairo makes of `src` painted over `dst` with `alpha`.
std::vector<std::uint32_t> cairoPaint(std::vector<std::uint32_t> src, std::vector<std::uint32_t> dst, bool opaque,
                                      bool add, double alpha) {
    cairo_surface_t* s =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(src.data()),
                                            opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, kW, kH, kW * 4);
    cairo_surface_t* d = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(dst.data()),
                                                             CAIRO_FORMAT_ARGB32, kW, kH, kW * 4);
    cairo_t* cr = cairo_create(d);
    cairo_set_operator(cr, add ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint_with_alpha(cr, alpha);
    cairo_destroy(cr);
    cairo_surface_flush(d);
    cairo_surface_destroy(d);
    cairo_surface_destroy(s);
    return dst;
}

}  // namespace

TEST(Composite, paintsExactlyAsCairoDoes) {
    std::vector<double> alphas = {1, 1.5, 0, -0.25, 0.5, 0.9, 0.25, 0.013};
    // Around cairo's thresholds (nothing below 0x100 / 0xFFFF, plain from 0xFF00 / 0xFFFF)
    // and each step of the 8 bits it keeps.
    for (double v16 : {255.0, 256.0, 65279.0, 65280.0, 32640.0, 32768.0})
        for (double e : {-0.51, -0.49, 0.0, 0.49}) alphas.push_back((v16 + e) / 65535.0);
    for (int i = 1; i < 400; ++i) alphas.push_back(i / 400.0);
    std::mt19937 rng(7);
    for (bool opaque : {false, true})
        for (bool add : {false, true})
            for (double alpha : alphas) {
                char what[96];
                std::snprintf(what, sizeof what, "%s, %s, alpha %.9f", opaque ? "opaque" : "with alpha",
                              add ? "add" : "over", alpha);
                SCOPED_TRACE(what);
                auto src = premultiplied(rng);
                if (opaque)
                    for (auto& v : src) v = (v & 0xFFFFFF) | (rng() % 256) << 24;  // the alpha bytes do not count
                const auto dst = premultiplied(rng);
                const auto want = cairoPaint(src, dst, opaque, add, alpha);
                auto got = dst;
                pixels::composite(got.data(), kW * 4, {src.data(), kW, kH, kW * 4, opaque}, kW, kH,
                                  pixels::paintCoverage(alpha), add);
                for (int i = 0; i < kW * kH; ++i)
                    ASSERT_EQ(got[i], want[i]) << "pixel " << i << " of " << std::hex << src[i] << " over " << dst[i];
            }
}

TEST(Composite, paintsOnlyTheGivenRectangleOfWiderRows) {
    // A 3 × 2 window of a 5-wide picture onto an 8-wide target: rows are `stride` apart.
    std::vector<std::uint32_t> src(5 * 2, 0xFF0000FFu), dst(8 * 3, 0xFF000000u);
    src[0] = src[5] = 0x80800000u;  // half-transparent red at the window's left
    pixels::composite(dst.data() + 8 + 2, 8 * 4, {src.data(), 5, 2, 5 * 4, false}, 3, 2, 255, false);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool inside = y >= 1 && x >= 2 && x < 5;
            const std::uint32_t want = !inside ? 0xFF000000u : x == 2 ? 0xFF800000u : 0xFF0000FFu;
            EXPECT_EQ(dst[y * 8 + x], want) << x << "," << y;
        }
}

// A resampled picture whose map lands every painted pixel on a source pixel's centre paints
// that pixel as it is: turned by quarter turns or mirrored, faded or added, with nothing
// painted around it. So the centres, the edges and the rows line up.
TEST(Composite, resamplingOntoPixelCentresPaintsTheSourcePixels) {
    struct Case {
        const char* what;
        pixels::SourceMap at;  // for a box of kH × kW (turned) or kW × kH pixels
        bool turned;
        // The source pixel that lands on box pixel (x, y).
        int (*sx)(int x, int y);
        int (*sy)(int x, int y);
    } cases[] = {
        {"upright", {0, 1, 0, 0, 0, 1}, false, [](int x, int) { return x; }, [](int, int y) { return y; }},
        {"mirrored",
         {kW - 1, -1, 0, 0, 0, 1},
         false,
         [](int x, int) { return kW - 1 - x; },
         [](int, int y) { return y; }},
        {"upside down",
         {kW - 1, -1, 0, kH - 1, 0, -1},
         false,
         [](int x, int) { return kW - 1 - x; },
         [](int, int y) { return kH - 1 - y; }},
        {"a quarter turn",
         {0, 0, 1, kH - 1, -1, 0},
         true,
         [](int, int y) { return y; },
         [](int x, int) { return kH - 1 - x; }},
    };
    std::mt19937 rng(11);
    for (const auto& c : cases)
        for (bool add : {false, true})
            for (unsigned coverage : {255u, 140u}) {
                SCOPED_TRACE(c.what);
                SCOPED_TRACE(add ? "add" : "over");
                SCOPED_TRACE(coverage);
                const auto src = premultiplied(rng);
                const int bw = c.turned ? kH : kW, bh = c.turned ? kW : kH;
                // One pixel to spare all round the box, which must stay as it was.
                const int tw = bw + 2, th = bh + 2;
                std::vector<std::uint32_t> dst(size_t(tw) * th);
                for (auto& v : dst) v = 0xFF000000u | (rng() & 0xFFFFFF);
                const auto before = dst;
                pixels::SourceMap at = c.at;
                // The box starts one pixel in: the map is given for its own top-left pixel.
                pixels::compositeResampled(dst.data() + tw + 1, tw * 4, bw, bh, {src.data(), kW, kH, kW * 4, false}, at,
                                           coverage, add);
                for (int y = 0; y < th; ++y)
                    for (int x = 0; x < tw; ++x) {
                        const size_t i = size_t(y) * tw + x;
                        std::uint32_t want = before[i];
                        if (x >= 1 && y >= 1 && x <= bw && y <= bh) {
                            std::vector<std::uint32_t> one = {
                                src[size_t(c.sy(x - 1, y - 1)) * kW + c.sx(x - 1, y - 1)]};
                            std::vector<std::uint32_t> under = {before[i]};
                            // What painting that one pixel plainly gives, through the exact compositor.
                            pixels::composite(under.data(), 4, {one.data(), 1, 1, 4, false}, 1, 1, coverage, add);
                            want = under[0];
                        }
                        ASSERT_EQ(dst[i], want) << x << "," << y;
                    }
            }
}

// Between pixel centres a resampled picture blends its neighbours, and fades out past its edge.
TEST(Composite, resamplingBetweenPixelCentresBlendsNeighboursAndFadesAtTheEdge) {
    // Two opaque pixels, black and white, sampled along their row at quarter steps from a
    // quarter before the first to a quarter past the last.
    const std::vector<std::uint32_t> src = {0xFF000000u, 0xFFFFFFFFu};
    std::vector<std::uint32_t> dst(7, 0);
    pixels::compositeResampled(dst.data(), 7 * 4, 7, 1, {src.data(), 2, 1, 8, false}, {-0.25 - 0.25, 0.25, 0, 0, 0, 0},
                               255, false);
    // Places -0.5, -0.25, 0, 0.25, 0.5, 0.75, 1: half faded, a quarter, black, then towards white.
    const unsigned alpha[] = {128, 192, 255, 255, 255, 255, 255};
    const unsigned grey[] = {0, 0, 0, 64, 128, 192, 255};
    for (int i = 0; i < 7; ++i) {
        EXPECT_NEAR(double(dst[i] >> 24), alpha[i], 1) << i;
        EXPECT_NEAR(double(dst[i] & 0xFF), grey[i], 1) << i;
    }
}
