#pragma once
// The in-game map: a mark per location of the chapter, on the frame of its status (finished,
// something to do, visited), the player's place marked, the open goals on its note, and a tap
// on a visited location takes the player there. A finished pair of mind locations is dimmed
// and can't be reached. It opens on "show_map", on top of the game window's layer, and closes
// by its back button or by travelling; a pause blurs it.
//
//   auto map = GameMapDlg::open({enablePanel, getString, &window, tutorial});   // none (logged) without its art
//   map->addEventListener(WindowEvent::REMOVE, ...);

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "basegame/script/ui/GameDialog.h"
#include "platform/events/ListenerHandle.h"

namespace platform {
class MovieClip;
class Lifetime;
}  // namespace platform
namespace puzzleAdventure::items {
class CustomCursor4Item;
class ItemTutorial;
}  // namespace puzzleAdventure::items
namespace puzzleAdventure::locations {
class GameFlowMgr;
}
namespace puzzleAdventure::minigames::book {
class GoalsLogic;
}
namespace puzzleAdventure::tools::effects {
class Blurator;
}
namespace basegame::script {
class GameWindow;
}  // namespace basegame::script

namespace basegame::script::ui::dialogs {

class CMapItem;

class GameMapDlg : public GameDialog {
public:
    static constexpr const char* NAME_LIB_MAP = "map";
    static constexpr const char* SYMBOL = "mcMapDlg";
    static constexpr const char* DISPLAY_NAME = "MapDlg";
    static constexpr const char* POPUP_CURSOR = "custom_cursor_hand_touch";
    /// The tutorial's event that the map's legend bubble belongs to.
    static constexpr unsigned LEGEND_EVENT = 31;
    static constexpr double COLLECTABLES_DELAY = 500;
    static constexpr double MIND_PAIR_ALPHA = 0.35;
    /// The most marks, arrows or circles one map reads; the rest is left out with a log line.
    static constexpr size_t MAX_MARKS = 200;

    struct Services {
        /// Switches the game panel's controls; the map turns them off while it is open.
        std::function<void(bool)> enablePanel;
        /// The text of a key of the section "MapDlg".
        std::function<std::string(const std::string& key)> getString;
        /// The game window: its layer holds the map and the pause blur, its shell the forum, its
        /// save the tutorial's progress. Without a running game the map stays in the dialogs' layer.
        GameWindow* window = nullptr;
        /// The running game's tutorial; none without a game.
        std::function<puzzleAdventure::items::ItemTutorial*()> tutorial;
        /// What outlives the map: the tutorial bubble asked for after closing waits on it.
        const platform::Lifetime* owner = nullptr;
        /// The bonus chapter's map: its pages' second frame and the chapter's goals.
        bool chapter = false;
        /// The running game's room registry: the marks, the travel; none shows no rooms.
        puzzleAdventure::locations::GameFlowMgr* rooms = nullptr;
    };

    static std::shared_ptr<GameMapDlg> open(Services services);

    GameMapDlg(Content content, platform::Value params = {});
    ~GameMapDlg() override;

    void onCloseClick();
    void onForumClick();
    /// Takes the player to a visited location; anything else does nothing.
    void travelTo(const std::string& id);
    /// True when `id` is one of a mind pair whose marks are both finished; that pair is then dimmed.
    bool circlesInMindLocations(const std::string& id);
    void Destroy() override;
    using GameDialog::Destroy;

    const std::vector<std::shared_ptr<CMapItem>>& marks() const { return marks_; }
    const CMapItem* markOf(const std::string& id) const;
    /// Whether a pause has laid its blur over the map.
    bool blurred() const;

protected:
    bool showsAtOnce() const override { return true; }

private:
    void build(Services services);
    void fit();
    void writeLegend(platform::DisplayObjectContainer& pages);
    void showLegendBubble();
    void buildMarks(platform::DisplayObjectContainer& pages);
    void buildCircles(platform::DisplayObjectContainer& pages);
    void onMarkOver(const CMapItem& mark);
    void onMarkOut();
    void onPause(platform::Event& event);
    CMapItem* findMark(const std::string& id) const;
    std::shared_ptr<platform::MovieClip> arrowOf(const std::string& id) const;
    puzzleAdventure::items::ItemTutorial* tutorial() const;

    Services services_;
    std::vector<std::shared_ptr<CMapItem>> marks_;
    std::vector<platform::ListenerHandle> markListeners_;
    std::vector<std::shared_ptr<platform::MovieClip>> arrows_;
    std::shared_ptr<platform::MovieClip> popup_;
    std::shared_ptr<sdk::ui::controls::ButtonInscribed> back_, forum_;
    platform::ListenerHandle backClick_, forumClick_, pause_, resized_, legendPress_, escape_;
    std::unique_ptr<puzzleAdventure::minigames::book::GoalsLogic> goals_;
    std::unique_ptr<puzzleAdventure::tools::effects::Blurator> blur_;
    std::unique_ptr<puzzleAdventure::items::CustomCursor4Item> cursor_;
    bool closed_ = false;
};

}  // namespace basegame::script::ui::dialogs
