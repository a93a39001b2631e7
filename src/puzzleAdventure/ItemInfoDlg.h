#pragma once
// The item information dialog: a taken item shown enlarged, with its name and a word of
// praise (a brain-device power shows its own text), before its small picture flies to the
// inventory. It holds the game until the player closes it by "btnClose" (on the press),
// "btnClose2", a tap on an opaque part of the picture or Escape (not while the game is
// paused); the close plays "item_picked_up_and_fly", enables the game panel and announces
// "window_removing". "close_game" destroys it without the announcement.
//
//   auto dlg = ItemInfoDlg::create(panelLayer, "key", &rooms);  // symbol by chapter, window name "ItemInfoDlg"
//   if (dlg) closed_ = dlg->listen(WindowEvent::REMOVE, *this, [this](Event&) { flyToSlot(); });
//
// While it is open the active location's view is blurred, unless it is a close-up. The room
// registry it is handed (the locations, the panel, the tutorial) is watched: the game's end can
// destroy the dialog after the registry has gone.

#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/items/ItemInfoDialogs.h"
#include "sdk/ui/Window.h"

namespace platform {
class TextField;
}
namespace sdk::ui::controls {
class ButtonBase;
}
namespace puzzleAdventure::gamePanel {
class GamePanelLogic;
}
namespace puzzleAdventure::locations {
class GameFlowMgr;
class LocationBase;
}  // namespace puzzleAdventure::locations

namespace puzzleAdventure {

class ItemInfoDlg : public sdk::ui::Window {
public:
    static constexpr const char* SYMBOL = "dlg_itemInfo";
    static constexpr const char* SYMBOL_BW = "bw_dlg_itemInfo";
    static constexpr const char* LIBRARY = "itemInfo";
    /// The window's name, which is also its string-table section.
    static constexpr const char* WINDOW_NAME = "ItemInfoDlg";
    static constexpr const char* ITEM_NAME_PARAM = "itemName";
    /// Where, in the layout space, the creator keeps the item's small picture while the dialog shows.
    static constexpr double ITEM_X = items::ItemInfoDialogs::ITEM_X;
    static constexpr double ITEM_Y = items::ItemInfoDialogs::ITEM_Y;
    /// The highest praise number: "message0" to "message14".
    static constexpr int VALUE_MESSAGES = 14;
    static constexpr double SHOW_TIME = 400;
    static constexpr const char* CLOSE_SOUND = "item_picked_up_and_fly";
    static constexpr const char* CLOSE_GAME = "close_game";
    static constexpr const char* GAME_PAUSE = "game_pause";
    static constexpr const char* MESSAGES_DATA = "inventoryItemsMessages";
    static constexpr const char* NAMES_DATA = "inventoryItemsNames";
    static constexpr const char* NAMES_DATA_BW = "inventoryItemsNamesBW";

    /// params: those of the window, and `itemName` ("" when absent).
    ItemInfoDlg(Content content, const platform::Value& params = {});

    /// The dialog of `itemName` in `parent`, on the chapter's symbol while the chapter is played;
    /// none (logged) when it can't be made, so the caller goes on without it. `rooms`: the running
    /// game's registry, whose top location is blurred and whose panel is held; none outside a game.
    static std::shared_ptr<ItemInfoDlg> create(const std::shared_ptr<platform::DisplayObjectContainer>& parent,
                                               const std::string& itemName, locations::GameFlowMgr* rooms = nullptr);

    /// The id of the praise that `random` (in [0, 1)) draws: "message" and random × VALUE_MESSAGES, rounded.
    static std::string praiseId(double random);

    /// Takes the registry, blurs the location beneath and holds the panel (`create` does this).
    void holdGame(locations::GameFlowMgr* rooms);

    void Destroy() override;
    using sdk::ui::WindowBase::Destroy;

    const std::string& itemName() const { return itemName_; }
    sdk::ui::controls::ButtonBase* closeButton() const { return btnClose_.get(); }
    sdk::ui::controls::ButtonBase* closeButton2() const { return btnClose2_.get(); }
    const std::shared_ptr<platform::MovieClip>& image() const { return image_; }

protected:
    /// The close sound; a hook so tests can hear it.
    virtual void playGameSound(const std::string& soundId);

private:
    std::shared_ptr<platform::DisplayObject> child(const char* name) const;
    /// The registry while it lives.
    locations::GameFlowMgr* rooms() const;
    void blurLocationBeneath();
    /// The running game's panel, as the room registry answers it.
    gamePanel::GamePanelLogic* runningPanel() const;
    void makeButtons();
    void showPicture();
    void fillTexts();
    void onImageClick(platform::Event& event);
    void onPause(platform::Event& event);
    void listenEscape(bool on);
    void close();

    std::string itemName_;
    std::shared_ptr<sdk::ui::controls::ButtonBase> btnClose_;
    std::shared_ptr<sdk::ui::controls::ButtonBase> btnClose2_;
    std::shared_ptr<platform::MovieClip> image_;
    std::weak_ptr<locations::LocationBase> location_;
    locations::GameFlowMgr* rooms_ = nullptr;
    std::weak_ptr<const void> roomsAlive_;
    bool closing_ = false;
    platform::ListenerHandle closeGame_, pause_, escape_, imageClick_, closePress_, close2Click_;
};

/// The dialog as findable items open it; the running game hands it to the room registry.
class ItemInfoDlgOpener : public items::ItemInfoDialogs {
public:
    /// `rooms`: the registry that keeps this opener.
    explicit ItemInfoDlgOpener(locations::GameFlowMgr& rooms) : rooms_(rooms) {}
    std::shared_ptr<sdk::ui::WindowBase> open(const std::shared_ptr<platform::DisplayObjectContainer>& parent,
                                              const std::string& itemName) override {
        return ItemInfoDlg::create(parent, itemName, &rooms_);
    }

private:
    locations::GameFlowMgr& rooms_;
};

}  // namespace puzzleAdventure
