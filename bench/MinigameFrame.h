#pragma once
// What every minigame's frame benchmark shares: the minigame opened in the real game (the sample
// on fresh user data, then a new game's first room or the chapter as the extras start it, and the
// minigame pushed over it), the renderer's frames timed (the game's tick, then the scene drawn
// into a layout-sized frame), and the floor's frames timed alike. The opening is played frame by
// frame, and its longest frame is told.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "SampleGame.h"
#include "basegame/script/events/GameContainerEvent.h"
#include "platform/display/BitmapData.h"
#include "platform/render/Renderer.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/minigames/MinigameBase.h"
#include "sdk/managers/GlobalEventMgr.h"

namespace bench {

inline constexpr int kFrameWidth = 1024, kFrameHeight = 768;

using Clip = std::shared_ptr<platform::DisplayObjectContainer>;
using Minigame = std::shared_ptr<puzzleAdventure::locations::LocationBase>;

/// `holder`'s child `name` as a container, or null.
inline Clip child(const Clip& holder, const std::string& name) {
    return holder ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(holder->getChildByName(name)) : nullptr;
}

/// The minigame opened and settled: its scene clip and the scene's "room", or nulls when the game
/// did not get there.
struct Opened {
    Minigame minigame;
    Clip scene, room;
    double longestFrameMs = 0;  // from the opening's request until it has settled

    explicit operator bool() const { return scene && room; }
    template <class T>
    std::shared_ptr<T> as() const {
        return std::dynamic_pointer_cast<T>(minigame);
    }
};

enum class From { FirstRoom, Chapter };

/// How a benchmark opens its minigame.
struct Opening {
    std::string id;
    From from = From::FirstRoom;
    /// On the minigame before it opens (its record, its items' states); false stops the opening.
    std::function<bool(puzzleAdventure::locations::LocationBase&)> prepare;
    /// Whether the minigame that shows is the one to measure; by default once its scene has its "room".
    std::function<bool(const Opened&)> ready;
    /// Game time played once it shows.
    double settleMs = 1000;
    /// The developer's fill once settled, as when every part is in, and the 3 s its pictures take.
    bool fillContainers = false;
    /// On the settled minigame (its clips as play leaves them, what it plays further); false stops
    /// the opening.
    std::function<bool(const Opened&)> arrange;
};

/// The containers of `minigame` counted as filled: a `prepare` for the minigames that keep it in
/// their record.
inline bool containersFilled(puzzleAdventure::locations::LocationBase& minigame) {
    auto* record = dynamic_cast<puzzleAdventure::data::ActivatingMinigameData*>(minigame.getSaveData());
    if (record) record->setContainersFilled(true);
    return record != nullptr;
}

/// A minigame of the chapter, its containers counted as filled.
inline Opening filledInChapter(std::string id) {
    Opening o;
    o.id = std::move(id);
    o.from = From::Chapter;
    o.prepare = containersFilled;
    return o;
}

namespace detail {

/// Frames one by one until `until` holds or `ms` of game time have passed, each timed
/// into `longest`.
template <class Until>
bool playUntil(StartedGame& game, double ms, double& longest, Until&& until) {
    using Clock = std::chrono::steady_clock;
    auto& runtime = game.runtime();
    const double start = runtime.clock().nowMs();
    while (!until()) {
        if (runtime.clock().nowMs() - start >= ms) return false;
        const auto t = Clock::now();
        runtime.runFrames(1);
        longest = std::max(longest, std::chrono::duration<double, std::milli>(Clock::now() - t).count());
    }
    return true;
}

inline bool reach(StartedGame& game, From from) {
    if (!game.reachMenu()) return false;
    if (from == From::FirstRoom) return game.reachRoom();
    basegame::script::events::GameContainerEvent start("extra_start_game");
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(start);
    using puzzleAdventure::locations::GameFlowMgr;
    for (int waited = 0; waited < 40000; waited += 100) {
        game.runtime().advance(100);
        auto top = GameFlowMgr::exists() ? GameFlowMgr::getInstance().getActiveRoom() : nullptr;
        if (top && top->getId() == "hillBW" && top->getView()) return true;
    }
    return false;
}

}  // namespace detail

/// The minigame `o.id` opened as `o` says; falsy when the game does not get there.
inline Opened openMinigame(StartedGame& game, const Opening& o) {
    Opened out;
    if (!detail::reach(game, o.from)) return {};
    auto& flow = puzzleAdventure::locations::GameFlowMgr::getInstance();
    auto closed = flow.getRoom(o.id);
    if (!closed || (o.prepare && !o.prepare(*closed))) return {};
    using Clock = std::chrono::steady_clock;
    const auto asked = Clock::now();
    if (!flow.setActiveRoom(o.id)) return {};
    double longest = std::chrono::duration<double, std::milli>(Clock::now() - asked).count();
    const bool shown = detail::playUntil(game, 20000, longest, [&] {
        auto top = flow.getActiveRoom();
        out.minigame = top && top->getId() == o.id && top->getView() ? top : nullptr;
        out.scene = out.minigame ? out.minigame->getView()->content() : nullptr;
        out.room = out.scene && out.scene->stage() ? child(out.scene, "room") : nullptr;
        return out.room && (!o.ready || o.ready(out));
    });
    if (!shown) return {};
    detail::playUntil(game, o.settleMs, longest, [] { return false; });
    out.longestFrameMs = longest;
    if (o.fillContainers) {
        auto minigame = out.as<puzzleAdventure::minigames::MinigameBase>();
        if (!minigame) return {};
        minigame->onFillContainersCheat();
        game.runtime().advance(3000);
    }
    if (o.arrange && !o.arrange(out)) return {};
    return out;
}

/// The renderer's frames: per iteration `play` (the player's doing of that frame), the game's
/// frame tick, then `scene` drawn into a layout-sized frame cleared to black, as the game draws
/// its frame. Counters: `tick_ms` and `draw_ms`,
/// the mean of each half.
template <class Play>
void timeFrames(benchmark::State& state, StartedGame& game, const platform::DisplayObject& scene, Play&& play) {
    // Cleared opaque and only painted over, the frame stays opaque, as the game's does; marked
    // transparent, the drawing makes no pass to force its alpha afterwards, which the game's frame
    // never makes. The pixels are the same.
    platform::BitmapData frame(kFrameWidth, kFrameHeight, true, 0xFF000000);
    using Clock = std::chrono::steady_clock;
    Clock::duration ticks{}, draws{};
    for (auto _ : state) {
        const auto start = Clock::now();
        play();
        game.runtime().runFrames(1);
        const auto ticked = Clock::now();
        frame.fillRect({0, 0, double(kFrameWidth), double(kFrameHeight)}, 0xFF000000);
        platform::Renderer::draw(scene, frame, scene.concatenatedMatrix());
        benchmark::DoNotOptimize(frame.data());
        ticks += ticked - start;
        draws += Clock::now() - ticked;
    }
    const double n = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["tick_ms"] = std::chrono::duration<double, std::milli>(ticks).count() / n;
    state.counters["draw_ms"] = std::chrono::duration<double, std::milli>(draws).count() / n;
}

inline void timeFrames(benchmark::State& state, StartedGame& game, const platform::DisplayObject& scene) {
    timeFrames(state, game, scene, [] {});
}

/// The floor's frames: `draw` makes one and gives its pixels; twenty go first, unmeasured.
template <class Draw>
void timeFloor(benchmark::State& state, Draw&& draw) {
    for (int i = 0; i < 20; ++i) benchmark::DoNotOptimize(draw());
    for (auto _ : state) benchmark::DoNotOptimize(draw());
}

}  // namespace bench
