#pragma once
// The location kind every minigame, close-up, the journal and the quiz stand on. On top of the
// location it reads the minigame elements of its file (rewards, story state, goals, entrance
// sound, always-open flag), hides the inventory and lowers the back item while it is a puzzle,
// keeps the win and the closing bookkeeping in their fixed orders, and puts the skip button,
// the replay panel, the help dialog and the final animation around the puzzle.
//
// Subclasses change its behaviour by answering the queries it asks at every step
// (`needHideInventory`, `canShowSkipBtn`, `isBtnReplay`, `needCheckItems`, `needHideGamePanel`).
// Every win runs `winGame()`; the minigame tells its buttons and scripts by "availabilityChanged"
// at the win and "mgWin" when the won game ends.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/hint/HintLogic.h"
#include "puzzleAdventure/minigames/MinigameServices.h"

namespace platform {
class MovieClip;
}
namespace sdk::ui {
class WindowBase;
}
namespace sdk::ui::controls {
class ButtonInscribed;
}
namespace puzzleAdventure::data {
class MinigameData;
}
namespace puzzleAdventure::items {
class StatedItem;
}
namespace puzzleAdventure::tools {
class GameTimer;
}

namespace puzzleAdventure::minigames {

/// The hint logic every minigame and close-up makes at opening; the location's rules serve. The
/// panel shows its counter whenever hints are left and leaves its frame as the minigame set it.
class MgmLocationHintLogic : public locations::hint::HintLogic {
public:
    bool forMinigame() const override { return true; }
};

class MinigameBase : public locations::LocationBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.minigames.MinigameBase";
    static constexpr const char* NODE_ITEMS = "items";
    static constexpr const char* NODE_ITEM_TO_FIND = "itemToFind";
    static constexpr const char* NODE_INVENTORY = "inventory";
    static constexpr const char* NODE_INVENTORY_ON_CLOSE = "inventoryOnClose";
    static constexpr const char* NODE_ENTRANCE_SOUND = "entranceSound";
    static constexpr const char* NODE_NEXT_STATE = "nextState";
    static constexpr const char* IS_SHOULD_OPEN = "isShouldOpenAlways";
    static constexpr const char* EVENTS_TYPE_ATTR_NAME = "eventsType";
    static constexpr int FOUND_ITEM_EVENTS_TYPE_SIMPLE = 0;
    static constexpr int FOUND_ITEM_EVENTS_TYPE_ADVANCED = 1;
    static constexpr const char* MINIGAME_WIN = "mgWin";
    static constexpr unsigned TIME_SKIP_UPDATE = 100;
    static constexpr unsigned TIME_SKIP_AVAILABLE_CASUAL = 45000;
    static constexpr unsigned TIME_SKIP_AVAILABLE_ADVANCED = 120000;
    static constexpr const char* FINAL_ANIM = "finalAnim";
    static constexpr const char* DEFAULT_ENTRANCE_SOUND = "frame_open";  // SND11
    static constexpr const char* REPLAY_SYMBOL = "replayAnim";
    static constexpr const char* REPLAY_LIBRARY = "gamePanel";
    /// What the help dialog sends on itself when it is destroyed.
    static constexpr const char* HELP_DLG_CLOSED = "closeDlg";
    /// Makes the help dialog of a minigame id (the running game's `MgmHintDlg`), handed down
    /// from above; none: there is no help.
    /// Made for the minigame of that id over the running game's panel (none in free mode).
    using HelpDialogMaker = std::function<std::shared_ptr<sdk::ui::WindowBase>(const std::string& minigameId,
                                                                               gamePanel::GamePanelLogic* panel)>;
    static void setHelpDialogMaker(HelpDialogMaker maker);
    /// A file names at most this many goals and rewards; the rest is left out with a log line.
    static constexpr size_t MAX_FILE_ENTRIES = 200;

    struct ItemToFind {
        std::string name;
        int eType = FOUND_ITEM_EVENTS_TYPE_SIMPLE;
    };

    MinigameBase();
    ~MinigameBase() override;

    // --- building ---
    void initializeItems(std::shared_ptr<sdk::data::Xml> roomFile, bool readRecord = true) override;

    // --- opening and closing ---
    void attachView(const std::shared_ptr<locations::LocationViewBase>& view) override;
    void initGraphics() override;
    void initItemsOnOpen() override;
    void destroyItemsOnClose() override;
    void closeView() override;
    void destroy() override;
    void playMusicTracks() override;
    /// Plays the file's entrance sound, or "frame_open"; close-ups call it.
    void playEntranceSound();
    /// Hook run at opening (not in free mode).
    virtual void playOpeningSound() {}

    // --- the queries subclasses answer ---
    bool needHideInventory() const override { return true; }
    virtual bool needHideGamePanel() const { return false; }
    virtual bool canShowSkipBtn() const { return true; }
    virtual bool isMgmHintBtn() const { return true; }
    virtual bool isBtnReplay() const { return true; }
    virtual bool needCheckItems() const { return false; }
    virtual bool mustCloseOnWin() const { return true; }
    bool needPauseBackgroundAnim() const override { return true; }

    // --- winning ---
    /// The win bookkeeping, without closing.
    virtual void winGame();
    /// `winGame()`, then `onFinalAnimEnd()`.
    void winAndClose();
    virtual void onFinalAnimEnd();
    void onExitWhileFinalAnimPlaying();
    bool isGameCompleted() const override { return gameCompletionRecorded || skipPressed; }
    void logGameCompletion();
    virtual void checkAchievement();
    void addBookPageOnComplete();
    void addBookGoalOnComplete();
    void showMessageOnWin();
    void checkItemsToFind();
    bool isSolved() const;

