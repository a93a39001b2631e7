#pragma once
// The scenes of the frame benchmarks: a full-screen backdrop and many small animated
// clips (a vector blob and a small bitmap looping over four poses, or more), optionally
// turned and scaled (all alike or each its own way), with text fields over them, with a few
// half transparent and glowing clips, stopped and moved about, or fading in and out.
// Shared with the golden-frame test, which checks that the renderer still draws them
// as it did.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

namespace benchscenes {

using namespace platform;

constexpr int kWidth = 1280, kHeight = 800;

struct SceneOptions {
    int clips = 100;
    bool effects = false;       // a tenth of the clips half transparent, a few glowing
    double rotation = 0;        // of every clip, degrees
    double scale = 1;           // of every clip
    double turnEach = 0;        // degrees each clip is turned beyond the one before
    double scaleEach = 0;       // each clip's scale this much larger than the one before, over a cycle of 8
    int texts = 0;              // text fields over the clips
    bool still = false;         // the clips stopped: nothing changes from frame to frame
    bool noisyBackdrop = true;  // false: a smooth one, which a PNG keeps small
    int poses = 4;              // frames of the clips' loop
    double step = 0;            // pixels each clip moves a frame, along a path of 40 steps
    bool fade = false;          // every clip's opacity tweens, over 50 frames
};

inline std::shared_ptr<BitmapData> noise(int w, int h, bool transparent) {
    auto b = std::make_shared<BitmapData>(w, h, transparent, 0);
    std::uint32_t s = 12345;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            s = s * 1664525u + 1013904223u;
            std::uint32_t a =
                transparent ? ((x - w / 2) * (x - w / 2) + (y - h / 2) * (y - h / 2) < w * h / 4 ? 255 : 0) : 255;
            b->setPixel32(x, y, (a << 24) | (s >> 8 & 0xFFFFFF));
        }
    return b;
}

inline std::shared_ptr<BitmapData> gradient(int w, int h) {
    auto b = std::make_shared<BitmapData>(w, h, false, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b->setPixel32(x, y,
                          0xFF000000u | std::uint32_t(x * 255 / w) << 16 | std::uint32_t(y * 255 / h) << 8 | 0x60);
    return b;
}

// A clip of `frames` frames: a vector blob and a small bitmap moving and turning.
inline std::shared_ptr<const TimelineData> clipTimeline(std::shared_ptr<BitmapData> sprite, int frames = 4) {
    auto t = std::make_shared<TimelineData>();
    t->totalFrames = frames;
    TimelinePlacement blob;
    blob.name = "blob";
    blob.factory = [] {
        auto s = std::make_shared<Shape>();
        s->graphics().beginFill(0xFFAA33);
        s->graphics().drawCircle(0, 0, 12);
        s->graphics().beginFill(0x3366FF, 0.7);
        s->graphics().drawRoundRect(-8, -4, 16, 8, 4);
        return s;
    };
    blob.firstFrame = 1, blob.lastFrame = frames;
    blob.keys = {{1, 0, 0, 1, 1, 0, 1, true}, {frames, 10, 6, 1.2, 1.2, 45, 1, false}};
    TimelinePlacement icon;
    icon.name = "icon";
    icon.factory = [sprite] { return std::make_shared<Bitmap>(sprite); };
    icon.firstFrame = 1, icon.lastFrame = frames;
    icon.depth = 1;
    icon.keys = {{1, 16, 0, 1, 1, 0, 1, true}, {frames, 20, 4, 1, 1, 0, 1, false}};
    t->placements = {blob, icon};
    t->normalise();
    return t;
}

inline std::shared_ptr<TextField> label(int i) {
    auto f = DisplayObject::create<TextField>();
    TextFormat t;
    t.size = 16;
    t.color = 0xFFFFF0;
    f->setDefaultTextFormat(t);
    f->setWidth(220);
    if (i % 2) {
        f->setWordWrap(true);
        f->setMultiline(true);
        f->setAutoSize(TextFieldAutoSize::Left);
        f->setText("Look behind the clock, then find the key " + std::to_string(i) + " under the stairs.");
    } else {
        f->setHeight(24);
        f->setText("Score " + std::to_string(1000 + 37 * i));
    }
    f->setPosition(20 + (i % 5) * 250, 60 + (i / 5) * 190);
    return f;
}

struct Scene {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(kWidth, kHeight);
    BitmapData frame{kWidth, kHeight, false, 0xFF000000};
    SceneOptions options;
    std::vector<std::shared_ptr<MovieClip>> clips;
    int ticks = 0;
    int rowStep = 75;  // ten clips a row; more than ten rows are packed closer, to stay on the screen

    explicit Scene(const SceneOptions& o) : options(o) {
        rowStep = std::min(75, 750 / std::max(1, (o.clips + 9) / 10));
        stage->addChild(
            std::make_shared<Bitmap>(o.noisyBackdrop ? noise(kWidth, kHeight, false) : gradient(kWidth, kHeight)));
        auto timeline = clipTimeline(noise(32, 32, true), o.poses);
        for (int i = 0; i < o.clips; ++i) {
            auto clip = std::make_shared<MovieClip>(timeline);
            clip->setPosition(40 + (i % 10) * 120, 40 + (i / 10) * rowStep);
            if (o.rotation != 0 || o.turnEach != 0) clip->setRotation(o.rotation + i * o.turnEach);
            if (o.scale != 1 || o.scaleEach != 0) clip->setScale(o.scale * (1 + o.scaleEach * (i % 8)));
            if (o.still || o.step != 0) clip->gotoAndStop(1 + i % 4);
            else clip->gotoAndPlay(1 + i % o.poses);
            clips.push_back(clip);
            if (o.effects && i % 10 == 0) clip->setAlpha(0.5);
            if (o.effects && i % 25 == 0) clip->setFilters({GlowFilter{0xFFFFCD, 0.5, 8, 8, 2, 3}});
            stage->addChild(clip);
        }
        for (int i = 0; i < o.texts; ++i) stage->addChild(label(i));
    }

    /// One frame of the game: the clips advance, and move or fade.
    void tick() {
        stage->tickFrame();
        ++ticks;
        for (size_t i = 0; i < clips.size(); ++i) {
            if (options.step != 0) {
                // Right and down, then back: a path that comes back every 40 frames.
                int at = (ticks + int(i)) % 40, along = at < 20 ? at : 40 - at;
                clips[i]->setPosition(40 + double(i % 10) * 120 + along * options.step,
                                      40 + double(i / 10) * rowStep + along * options.step / 2);
            }
            if (options.fade) {
                int at = (ticks + int(i) * 3) % 50;
                clips[i]->setAlpha(0.2 + 0.8 * std::abs(at - 25) / 25.0);
            }
        }
    }
};

}  // namespace benchscenes
