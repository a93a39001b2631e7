// The final game's beam: level 3 on its solution but one mirror, over a room of the art's shape
// (the 64 drop areas and the level's mirror clips in "grid", the lamps). Per iteration the beam
// is traced once (`trace`), or a mirror is carried off and dropped back, which traces twice
// (`drop`). The target: a trace well under a millisecond.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Brimwald/script/minigames/finalgame/game/FinalGameHost.h"
#include "Brimwald/script/minigames/finalgame/game/GameLogic.h"
#include "Brimwald/script/minigames/finalgame/game/fieldobj/Laser.h"
#include "Brimwald/script/minigames/finalgame/game/fieldobj/Mirror.h"
#include "Brimwald/script/minigames/finalgame/utils/DragHelper.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Timeline.h"

namespace {

namespace fg = Brimwald::script::minigames::finalgame;

std::shared_ptr<platform::MovieClip> clip(int frames, const std::string& name) {
    auto timeline = std::make_shared<platform::TimelineData>();
    timeline->totalFrames = frames;
    auto made = std::make_shared<platform::MovieClip>(timeline);
    made->setName(name);
    return made;
}

std::shared_ptr<platform::Shape> square(double half, const std::string& name) {
    auto shape = std::make_shared<platform::Shape>();
    shape->setName(name);
    shape->graphics().beginFill(0xFFFFFF);
    shape->graphics().drawRect(-half, -half, 2 * half, 2 * half);
    shape->graphics().endFill();
    return shape;
}

std::shared_ptr<platform::MovieClip> room() {
    auto made = clip(1, "room");
    made->addChild(clip(3, "coverMask"));
    auto grid = clip(1, "grid");
    for (int k = 0; k < 64; ++k) {
        auto area = square(21.25, "d" + std::to_string(k));
        const fg::Vector2D cell = fg::DraggedBarrier::calcPosByIndex(k);
        area->setPosition(21.25 * cell.y, 21.25 * cell.x);
        grid->addChild(area);
    }
    for (const auto& row : fg::GameLogicLevel::table(3).mirrors) {
        auto mirror = clip(1, row.clip);
        mirror->addChild(square(53.125, "hitMirror"));
        grid->addChild(mirror);
    }
    made->addChild(grid);
    auto box = clip(1, fg::GameLogicLevel::table(3).container);
    for (const auto& lamp : fg::GameLogicLevel::table(3).lamps) box->addChild(clip(2, lamp.clip));
    made->addChild(box);
    return made;
}

// A host that never ends the game, so that the level stays to be measured.
class Host : public fg::FinalGameHost {
public:
    void setLevel(int) override {}
    int level() const override { return 3; }
    void startSecondLevel() override {}
    void startThirdLevel() override {}
    void showLevelContent(int, bool) override {}
    void theEnd() override {}
    std::shared_ptr<platform::DisplayObjectContainer> room() const override { return nullptr; }
    void playLevelAnim() override {}
    puzzleAdventure::minigames::MinigameServices* hostServices() override { return nullptr; }
};

platform::Value almostSolved() {
    const int areas[] = {15, 39, 56, 6, 61, 20, 36, 54};
    platform::Value state = platform::Value::newRecord();
    const auto& rows = fg::GameLogicLevel::table(3).mirrors;
    for (size_t i = 0; i < rows.size(); ++i) {
        const fg::Vector2D cell = fg::DraggedBarrier::calcPosByIndex(areas[i]);
        platform::Value xy = platform::Value::newRecord();
        xy.set("x", platform::Value(cell.x));
        xy.set("y", platform::Value(cell.y));
        state.set(rows[i].key, xy);
    }
    return state;
}

void BM_FinalGame_trace(benchmark::State& state) {
    Host host;
    auto level = std::make_shared<fg::GameLogicThirdLevel>(host);
    level->init(room());
    level->setGameState(almostSolved());
    for (auto _ : state) {
        level->laser()->update();
        benchmark::DoNotOptimize(level->laser()->numLamps);
    }
    state.counters["steps"] = level->laser()->lastSteps();
    level->destroy();
}
BENCHMARK(BM_FinalGame_trace)->Unit(benchmark::kMicrosecond);

void BM_FinalGame_drop(benchmark::State& state) {
    Host host;
    auto level = std::make_shared<fg::GameLogicThirdLevel>(host);
    level->init(room());
    level->setGameState(almostSolved());
    auto& mirror = *level->mirrors()[7];
    auto drag = level->dragMgr();
    for (auto _ : state) {
        const auto at = mirror.content->localToGlobal({0, 0});
        drag->onMouseDown(mirror.content, at);
        drag->onMouseUp();
        drag->onMouseUp();
        benchmark::DoNotOptimize(level->laser()->numLamps);
    }
    level->destroy();
}
BENCHMARK(BM_FinalGame_drop)->Unit(benchmark::kMicrosecond);

}  // namespace
