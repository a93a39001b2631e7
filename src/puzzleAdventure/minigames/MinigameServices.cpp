/*
 * Passes a minigame's requests on to its owner or to the game's managers, and keeps a started
 * sound from being stacked. The forwarding methods hold nothing but the owner, so each answer is
 * looked up at the moment of the call. HeldSound starts its sound through the same interface and
 * keeps the record and its end listener as a pair, dropped together.
 */
#include "puzzleAdventure/minigames/MinigameServices.h"

#include "native/Pellacord.h"
#include "platform/time/TimeSource.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/sound/PlayersMgr.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "puzzleAdventure/tools/PropertyChangerByArray.h"
#include "sdk/events/SoundChannelDataEvent.h"
#include "sdk/managers/data/SoundChannelData.h"

namespace puzzleAdventure::minigames {

std::shared_ptr<locations::LocationBase> GameMinigameServices::room(const std::string& id) const {
    auto* flow = owner_.registry();
    return flow ? flow->getRoom(id) : nullptr;
}

gamePanel::GamePanelLogic* GameMinigameServices::panel() const { return owner_.gamePanel(); }

MinigameServices::Sound GameMinigameServices::playSound(const std::string& id) {
    return sound::PlayersMgr::instance().playSound(id);
}

data::FullSave* GameMinigameServices::profile() const { return owner_.profileRecord(); }

void GameMinigameServices::addAchievement(int id) { tools::GameProbe::get().addAchievement(id); }

bool GameMinigameServices::awardShowing() const { return tools::GameProbe::get().awardShowing(); }

void GameMinigameServices::reportGameEvent(const std::string& eventId, const std::optional<std::string>& param) {
    native::Pellacord::getInstance().reportGameEvent(eventId, param);
}

bool GameMinigameServices::gameRunning() const { return tools::GameProbe::get().gameRunning(); }

void GameMinigameServices::callLater(double delayMs, std::function<void()> fn, const platform::Lifetime& guard) {
    platform::callLater(delayMs, std::move(fn), guard);
}

tools::PropertyChanger& GameMinigameServices::tweens() { return tools::PropertyChanger::getInstance(); }

// Defined on the base class, so a set of services that does not override it still reaches the
// shared animator.
tools::PropertyChangerByArray& MinigameServices::arrayTweens() { return tools::PropertyChangerByArray::getInstance(); }

bool HeldSound::play(MinigameServices& services, const std::string& id) {
    if (playing()) return false;
    // A sound that lost its name counts as not playing while its record and listener are still
    // held, so both go before the new ones arrive.
    release();
    sound_ = services.playSound(id);
    if (!sound_) return false;
    end_ = sound_->listen(sdk::events::SoundChannelDataEvent::PLAYBACK_COMPLETE, *this,
                          [this](platform::Event&) { release(); });
    return true;
}

// A sound released by the mixer (stopped, its type torn down) has no name left.
bool HeldSound::playing() const { return sound_ && !sound_->soundName().empty(); }

// Only lets go of the record and the listener; the mixer is not told to stop, which is what stop()
// adds.
void HeldSound::release() {
    end_.reset();
    sound_.reset();
}

void HeldSound::stop() {
    if (playing()) sdk::managers::SoundMgr::GetInstance().StopSound(sound_);
    release();
}

}  // namespace puzzleAdventure::minigames
