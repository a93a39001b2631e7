#pragma once
// The clock in the agent's ward. The screwdriver opens its case and the clock parts repair it;
// then five rings stand on its face and all five must stand at 0 degrees. Rings 3 and 4 turn by
// their grips and are geared: turning ring 4 turns ring 3 the other way by as much, turning
// ring 3 takes ring 4 along on every second frame from the third. Every release settles both
// on the nearest 30 degrees; 800 ms later the position wins or is saved. The win also finishes
// the ward's table close-up once its jug and towel are taken.

#include <memory>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/minigames/ActivatingMinigame.h"
#include "puzzleAdventure/minigames/clock/ClockLayout.h"

namespace puzzleAdventure::items {
class StatedItem;
}

namespace puzzleAdventure::minigames::clock {

class ClockData;
class Part;

class ClockMG : public ActivatingMinigame {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.minigames.clock.ClockMG";
    static constexpr const char* CLOCK_CLIP = "clock";
    static constexpr const char* BOLT = "bolt";
    static constexpr const char* PART_PREFIX = "part";
    static constexpr const char* CLOCK_ANIM_1 = "clockAnim1";
    static constexpr const char* CLOCK_ANIM_2 = "clockAnim2";
    static constexpr const char* TABLE = "pfTable";
    static constexpr const char* TABLE_LETTER = "letter1";
    static constexpr const char* TABLE_COUNTER = "cache2";
    /// Stored angles read beyond this count are left out.
    static constexpr size_t MAX_STORED = 16;

    ClockMG();
    ~ClockMG() override;

    void initGraphics() override;
    void closeView() override;
    void replay() override;
    void onWinCheatPressed() override;
    void winGame() override;
    void skipGame() override;
    void onAllContainersFilled() override;

    /// Every frame of a turn: the geared partner follows the turned ring.
    void definingRelation(double step, Part& part);

    // What it holds, for tests.
    const std::vector<std::shared_ptr<Part>>& getParts() const { return parts; }
    int getRotate() const { return rotate; }

protected:
    std::unique_ptr<data::LocationData> getNewSave() const override;

private:
    void onDownPart(Part& part);
    void onUpPart(Part& part);
    void onActivatingPart();
    void showRepairedParts(bool show);
    void refreshInPlace();
    void saveGame();
    void loadGame();
    void cleanParts();
    ClockData* clockRecord() const;

    std::vector<std::shared_ptr<Part>> parts;
    int rotate = 0;
    std::shared_ptr<items::StatedItem> clockAnim2;
    std::vector<platform::ListenerHandle> partListeners_;
    platform::ListenerHandle repaired_;
    /// The scene root the tween engine runs on in a replay from the extras.
    std::shared_ptr<platform::DisplayObject> tweenRoot_;
};

}  // namespace puzzleAdventure::minigames::clock
