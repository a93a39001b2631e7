#pragma once
// Stand-in for the chapter's final minigame until its own class is built: the sample minigame
// whose win (its panel's win button) completes the chapter on its save and whose closing after
// that win hands over to the secret room, which ends the chapter.

#include "puzzleAdventure/standIns/SampleMinigame.h"

namespace Brimwald::script::standIns {

class FinalGameStandIn : public puzzleAdventure::standIns::SampleMinigame {
public:
    /// Made under the final minigame's own class name until that class exists.
    static constexpr const char* CLASS_NAME = "Brimwald.script.minigames.finalGame.FinalGameMG";
    static constexpr const char* SECRET_ROOM = "secretBW";

    /// The win, and outside free mode the chapter complete.
    void winGame() override;
    /// After a win (unless the game is being torn down) the secret room plays the chapter's end.
    void closeView() override;

private:
    bool won_ = false;
};

}  // namespace Brimwald::script::standIns
