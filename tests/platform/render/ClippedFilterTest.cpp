// A filtered node drawn for a window (a clip of the target, or a small target standing at an
// offset of the picture) gives, inside the window, the very pixels of the whole picture: what
// lies beyond the window reaches into it only through the filters' spread, which is drawn.
// Within rounding: a small layer is composited straight into the pixels, a large one by cairo.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "platform/support/PixelDifference.h"

using namespace platform;

namespace {

constexpr int kW = 320, kH = 240;

std::shared_ptr<BitmapData> noise(int w, int h) {
    auto b = std::make_shared<BitmapData>(w, h, false, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b->setPixel32(x, y,
                          0xFF000000u | std::uint32_t((x * 53 + y * 29) % 256) << 16 |
                              std::uint32_t((x * 17 + y * 71) % 256) << 8 | 0x80);
    return b;
}

// A beam that runs far beyond the picture both ways, a block and a fine grid of dots, over a
// background; the beam's shape carries the filters.
std::shared_ptr<Sprite> scene(const FilterList& filters) {
    auto root = std::make_shared<Sprite>();
    auto ground = std::make_shared<Shape>();
    ground->graphics().beginFill(0x203040);
    ground->graphics().drawRect(0, 0, kW, kH);
    root->addChild(ground);
    auto beam = std::make_shared<Shape>();
    Graphics& g = beam->graphics();
    g.lineStyle(5, 0xFFFFFF);
    g.moveTo(-900, 131);
    g.lineTo(97, 131);
    g.lineTo(97, -700);
    g.moveTo(97, 131);
    g.lineTo(1500, 977);
    g.beginFill(0x44CC88, 0.8);
    g.drawRect(150.5, 60.25, 90, 70);
    g.endFill();
    for (int k = 0; k < 30; ++k) {
        g.beginFill(0xFF8800);
        g.drawCircle(-400 + 47 * k, 20 + 7 * k, 3);
        g.endFill();
    }
    beam->setPosition(3.5, -2.25);
    beam->setFilters(filters);
    root->addChild(beam);
    return root;
}

struct FilterCase {
    const char* name;
    FilterList filters;
};
void PrintTo(const FilterCase& c, std::ostream* out) { *out << c.name; }

GlowFilter glow(double blur, double strength, int quality = 1) {
    GlowFilter f;
    f.color = 0xD23728;
    f.blurX = f.blurY = blur;
    f.strength = strength;
    f.quality = quality;
    return f;
}
BlurFilter blur(double x, double y, int quality) { return BlurFilter{x, y, quality}; }
DisplacementMapFilter displacement(DisplacementMapFilter::Mode mode) {
    DisplacementMapFilter f;
    f.mapBitmap = noise(64, 48);
    f.mapPoint = {11, 7};
    f.componentX = DisplacementMapFilter::Channel::Red;
    f.componentY = DisplacementMapFilter::Channel::Green;
    f.scaleX = 14, f.scaleY = 10;
    f.mode = mode;
    f.color = 0x00FF00, f.alpha = 0.5;
    return f;
}
ColorMatrixFilter tinted() {
    ColorMatrixFilter f;
    f.matrix = {0.5, 0.3, 0.2, 0, 10, 0.1, 0.8, 0.1, 0, 0, 0.2, 0.2, 0.6, 0, 20, 0, 0, 0, 0.9, 0};
    return f;
}

class ClippedFilter : public ::testing::TestWithParam<FilterCase> {};

std::string at(const Rectangle& r) {
    return "window " + std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " + std::to_string(int(r.width)) +
           "x" + std::to_string(int(r.height));
}

TEST_P(ClippedFilter, showsInsideTheWindowWhatTheWholePictureShows) {
    auto root = scene(GetParam().filters);
    BitmapData whole(kW, kH, true, 0);
    Renderer::draw(*root, whole);
    // Windows inside the picture, on its edges and at a corner.
    for (const Rectangle& window : {Rectangle{70, 50, 120, 90}, Rectangle{0, 0, 60, kH}, Rectangle{kW - 41, 0, 41, 37},
                                    Rectangle{101, 128, 7, 5}}) {
        SCOPED_TRACE(at(window));
        const int x0 = int(window.x), y0 = int(window.y), w = int(window.width), h = int(window.height);
        BitmapData clipped(kW, kH, true, 0);
        Renderer::draw(*root, clipped, {}, nullptr, BlendMode::Normal, &window);
        BitmapData small(w, h, true, 0);
        Renderer::draw(*root, small, Matrix::translation(-x0, -y0));
        BitmapData expected(w, h, true, 0), fromClip(w, h, true, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                expected.setPixel32(x, y, whole.getPixel32(x0 + x, y0 + y));
                fromClip.setPixel32(x, y, clipped.getPixel32(x0 + x, y0 + y));
            }
        EXPECT_LE(test::maxDifference(fromClip, expected), 1u) << "clipped";
        EXPECT_LE(test::maxDifference(small, expected), 1u) << "small target";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Filters, ClippedFilter,
    ::testing::Values(FilterCase{"glowThenBlur", {glow(16, 3), blur(2, 2, 1)}}, FilterCase{"blur", {blur(9, 5, 3)}},
                      FilterCase{"wideGlow", {glow(40, 2, 2)}},
                      FilterCase{"displacementWrap", {displacement(DisplacementMapFilter::Mode::Wrap)}},
                      FilterCase{"displacementClamp", {displacement(DisplacementMapFilter::Mode::Clamp)}},
                      FilterCase{"displacementColor", {displacement(DisplacementMapFilter::Mode::Color)}},
                      FilterCase{"colourThenBlur", {tinted(), blur(6, 6, 1)}}),
    [](const ::testing::TestParamInfo<FilterCase>& info) { return std::string(info.param.name); });

}  // namespace
