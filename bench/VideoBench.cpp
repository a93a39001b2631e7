// A cutscene's picture: the sample's 1024 × 600 clip decoded by the worker and uploaded into
// the software video object, a frame at a time; goal: decode and upload together under 8 ms
// of one core a frame (the process's CPU time, both threads counted). The sound starts with
// the first picture and the mixer plays it as it is consumed, so the two stay within the
// mixer's buffer (1024 samples, 23 ms: less than one frame) of each other.

#include <benchmark/benchmark.h>

#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "platform/video/MediaDecoder.h"
#include "platform/video/SoftwareVideo.h"

using namespace platform;

namespace {

const std::string kClip = std::string(HOPA_SAMPLE_CONTENT) + "/basegame/res/videos/tycoonsWard_01.mp4";

// Every iteration takes the next picture (25 a second of the clip) and uploads it.
void BM_VideoDecodeAndUpload(benchmark::State& state) {
    video::SoftwareVideo picture(1024, 600);
    video::MediaDecoder decoder(kClip, {});
    if (!decoder.waitOpened(5000) || decoder.state() != video::MediaDecoder::State::Playing) {
        state.SkipWithError("the sample clip does not open");
        return;
    }
    double t = 0;
    for (auto _ : state) {
        auto next = decoder.pictureAt(t, 5000);
        if (next) picture.showPicture(next->argb.data());
        t += 0.04;
        if (decoder.drained()) {
            state.PauseTiming();
            decoder.seek(0);
            t = 0;
            state.ResumeTiming();
        }
    }
    state.counters["pictures"] = double(picture.picturesShown());
}
BENCHMARK(BM_VideoDecodeAndUpload)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

// A whole frame of the display with the video object showing a picture, as the loop draws it.
void BM_VideoFrameDrawn(benchmark::State& state) {
    auto stage = std::make_shared<Stage>(1024, 768);
    auto picture = std::make_shared<video::SoftwareVideo>(1024, 600);
    picture->setY(75);
    stage->addChild(picture);
    std::vector<std::uint32_t> pixels(1024 * 600, 0xFF336699u);
    BitmapData frame(1024, 768, false, 0xFF000000u);
    for (auto _ : state) {
        pixels[0] ^= 1;  // a new picture every frame
        picture->showPicture(pixels.data());
        Renderer::renderFrame(*stage, frame);
        benchmark::DoNotOptimize(frame.data());
    }
}
BENCHMARK(BM_VideoFrameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
