#pragma once
// The office's safe: a lock of four dials that answer once the ring has been used on the safe,
// the safe part fitted and the pencil used on the office table. A click turns a dial one
// position on (the last one back to the first); the positions are kept in the safe's record.
// With all four on their winning positions the next try of the handle opens the safe.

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

namespace data {
class SafeData;
}

class Safe : public PuzzleFrameBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.puzzleframes.unique.Safe";
    static constexpr size_t ARROWS_VALUE = 4;
    static constexpr std::array<const char*, 11> FRAMES = {"act_1", "act_2", "act_3", "act_4",  "act_5", "act_6",
                                                           "act_7", "act_8", "act_9", "act_10", "act_11"};
    static constexpr std::array<const char*, ARROWS_VALUE> WIN_FRAMES = {"act_5", "act_7", "act_10", "act_9"};
    static constexpr const char* TABLE_OFFICE_ID = "pfTableOffice";
    static constexpr double HINT_X = 642, HINT_Y = 370;

    void initGraphics() override;
    void closeView() override;
    void onWinCheatPressed() override;
    bool canDoAnything() const override;
    void onEnabledHintClick() override;

    /// A click on dial `index`.
    void turnArrow(size_t index);

    // --- what it holds (read by tests) ---
    const std::vector<std::shared_ptr<platform::MovieClip>>& getArrows() const { return arrows; }
    bool arrowsEnabled() const { return presses_.enabled(); }
    bool isTurning() const { return isAnim; }
    bool isFinished() const { return isFinish; }
    const CloseUpPointer& pointer() const { return navigationHintEffect; }

protected:
    std::unique_ptr<puzzleAdventure::data::LocationData> getNewSave() const override;

private:
    bool arrowsReady() const;
    bool onWinFrames() const;
    void enableArrows(bool enable);
    void restoreArrows();
    void writePositions();
    /// Winning positions: finished and the dials off; otherwise ready for the next turn.
    void judgeArrows();
    void onTurnEnd(size_t index);
    void onContainerChanged();
    void sendWrongRemark();
    void playTurnSound();
    data::SafeData* safeRecord() const;

    std::shared_ptr<items::StatedItem> safeContainer, masksContainer, tableOfficeContainer;
    std::vector<std::shared_ptr<platform::MovieClip>> arrows;
    bool isAnim = false;
    bool isFinish = false;
    CloseUpPointer navigationHintEffect;
    sdk::managers::SoundMgr::SoundRecord soundClick;
    ClipPresses presses_;
    platform::ListenerHandle safeChanged_, masksChanged_, soundEnd_;
};

}  // namespace puzzleAdventure::puzzleframes::unique
