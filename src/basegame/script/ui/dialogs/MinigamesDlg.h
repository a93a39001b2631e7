#pragma once
// The minigame replay of the extras: six buttons, one per entry of the replay list, each of
// which loads its minigame's package and file, makes the minigame by its class name and runs
// it inside the dialog in free mode, so nothing of the profile's progress changes. Free mode
// is on for the dialog's whole life. A replay whose files or class fail is told in a box and
// the list is back; the close keys and the buttons wait only while a minigame loads or runs.
//
//   CreateDialogWindow<MinigamesDlg>(record({{"name", SYMBOL}, {"library", LIBRARY}}), {}, {},
//                                    record({{"name", CONTENT_NAME}}), window);

#include <memory>
#include <string>
#include <vector>

#include "basegame/script/ui/GameDialog.h"

namespace basegame::script {
class GameWindow;
class MiniGameLoader;
}  // namespace basegame::script
namespace puzzleAdventure::locations {
class LocationBase;
class LocationViewBase;
}  // namespace puzzleAdventure::locations

namespace basegame::script::ui::dialogs {

class MinigamesDlg : public GameDialog {
public:
    static constexpr const char* SYMBOL = "dlg_minigames";
    static constexpr const char* LIBRARY = "extras";
    static constexpr const char* CONTENT_NAME = "MinigamesDlg";
    /// The data-store name of the replay list.
    static constexpr const char* LIST_NAME = "extrasMinigames";
    static constexpr int BUTTONS_COUNT = 6;
    static constexpr const char* FAILED_SECTION = "confirmMessages";
    static constexpr const char* FAILED_KEY = "confirmMinigameFailed";

    /// One entry of the replay list, as read (and checked) from its element.
    struct Entry {
        std::string id;
        std::string swfPath;
        std::string xmlPath;
        std::string className;
    };

    MinigamesDlg(Content content, platform::Value params, GameWindow& window);
    ~MinigamesDlg() override;

    void Destroy() override;
    using sdk::ui::WindowBase::Destroy;

    /// The entry each button carries (an empty id: the button starts nothing).
    const std::vector<Entry>& entries() const { return entries_; }
    /// The minigame loading or running, or none.
    puzzleAdventure::locations::LocationBase* minigame() const { return minigame_.get(); }
    /// A minigame's files are being loaded.
    bool loading() const { return loader_ != nullptr; }

protected:
    /// The dialog's alignment, and the running minigame's view kept on the layout's origin.
    void align() override;

private:
    using Button = std::shared_ptr<sdk::ui::controls::ButtonInscribed>;
    void readList();
    void onMinigameButton(size_t index);
    void onLoaded(platform::Event& event);
    void showMinigame(const std::shared_ptr<platform::DisplayObjectContainer>& package);
    void placeView(const std::shared_ptr<puzzleAdventure::locations::LocationViewBase>& view) const;
    void onMinigameRemoving();
    /// The replay could not start or show: the minigame goes, the menu plays again, a box says so.
    void fail(const std::string& why);
    void dropLoader();
    void dropMinigame();
    void resumeMenu();
    void onEscape();
    void close();

    GameWindow& window_;
    std::vector<Entry> entries_;
    std::vector<Button> buttons_;
    std::vector<platform::ListenerHandle> clicks_;
    std::unique_ptr<MiniGameLoader> loader_;
    std::shared_ptr<puzzleAdventure::locations::LocationBase> minigame_;
    std::shared_ptr<sdk::ui::WindowBase> failedBox_;
    bool closing_ = false;
    platform::ListenerHandle loaded_, loadFailed_, removing_, pause_, boxClosed_;
    platform::ListenerHandle escape_, enter_;
};

}  // namespace basegame::script::ui::dialogs
