#pragma once
// The in-game map: a mark per location of the chapter, on the frame of its status (finished,
// something to do, visited), the player's place marked, and a tap on a visited location takes
// the player there. It opens on "show_map" and closes by its back button or by travelling.
//
//   auto map = GameMapDlg::open({enablePanel});   // none (logged) without its art
//   map->addEventListener(WindowEvent::REMOVE, ...);

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "sdk/ui/Dialog.h"

namespace platform {
class MovieClip;
}

namespace basegame::script::ui::dialogs {

class GameMapDlg : public sdk::ui::Dialog {
public:
    static constexpr const char* NAME_LIB_MAP = "map";
    static constexpr const char* SYMBOL = "mcMapDlg";
    static constexpr const char* DISPLAY_NAME = "MapDlg";
    /// The most marks one map reads; the rest is left out with a log line.
    static constexpr size_t MAX_MARKS = 200;

    struct Services {
        /// Switches the game panel's controls; the map turns them off while it is open.
        std::function<void(bool)> enablePanel;
        /// The text of a key of the section "MapDlg".
        std::function<std::string(const std::string& key)> getString;
    };

    static std::shared_ptr<GameMapDlg> open(Services services);

    GameMapDlg(Content content, platform::Value params = {});

    void onCloseClick();
    /// Takes the player to a visited location; anything else does nothing.
    void travelTo(const std::string& id);
    void Destroy() override;
    using Dialog::Destroy;

    struct Mark {
        std::string id;
        std::shared_ptr<platform::MovieClip> clip;
        std::string status;
        bool enabled = false;
        platform::ListenerHandle click;
    };
    const std::vector<Mark>& marks() const { return marks_; }

private:
    void build(Services services);
    void buildMarks(platform::DisplayObjectContainer& pages);

    Services services_;
    std::vector<Mark> marks_;
    platform::ListenerHandle backClick_;
    bool closed_ = false;
};

}  // namespace basegame::script::ui::dialogs
