// A close-up over a room, drawn each frame: the room's backdrop, the close-up's picture cut to
// the frame's window by a bitmap mask, and the frame above; and the same picture entering
// through the teleport's ripple (a displacement map redrawn every frame). Each runs through the
// renderer and drawn with cairo alone, the renderer's goal being at most 1.3 times the raw way.

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "RenderScenes.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Filters.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"

using namespace platform;
using benchscenes::kHeight;
using benchscenes::kWidth;
using benchscenes::noise;

namespace {

// The close-up's window in stage coordinates. The mask, the displacement maps and the opening in
// the frame all take their size from it, so a change here must keep the window inside the stage.
constexpr int kWindowX = 341, kWindowY = 146, kWindowW = 600, kWindowH = 450;
constexpr int kMapFrames = 6;

// Opaque over its whole area, so the mask cuts a plain rectangle and leaves no soft edge.
std::shared_ptr<BitmapData> windowMask() {
    auto mask = std::make_shared<BitmapData>(kWindowW, kWindowH, true, 0xFFFFFFFF);
    return mask;
}

// Four bars, 12 pixels thick, around a transparent middle the size of the window. The bitmap is
// 624 by 474, so it has to be placed 12 pixels left of and above the window for its opening to
// line up.
std::shared_ptr<BitmapData> frameArt() {
    auto art = std::make_shared<BitmapData>(kWindowW + 24, kWindowH + 24, true, 0);
    art->fillRect({0, 0, double(kWindowW + 24), 12}, 0xFF6B4F2E);
    art->fillRect({0, double(kWindowH + 12), double(kWindowW + 24), 12}, 0xFF6B4F2E);
    art->fillRect({0, 0, 12, double(kWindowH + 24)}, 0xFF6B4F2E);
    art->fillRect({double(kWindowW + 12), 0, 12, double(kWindowH + 24)}, 0xFF6B4F2E);
    return art;
}

// The maps the displacer's frames leave: red and blue shifted a little each frame.
std::vector<std::shared_ptr<BitmapData>> maps() {
    std::vector<std::shared_ptr<BitmapData>> out;
    for (int f = 0; f < kMapFrames; ++f) {
        auto map = std::make_shared<BitmapData>(kWindowW, kWindowH, false, 0xFF808080);
        for (int y = 0; y < kWindowH; ++y)
            for (int x = 0; x < kWindowW; ++x) {
                // Both channels run from 112 to 143, around the neutral 128, and the frame number
                // shifts the pattern sideways in red and downwards in blue. At x = 0 in map 1, red
                // is 128 + 7 - 16 = 119.
                const std::uint32_t r = 128 + ((x + f * 7) % 32) - 16, b = 128 + ((y + f * 5) % 32) - 16;
                map->setPixel32(x, y, 0xFF000000u | r << 16 | 0x80u << 8 | b);
            }
        out.push_back(map);
    }
    return out;
}

// The bitmaps and maps are member initialisers, so they are ready before the constructor body
// builds the display tree. The raw benchmarks build this scene too, but only to draw from the same
// bitmaps.
struct CloseUpScene {
    explicit CloseUpScene(bool teleport) {
        stage = std::make_shared<Stage>(kWidth, kHeight);
        stage->addChild(std::make_shared<Bitmap>(backdrop));
        scene = std::make_shared<Sprite>();
        stage->addChild(scene);
        picture = std::make_shared<Sprite>();
        picture->addChild(std::make_shared<Bitmap>(pictureArt));
        // The masked case leaves `map` null, and the teleport case leaves `mask` null; tick()
        // tells the two apart by `map`.
        if (!teleport) {
            mask = std::make_shared<Sprite>();
            mask->addChild(std::make_shared<Bitmap>(windowMask(), true));
            mask->setPosition(kWindowX, kWindowY);
            scene->addChild(mask);
        }
        scene->addChild(picture);
        if (!teleport) picture->setMask(mask);
        auto frame = std::make_shared<Bitmap>(frameArt());
        frame->setPosition(kWindowX - 12, kWindowY - 12);
        // Added last so that it lies above the picture, covering the window's edge.
        scene->addChild(frame);
        if (teleport) {
            map = std::make_shared<BitmapData>(kWindowW, kWindowH, false, 0xFFFFFFFF);
            // The filter is given the same bitmap that tick() redraws, so each new map is written
            // in place.
            filter.mapBitmap = map;
            filter.mapPoint = {double(kWindowX), double(kWindowY)};
            filter.componentX = DisplacementMapFilter::Channel::Red;
            filter.componentY = DisplacementMapFilter::Channel::Blue;
            filter.scaleX = filter.scaleY = 35;
        }
    }
    // What the teleport does each tick: the map redrawn, the filter set again.
    void tick() {
        // Without a teleport there is nothing to update, so both cases can share one timing loop.
        if (!map) return;
        picture->setFilters({});
        map->draw(*maps_[tickCount++ % kMapFrames]);
        picture->setFilters({filter});
    }

