#pragma once
// The cave's keys stash: the stamp unlocks it, the buttons fill its keypad, and once the main
// table's code stash is open the nine keys answer. Four presses make a code; the right one lets
// the handle open the vent-code cache, a wrong one throws every key back up. The code is
// judged when its fourth press is recorded, after the press animations still running, so a
// code that repeats a key (whose second press does not animate) is judged like any other.

#include <array>
#include <memory>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/puzzleframes/PuzzleFrameBase.h"
#include "puzzleAdventure/puzzleframes/unique/ClipPresses.h"
#include "puzzleAdventure/puzzleframes/unique/CloseUpPointer.h"
#include "sdk/managers/SoundMgr.h"

namespace platform {
class MovieClip;
}
namespace puzzleAdventure::items {
class StatedItem;
}

namespace puzzleAdventure::puzzleframes::unique {

class KeysStash : public PuzzleFrameBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.puzzleframes.unique.KeysStash";
    static constexpr size_t BUTTONS_VALUE = 9;
    /// Key numbers (1 for "button1") in pressing order.
    static constexpr std::array<int, 4> COMBINATION = {5, 9, 5, 5};
    static constexpr const char* MAIN_TABLE_ID = "pfMainTable";
    static constexpr double HINT_X = 507, HINT_Y = 406;

    void initGraphics() override;
    void closeView() override;
    void onWinCheatPressed() override;
    bool canDoAnything() const override;
    void onEnabledHintClick() override;

    /// A click on key `index` (0 for "button1").
    void pressButton(size_t index);

    // --- what it holds (read by tests) ---
    const std::vector<std::shared_ptr<platform::MovieClip>>& getButtons() const { return buttons; }
    const std::vector<size_t>& getPresses() const { return combinat; }
    bool buttonsEnabled() const { return presses_.enabled(); }
    bool isCodeEntered() const { return isWin; }
    const CloseUpPointer& pointer() const { return navigationHintEffect; }

private:
    bool isLive() const;
    void enableButtons(bool enable);
    void onPressEnd(size_t index);
    void judgeCode();
    void throwBack();
    void onContainerChanged();
    void onHandleChanged();

    std::vector<std::shared_ptr<platform::MovieClip>> buttons;
    std::vector<size_t> combinat;
    bool isWin = false;
    std::shared_ptr<items::StatedItem> containerStamp, buttonsContainer, cacheVentCode;
    CloseUpPointer navigationHintEffect;
    sdk::managers::SoundMgr::SoundRecord soundMouseClick;
    ClipPresses presses_;
    /// The keys whose press animation runs (a bit each), and the keys on their way back up.
    unsigned pressing_ = 0, throwing_ = 0;
    platform::ListenerHandle stampChanged_, buttonsChanged_, handleChanged_, soundEnd_;
};

}  // namespace puzzleAdventure::puzzleframes::unique
