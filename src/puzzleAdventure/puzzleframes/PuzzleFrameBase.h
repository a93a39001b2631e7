#pragma once
// A close-up: a small location shown in a framed window over the location it was opened from,
// which is blurred meanwhile. It keeps the inventory bar, offers neither skip nor replay nor
// help, gives the location's real hints and closes with the frame's close button or its back
// item. A file whose root says `teleported="true"` enters through the teleport effect instead
// of the masked window.

#include <memory>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/minigames/MinigameBase.h"

namespace platform {
class DisplayObject;
class Sprite;
}  // namespace platform
namespace sdk::ui::controls {
class ButtonBase;
}
namespace puzzleAdventure::tools::effects {
class Teleport;
}

namespace puzzleAdventure::puzzleframes {

class PuzzleFrameBase : public minigames::MinigameBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.puzzleframes.PuzzleFrameBase";
    static constexpr const char* FRAME_CLASS_NAME = "mc_puzzleFrame_01";
    static constexpr const char* FRAME_MASK_CLASS_NAME = "mc_puzzleFrameMask_01";
    static constexpr const char* BTN_CLOSE_PARAMS_NODE = "btnClose";
    static constexpr const char* BTN_BACK = "btn_back_pf";
    static constexpr const char* TELEPORTED_ATTRIBUTE = "teleported";
    static constexpr const char* LIBRARY = "game";
    static constexpr double FRAME_DEFAULT_X = 644, FRAME_DEFAULT_Y = 370;
    static constexpr double MASK_X = 341, MASK_Y = 146;
    static constexpr double TELEPORT_ANIMATION_X = 341, TELEPORT_ANIMATION_Y = 146;
    static constexpr double TELEPORT_ANIMATION_W = 600, TELEPORT_ANIMATION_H = 450;

    PuzzleFrameBase();
    ~PuzzleFrameBase() override;

    bool isMgmHintBtn() const override { return false; }
    bool needHideInventory() const override { return false; }
    bool canShowSkipBtn() const override { return false; }
    bool isBtnReplay() const override { return false; }
    bool needCheckItems() const override { return true; }
    bool needHideGamePanel() const override { return true; }
    bool needBlurParentLocation() const override { return true; }

    void initializeItems(std::shared_ptr<sdk::data::Xml> roomFile, bool readRecord = true) override;
    void createBtnBack() override;
    void initGraphics() override;
    void closeView() override;
    /// Starts the teleport effect when there is one.
    void playTeleportEffect();
    /// The frame's close button: a tutorial bubble may hold it (see the source).
    void onBtnCloseClick();
    /// The back item as the minigame switches it, and the frame's close button alike.
    void enableBtnBack(bool enable = true);
    /// Back item and close button first, then every item of the location.
    const Items& enableAllItems(bool enable) override;

    // --- what it holds between opening and closing (read by tests) ---
    bool showsTeleportAnimation() const { return showTeleportAnimation_; }
    const std::shared_ptr<platform::DisplayObject>& getFrame() const { return frame; }
    const std::shared_ptr<platform::Sprite>& getMask() const { return mask; }
    const std::shared_ptr<sdk::ui::controls::ButtonBase>& getBtnClose() const { return btnClose; }
    const std::shared_ptr<tools::effects::Teleport>& getTeleport() const { return teleportAnim; }
    const Item& getBtnBack2() const { return btnBack2; }

protected:
    void onViewShowed() override;

    std::shared_ptr<sdk::ui::controls::ButtonBase> btnClose;
    std::shared_ptr<platform::DisplayObject> frame;
    std::shared_ptr<tools::effects::Teleport> teleportAnim;
    std::shared_ptr<platform::Sprite> mask;
    Item btnBack2;

private:
    void makeMask();
    void makeFrame();

    bool showTeleportAnimation_ = false;
    /// The back clip this close-up added to a picture that had none.
    std::shared_ptr<platform::DisplayObject> createdBack_;
    platform::ListenerHandle closeClick_;
};

}  // namespace puzzleAdventure::puzzleframes
