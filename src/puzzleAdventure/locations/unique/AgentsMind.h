#pragma once
// The agent's mind: the dream puzzle's remark items follow the symbol and the hose, and the
// water done leads to the ward; a player who solved the dream but not the ward is sent back
// there. After the laboratory's film the mind shows its later state. The bomb minigame's win
// ends the story here (`playVideoOnFinalGamePassed`).

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/unique/StorySteps.h"
#include "puzzleAdventure/minigames/StoryFinale.h"

namespace puzzleAdventure::locations::unique {

class AgentsMind : public LocationBase, public minigames::StoryFinale {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.unique.AgentsMind";
    static constexpr double TIMING = 400;
    static constexpr const char* TO_AGENTS_WARD = "toAgentsWard";
    static constexpr const char* LABORATORY_VIDEO = "vLaboratory_01";

    void initGraphics() override;
    void closeView() override;
    /// The base game's finale: the panel and the scene go, the outro plays over the game
    /// window, the quiz question follows it; the mind closes once the outro has started.
    void playVideoOnFinalGamePassed() override;
    const StorySteps& steps() const { return steps_; }

private:
    void onSimbolChanged();
    void releaseItems();
    StorySteps steps_{*this};
    StorySteps::Stated water, hose, simbol;
    platform::ListenerHandle waterActivated_, hoseActivated_, simbolChanged_, simbolActivated_, outroStarted_;
};

}  // namespace puzzleAdventure::locations::unique
