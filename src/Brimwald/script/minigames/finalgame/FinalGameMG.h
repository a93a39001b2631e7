#pragma once
// The chapter's last minigame, opened from the secret room. Once the diamonds are in their
// container, three laser levels follow one another in the same room: mirrors are carried onto
// drop areas until the beam lights the level's lamps. The last level solved, or a skip at any
// level, completes the profile's progress, wins and closes; the closing hands the chapter's end
// to the secret room. The record keeps the active level and its mirrors' cells.

#include <memory>

#include "Brimwald/script/minigames/finalgame/game/FinalGameHost.h"
#include "platform/core/Value.h"
#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/minigames/ActivatingMinigame.h"

namespace Brimwald::script::minigames::finalgame {

class FinalGameData;
class GameLogicLevel;

class FinalGameMG : public puzzleAdventure::minigames::ActivatingMinigame, public FinalGameHost {
public:
    static constexpr const char* CLASS_NAME = "Brimwald.script.minigames.finalGame.FinalGameMG";
    static constexpr const char* WIN_GAME = "winGame";
    static constexpr const char* SECRET_ROOM = "secretBW";
    static constexpr const char* LEVEL_ANIM = "finalLevelAnim";
    static constexpr const char* GRID = "grid";
    static constexpr const char* FULL_MIRROR = "elem_full_FirstLevel";
    static constexpr const char* FULL_MIRROR_1 = "elem_full1_FirstLevel";

    FinalGameMG();
    ~FinalGameMG() override;

    void initGraphics() override;
    void onAllContainersFilled() override;
    void closeView() override;
    void replay() override;
    void skipGame() override;
    void onWinCheatPressed() override;

    // What the levels ask of it.
    void setLevel(int value) override { level_ = value; }
    int level() const override { return level_; }
    void startSecondLevel() override;
    void startThirdLevel() override;
    void showLevelContent(int level, bool show) override;
    void theEnd() override;
    std::shared_ptr<platform::DisplayObjectContainer> room() const override { return room_; }
    void playLevelAnim() override;
    puzzleAdventure::minigames::MinigameServices* hostServices() override { return &services(); }

    GameLogicLevel* gameLogic() const { return gameLogic_.get(); }
    bool isWon() const { return isWin; }

protected:
    std::unique_ptr<puzzleAdventure::data::LocationData> getNewSave() const override;

private:
    /// The stored value when it is whole; none (with a log line) when it is missing or damaged.
    platform::Value loadGame();
    void saveGame();
    void startLevel(int number);
    void subscribe();
    void updatePanel(bool enabled);
    void makeWinActions();
    void setFirstMirrorsAlpha(double alpha);
    bool playable() const;
    FinalGameData* finalRecord() const;

    std::shared_ptr<platform::DisplayObjectContainer> room_;
    std::shared_ptr<GameLogicLevel> gameLogic_;
    std::vector<platform::ListenerHandle> logicListeners_;
    int level_ = 1;
    bool isWin = false;
    /// The win waits for the closing that follows it to end the chapter.
    bool endPending_ = false;
};

}  // namespace Brimwald::script::minigames::finalgame
