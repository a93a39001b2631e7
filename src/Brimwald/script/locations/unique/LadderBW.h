#pragma once
// The ladder: the rope used on it readies the cards minigame, whose cache then waits for the
// second rope and whose rope lump goes. A change the script did not hear is made good when the
// ladder closes.

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/unique/StorySteps.h"

namespace Brimwald::script::locations::unique {

class LadderBW : public puzzleAdventure::locations::LocationBase {
public:
    static constexpr const char* CLASS_NAME = "Brimwald.script.locations.unique.LadderBW";
    static constexpr const char* CARDS_MG = "mgCards";

    void initGraphics() override;
    void closeView() override;

private:
    /// The cards minigame's items as the rope on the ladder leaves them: a cache still at its
    /// first state moves on, the rope lump goes (in memory: the minigame's record takes them the
    /// next time it is saved).
    void readyCards();
    puzzleAdventure::locations::unique::StorySteps steps_{*this};
    puzzleAdventure::locations::unique::StorySteps::Stated ladder;
    platform::ListenerHandle ladderActivated_;
};

}  // namespace Brimwald::script::locations::unique
