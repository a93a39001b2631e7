#pragma once
// The office's identikit. Two stages: the head photo, the eye and the nose go into the room's
// three containers, each reveals its piece; when all three rest at "final" the identikit starts.
// A screen shows a face of six parts; six option panels set them. The target face hides the
// screen, plays the final animation and sets out "proFace", whose click closes the minigame.
// The face is stored after every applied click.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/minigames/ActivatingMinigame.h"

namespace puzzleAdventure::items {
class StatedItem;
}

namespace Brimwald::script::minigames::faces {

class AbstractClass;
class FacesData;
class Screen;

class FacesMG : public puzzleAdventure::minigames::ActivatingMinigame {
public:
    static constexpr const char* CLASS_NAME = "Brimwald.script.minigames.faces.FacesMG";
    static constexpr int NUMBER_OF_PARTS = 6;
    /// In face-part order (beard, nose, ears, eyes, hair, head).
    static constexpr std::array<int, 6> START_POSITION = {1, 1, 1, 1, 1, 1};
    static constexpr std::array<int, 6> WIN_POSITION = {6, 2, 6, 1, 2, 7};
    static constexpr const char* SCREEN = "screen";
    static constexpr const char* CONTROL_PANEL = "controlPanel";
    static constexpr const char* HINT_ITEM = "facesHint";
    static constexpr std::array<const char*, 3> PIECES = {"head", "eye", "nose"};
    static constexpr const char* CLICK_SOUND = "SND517";

    FacesMG();
    ~FacesMG() override;

    void initGraphics() override;
    void onItemUsed(const std::string& itemName) override;
    void onAllContainersFilled() override;
    void replay() override;
    void skipGame() override;
    void onWinCheatPressed() override;
    bool isBtnReplay() const override;
    bool needHideInventory() const override;
    bool canShowSkipBtn() const override;
    void closeView() override;

    /// An applied click of a panel's option (from 1); the panels send it once the game started.
    void onClickPanelPart(const AbstractClass& panel, int option);
    /// Whether the face is the target one (and the win step, when so).
    bool checkWin();

    // What it holds, for tests.
    const std::vector<std::shared_ptr<AbstractClass>>& getPanels() const { return panels_; }
    Screen* getScreen() const { return screen_.get(); }
    /// The current frame of each face part, in face-part order.
    std::vector<int> currentFrames() const;
    bool isStarted() const { return started_; }

protected:
    std::unique_ptr<puzzleAdventure::data::LocationData> getNewSave() const override;

private:
    void applyHintRule();
    void setStartPositionForScreen();
    void startGame();
    void listenPanels();
    void onCheckStart();
    void loadGame();
    void saveGame();
    bool finalAnimDone() const;
    std::shared_ptr<puzzleAdventure::items::StatedItem> stated(const std::string& name) const;
    FacesData* facesRecord() const;

    std::unique_ptr<Screen> screen_;
    std::vector<std::shared_ptr<AbstractClass>> panels_;
    std::vector<std::shared_ptr<puzzleAdventure::items::StatedItem>> pieces_;
    std::vector<platform::ListenerHandle> pieceListeners_, panelListeners_;
    puzzleAdventure::minigames::HeldSound clickSound_;
    bool started_ = false;
    bool won_ = false;
};

}  // namespace Brimwald::script::minigames::faces
