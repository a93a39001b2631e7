#pragma once
// The game panel: the toolbar along the bottom of the screen while a game is played, one
// window over the symbol "dlg_gamePanel" of the package "gamePanel". It hosts the content
// area (the inventory bar, or a hidden-object scene's list), the hint mirror with its
// recharge, the menu, map and skip buttons, the mobile back button, the lock box, the goals
// banner and the message-bar clip. It sees the game above it only through the interfaces the
// running game hands it (`PanelRooms`, `PanelJournal`, `PanelVideo`; each location as
// `PanelLocation`), calls down into its content and otherwise talks upward through the bus
// ("hide_hint", "show_map", "game_pause").
//
//   auto panel = game.CreateChildWindow<GamePanelLogic>(Value(clip), {}, {}, {}, services);
//   panel->setPanelContentClass(PanelContentClass::of<HiddenItemsList>());
//   panel->onTimeChanged(save.getGameTime(), save.getPendingZeroHint());   // each second of play
//
// Every point it takes or gives is in the layout space (1024 × 768, the space of the running
// game's content that holds the panel), whatever the window's size.
//
// It makes a fresh tutorial driver (`TutorialMgr`) for each game and the goals banner
// (`GoalsDlgLogic`); the journal and guide buttons open the journal and the strategy guide, and
// rises of the story state become journal pages ("add_book_page"). The running game makes the
// brain-device button (`IButtonPower`) on the clip "power". The message bar (`HintMgr`) gets the message-bar clip and
// goes with the panel.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/gamePanel/IButtonPower.h"
#include "puzzleAdventure/gamePanel/IGamePanelLogic.h"
#include "puzzleAdventure/items/ItemPanel.h"
#include "sdk/ui/WindowBase.h"

namespace platform {
class TextField;
}
namespace sdk::ui::controls {
class ButtonBase;
class CheckboxBase;
}  // namespace sdk::ui::controls
namespace puzzleAdventure::data {
class FullSave;
}
namespace puzzleAdventure::items {
class IDynamicItem;
}
namespace puzzleAdventure::tools {
class GameTimer;
}

namespace puzzleAdventure::gamePanel {

class GoalsDlgLogic;
class HintMgr;
class PanelBackButton;
class PanelHintLogic;
class PanelJournal;
class PanelLocation;
class PanelRooms;
class PanelVideo;
class TutorialMgr;

class GamePanelLogic : public sdk::ui::WindowBase, public items::ItemPanel {
public:
    static constexpr const char* SYMBOL = "dlg_gamePanel";
    static constexpr const char* LIBRARY = "gamePanel";
    static constexpr const char* HINT_PANEL_SYMBOL = "mc_hint_panel";
    static constexpr const char* HIDE_HINT = "hide_hint";
    static constexpr const char* SHOW_MAP = "show_map";
    static constexpr const char* GAME_PAUSE = "game_pause";
    static constexpr const char* GAME_DIFFICULT_CHANGED = "game_difficult_changed";
    /// Raised on the panel itself in free mode by a click on the hint clip.
    static constexpr const char* HINT_CLICK = "hntClk";
    /// The brain-device button's name for the tutorial's bubbles.
    static constexpr const char* POWER_TUTORIAL_ITEM = "power";

    static constexpr double SHOW_NAME_DELAY = 200;
    static constexpr double SHIFT_MAP_X = 1150, SHIFT_MAP_Y = 108;
    static constexpr double SHIFT_TEXT_MAP_X = 1085, SHIFT_TEXT_MAP_Y = 93;
    static constexpr double MAP_DISABLED_ALPHA = 0.6;
    static constexpr double LAYOUT_BOTTOM = 788.5;
    static constexpr double HINT_RESTORE_TIME_CASUAL = 15;
    static constexpr double HINT_RESTORE_TIME_ADVANCED = 45;
    static constexpr double BACK_Y = 638;
    static constexpr double BACK_Y_SHOWN = 716;
    static constexpr const char* WINDVANE_ID = "mgWindvane";
    static constexpr const char* BOOK_ID = "mgBook";
    static constexpr const char* STATE_CHANGED = "stateChanged";
    static constexpr const char* ADD_BOOK_PAGE = "add_book_page";
    static constexpr const char* SHOW_STRATEGY_GUIDE = "show_strategy_guide";
    static constexpr double BOOK_FPS = 25;

