// Whole frames of the benchmark scenes and of bitmaps placed every way, compared with
// reference frames (tests/data/render/). The clips cycle through four frames, so frames 1,
// 5 and 9 show the same picture: drawn with nothing kept yet, with rasters just made, and
// from kept rasters; the references are frame 1.
//
// Pixels are told apart by where they lie: on the outline of an unsmoothed bitmap at a
// fractional place or turned (a hard edge: a pixel whose centre lies on it may flip either
// way, so only a few may differ, by any amount), on the outline of a smoothed one (still
// smooth, but faded over one bitmap pixel when turned), and everywhere else (the same within
// rounding).
//
// `cmake --build build --target update-references` (HOPA_UPDATE_GOLDEN=1 on these tests)
// writes the references anew instead of comparing; HOPA_GOLDEN_DIFF=folder writes each
// frame and a picture of its differences there.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "../bench/RenderScenes.h"
#include "platform/render/Renderer.h"
#include "platform/support/PixelDifference.h"
#include "platform/text/FontRegistry.h"

using namespace platform;
using namespace benchscenes;

namespace {

std::string fixture(const std::string& name) { return std::string(HOPA_TEST_DATA) + "/render/" + name + ".png"; }

bool updating() { return std::getenv("HOPA_UPDATE_GOLDEN") != nullptr; }

enum Where { Elsewhere = 0, SmoothEdge = 1, HardEdge = 2 };
const char* kWhere[] = {"elsewhere", "smoothed bitmap edges", "unsmoothed bitmap edges"};

struct Difference {
    int pixels = 0;      // that differ by more than 2 levels in some channel
    int farPixels = 0;   // by more than 32
    unsigned worst = 0;  // largest difference in any channel
};

double distanceToSegment(Point p, Point a, Point b) {
    double dx = b.x - a.x, dy = b.y - a.y, len = dx * dx + dy * dy;
    double t = len > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len, 0.0, 1.0) : 0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

bool wholePixelPlace(const Matrix& m) {
    return m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && m.tx == std::round(m.tx) && m.ty == std::round(m.ty);
}

// Marks the pixels whose centres lie within a pixel of the outline of a bitmap that is
// not placed on whole pixels.
void markEdges(const DisplayObject& node, std::vector<Where>& map, int w, int h) {
    if (node.isContainer())
        for (const auto& c : static_cast<const DisplayObjectContainer&>(node).children()) markEdges(*c, map, w, h);
    const auto* bitmap = dynamic_cast<const Bitmap*>(&node);
    if (!bitmap || !bitmap->bitmapData()) return;
    Matrix m = node.concatenatedMatrix();
    if (wholePixelPlace(m)) return;
    Rectangle r = bitmap->bitmapData()->rect();
    Point corner[4] = {m.apply({0, 0}), m.apply({r.width, 0}), m.apply({r.width, r.height}), m.apply({0, r.height})};
    Rectangle box = m.applyBounds(r);
    Where kind = bitmap->smoothing() ? SmoothEdge : HardEdge;
    for (int y = std::max(0, int(box.y) - 2); y < std::min(h, int(box.bottom()) + 3); ++y)
        for (int x = std::max(0, int(box.x) - 2); x < std::min(w, int(box.right()) + 3); ++x) {
            Point c{x + 0.5, y + 0.5};
            double d = 1e9;
            for (int k = 0; k < 4; ++k) d = std::min(d, distanceToSegment(c, corner[k], corner[(k + 1) % 4]));
            Where& at = map[size_t(y) * w + x];
            if (d < 1 && kind > at) at = kind;
        }
}

// Differences by more than 2 levels in grey, 8 times as bright; by more than 32 in red.
void writeDifference(const BitmapData& got, const BitmapData& want, const std::string& stem) {
    got.writePng(stem + "_got.png");
    BitmapData d(got.width(), got.height(), false, 0xFF000000);
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x) {
            unsigned m = test::pixelDifference(got.data()[size_t(y) * got.width() + x],
                                               want.data()[size_t(y) * want.width() + x]);
            if (m > 32) d.setPixel32(x, y, 0xFFFF0000);
            else if (m > 2) d.setPixel32(x, y, 0xFF000000 | std::min(255u, m * 8) * 0x010101u);
        }
    d.writePng(stem + "_diff.png");
}

