// Drawings that keep turning or scaling (sparks) are painted from a few upright references,
// resampled to each pose: frames stay within a few levels of those drawn anew, a drawing
// that stops is drawn sharp again, a changed drawing shows at once, and the references stay
// few and go with their drawing.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/render/RasterCache.h"
#include "platform/render/Renderer.h"
#include "platform/support/PixelDifference.h"

using namespace platform;
using test::maxDifference;
using test::pixelDifference;

namespace {

// A star of five points with a round core: no symmetry a quarter turn would hide.
void drawSpark(Graphics& g, std::uint32_t rgb) {
    g.clear();
    g.beginFill(rgb, 0.9);
    g.moveTo(0, -12);
    for (int i = 1; i < 10; ++i) {
        const double r = i % 2 ? 4 : 12, angle = i * M_PI / 5;
        g.lineTo(r * std::sin(angle), -r * std::cos(angle));
    }
    g.endFill();
    g.beginFill(0x3366FF, 0.7);
    g.drawCircle(2, 1, 3);
}

std::shared_ptr<BitmapData> backdrop(int w, int h) {
    auto b = std::make_shared<BitmapData>(w, h, false, 0xFF000000);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b->setPixel32(x, y, 0xFF000000u | std::uint32_t(x * 2) << 16 | std::uint32_t(y * 2) << 8 | 0x30);
    return b;
}

// Sparks as the particle effects make them: a clip holding one shape, turned, scaled and faded
// by code; one faded, one added, one at full opacity, one across the frame's edge inside a
// faded clip.
struct Sparks {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(120, 90);
    std::vector<std::shared_ptr<Sprite>> clips;
    std::vector<std::shared_ptr<Shape>> shapes;
    BitmapData frame{120, 90, false, 0xFF000000};

    explicit Sparks(std::uint32_t rgb = 0xFFF2A0) {
        stage->addChild(std::make_shared<Bitmap>(backdrop(120, 90)));
        const Point at[] = {{30, 30}, {80, 35}, {40, 70}, {116, 60}};
        for (int i = 0; i < 4; ++i) {
            auto clip = std::make_shared<Sprite>();
            auto shape = std::make_shared<Shape>();
            drawSpark(shape->graphics(), rgb);
            clip->addChild(shape);
            clip->setPosition(at[i].x, at[i].y);
            if (i == 1) clip->setBlendMode(BlendMode::Add);
            if (i == 3) {
                // Inside a faded clip of its own: the opacities fold into one.
                auto outer = std::make_shared<Sprite>();
                outer->setAlpha(0.8);
                outer->addChild(clip);
                stage->addChild(outer);
            } else {
                stage->addChild(clip);
            }
            clips.push_back(clip);
            shapes.push_back(shape);
        }
    }
    // Frame `i` of the sparks' motion: 7 degrees a frame, the scale sweeping 0.25 to 1.45 and back.
    void pose(int i) {
        for (size_t k = 0; k < clips.size(); ++k) {
            const double phase = (i + 5 * int(k)) % 24 / 12.0;
            clips[k]->setRotation(i * 7 + 40 * double(k));
            clips[k]->setScale(0.25 + 1.2 * (phase < 1 ? phase : 2 - phase));
            clips[k]->setAlpha(k == 2 ? 1 : 0.35 + 0.5 * (phase < 1 ? phase : 2 - phase));
        }
    }
    const BitmapData& draw() {
        Renderer::renderFrame(*stage, frame);
        return frame;
    }
};

// Pixels off by more than `levels` in some channel.
int pixelsOff(const BitmapData& a, const BitmapData& b, unsigned levels) {
    int n = 0;
    for (int i = 0, e = a.width() * a.height(); i < e; ++i) n += pixelDifference(a.data()[i], b.data()[i]) > levels;
    return n;
}

// The same frames drawn anew every time, by cairo from the drawing itself.
std::vector<std::shared_ptr<BitmapData>> drawnAnew(const std::function<void(Sparks&, int)>& eachFrame, int frames) {
    Renderer::setDirectPaints(false);
    Sparks s;
    std::vector<std::shared_ptr<BitmapData>> out;
    for (int i = 0; i < frames; ++i) {
        eachFrame(s, i);
        out.push_back(s.draw().clone());
    }
    Renderer::setDirectPaints(true);
    return out;
}

}  // namespace

