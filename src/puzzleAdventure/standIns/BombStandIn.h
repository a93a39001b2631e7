#pragma once
// Stand-in for the bomb minigame, the story's last puzzle, until its own class is built: the
// sample minigame whose win (its panel's win button) completes the story for the profile and
// whose closing after that win hands over to the agent's mind, which ends the story.

#include "puzzleAdventure/standIns/SampleMinigame.h"

namespace puzzleAdventure::standIns {

class BombStandIn : public SampleMinigame {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.standIns.BombStandIn";
    static constexpr int PERFECTIONIST = 4;
    static constexpr int EXPERT_MINIGAMER = 6;

    /// The win, and outside free mode the story complete and its awards.
    void winGame() override;
    /// After a win (and unless the game is being torn down) the agent's mind plays the end.
    void closeView() override;
    /// The game is being torn down: the closing plays no end.
    void gameFinish() { finishing_ = true; }

private:
    bool won_ = false;
    bool finishing_ = false;
};

}  // namespace puzzleAdventure::standIns
