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