TEST(TurningDrawing, framesStayWithinAFewLevelsOfThoseDrawnAnew) {
    constexpr int kFrames = 40;
    auto eachFrame = [](Sparks& s, int i) { s.pose(i); };
    const auto want = drawnAnew(eachFrame, kFrames);
    Sparks s;
    for (int i = 0; i < kFrames; ++i) {
        eachFrame(s, i);
        const BitmapData& got = s.draw();
        // Resampling softens the outline by about a pixel: at the sharp points a few pixels
        // differ by up to a third, the rest of the outline by a few levels. A wrong place, size
        // or turn would put whole points off (hundreds of pixels by far more).
        ASSERT_LE(maxDifference(got, *want[size_t(i)]), 96u) << "frame " << i;
        ASSERT_LE(pixelsOff(got, *want[size_t(i)], 24), 64) << "frame " << i;
        ASSERT_LE(pixelsOff(got, *want[size_t(i)], 12), 250) << "frame " << i;
    }
    RasterCache* cache = s.shapes[0]->contentCache();
    EXPECT_GT(cache->referenceCount(), 0) << "the turning sparks are resampled";
    EXPECT_EQ(cache->rasterCount(), 0) << "no pose comes back, so none is kept";
}

TEST(TurningDrawing, aDrawingThatStopsIsDrawnSharpAgain) {
    auto eachFrame = [](Sparks& s, int i) { s.pose(std::min(i, 12)); };
    const auto want = drawnAnew(eachFrame, 16);
    Sparks s;
    for (int i = 0; i < 16; ++i) {
        eachFrame(s, i);
        const BitmapData& got = s.draw();
        // The first two draws of a pose are drawn anew, and so is each still one after them.
        if (i < 2 || i > 12) {
            ASSERT_LE(maxDifference(got, *want[size_t(i)]), 4u) << "frame " << i;
        }
    }
}

TEST(TurningDrawing, aChangedDrawingShowsInTheVeryNextFrame) {
    auto change = [](Sparks& s) {
        for (const auto& shape : s.shapes) drawSpark(shape->graphics(), 0x40FF60);
    };
    Sparks s;
    for (int i = 0; i < 10; ++i) {
        s.pose(i);
        s.draw();
    }
    ASSERT_GT(s.shapes[0]->contentCache()->referenceCount(), 0);
    const auto before = s.draw().clone();
    change(s);
    const BitmapData& got = s.draw();
    Renderer::setDirectPaints(false);
    Sparks fresh;
    fresh.pose(9);
    change(fresh);
    const auto want = fresh.draw().clone();
    Renderer::setDirectPaints(true);
    EXPECT_GT(maxDifference(*before, *want), 64u) << "the change shows";
    EXPECT_LE(maxDifference(got, *want), 4u) << "drawn anew at its first pose";
    s.pose(10);
    s.draw();
    s.pose(11);
    const BitmapData& turned = s.draw();
    fresh.pose(11);
    Renderer::setDirectPaints(false);
    EXPECT_LE(pixelsOff(turned, fresh.draw(), 24), 64) << "and resampled from references of the new drawing";
    Renderer::setDirectPaints(true);
}

TEST(TurningDrawing, referencesStayFewAndGoWithTheirDrawing) {
    const std::size_t bytesBefore = RasterCache::totalBytes();
    {
        auto stage = std::make_shared<Stage>(400, 400);
        auto shape = std::make_shared<Shape>();
        drawSpark(shape->graphics(), 0xFFFFFF);
        shape->setPosition(200, 200);
        stage->addChild(shape);
        BitmapData frame(400, 400, false, 0xFF000000);
        // Turning while it grows from a speck to eight times its size: a dozen scale steps.
        for (int i = 0; i < 60; ++i) {
            shape->setRotation(i * 11);
            shape->setScale(0.1 + 7.9 * i / 59);
            Renderer::renderFrame(*stage, frame);
            ASSERT_LE(shape->contentCache()->referenceCount(), RasterCache::kReferences) << "frame " << i;
        }
        EXPECT_EQ(shape->contentCache()->referenceCount(), RasterCache::kReferences);
        EXPECT_GT(RasterCache::totalBytes(), bytesBefore);
    }
    EXPECT_EQ(RasterCache::totalBytes(), bytesBefore) << "every byte goes with the drawing";
}