    /// The panel's clip from its package; none, with a line in `owner`'s log saying how the game
    /// goes on (`withoutIt`), when the package lacks it.
    static std::shared_ptr<platform::DisplayObjectContainer> createArt(const sdk::core::BaseObject& owner,
                                                                       const std::string& withoutIt);

    /// What the running game hands the panel.
    struct Services {
        /// The text of a key of a section of the active string table.
        std::function<std::string(const std::string& section, const std::string& key)> getString;
        /// The current profile's progress; none before a game has loaded.
        std::function<std::shared_ptr<data::FullSave>()> save;
        /// The game window's content, which the message-bar clip joins on top.
        std::shared_ptr<platform::DisplayObjectContainer> messageBarHolder;
        bool freeMode = false;
        /// The Brimwald chapter is being played.
        bool extraGame = false;
        /// "", "FR/" or "DE/".
        std::string language;
        /// The tutorial's Yes/No box with a message; its "window_removing" carries the button's name.
        std::function<std::shared_ptr<sdk::ui::WindowBase>(const std::string& message)> confirm;
        /// Whether the running game is paused.
        std::function<bool()> paused;
        /// An analytics event with no parameter.
        std::function<void(const std::string& id)> reportGameEvent;
        /// Makes the brain-device button on the clip "power" with the button's parameters;
        /// without it the panel has none.
        std::function<std::shared_ptr<IButtonPower>(std::shared_ptr<platform::DisplayObject> clip,
                                                    const platform::Value& params)>
            makeBtnPower;
        /// The open locations; without it the panel sees none.
        std::shared_ptr<PanelRooms> rooms;
        /// The journal's triggers; without it state rises add no page.
        std::shared_ptr<PanelJournal> journal;
        /// Whether a video plays; outlives the panel. Without it none ever does.
        PanelVideo* video = nullptr;
    };

    /// Throws the window layer's ArgumentError when the art lacks a child it must have.
    GamePanelLogic(Content content, const platform::Value& params, Services services);
    ~GamePanelLogic() override;

    // --- the panel as scene items drive it (the rest are the panel's own members) ---
    std::shared_ptr<platform::DisplayObjectContainer> panelLayer() const override;
    void setControlsEnabled(bool enable) override { enableControls(enable); }
    std::shared_ptr<platform::DisplayObjectContainer> newInventoryPicture(const std::string& itemName) const override;
    std::optional<platform::Point> nextSlotOnStage() const override;
    bool carryFromInventory(const std::string& name) override;
    bool hasPowerButton() const override { return power_ != nullptr; }
    bool isPower(const std::string& name) const override;
    void addPower(const std::string& name) override;
    void addAllPowers() override;
    void playPowerAnim(const std::string& name) override;
    void stopPowerAnim(const std::string& name) override;
    /// A text of the string tables, as the running game looks it up.
    std::string getString(const std::string& section, const std::string& key) const override {
        return text(section, key);
    }
    /// The language folder the game runs in: "", "FR/" or "DE/".
    const std::string& language() const { return services_.language; }
    /// The open locations as the panel's parts see them; none when the game handed none.
    PanelRooms* rooms() const { return services_.rooms.get(); }
    /// What its contents reach of it, handed as each is made.
    PanelContentServices contentServices();

    // --- content ---
    /// Sends "hide_hint", then swaps the content unless it is an instance of `cls` already.
    void setPanelContentClass(const PanelContentClass& cls);
    /// None in free mode.
    IGamePanelLogic* getPanelContent() const { return content_.get(); }
    /// The running game's Yes/No box with the message; its "window_removing" carries the
    /// button's name. None when the game handed no way to ask.
    std::shared_ptr<sdk::ui::WindowBase> confirmBox(const std::string& message) const {
        return services_.confirm ? services_.confirm(message) : nullptr;
    }