// Compares the frame of `root` with its fixture (or writes the fixture). Elsewhere, at most
// `maxElsewhere` pixels may differ by more than 2 levels and none by more than 16; on the
// outlines of smoothed bitmaps none by more than `maxSmoothEdge`; on those of unsmoothed
// ones at most kMaxHardEdge by more than 16 levels (edges that went soft again are hundreds).
constexpr int kMaxHardEdge = 8;

void expectLikeFixture(const DisplayObject& root, const BitmapData& frame, const std::string& name,
                       const std::string& when, int maxElsewhere, unsigned maxSmoothEdge) {
    if (updating()) {
        ASSERT_TRUE(frame.writePng(fixture(name)));
        return;
    }
    auto want = BitmapData::decodeFile(fixture(name));
    ASSERT_TRUE(want) << name;
    ASSERT_EQ(want->width(), frame.width());
    ASSERT_EQ(want->height(), frame.height());
    if (const char* folder = std::getenv("HOPA_GOLDEN_DIFF"))
        writeDifference(frame, *want, std::string(folder) + "/" + name);
    const int w = frame.width(), h = frame.height();
    std::vector<Where> map(size_t(w) * h, Elsewhere);
    markEdges(root, map, w, h);
    Difference d[3];
    for (size_t i = 0; i < map.size(); ++i) {
        unsigned m = test::pixelDifference(frame.data()[i], want->data()[i]);
        // A flipped pixel of a noisy bitmap is far off; what lies under its outline and is off
        // by no more than rounding (a drawing beneath, at a phase rounded) counts as elsewhere.
        Difference& at = d[map[i] == HardEdge && m <= 16 ? Elsewhere : map[i]];
        at.worst = std::max(at.worst, m);
        if (m > 2) at.pixels++;
        if (m > 32) at.farPixels++;
    }
    EXPECT_LE(d[Elsewhere].pixels, maxElsewhere) << name << " " << when;
    EXPECT_LE(d[Elsewhere].worst, 16u) << name << " " << when;
    EXPECT_LE(d[SmoothEdge].worst, maxSmoothEdge) << name << " " << when;
    EXPECT_LE(d[HardEdge].pixels, kMaxHardEdge) << name << " " << when;
    // For the record of how the picture compares.
    for (int k = 0; k < 3; ++k)
        std::printf("%s, %s, %s: %d pixels off by more than 2 levels, %d by more than 32, worst %u\n", name.c_str(),
                    when.c_str(), kWhere[k], d[k].pixels, d[k].farPixels, d[k].worst);
}

struct SceneCase {
    const char* name;
    SceneOptions options;
    bool text;
};

void PrintTo(const SceneCase& c, std::ostream* os) { *os << c.name; }

class GoldenFrame : public ::testing::TestWithParam<SceneCase> {};

TEST_P(GoldenFrame, benchSceneDrawsAsBefore) {
    const SceneCase& c = GetParam();
    if (c.text) {
        ASSERT_TRUE(FontRegistry::hasFamily(FontRegistry::DEFAULT_FAMILY))
            << "scripts/deps.sh installs the default font";
    }
    SceneOptions o = c.options;
    o.noisyBackdrop = false;
    Scene scene(o);
    for (int frame = 1; frame <= 9; ++frame) {
        scene.stage->tickFrame();
        Renderer::renderFrame(*scene.stage, scene.frame);
        if (frame % 4 != 1) continue;
        expectLikeFixture(*scene.stage, scene.frame, c.name, "frame " + std::to_string(frame), 200, 0);
        if (updating()) break;
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, GoldenFrame,
                         ::testing::Values(SceneCase{"clips", {}, false},
                                           SceneCase{"clips_turned", {.rotation = 30}, false},
                                           SceneCase{"clips_scaled", {.scale = 1.5}, false},
                                           // More poses than one clip's memory of them: each clip
                                           // at its own angle, all sharing one timeline's drawing.
                                           SceneCase{"clips_turned_each", {.turnEach = 7}, false},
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
        expectLikeFixture(*stage, frame, "bitmaps", "frame " + std::to_string(i + 1), 0, 64);
        if (updating()) break;
    }
}

}  // namespace