    // --- availability ---
    bool isAvailable(double state) const override;
    bool isGlowingNeeded() const override;

    // --- presentation ---
    void hideInventory();
    void showInventory();
    /// Moves the `back` item's clip down by half its height (up with false).
    void changeBtnBack(bool down = true);
    virtual void showQuestionMark();
    void hideQuestionMark();
    void setEnabled(bool flag) override;
    /// Free mode keeps the back item disabled.
    void enableBtnBack(bool enable = true);
    virtual void changeGameDifficult();

    // --- hints ---
    bool canDoAnything() const override;
    /// A goal item is enabled and open to hints.
    bool isFinalItem() const;
    void onEnabledHintClick() override;
    /// The help dialog, while the replay button is there and enabled.
    void showHintMessage();
    virtual void onCloseDlgMgmHelp();

    // --- skip ---
    virtual void showSkipButton();
    void hideSkipButton(bool logCompletion = true);
    void removeSkipTimer();
    void onSkipTimer();
    void onSkipClick();
    void onConfirmDialogExit(const std::string& answer);
    void enableBtnSkip(bool enable = true);
    virtual void skipGame();
    virtual void setFinalStates() {}
    void playFinalAnim();

    // --- replay ---
    void showBtnReplay();
    void hideBtnReplay();
    void enableBtnReplay(bool enable = true);
    virtual void replay() {}

    // --- developer keys ---
    virtual void onWinCheatPressed();
    /// F4: a two-stage minigame fills its containers.
    virtual void onFillContainersCheat() {}

    // --- what it reaches outside itself ---
    /// The services handed to it: the running game's unless a test handed others.
    MinigameServices& services();
    void setServices(std::shared_ptr<MinigameServices> services) { services_ = std::move(services); }

    // --- what it holds (read by tests and by the panel's parts) ---
    const std::vector<std::string>& getInventoryItemsOnWin() const { return inventoryItemsOnWin; }
    const std::vector<std::string>& getInventoryItemsOnClose() const { return inventoryItemsOnClose; }
    const std::optional<std::vector<ItemToFind>>& getItemsToFind() const { return itemsToFind; }
    unsigned getNewStateId() const { return newStateId; }
    bool shouldOpenAlways() const { return bShouldOpenAlways; }
    const std::string& getEntranceSound() const { return entranceSound; }
    bool isFinalAnimPlaying() const { return bFinalAnimIsPlaying; }
    bool isSkipCharging() const { return skipTimer != nullptr; }
    bool wasSkipPressed() const { return skipPressed; }
    const std::shared_ptr<sdk::ui::WindowBase>& getConfirmDlg() const { return confirmDlg; }
    const std::shared_ptr<sdk::ui::WindowBase>& getHelpDlg() const { return dlgMgHelp; }
    const std::shared_ptr<platform::MovieClip>& getReplayAnim() const { return replayAnim; }
    const std::shared_ptr<sdk::ui::controls::ButtonInscribed>& getBtnReplay() const { return btnReplay; }

protected:
    std::unique_ptr<data::LocationData> getNewSave() const override;
    std::unique_ptr<locations::hint::HintLogic> getNewHintLogic() override;
    data::MinigameData* minigameRecord() const;
    /// The skip charge needed in the current mode.
    static unsigned skipLimit();
    /// The close-up or the journal: no skip, no replay, no help.
    bool isFrameOrJournal() const;
    /// The open stated item "finalAnim", or none.
    std::shared_ptr<items::StatedItem> finalAnimItem() const;

    std::vector<std::string> inventoryItemsOnWin;
    std::vector<std::string> inventoryItemsOnClose;
    bool bShouldOpenAlways = false;
    std::shared_ptr<tools::GameTimer> skipTimer;
    std::shared_ptr<platform::MovieClip> btnSkipAnimMask;
    unsigned skipTime = 0;
    std::string entranceSound;
    bool bFinalAnimIsPlaying = false;
    std::shared_ptr<sdk::ui::WindowBase> confirmDlg;
    unsigned newStateId = 0;
    bool skipPressed = false;
    bool gameCompletionRecorded = false;
    std::shared_ptr<platform::MovieClip> replayAnim;
    std::shared_ptr<sdk::ui::controls::ButtonInscribed> btnReplay;
    std::optional<std::vector<ItemToFind>> itemsToFind;
    std::optional<std::vector<locations::LocationBase::Item>> remainingItemsToFind;
    std::optional<std::vector<int>> itemsToFindStates;
    std::shared_ptr<items::StatedItem> finalAnim;
    std::shared_ptr<sdk::ui::WindowBase> dlgMgHelp;

private:
    void onOneOfFinalItemsClick(size_t index);
    void onOneOfFinalItemsFound(size_t index);
    void registerMinigameKeys();
    void removeMinigameKeys();
    /// "mgWin", unless this opening's win has told it already.
    void dispatchWin();
    void replaceHintLogic();

    std::shared_ptr<MinigameServices> services_;
    std::vector<platform::ListenerHandle> goalListeners_;
    platform::ListenerHandle difficulty_, skipTick_, skipClick_, skipShow_, holderAnim_, confirmClosed_, replayClick_,
        replayAnimEnd_, helpClosed_, finalAnimFound_, hintClicked_;
    std::vector<platform::ListenerHandle> keys_;
    /// The openings, and the last one whose closing has begun: a second close of the same
    /// opening does nothing.
    unsigned opening_ = 0;
    unsigned closing_ = 0;
    /// A win of this object that has not sent "mgWin" yet.
    bool winUntold_ = false;
};

}  // namespace puzzleAdventure::minigames