    // --- controls ---
    /// `withMenu`: the menu button follows too. Nothing in free mode.
    void enableControls(bool enable = true, bool withMenu = false);
    sdk::ui::controls::ButtonBase* getBtnSkip() const { return skip_.get(); }
    sdk::ui::controls::ButtonBase* getMenuButton() const { return menu_.get(); }
    /// The brain-device button; none in free mode or without a maker.
    IButtonPower* getBtnPower() const { return power_.get(); }
    /// The message-bar clip.
    const std::shared_ptr<platform::DisplayObjectContainer>& getHintPanel() const { return hintPanel_; }
    /// The game window's content, which holds the message bar and the hint marker and arrow.
    const std::shared_ptr<platform::DisplayObjectContainer>& gameWindowContent() const {
        return services_.messageBarHolder;
    }
    /// Whether the layout point lies on a drawn part of the panel's controls.
    bool hitTestVisibleElements(double x, double y) const override;
    /// A stage point (a pointer's) in the layout space.
    platform::Point layoutPointOf(platform::Point stagePoint) const override;
    void setEnabled(bool value) override;

    // --- map ---
    /// Nothing while `disableMap` is set. Over a minigame or a hidden-object scene the button
    /// stays off at opacity 0.6, except over a close-up.
    void setMapButtonEnabled(bool enable) override;
    /// Nothing while the journal is the active location.
    void setMapButtonVisible(bool visible) override;
    void setMapDisplaying(bool flag) { bMapDisplaying = flag; }
    sdk::ui::controls::ButtonBase* getMapButton() const { return map_.get(); }
    /// While set, `setMapButtonEnabled` does nothing; every location's opening clears it.
    bool disableMap = false;
    /// The map was opened from the panel; the map clears it when it closes.
    bool bMapDisplaying = false;

    // --- goals ---
    /// Hands an "add_book_goal" text to the goals banner.
    void onGoalsUpdate(platform::Event& event);
    /// With `force`, the banner replays the current goal, unless a minigame or a hidden-object
    /// scene is active or the map is open.
    void onRestartGoal(platform::Event* event, bool force = false);
    void onRestartGoalAfterVideo();
    GoalsDlgLogic* getGoalsBanner() const { return goals_.get(); }
    sdk::ui::controls::CheckboxBase* getLockBox() const { return lockBox_.get(); }

    // --- journal and guide ---
    /// The journal got a new page, document or goal: the book clip plays and the glow follows.
    void setBookButton(bool flag);
    /// Plays the book clip toward open (its "middle") or closed (its end).
    void setBookDisplaying(bool shown);
    /// Set while a location closes; the journal button does nothing meanwhile.
    void updateCloseLocation(bool flag) { closingLocation_ = flag; }
    void enableBook(bool enable = true) override;
    void enableFolder(bool enable = true);
    bool isBookDisplaying() const { return bookShown_; }
    sdk::ui::controls::ButtonBase* getBookButton() const { return book_.get(); }
    sdk::ui::controls::ButtonBase* getFolderButton() const { return folder_.get(); }
    /// The journal button's click (also the book clip's "hit").
    void onBookClick();
    void onFolderClick();
    /// The tutorial driver of this game.
    TutorialMgr& getTutorialMgr() const;
    /// The tutorial driver and the message bar it made; none once gone.
    TutorialMgr* tutorial() const;
    HintMgr* hintBar() const;

    // --- requests to show the panel, which is always shown ---
    /// Answers false, always.
    bool showTemporary(bool force = false);
    void hideIfShownTemporary() { shownTemporary_ = false; }
    bool isShownTemporary() const { return shownTemporary_; }
    void showOnItemFound() override {}
    void changeStateLock(bool) {}
    void showLockToolbarButton(bool) {}

    // --- hint mirror ---
    /// The one-second clock: the play time and, while a hint is to come back, the play time
    /// at which the hints ran out.
    void onTimeChanged(double gameTime, std::optional<double> zeroHintTime);
    /// Caption and recharge display after a write of the count.
    void updateHintCounterVisible(const PanelHintLogic* logic);
    void showMirror(bool show, bool shield = true);
    /// Clicks only with `enable` and no recharge running.
    void enableMirror(bool enable = true);
    /// Hides the mirror in hardcore mode.
    void checkMirror();
    void showQuestionMark(bool flag = true);
    /// The "hint" clip, whose clicks come from the mirror button.
    const std::shared_ptr<platform::MovieClip>& getHintBtn() const override { return hint_; }
    /// The centre of the mirror button, in the layout space.
    platform::Point getHintCenterCoordinates() const override;
    /// The index of the "hint" clip among its siblings.
    int getMirrorIndex() const;
    void startHintAnim() {}
    sdk::ui::controls::ButtonBase* getMirrorButton() const { return mirror_.get(); }

