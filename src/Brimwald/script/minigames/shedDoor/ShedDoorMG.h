#pragma once
// The island's shed door: a 4 x 4 board of picture tiles. A click on a centre tile turns the
// ring of eight around it one place clockwise, shown by the rotator; the four key pictures in
// the centre open the door. Two parts ("shedP1", "shedP2") go into its container first.

#include <memory>
#include <string>
#include <vector>

#include "Brimwald/script/minigames/shedDoor/ShedDoorBoard.h"
#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/minigames/ActivatingMinigame.h"

namespace Brimwald::script::minigames::shedDoor {

class AnimRotate;
class ShedDoorData;
class TileShedDoor;

class ShedDoorMG : public puzzleAdventure::minigames::ActivatingMinigame {
public:
    static constexpr const char* CLASS_NAME = "Brimwald.script.minigames.shedDoor.ShedDoorMG";
    static constexpr const char* ROTATOR = "animRotate";
    static constexpr const char* START_ANIMATION = "startAnimation";
    static constexpr const char* START_ANIMATION1 = "startAnimation1";
    static constexpr const char* START_ANIMATION2 = "startAnimation2";
    static constexpr const char* SAVE_KEY = "saveCurrentPosition";
    static constexpr double HIDE_DELAY = 200;

    ShedDoorMG();
    ~ShedDoorMG() override;

    void initGraphics() override;
    void onAllContainersFilled() override;
    void onItemUsed(const std::string& itemName) override;
    void replay() override;
    void skipGame() override;
    void onWinCheatPressed() override;
    void closeView() override;

    /// A centre tile's click (index 0..3); the tiles send it, tests call it.
    void onClickTile(int centre);
    /// The rotator's end.
    void stopAnimation();

    // What it holds, for tests.
    const std::vector<std::shared_ptr<TileShedDoor>>& getTiles() const { return tiles_; }
    AnimRotate* rotator() const { return rotator_.get(); }
    Board board() const;
    bool listening() const { return !tileListeners_.empty(); }
    bool startItemsHidden() const;

protected:
    std::unique_ptr<puzzleAdventure::data::LocationData> getNewSave() const override;

private:
    void updateListenersTile(bool on);
    void hideStartAnimElements();
    void watchStartItem(const char* name);
    void saveGame();
    Board loadBoard();
    void setAllActive(bool on);
    ShedDoorData* shedRecord() const;

    std::vector<std::shared_ptr<TileShedDoor>> tiles_;
    std::shared_ptr<AnimRotate> rotator_;
    int ring_ = 0;
    std::vector<platform::ListenerHandle> tileListeners_;
    std::vector<std::shared_ptr<platform::ListenerHandle>> labelListeners_;
    puzzleAdventure::minigames::HeldSound clickSound_;
    bool won_ = false;
    /// Ends at closing: a delayed hiding finds it gone and does nothing.
    std::unique_ptr<platform::Lifetime> opening_;
};

}  // namespace Brimwald::script::minigames::shedDoor
