#pragma once
// The pier by the river: a fish swims its loop while the water splashes. Once the scoop net is
// in the water the close-up watches the fish, and when it passes the catching stretch of its
// loop ("target") while the game runs and the journal is closed, it is caught: the fish goes to
// the inventory and the close-up is won.

#include <memory>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/puzzleframes/PuzzleFrameBase.h"
#include "puzzleAdventure/puzzleframes/unique/CloseUpPointer.h"
#include "sdk/managers/SoundMgr.h"

namespace platform {
class MovieClip;
}
namespace sdk::utils::timers {
class TimerPauseable;
}
namespace puzzleAdventure::items {
class StatedItem;
}

namespace puzzleAdventure::puzzleframes::unique {

class Pier : public PuzzleFrameBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.puzzleframes.unique.Pier";
    static constexpr const char* FISH = "fishAnim";
    static constexpr const char* TARGET_LABEL = "target";
    static constexpr double HINT_X = 620, HINT_Y = 443;

    Pier();
    ~Pier() override;

    void initGraphics() override;
    void onEnabledHintClick() override;
    bool canDoAnything() const override;
    void closeView() override;

    // --- what it holds (read by tests) ---
    const std::shared_ptr<sdk::utils::timers::TimerPauseable>& stepTimer() const { return stepTimer_; }
    const sdk::managers::SoundMgr::SoundRecord& loopSound() const { return loop_; }
    const CloseUpPointer& pointer() const { return hintPointer_; }

private:
    void onStepAnim();
    void openBook(platform::Event& event);
    bool netWaits() const;

    std::shared_ptr<platform::MovieClip> fish_;
    std::shared_ptr<items::StatedItem> pierContainer_;
    std::shared_ptr<sdk::utils::timers::TimerPauseable> stepTimer_;
    sdk::managers::SoundMgr::SoundRecord loop_;
    CloseUpPointer hintPointer_;
    platform::ListenerHandle tick_, book_;
};

}  // namespace puzzleAdventure::puzzleframes::unique
