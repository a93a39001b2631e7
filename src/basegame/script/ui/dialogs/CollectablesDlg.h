#pragma once
// The collectables gallery: 31 cells "cell_0" … "cell_30" in the scrolling list "items", one per
// location that hides a collectable, lit (frame 2) when the profile's base-game record lists the
// location as found; "record_txt" counts them, and the pointer over a lit cell names and
// describes it in "message" and "message2". It only reads the record, by the store's name.
//
//   CreateDialogWindow<CollectablesDlg>(record({{"name", SYMBOL}, {"library", LIBRARY}}), {}, {},
//                                       record({{"name", CONTENT_NAME}}), window);

#include <memory>
#include <vector>

#include "basegame/script/ui/GameDialog.h"

namespace basegame::script {
class GameWindow;
}
namespace sdk::ui::controls {
class ScrollBase;
class WindowScrollableBase;
}  // namespace sdk::ui::controls
namespace platform {
class TextField;
}

namespace basegame::script::ui::dialogs {

class CollectablesDlg : public GameDialog {
public:
    static constexpr const char* SYMBOL = "dlg_collectableItems";
    static constexpr const char* LIBRARY = "collectableItems";
    static constexpr const char* CONTENT_NAME = "CollectablesDlg";
    static constexpr unsigned CELLS = 31;
    /// The location each cell stands for, by cell number.
    static const char* const LOCATIONS[CELLS];

    CollectablesDlg(Content content, platform::Value params, GameWindow& window);
    ~CollectablesDlg() override;

    void Destroy() override;
    using sdk::ui::WindowBase::Destroy;

    unsigned found() const { return found_; }

private:
    void showText(const std::string& name, const std::string& description);
    void close();

    std::shared_ptr<sdk::ui::controls::ButtonInscribed> btnClose_;
    std::shared_ptr<sdk::ui::controls::WindowScrollableBase> list_;
    std::shared_ptr<sdk::ui::controls::ScrollBase> scroll_;
    std::shared_ptr<platform::TextField> message_, message2_;
    std::vector<platform::ListenerHandle> listeners_;
    unsigned found_ = 0;
    bool closing_ = false;
};

}  // namespace basegame::script::ui::dialogs