    // --- back button ---
    /// The way-back item of the location that opened last as the active one; a close-location
    /// button is ignored; none forgets it.
    void setBacktrackItem(const std::shared_ptr<items::IDynamicItem>& item);
    /// The close item of the top close-up or minigame; none forgets it.
    void setCloseLocationItem(const std::shared_ptr<items::IDynamicItem>& item);
    const std::shared_ptr<platform::DisplayObjectContainer>& getBackButton() const;
    /// Which items are close-location buttons: the close-location kind, unless a test says otherwise.
    static void setCloseLocationButtonTest(std::function<bool(const items::IDynamicItem&)> test);
    static bool isCloseLocationButton(const items::IDynamicItem& item);

    /// Teardown; a free-mode panel skips what it lacks.
    void Destroy() override;
    using WindowBase::Destroy;

private:
    bool german() const { return services_.language == "DE/"; }
    std::shared_ptr<PanelLocation> activeRoom() const;
    std::string text(const std::string& section, const std::string& key) const;
    data::FullSave* save() const;
    std::shared_ptr<platform::DisplayObject> mustHave(const platform::DisplayObjectContainer& parent,
                                                      const std::string& name, const std::string& path) const;
    void makeBookButtons();
    void restoreBookButton();
    void showBookGlow(bool on);
    void playBookTo(int frame, std::function<void()> onEnd);
    void showTooltip(const std::shared_ptr<platform::DisplayObject>& tip);
    void hideTooltips();
    void onStateChanged(platform::Event& event);
    void makeMenuButton();
    void makeSkipButton();
    void makeHintClip();
    void makeBackButton();
    void makeMessageBar();
    void makePowerButton(const std::shared_ptr<platform::DisplayObject>& clip);
    std::shared_ptr<platform::TextField> powerTooltip() const;
    void setPowerTooltip();
    void onPowerClick();
    void bindControls(bool afterContent);
    void bindMapButton();
    void showControlsFully();
    void layout();
    void onMapClick();
    void onDifficultyChanged(platform::Event& event);
    void setSkipCaption();
    void setCounterCaption();
    void setRechargeFrame(double elapsed);
    double restoreTime() const;
    bool hardcore() const;

    Services services_;
    std::shared_ptr<platform::DisplayObjectContainer> hiding_;
    std::shared_ptr<IGamePanelLogic> content_;
    std::shared_ptr<platform::MovieClip> inventoryAnim_;
    std::shared_ptr<sdk::ui::controls::ButtonBase> menu_;
    std::shared_ptr<sdk::ui::controls::ButtonBase> skip_;
    std::shared_ptr<sdk::ui::controls::ButtonBase> map_;
    std::shared_ptr<sdk::ui::controls::ButtonBase> mirror_;
    std::shared_ptr<IButtonPower> power_;
    std::shared_ptr<sdk::ui::controls::CheckboxBase> lockBox_;
    std::shared_ptr<GoalsDlgLogic> goals_;
    std::shared_ptr<sdk::ui::controls::ButtonBase> book_, folder_;
    std::shared_ptr<platform::MovieClip> bookOpening_, bookGlow_;
    std::shared_ptr<platform::DisplayObject> bookTip_, folderTip_;
    std::shared_ptr<tools::GameTimer> tooltipTimer_;
    bool bookShown_ = false;
    bool closingLocation_ = false;
    std::shared_ptr<platform::TextField> mapTooltip_;
    std::shared_ptr<platform::MovieClip> hint_;
    std::shared_ptr<platform::MovieClip> hintBkg_;
    std::shared_ptr<platform::MovieClip> hintCounter_;
    std::unique_ptr<PanelBackButton> back_;
    std::shared_ptr<platform::DisplayObjectContainer> hintPanel_;
    std::string hintCaption_;
    std::optional<std::string> skipCaption_;
    bool shownTemporary_ = false;
    platform::ListenerHandle difficulty_, menuClick_, skipFrame_, mapClick_, mapOver_, mapOut_, hintClick_,
        counterFrame_, stateChanged_, bookClick_, bookHit_, bookOver_, bookOut_, folderClick_, folderOver_, folderOut_,
        tooltipTick_, powerClick_, powerOver_, powerOut_;
};

}  // namespace puzzleAdventure::gamePanel
