#pragma once
// The help: pages of the clip "spinHelpPages.spinningContent" leafed through with the
// arrows "btnInc" and "btnDec" of the pager, and "btnClose". The help document ("help")
// names the pages of each set (`pages`: `id`, `range` "a,b,c" or `rangeStart` to
// `rangeEnd`, `startupIndex`); the parameter "pagesSetId" picks a set, else the first.
// The page texts come from the string section "HelpScreen" by child name, filled again
// on every page change, since each page brings fields of its own.
//
//   DialogMgr::GetInstance().CreateDialogWindow<HelpScreen>(
//       Value(HelpScreen::SYMBOL), {}, {}, record({{"name", HelpScreen::CONTENT_NAME}}), window);

#include <memory>
#include <string>
#include <vector>

#include "basegame/script/ui/GameDialog.h"
#include "platform/events/InputEvents.h"
#include "sdk/ui/controls/ButtonInscribed.h"
#include "sdk/ui/controls/SpinBase.h"

namespace basegame::script {
class GameWindow;
}

namespace basegame::script::ui::dialogs {

class HelpScreen : public GameDialog {
public:
    static constexpr const char* SYMBOL = "mcHelpScreen";
    static constexpr const char* CONTENT_NAME = "HelpScreen";
    static constexpr const char* HELP_STORAGE_NAME = "help";
    static constexpr const char* PAGES_SET_PARAM = "pagesSetId";
    static constexpr const char* SPIN_NAME = "spinHelpPages";
    static constexpr const char* CLOSE_NAME = "btnClose";
    /// More pages than a help can hold are cut off, with a log line.
    static constexpr int MAX_PAGES = 200;

    /// params: `pagesSetId` (optional), and those of the dialog.
    HelpScreen(Content content, platform::Value params, GameWindow& window);

    /// The stage alignment of the screens created afterwards (the start screen sets it while it exists).
    static void SetNeedStageStage(bool flag) { needStageScale = flag; }
    static bool GetNeedStageStage() { return needStageScale; }

    /// The page list of a `pages` element, as the pager takes it (bounded to MAX_PAGES).
    static std::vector<std::string> pageList(const std::string& range, int rangeStart, int rangeEnd);

    void Destroy() override;
    using sdk::ui::WindowBase::Destroy;

    sdk::ui::controls::SpinBase* pager() const { return spinner_.get(); }
    sdk::ui::controls::ButtonInscribed* closeButton() const { return btnClose_.get(); }

private:
    void onPageChanged(platform::Event& event);
    void fillPageTexts();
    void onCloseClick(platform::Event& event);
    void onCloseKey(platform::KeyboardEvent& event);
    void close();

    static inline bool needStageScale = false;

    std::shared_ptr<sdk::ui::controls::SpinBase> spinner_;
    std::shared_ptr<sdk::ui::controls::ButtonInscribed> btnClose_;
    bool closing_ = false;
};

}  // namespace basegame::script::ui::dialogs
