#pragma once
// A minigame of the chapter opened in the real game for its frame benchmarks: the sample started
// on fresh user data, the chapter started as the extras start it, then the minigame opened over
// its first room, its containers counted as filled beforehand when asked, and one second played.
// The opening is played frame by frame, and the longest of those frames is told.

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "SampleGame.h"
#include "basegame/script/events/GameContainerEvent.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "sdk/managers/GlobalEventMgr.h"

namespace bench {

/// The minigame's scene clip, or null when the game does not get there.
/// `longestFrameMs`, when given, gets the longest frame from the opening's request until one
/// second after the minigame shows.
inline std::shared_ptr<platform::DisplayObjectContainer> openChapterMinigame(StartedGame& game, const std::string& id,
                                                                             bool filled,
                                                                             double* longestFrameMs = nullptr) {
    if (!game.reachMenu()) return nullptr;
    basegame::script::events::GameContainerEvent start("extra_start_game");
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(start);
    using puzzleAdventure::locations::GameFlowMgr;
    bool inChapter = false;
    for (int waited = 0; waited < 40000 && !inChapter; waited += 100) {
        game.runtime().advance(100);
        auto top = GameFlowMgr::exists() ? GameFlowMgr::getInstance().getActiveRoom() : nullptr;
        inChapter = top && top->getId() == "hillBW" && top->getView();
    }
    if (!inChapter) return nullptr;
    auto minigame = GameFlowMgr::getInstance().getRoom(id);
    if (!minigame) return nullptr;
    if (auto* record = dynamic_cast<puzzleAdventure::data::ActivatingMinigameData*>(minigame->getSaveData()))
        record->setContainersFilled(filled);
    using Clock = std::chrono::steady_clock;
    double longest = 0;
    auto frame = [&] {
        const auto start = Clock::now();
        game.runtime().runFrames(1);
        longest = std::max(longest, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    };
    const auto started = Clock::now();
    if (!GameFlowMgr::getInstance().setActiveRoom(id)) return nullptr;
    longest = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    for (int frames = 0; frames < 500; ++frames) {
        frame();
        auto top = GameFlowMgr::getInstance().getActiveRoom();
        auto scene = top && top->getId() == id && top->getView() ? top->getView()->content() : nullptr;
        if (scene && scene->stage() && scene->getChildByName("room")) {
            for (int more = 0; more < 25; ++more) frame();
            if (longestFrameMs) *longestFrameMs = longest;
            return scene;
        }
    }
    return nullptr;
}

}  // namespace bench
