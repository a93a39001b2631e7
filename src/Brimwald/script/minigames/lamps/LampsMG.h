#pragma once
// The chapter's lamps puzzle: twelve lamps of five pictures each and a black and white
// selector (`LampsLogic`). No room of the chapter leads to it and its win has no effect: it is
// reached from the developer's list of minigames. Nothing of it is stored; every opening starts
// from the start position.

#include <memory>
#include <string>

#include "puzzleAdventure/minigames/MinigameBase.h"

namespace Brimwald::script::minigames::lamps {

class LampsLogic;

class LampsMG : public puzzleAdventure::minigames::MinigameBase {
public:
    static constexpr const char* CLASS_NAME = "Brimwald.script.minigames.lamps.LampsMG";
    static constexpr int LAMPS_NUMBER = 12;
    static constexpr const char* LAMP = "lamp";
    static constexpr const char* SELECTOR = "selector";
    static constexpr const char* GAME_FIELD = "gameField";

    LampsMG();
    ~LampsMG() override;

    void initGraphics() override;
    void replay() override;
    void closeView() override;
    /// The logic's win: nothing is recorded, shown or closed.
    void epicWin(const std::string& result);

    LampsLogic* logic() const { return logic_.get(); }

private:
    std::shared_ptr<LampsLogic> logic_;
    std::shared_ptr<platform::DisplayObject> gameField_;
};

}  // namespace Brimwald::script::minigames::lamps