    std::shared_ptr<BitmapData> backdrop = noise(kWidth, kHeight, false);
    std::shared_ptr<BitmapData> pictureArt = noise(kWidth, kHeight, false);
    std::vector<std::shared_ptr<BitmapData>> maps_ = maps();
    std::shared_ptr<Stage> stage;
    std::shared_ptr<Sprite> scene, picture, mask;
    std::shared_ptr<BitmapData> map;
    DisplacementMapFilter filter;
    int tickCount = 0;
};

void renderer(benchmark::State& state, bool teleport) {
    CloseUpScene scene(teleport);
    BitmapData frame(kWidth, kHeight, false, 0xFF000000);
    // Untimed frames first, so that one-time work stays out of the measurement. Twenty ticks also
    // go through all six maps at least three times.
    for (int i = 0; i < 20; ++i) {
        scene.tick();
        Renderer::renderFrame(*scene.stage, frame);
    }
    for (auto _ : state) {
        scene.tick();
        Renderer::renderFrame(*scene.stage, frame);
        benchmark::DoNotOptimize(frame.data());
    }
}

// The surface borrows the bitmap's pixels without copying them, so the bitmap must outlive it.
cairo_surface_t* surfaceOf(BitmapData& b, cairo_format_t format) {
    return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(b.data()), format, b.width(),
                                               b.height(), b.stride());
}

// The same picture with cairo alone: backdrop, the picture through the window's mask (or,
// teleported, displaced pixel by pixel through the frame's map into a scratch picture), the frame.
void raw(benchmark::State& state, bool teleport) {
    CloseUpScene scene(teleport);
    BitmapData frame(kWidth, kHeight, false, 0xFF000000);
    auto mask = windowMask();
    auto art = frameArt();
    BitmapData displaced(kWidth, kHeight, false, 0xFF000000);
    cairo_surface_t* target = surfaceOf(frame, CAIRO_FORMAT_RGB24);
    cairo_surface_t* backdrop = surfaceOf(*scene.backdrop, CAIRO_FORMAT_RGB24);
    cairo_surface_t* picture = surfaceOf(*scene.pictureArt, CAIRO_FORMAT_RGB24);
    cairo_surface_t* moved = surfaceOf(displaced, CAIRO_FORMAT_RGB24);
    cairo_surface_t* window = surfaceOf(*mask, CAIRO_FORMAT_ARGB32);
    cairo_surface_t* border = surfaceOf(*art, CAIRO_FORMAT_ARGB32);
    int tick = 0;
    for (auto _ : state) {
        // A new context each frame starts from cairo's default state, and its cost is part of the
        // floor.
        cairo_t* cr = cairo_create(target);
        cairo_set_source_surface(cr, backdrop, 0, 0);
        cairo_paint(cr);
        if (teleport) {
            const BitmapData& map = *scene.maps_[tick++ % kMapFrames];
            const std::uint32_t* src = scene.pictureArt->data();
            std::uint32_t* out = displaced.data();
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x) {
                    int dx = 0, dy = 0;
                    const int mx = x - kWindowX, my = y - kWindowY;
                    // Only pixels inside the window are displaced; elsewhere dx and dy stay 0 and
                    // the picture is copied unchanged.
                    if (mx >= 0 && my >= 0 && mx < kWindowW && my < kWindowH) {
                        const std::uint32_t m = map.data()[my * kWindowW + mx];
                        // Red 119 gives -9 * 35 / 256, which truncates to -1. With channels from
                        // 112 to 143 the shift stays within two pixels either way.
                        dx = (int(m >> 16 & 0xFF) - 128) * 35 / 256;
                        dy = (int(m & 0xFF) - 128) * 35 / 256;
                    }
                    // The remainder of a negative number is negative in C++, so the size is added
                    // and the remainder taken again: -2 becomes kWidth - 2, wrapping to the far
                    // edge.
                    const int sx = ((x + dx) % kWidth + kWidth) % kWidth, sy = ((y + dy) % kHeight + kHeight) % kHeight;
                    out[y * kWidth + x] = src[sy * kWidth + sx];
                }
            // The loop wrote the pixels directly, so cairo must be told before it reads the
            // surface again.
            cairo_surface_mark_dirty(moved);
            cairo_set_source_surface(cr, moved, 0, 0);
            cairo_paint(cr);
        } else {
            cairo_set_source_surface(cr, picture, 0, 0);
            // Paints the picture only where the mask is opaque; the backdrop stays visible around
            // the window.
            cairo_mask_surface(cr, window, kWindowX, kWindowY);
        }
        cairo_set_source_surface(cr, border, kWindowX - 12, kWindowY - 12);
        cairo_paint(cr);
        cairo_destroy(cr);
        // Finishes any pending drawing, so the pixels are complete in memory before the iteration
        // ends.
        cairo_surface_flush(target);
        benchmark::DoNotOptimize(frame.data());
    }
    // Released while the bitmaps they point into are still alive.
    for (cairo_surface_t* s : {target, backdrop, picture, moved, window, border}) cairo_surface_destroy(s);
}

// False selects the masked window, true the ripple; compare each renderer case with the raw one of
// the same flag.
void BM_CloseUpOverRoom_renderer(benchmark::State& s) { renderer(s, false); }
void BM_CloseUpOverRoom_raw_cairo(benchmark::State& s) { raw(s, false); }
void BM_CloseUpTeleport_renderer(benchmark::State& s) { renderer(s, true); }
void BM_CloseUpTeleport_raw_cairo(benchmark::State& s) { raw(s, true); }

}  // namespace

BENCHMARK(BM_CloseUpOverRoom_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CloseUpOverRoom_raw_cairo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CloseUpTeleport_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CloseUpTeleport_raw_cairo)->Unit(benchmark::kMillisecond);
