#pragma once
// The frames minigame in the actress's second mind scene: nine frames of three colours and three
// letters on a 3 x 3 board, rows and columns shifted cyclically by twelve buttons. Solved when
// every row holds one colour (red, green, blue from the top) and every column one letter (Q, A,
// K from the left): the statuette is released, and taking it wins. From the extras a solved
// board closes it at once.

#include <array>
#include <memory>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/minigames/MinigameBase.h"
#include "puzzleAdventure/minigames/frames/FrameController.h"
#include "puzzleAdventure/minigames/frames/FramesLayout.h"

namespace platform {
class DisplayObject;
class MovieClip;
}  // namespace platform
namespace puzzleAdventure::items {
class StatedItem;
}

namespace puzzleAdventure::minigames::frames {

class Frame;
class FramesData;

class FramesMG : public MinigameBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.minigames.frames.FramesMG";
    static constexpr int NUM_FRAMES = 9;
    static constexpr int NUM_BTNS = 12;
    static constexpr const char* CONTAINER = "gameContainer";
    static constexpr const char* MASK = "rastrMask";
    static constexpr const char* SPARE = "fAnim";
    static constexpr const char* CACHE = "cache";
    static constexpr std::array<const char*, 3> INDICATORS = {"dirAnimQ", "dirAnimA", "dirAnimK"};
    static constexpr int INDICATOR_DONE = 10;

    FramesMG();
    ~FramesMG() override;

    void initGraphics() override;
    void closeView() override;
    void replay() override;
    void skipGame() override;
    void onWinCheatPressed() override;
    bool isBtnReplay() const override;
    bool canShowSkipBtn() const override;
    bool isMgmHintBtn() const override;
    bool needHideInventory() const override;
    void showQuestionMark() override;

    /// Whether a layout finishes column c (its column of the solved layout).
    static bool columnDone(const Layout& layout, int column);

    // What it holds, for tests.
    FrameController* getController() const { return controller.get(); }
    Layout layout() const { return controller ? controller->layout() : Layout{}; }
    const std::vector<std::shared_ptr<platform::MovieClip>>& getButtons() const { return buttons; }
    const std::array<std::shared_ptr<platform::MovieClip>, 3>& getIndicators() const { return indicators; }
    const std::shared_ptr<Frame>& getSpare() const { return spare; }

protected:
    std::unique_ptr<data::LocationData> getNewSave() const override;

private:
    void onFrameStateChanged();
    void updateIndicators();
    void winActions();
    void saveLayout();
    /// The stored layout, or none (with a log line when it is damaged).
    std::optional<Layout> storedLayout();
    bool finalAt(const char* label) const;
    FramesData* framesRecord() const;

    std::shared_ptr<platform::MovieClip> roomClip;
    std::array<std::shared_ptr<platform::MovieClip>, 3> indicators{};
    std::shared_ptr<items::StatedItem> cache;
    std::vector<std::shared_ptr<Frame>> allFrames;
    std::shared_ptr<Frame> spare;
    std::shared_ptr<FrameController::Table> frames;
    std::vector<std::shared_ptr<platform::MovieClip>> buttons;
    std::shared_ptr<FrameController> controller;
    platform::ListenerHandle changed_;
    bool solved_ = false;
    /// The scene root the tween engine runs on in a replay from the extras.
    std::shared_ptr<platform::DisplayObject> tweenRoot_;
};

}  // namespace puzzleAdventure::minigames::frames
