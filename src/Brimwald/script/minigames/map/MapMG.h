#pragma once
// The shed's map: fifteen labelled flags carried into fifteen holes. A flag dropped on a free
// hole stays; on an occupied one it takes the hole and the flag that sat there follows the
// pointer instead; anywhere else it goes back to where it stood at the start. A flag in the
// hole of its own number lights up; all fifteen so win. Flags 5 to 10 come with "flags1",
// 11 to 15 with "flags2", and none moves before both are in. The right button sends a carried
// flag back. The placement is stored at every closing.

#include <memory>
#include <string>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/minigames/ActivatingMinigame.h"

namespace Brimwald::script::minigames::map {

class Flag;
class Hole;
class MapData;

class MapMG : public puzzleAdventure::minigames::ActivatingMinigame {
public:
    static constexpr const char* CLASS_NAME = "Brimwald.script.minigames.map.MapMG";
    static constexpr int FLAGS_COUNT = 15;
    static constexpr const char* FLAGS_CONTAINER = "flagsContainer";
    static constexpr const char* STRINGS_SECTION = "MapMG";
    static constexpr const char* START_ANIMATION_1 = "startAnimation1";
    static constexpr const char* START_ANIMATION_2 = "startAnimation2";
    static constexpr double FADE_TIME = 300;

    MapMG();
    ~MapMG() override;

    void initGraphics() override;
    void onAllContainersFilled() override;
    void onItemUsed(const std::string& itemName) override;
    void replay() override;
    void closeView() override;
    void skipGame() override;
    void onWinCheatPressed() override;

    // What the flags use.
    void changeControls(bool enable);
    Hole* getHoleOverWhichFlagIs() const;
    void checkWin();
    void checkHoles();
    Flag* movedFlag() const { return movedFlag_; }
    void setMovedFlag(Flag* flag) { movedFlag_ = flag; }
    puzzleAdventure::minigames::MinigameServices& sounds() { return services(); }
    const std::shared_ptr<platform::DisplayObjectContainer>& room() const { return room_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& flagsContainer() const { return flagsContainer_; }
    /// The pointer's last place in the room clip.
    platform::Point pointer() const { return pointer_; }
    void notePointer(double stageX, double stageY);
    /// The right button's notification.
    void onRightMouseDown();

    const std::vector<std::shared_ptr<Flag>>& getFlags() const { return flags; }
    const std::vector<std::shared_ptr<Hole>>& getHoles() const { return holes; }
    /// The placement stored, or none (with the reason for a damaged one).
    static std::optional<std::vector<int>> readPlacement(const platform::Value& stored, std::string* why = nullptr);

protected:
    std::unique_ptr<puzzleAdventure::data::LocationData> getNewSave() const override;

private:
    void startGame();
    void fadeIn(int from, int to);
    std::string startLabel(const char* item) const;
    MapData* mapRecord() const;

    std::shared_ptr<platform::DisplayObjectContainer> room_;
    std::shared_ptr<platform::DisplayObjectContainer> flagsContainer_;
    Flag* movedFlag_ = nullptr;
    std::vector<std::shared_ptr<Flag>> flags;
    std::vector<std::shared_ptr<Hole>> holes;
    puzzleAdventure::minigames::HeldSound rightSound_;
    platform::ListenerHandle right_;
    platform::Point pointer_;
};

}  // namespace Brimwald::script::minigames::map
