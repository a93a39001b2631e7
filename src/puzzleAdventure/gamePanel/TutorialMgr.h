#pragma once
// The tutorial of a first game: speech bubbles from the tutorial events file ("tutorialEvents"
// in the data store), each shown by a trigger the game reports (a location entered, an item
// found, a named manual event) and removed by a click on one of its targets, which chains to
// the bubble that follows it. The very first trigger asks Yes/No whether to play the tutorial.
// Progress lives in the profile's record: the main state, one done flag per event and the
// bubble that was up, shown again after a load.
//
//   auto& tutorial = TutorialMgr::create(services);       // the panel, at each game start
//   tutorial.showMessage(TutorialMgr::EVENT_ITEM_FOUND, "key");
//   if (tutorial.messageShown && !tutorial.isMessageItem("door")) return;   // a gate
//   tutorial.hideMessage();
//
// One driver at a time, reached by `getInstance()`; it sends its events on the global bus.
// Clickable things ask the gates below; the hint button uses `isNotNecessaryItem`,
// `isMessageItem("hint")`, `hideMessage` and offers the manual events "cart" and "cart2".

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/items/ItemTutorial.h"
#include "sdk/core/BaseObject.h"

namespace sdk::ui {
class WindowBase;
}
namespace sdk::ui::controls {
class ButtonInscribed;
}
namespace puzzleAdventure::data {
class FullSave;
}

namespace puzzleAdventure::gamePanel {

class GamePanelLogic;
class PanelJournal;
class PanelLocation;
class PanelRooms;

class TutorialMgr : public sdk::core::BaseObject, public items::ItemTutorial {
public:
    static constexpr int MAX_STATE = 35;
    static constexpr const char* LIBRARY = "tutorial";
    static constexpr const char* SKIP_SYMBOL = "btn_skipTutorial";
    static constexpr const char* EVENTS_DATA = "tutorialEvents";
    static constexpr const char* STRINGS_DATA = "tutorialString";

    static constexpr const char* EVENT_LOCATION_VISIT = "locationVisit";
    static constexpr const char* EVENT_LOCATION_CLOSE = "locationClose";
    static constexpr const char* EVENT_LOCATION_FINISH = "locationFinish";
    static constexpr const char* EVENT_CLOSE_TUTORIAL_DLG = "closeTutorialDlg";
    static constexpr const char* EVENT_ITEM_FOUND = items::ItemTutorial::EVENT_ITEM_FOUND;
    static constexpr const char* EVENT_INVENTORY_CHECK = "inventoryCheck";
    static constexpr const char* EVENT_ADDED_TO_LIST = "addedToList";
    static constexpr const char* EVENT_MANUAL_EVENT = items::ItemTutorial::EVENT_MANUAL_EVENT;
    static constexpr const char* EVENT_CLOSE_HINT = "closeHint";

    static constexpr const char* TUTORIAL_MSG_SHOWN_EVENT = "tutorialMsgShown";
    static constexpr const char* TUTORIAL_MSG_REMOVED_EVENT = "tutorialMsgRemoved";
    static constexpr const char* TUTORIAL_SKIPPED_EVENT = "tutorialSkipped";
    static constexpr const char* CONFIRM_DLG_REMOVED = "confirmDlgRemoved";

    /// A bubble's first target that any click removes.
    static constexpr const char* NOT_NECESSARY_ITEM = "notNecessaryItem";
    /// The targets of the opening Yes/No question.
    static constexpr const char* CONFIRM_DLG = "confirmDlg";
    static constexpr double FADE_TIME = 400;
    static constexpr double LEGEND_DELAY = 100;
    static constexpr double SKIP_X = 772;
    static constexpr double MARGIN_X = 128, MARGIN_Y = 32;
    /// The layout space, which every window shows whole: bubbles stay inside it.
    static constexpr double SCREEN_WIDTH = 1024, SCREEN_HEIGHT = 768;
    /// The hidden-object text list's puzzle colour, written into "%%color%%".
    static constexpr unsigned COLOR_PUZZLE = 0xFFFFFFF;
    /// Far more events than the file holds; those beyond are not looked at.
    static constexpr size_t MAX_EVENTS = 500;

    /// What the running game hands the driver.
    struct Services {
        std::function<std::shared_ptr<data::FullSave>()> save;
        /// The game window's content: bubbles and the skip button go on top of it.
        std::shared_ptr<platform::DisplayObjectContainer> gameContent;
        /// Opens the Yes/No box with the message; its "window_removing" carries the button's name.
        std::function<std::shared_ptr<sdk::ui::WindowBase>(const std::string& message)> confirm;
        /// Whether the running game is paused.
        std::function<bool()> paused;
        std::function<std::string(const std::string& section, const std::string& key)> getString;
        /// Puts the two clips on top of the open map dialog (nothing without one).
        std::function<void(std::shared_ptr<platform::DisplayObject>, std::shared_ptr<platform::DisplayObject>)> swapMap;
        bool freeMode = false;
        /// The bonus chapter has no tutorial.
        bool extraGame = false;
        /// The open locations: a bubble bound to a location waits for it to be the active one.
        std::shared_ptr<PanelRooms> rooms;
        /// The journal's triggers: the tutorial's start adds a goal.
        std::shared_ptr<PanelJournal> journal;
    };

