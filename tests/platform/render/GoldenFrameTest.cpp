// Whole frames of the benchmark scenes and of smoothed bitmaps, compared with frames
// the renderer drew before it kept rasters between frames. The clips cycle through four
// frames, so frames 1, 5 and 9 show the same picture: drawn with nothing kept yet,
// with rasters just made, and from kept rasters.
// HOPA_UPDATE_GOLDEN=1 writes the fixtures anew instead of comparing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../bench/RenderScenes.h"
#include "platform/render/Renderer.h"
#include "platform/text/FontRegistry.h"

using namespace platform;
using namespace benchscenes;

namespace {

std::string fixture(const std::string& name) { return std::string(HOPA_TEST_DATA) + "/render/" + name + ".png"; }

bool updating() { return std::getenv("HOPA_UPDATE_GOLDEN") != nullptr; }

struct Difference {
    int pixels = 0;      // that differ by more than 2 levels in some channel
    int farPixels = 0;   // by more than 32
    unsigned worst = 0;  // largest difference in any channel
    double mean = 0;     // mean difference over every channel
};

unsigned channelDiff(std::uint32_t p, std::uint32_t q, int shift) {
    int a = int(p >> shift & 0xFF), b = int(q >> shift & 0xFF);
    return unsigned(std::abs(a - b));
}

Difference compare(const BitmapData& got, const BitmapData& want) {
    Difference d;
    double sum = 0;
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x) {
            std::uint32_t p = got.data()[size_t(y) * got.width() + x], q = want.data()[size_t(y) * want.width() + x];
            unsigned m = 0;
            for (int s = 0; s < 32; s += 8) {
                unsigned c = channelDiff(p, q, s);
                sum += c;
                m = std::max(m, c);
            }
            d.worst = std::max(d.worst, m);
            if (m > 2) d.pixels++;
            if (m > 32) d.farPixels++;
        }
    d.mean = sum / (4.0 * got.width() * got.height());
    return d;
}

// Compares `frame` with the fixture (or writes it); `maxPixels` / `maxFar`: how many
// pixels may differ by more than 2 and by more than 32 levels.
void expectLikeFixture(const BitmapData& frame, const std::string& name, const std::string& when, int maxPixels,
                       int maxFar) {
    if (updating()) {
        ASSERT_TRUE(frame.writePng(fixture(name)));
        return;
    }
    auto want = BitmapData::decodeFile(fixture(name));
    ASSERT_TRUE(want) << name;
    ASSERT_EQ(want->width(), frame.width());
    ASSERT_EQ(want->height(), frame.height());
    Difference d = compare(frame, *want);
    EXPECT_LE(d.pixels, maxPixels) << name << " " << when << ": worst " << d.worst << ", mean " << d.mean;
    EXPECT_LE(d.farPixels, maxFar) << name << " " << when << ": worst " << d.worst << ", mean " << d.mean;
    EXPECT_LT(d.mean, 0.05) << name << " " << when;
    // For the report of how the picture compares.
    std::printf("%s %s: %d pixels off by more than 2, %d by more than 32, worst %u, mean %.4f\n", name.c_str(),
                when.c_str(), d.pixels, d.farPixels, d.worst, d.mean);
}

struct SceneCase {
    const char* name;
    SceneOptions options;
    bool text;
};

class GoldenFrame : public ::testing::TestWithParam<SceneCase> {};

TEST_P(GoldenFrame, benchSceneDrawsAsBefore) {
    const SceneCase& c = GetParam();
    if (c.text && !FontRegistry::hasFamily(FontRegistry::DEFAULT_FAMILY)) GTEST_SKIP() << "no default font here";
    SceneOptions o = c.options;
    o.noisyBackdrop = false;
    Scene scene(o);
    for (int frame = 1; frame <= 9; ++frame) {
        scene.stage->tickFrame();
        Renderer::renderFrame(*scene.stage, scene.frame);
        if (frame % 4 != 1) continue;
        expectLikeFixture(scene.frame, c.name, "frame " + std::to_string(frame), 1500, 300);
        if (updating()) break;
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, GoldenFrame,
                         ::testing::Values(SceneCase{"clips", {}, false},
                                           SceneCase{"clips_turned", {.rotation = 30}, false},
                                           SceneCase{"clips_scaled", {.scale = 1.5}, false},
                                           SceneCase{"clips_text", {.texts = 20}, true},
                                           SceneCase{"clips_effects", {.effects = true}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Smoothed and unsmoothed bitmaps, opaque and with transparent parts, at fractional
// places, scaled up and down, and turned.
TEST(GoldenBitmaps, drawAsBefore) {
    auto stage = std::make_shared<Stage>(400, 240);
    stage->addChild(std::make_shared<Bitmap>(std::make_shared<BitmapData>(400, 240, false, 0xFF203040)));
    struct Place {
        double x, y, scale, rotation;
    } places[] = {{10.3, 12.6, 1, 0},  {60.5, 10.25, 1.7, 0},   {130.75, 14.4, 0.6, 0},
                  {190.2, 8.7, 1, 30}, {270.4, 20.1, 1.4, -50}, {340.6, 30.3, 0.7, 120}};
    auto opaque = noise(24, 24, false), round = noise(24, 24, true);
    for (int row = 0; row < 4; ++row) {
        for (const auto& p : places) {
            auto b = std::make_shared<Bitmap>(row % 2 ? round : opaque, row < 2);
            b->setPosition(p.x, p.y + row * 56);
            b->setScale(p.scale);
            b->setRotation(p.rotation);
            stage->addChild(b);
        }
    }
    BitmapData frame(400, 240, false, 0xFF000000);
    for (int i = 0; i < 3; ++i) {
        Renderer::renderFrame(*stage, frame);
        expectLikeFixture(frame, "bitmaps", "frame " + std::to_string(i + 1), 2000, 600);
        if (updating()) break;
    }
}

}  // namespace
