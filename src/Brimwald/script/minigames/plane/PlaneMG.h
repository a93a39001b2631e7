#pragma once
// The lake's plane: eight ring sliders on the slider kit (`GameLogic`). The propeller and the
// three cylinders go into their containers first; until its cylinder is in, each of three
// sliders is hidden (it still plays). Only the arming lets the release that leaves every slider
// at 7 win and close. The table is stored at every closing.

#include <memory>
#include <string>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/minigames/ActivatingMinigame.h"

namespace Brimwald::script::minigames::plane {

class GameLogic;
class PlaneData;

class PlaneMG : public puzzleAdventure::minigames::ActivatingMinigame {
public:
    static constexpr const char* CLASS_NAME = "Brimwald.script.minigames.plane.PlaneMG";
    /// Each cylinder item and the slider clip it reveals.
    static constexpr const char* CYLINDERS[3][2] = {{"cyl1", "slider0"}, {"cyl2", "slider7"}, {"cyl3", "slider3"}};

    PlaneMG();
    ~PlaneMG() override;

    void initGraphics() override;
    void onAllContainersFilled() override;
    void replay() override;
    void skipGame() override;
    void onWinCheatPressed() override;
    void closeView() override;

    GameLogic* getGameLogic() const { return gameLogic.get(); }
    /// A stored table that the game can play, or none (with a log line for a damaged one).
    static platform::Value readTable(const platform::Value& stored, std::string* why = nullptr);

protected:
    std::unique_ptr<puzzleAdventure::data::LocationData> getNewSave() const override;

private:
    void attachWin();
    void onCylinderLabel(size_t index);
    PlaneData* planeRecord() const;

    std::shared_ptr<platform::DisplayObjectContainer> room;
    std::shared_ptr<GameLogic> gameLogic;
    std::vector<platform::ListenerHandle> cylinders_;
    platform::ListenerHandle win_;
};

}  // namespace Brimwald::script::minigames::plane
