#pragma once
// The closet in the tycoon's ward: two sockets take the two buttons, then four buttons must be
// pressed in their own order. The right order opens the closet (the shovel and the ward's shelf
// door); a wrong one throws all four back with a sound. A press counts when its animation ends.

#include <array>
#include <memory>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/puzzleframes/PuzzleFrameBase.h"
#include "puzzleAdventure/puzzleframes/unique/CloseUpPointer.h"

namespace puzzleAdventure::items {
class StatedItem;
}

namespace puzzleAdventure::puzzleframes::unique {

class Closet : public PuzzleFrameBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.puzzleframes.unique.Closet";
    static constexpr size_t BTNS_VALUE = 4;
    static constexpr double HINT_X = 620, HINT_Y = 270;

    void initGraphics() override;
    void closeView() override;
    bool canDoAnything() const override;
    void onEnabledHintClick() override;

    // --- what it holds (read by tests) ---
    const std::vector<size_t>& getPresses() const { return clicks; }
    bool buttonsEnabled() const { return !pressed_.empty(); }
    const CloseUpPointer& pointer() const { return navigationHintEffect; }

private:
    bool socketsFilled() const;
    void collectButtons();
    void enableButtons(bool enable);
    void setButtonsUp();
    void onSocketChanged();
    void onButtonClick(size_t index);
    void onButtonDown(size_t index);
    void judgeOrder();

    std::shared_ptr<items::StatedItem> closetContainer1, closetContainer2, bkg;
    std::vector<std::shared_ptr<items::StatedItem>> btns;
    std::vector<size_t> clicks;
    CloseUpPointer navigationHintEffect;
    std::vector<platform::ListenerHandle> socketChanged_, pressed_;
    /// Per button: the watch of its press animation while it runs.
    std::array<platform::ListenerHandle, BTNS_VALUE> down_;
};

}  // namespace puzzleAdventure::puzzleframes::unique