    /// The one driver; made (empty and off) on first use.
    static TutorialMgr& getInstance();
    static bool exists();
    /// Destroys the driver there is and makes a fresh one for the current profile.
    static TutorialMgr& create(Services services);

    explicit TutorialMgr(Services services);
    ~TutorialMgr() override;
    /// Closes what it shows without saving, forgets the base movie, ends the single instance.
    void destroy();
    /// The panel that made it, once made: the bubbles disable and show it; none without one.
    void setPanel(GamePanelLogic* panel) { panel_ = panel; }

    /// Bubbles show only while a base movie is set.
    void setBaseMovie(std::shared_ptr<platform::DisplayObjectContainer> clip) { baseMovie_ = std::move(clip); }
    const std::shared_ptr<platform::DisplayObjectContainer>& baseMovie() const { return baseMovie_; }

    /// Reports a trigger; true when a bubble or the opening question was put up (or put off
    /// until a pause ends).
    bool showMessage(const std::string& kind, const std::string& key) override;
    /// Removes the bubble; with `item`, only when it is one of its targets. True when it removed one.
    bool hideMessage(const std::string* item = nullptr, bool save = true);
    bool hideMessage(const std::string& item) { return hideMessage(&item); }
    void hideBubble() override { hideMessage(); }
    bool tutorialEnabled() const override { return enabled; }
    /// Shows again the bubble the profile records as up.
    bool showSavedMessage();

    /// A bubble or the opening question is up.
    bool messageShown() const override { return static_cast<bool>(bubble_); }
    /// A real bubble with its skip button is on screen.
    bool isMessageShow() const { return static_cast<bool>(skip_); }
    /// False with nothing up; true for a bubble without targets; else whether `name` is a target.
    bool isMessageItem(const std::string& name) const override;
    /// Whether `name` is one of the targets.
    bool isCheckItem(const std::string& name) const;
    bool isNotNecessaryItem() const;
    /// Whether the bubble's text id (never the advanced one) is `id`.
    bool messageID(const std::string& id) const { return messageStringId_ == id; }
    void swapAchievementsTip(const std::shared_ptr<platform::DisplayObject>&) {}

    bool enabled = false;
    int state() const { return state_; }
    int eventId() const { return eventId_; }
    const std::vector<std::string>& targets() const { return targets_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& bubble() const { return bubble_; }
    sdk::ui::controls::ButtonInscribed* skipButton() const { return skip_.get(); }
    /// The opening question while it is open.
    const std::shared_ptr<sdk::ui::WindowBase>& confirmDialog() const { return confirm_; }

    /// Skips the rest of the tutorial (the skip button, a "No", a change of difficulty).
    void skip();

    /// Where a bubble wanted at `wanted` stands: moved as little as it takes for its `bounds`
    /// (in its own coordinates, the tail included) to lie inside `screen`; a bubble larger than
    /// the screen keeps its top left corner on the screen's.
    static platform::Point keepOnScreen(platform::Point wanted, const platform::Rectangle& bounds,
                                        const platform::Rectangle& screen);

private:
    struct TutorialEvent {
        int id = -1;
        std::vector<std::pair<std::string, platform::Value>> attributes;
        std::string text(const std::string& name) const;
        bool flag(const std::string& name) const;
        bool has(const std::string& name) const;
    };

    std::optional<TutorialEvent> findEvent(const std::string& kind, const std::string& key) const;
    /// The opening question's event with the trigger that shows it.
    struct Question {
        std::string kind, key;
        TutorialEvent event;
    };
    std::optional<Question> findQuestion() const;
    /// Shows what a trigger brings, for the event found for it.
    bool showEvent(const std::string& kind, const std::string& key, const TutorialEvent& event);
    /// `chain`: trigger the bubble that follows the removed one.
    bool removeBubble(const std::string* item, bool save, bool chain);
    void openConfirm(const std::string& kind, const std::string& key);
    void onConfirmClosed(const std::string& answer);
    void closeConfirm(bool declined);
    void addGoalAfterTutorialStart();
    void showBubble(const TutorialEvent& event);
    void placeTexts(platform::DisplayObjectContainer& bubble, const std::string& textId) const;
    void onDifficultyChanged(platform::Event& event);
    data::FullSave* save() const;
    std::shared_ptr<PanelLocation> activeRoom() const;
    void send(const char* type);

    Services services_;
    GamePanelLogic* panel_ = nullptr;
    int state_ = 0;
    int eventId_ = -1;
    std::string messageStringId_;
    std::vector<std::string> targets_;
    std::shared_ptr<platform::DisplayObjectContainer> baseMovie_;
    std::shared_ptr<platform::DisplayObjectContainer> bubble_;
    std::shared_ptr<sdk::ui::controls::ButtonInscribed> skip_;
    std::shared_ptr<sdk::ui::WindowBase> confirm_;
    std::optional<std::pair<std::string, std::string>> putOff_;
    platform::ListenerHandle difficulty_, pauseWait_, confirmClosed_, skipClick_;
    std::unique_ptr<platform::Lifetime> legend_ = std::make_unique<platform::Lifetime>();
};

}  // namespace puzzleAdventure::gamePanel
