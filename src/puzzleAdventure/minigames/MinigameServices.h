#pragma once
// What a minigame reaches outside itself, handed to it by its base (`MinigameBase::services()`):
// the room registry, the game panel, sounds, the profile and its awards, the analytics, delayed
// calls, the tween engine and the array animator. A minigame asks these and never a manager's single instance, so a
// test hands it fakes (`MinigameBase::setServices`). The running game's answers are the default.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Object.h"
#include "platform/events/ListenerHandle.h"
#include "sdk/managers/SoundMgr.h"

namespace puzzleAdventure::data {
class FullSave;
}
namespace puzzleAdventure::gamePanel {
class GamePanelLogic;
}
namespace puzzleAdventure::locations {
class GameFlowMgr;
class LocationBase;
}  // namespace puzzleAdventure::locations
namespace puzzleAdventure::tools {
class PropertyChanger;
class PropertyChangerByArray;
}  // namespace puzzleAdventure::tools

namespace puzzleAdventure::minigames {

class MinigameServices {
public:
    using Sound = sdk::managers::SoundMgr::SoundRecord;
    virtual ~MinigameServices() = default;

    /// A registered location, minigame or close-up; none for an unknown id or without a game.
    virtual std::shared_ptr<locations::LocationBase> room(const std::string& id) const = 0;
    /// The running game's panel; none in free mode.
    virtual gamePanel::GamePanelLogic* panel() const = 0;
    /// Plays a sound by its identifier; none when nothing plays.
    virtual Sound playSound(const std::string& id) = 0;
    /// The current profile's progress; none without a game.
    virtual data::FullSave* profile() const = 0;
    virtual void addAchievement(int id) = 0;
    /// An award's pop-up shows now or waits its turn.
    virtual bool awardShowing() const = 0;
    virtual void reportGameEvent(const std::string& eventId, const std::optional<std::string>& param) = 0;
    /// Whether a game runs (none in a replay from the extras).
    virtual bool gameRunning() const = 0;
    /// Calls `fn` after `delayMs` unless `guard` has ended by then.
    virtual void callLater(double delayMs, std::function<void()> fn, const platform::Lifetime& guard) = 0;
    /// The game's tween engine (paused with the game unless a tween asks otherwise).
    virtual tools::PropertyChanger& tweens() = 0;
    /// The game's array animator (paths of precomputed steps); the running game's unless a
    /// test hands another.
    virtual tools::PropertyChangerByArray& arrayTweens();
};

/// The running game's answers: the registry the minigame was made by, the game's managers.
class GameMinigameServices : public MinigameServices {
public:
    explicit GameMinigameServices(const locations::LocationBase& owner) : owner_(owner) {}
    std::shared_ptr<locations::LocationBase> room(const std::string& id) const override;
    gamePanel::GamePanelLogic* panel() const override;
    Sound playSound(const std::string& id) override;
    data::FullSave* profile() const override;
    void addAchievement(int id) override;
    bool awardShowing() const override;
    void reportGameEvent(const std::string& eventId, const std::optional<std::string>& param) override;
    bool gameRunning() const override;
    void callLater(double delayMs, std::function<void()> fn, const platform::Lifetime& guard) override;
    tools::PropertyChanger& tweens() override;

private:
    const locations::LocationBase& owner_;
};

/// One kind of sound of a piece or a minigame, held from its start until its playback ends, so
/// a repeated action never stacks it.
class HeldSound : public platform::Trackable {
public:
    /// Starts the sound unless its previous play still runs; true when it started.
    bool play(MinigameServices& services, const std::string& id);
    bool playing() const;
    void release();
    /// Stops the sound at once when it still plays, and releases it.
    void stop();

private:
    MinigameServices::Sound sound_;
    platform::ListenerHandle end_;
};

}  // namespace puzzleAdventure::minigames
