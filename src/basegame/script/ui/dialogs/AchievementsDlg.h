#pragma once
// The achievements list: 21 cells "achievement0" .. "achievement20" in the scroll list
// "items" ("list" with its "scrollableContent", and the bar "scroll"). Ids 3, 8 and 19 are
// hidden; 20 and 18 stand where 3 and 8 would. An earned cell is lit (a button), an unearned
// one shows "dis"; a newly earned one plays its "anim" once, and its flag is cleared.
// Pointing at a cell shows its description in "message".
//
// Outside a game the cells come from the profile's stored records, the chapter's first;
// a record whose flags were cleared is written back once, with nothing else changed.
// During a game they come from the running profile's record, whose next save keeps the
// cleared flags; the stores are not touched.
//
//   CreateDialogWindow<AchievementsDlg>(record({{"name", SYMBOL}, {"library", LIBRARY}}), {}, {},
//                                       record({{"name", CONTENT_NAME}}), window);

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "basegame/script/ui/GameDialog.h"

namespace basegame::script {
class GameWindow;
}
namespace sdk::ui::controls {
class ButtonBase;
class ButtonInscribed;
class ScrollBase;
class WindowScrollableBase;
}  // namespace sdk::ui::controls

namespace basegame::script::ui::dialogs {

class AchievementsDlg : public GameDialog {
public:
    static constexpr const char* SYMBOL = "dlg_achievements";
    static constexpr const char* LIBRARY = "achievements";
    static constexpr const char* CONTENT_NAME = "AchievementsDlg";
    static constexpr const char* DESTROY_THIS = "destroyThis";
    static constexpr double SCROLL_INDEX = 0.1;
    static constexpr size_t SUBSTRING_INDEX = 11;
    static constexpr unsigned CELLS = 21;
    /// The tutorial's bubble about the list.
    static constexpr const char* TUTORIAL_EVENT = "achievementDlg";

    static void SetNeedStageStage(bool flag) { needStageScale = flag; }
    static bool GetNeedStageStage() { return needStageScale; }

    AchievementsDlg(Content content, platform::Value params, GameWindow& window);
    ~AchievementsDlg() override;

    /// Closes the list with its hide fade.
    void onCloseClick();
    void Destroy() override;
    using sdk::ui::WindowBase::Destroy;

    /// The ids lit in this opening.
    const std::set<unsigned>& placed() const { return placed_; }
    /// The ids whose unlock animation this opening plays.
    const std::vector<unsigned>& animated() const { return animated_; }

private:
    struct Pass {
        std::string store;
        bool chapter;
    };
    void fill(const Pass& pass);
    /// Lights the cells of `earned` not lit yet; answers whether a flag was cleared.
    bool placeCells(const platform::Value& earned);
    void playUnlock(unsigned id);
    void showMessage(const std::string& text);
    std::shared_ptr<platform::DisplayObjectContainer> cell(unsigned id) const;

    static inline bool needStageScale = false;

    GameWindow& window_;
    std::shared_ptr<sdk::ui::controls::ButtonInscribed> btnClose_;
    std::shared_ptr<sdk::ui::controls::WindowScrollableBase> list_;
    std::shared_ptr<sdk::ui::controls::ScrollBase> scroll_;
    std::vector<std::shared_ptr<sdk::ui::controls::ButtonBase>> cellButtons_;
    std::set<unsigned> placed_;
    std::vector<unsigned> animated_;
    std::array<bool, CELLS> cellsSetUp_{};
    std::vector<platform::ListenerHandle> cellPointer_;
    platform::ListenerHandle closeGame_, closeClicked_, escape_, enter_, bubblePress_;
    bool closing_ = false;
};

}  // namespace basegame::script::ui::dialogs
