#pragma once
// The message bar: voices the hero's remarks at the top of the play area. One bar for the
// running game, made on first use; the game panel hands it its clips and destroys it.
// Anything asks for a remark by sending "show_hint" on the global bus with a `HintData`,
// and "hide_hint" ends it. The bar finds the message in the chapter's message table
// ("hintMessages", "hintMessagesBW" in the bonus chapter), queues its lines and shows them
// one after another between the panel's "show".."shown" and "hide".."hidden" segments, each
// for 110 ms a character. Items and scenes that wait for a remark listen on the bar itself
// for "hintShowed" (each line) and "hintHided" (the bar is hidden).
//
//   HintMgr::getInstance().setRooms(rooms);                    // the game panel, once
//   HintMgr::getInstance().setMovies(lowerPanel, upperPanel);   // the game panel, once
//   HintData::send(request);                                    // anyone, any time
//
// A line is percent-decoded; malformed UTF-8 and NUL show as U+FFFD; the text field's small
// HTML subset is read, everything else is text.

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "platform/display/MovieClip.h"
#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/items/ItemHints.h"
#include "sdk/core/BaseObject.h"

namespace platform {
class TextField;
}
namespace sdk::utils::timers {
class TimerPauseable;
}
namespace puzzleAdventure::data {
class HintData;
}

namespace puzzleAdventure::gamePanel {

class GamePanelLogic;
class PanelRooms;

class HintMgr : public sdk::core::BaseObject, public items::ItemHints {
public:
    static constexpr const char* SHOW_HINT = "show_hint";
    static constexpr const char* HIDE_HINT = "hide_hint";
    static constexpr const char* HINT_WAS_SHOWED = items::ItemHints::HINT_WAS_SHOWED;
    static constexpr const char* HINT_WAS_HIDED = items::ItemHints::HINT_WAS_HIDED;
    static constexpr const char* TABLE = "hintMessages";
    static constexpr const char* TABLE_BW = "hintMessagesBW";
    static constexpr int PANEL_LOWER_ID = 0;
    static constexpr int PANEL_UPPER_ID = 1;
    static constexpr double HINT_DISPLAY_TIME_FACTOR = 110;
    /// Content bounds: a message of more lines, or a longer line, is cut with a log line.
    static constexpr std::size_t MAX_LINES = 32;
    static constexpr std::size_t MAX_LINE_BYTES = 4000;
    static constexpr std::size_t MAX_PATH_PARTS = 16;

    /// The one bar; made (and subscribed to the bus) on first use.
    static HintMgr& getInstance();
    static bool exists();

    HintMgr();
    ~HintMgr() override;

    /// Keeps both panels, hides them, selects the lower one and hides the bar ("hintHided").
    void setMovies(std::shared_ptr<platform::MovieClip> lower, std::shared_ptr<platform::MovieClip> upper);
    /// The open locations, where a remark finds its section and its linked item; without them
    /// only a remark's own section counts.
    void setRooms(std::shared_ptr<PanelRooms> rooms) { rooms_ = std::move(rooms); }
    /// The panel whose content the bar hides while it speaks; none without one.
    void setPanel(GamePanelLogic* panel) { panel_ = panel; }
    /// Ends the single instance: the next `getInstance()` makes a new, unattached bar.
    void destroy();

    bool hintShowing() const { return showing_; }
    int currentPanelID() const override { return panelId_; }
    platform::EventDispatcher& hintEvents() override { return *this; }
    /// Hides the bar at once, sending "hintHided", also when nothing shows.
    void hideHint();
    /// Ends the line on show: the next queued line shows, or the bar hides.
    void hideCurrentHint();
    bool isHintFromMirrorShowed() const override;
    /// The request that last got past the busy test and found a message; none before.
    const std::shared_ptr<data::HintData>& currentRequest() const { return current_; }
    std::size_t queuedLines() const { return queue_.size(); }

    /// Expands an item remark list: split at ",", each "@Section" replaced by one
    /// "Section.id" per message of that section of "hintMessages" (whatever the chapter).
    static std::vector<std::string> getMessagesArray(const std::string& list);
    /// The text a line shows: percent escapes decoded, malformed UTF-8 and NUL as U+FFFD.
    static std::string displayText(const std::string& line);

private:
    void onShowHint(platform::Event& event);
    void showRequest(const std::shared_ptr<data::HintData>& request);
    pugi::xml_node lookUp(const data::HintData& request) const;
    std::shared_ptr<platform::MovieClip> panelOf(int id) const { return id == PANEL_UPPER_ID ? upper_ : lower_; }
    static std::shared_ptr<platform::TextField> textFieldOf(const std::shared_ptr<platform::MovieClip>& panel);
    void applyLinkedItem(pugi::xml_node message, const data::HintData& request);
    void showPanel();
    void putLine();
    void onShown();
    void onTimer();
    void onHidden();
    void setContentVisible(bool visible);

    std::shared_ptr<platform::MovieClip> lower_;
    std::shared_ptr<platform::MovieClip> upper_;
    int panelId_ = PANEL_LOWER_ID;
    std::deque<std::string> queue_;
    bool showing_ = false;
    std::shared_ptr<data::HintData> current_;
    std::shared_ptr<PanelRooms> rooms_;
    GamePanelLogic* panel_ = nullptr;
    /// The request that last took the bar, until the upper panel hides; it holds its location weakly.
    std::shared_ptr<data::HintData> requesting_;
    std::shared_ptr<sdk::utils::timers::TimerPauseable> timer_;
    platform::ListenerHandle showHint_, hideHint_, timerTick_;
};

}  // namespace puzzleAdventure::gamePanel
