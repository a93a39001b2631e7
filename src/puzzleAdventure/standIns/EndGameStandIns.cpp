/*
 * Draws a bottom bar with a menu button, opens it as a window and turns a click on the button into
 * a global pause event. `open` builds the art with `drawnPanel` and gives it to the dialog
 * manager, whose new window centres the content and looks up the button by its path. The names set
 * while drawing and `MENU_PATH` therefore have to agree. The click listener lives in `menuClick_`
 * until `Destroy`.
 */
#include "puzzleAdventure/standIns/EndGameStandIns.h"

#include <cmath>

#include "platform/display/Shape.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/standIns/RunningGameStandIns.h"
#include "sdk/data/Xml.h"
#include "sdk/events/EventTrans.h"
#include "sdk/events/WindowEvent.h"
#include "sdk/managers/DialogMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/managers/PlayerInteractionMgr.h"
#include "sdk/managers/SettingsMgr.h"

namespace puzzleAdventure::standIns {

using platform::Event;
using platform::Handler;
using platform::Value;
using sdk::events::WindowEvent;

// --- the free-mode game panel --------------------------------------------------------

namespace {
// The dialogs' 1280 × 800 art space; the bar lies along its bottom edge.
constexpr double kArtWidth = 1280, kArtHeight = 800, kBarHeight = 84, kMenuWidth = 140;
// The menu button's left edge, inside the part of the art every screen shows.
constexpr double kMenuX = kArtWidth - 128 - kMenuWidth - 24;

// Shapes are drawn at their final art coordinates while their sprites are given no position. The
// bar's top is 800 - 84 = 716; the button's left edge is 1280 - 128 - 140 - 24 = 988, its top 732
// and its height 52, which leaves 16 above and below.
std::shared_ptr<platform::Sprite> drawnPanel() {
    auto root = std::make_shared<platform::Sprite>();
    auto bar = std::make_shared<platform::Shape>();
    bar->graphics().lineStyle(2, 0xC8A96E, 1);
    bar->graphics().beginFill(0x1F2F47, 1);
    bar->graphics().drawRect(0, kArtHeight - kBarHeight, kArtWidth, kBarHeight);
    bar->graphics().endFill();
    root->addChild(bar);
    root->addChild(
        standInLabel("Game panel stand-in (free mode)", 20, 0xC8A96E, 0, kArtHeight - kBarHeight + 26, kArtWidth));
    auto hiding = std::make_shared<platform::Sprite>();
    hiding->setName("hidingContent");
    auto menu = std::make_shared<platform::Sprite>();
    menu->setName("menu");
    auto face = std::make_shared<platform::Shape>();
    face->graphics().lineStyle(2, 0xC8A96E, 1);
    face->graphics().beginFill(0x3A6EA5, 1);
    face->graphics().drawRect(kMenuX, kArtHeight - kBarHeight + 16, kMenuWidth, kBarHeight - 32);
    face->graphics().endFill();
    menu->addChild(face);
    menu->addChild(standInLabel("Menu", 18, 0xFFFFFF, kMenuX, kArtHeight - kBarHeight + 28, kMenuWidth));
    hiding->addChild(menu);
    root->addChild(hiding);
    return root;
}
}  // namespace

std::shared_ptr<FreeModePanelStandIn> FreeModePanelStandIn::open() {
    auto& libraries = sdk::managers::LibraryMgr::GetInstance();
    try {
        auto panel = sdk::managers::DialogMgr::GetInstance().CreateDialogWindow<FreeModePanelStandIn>(
            Value(drawnPanel()), {}, {}, platform::record({{"name", CONTENT_NAME}}));
        panel->Log("Free-mode game panel stand-in opened.");
        return panel;
    } catch (const std::exception& e) {
        libraries.LogError(std::string("The free-mode game panel can't open: ") + e.what());
        return nullptr;
    }
}

FreeModePanelStandIn::FreeModePanelStandIn(Content content, Value params) : Window(std::move(content), params) {
    // Centred over the layout as the dialogs are.
    const platform::Point art = sdk::managers::SettingsMgr::GetInstance().initialGameSize();
    // Half the difference is rounded to a whole pixel: a layout 1365 wide with art 1280 wide gives
    // 42.5, and floor(42.5 + 0.5) = 43.
    const platform::Point space = sdk::managers::PlayerInteractionMgr::GetInstance().originalGameSize();
    if (this->content())
        this->content()->setPosition(std::floor((space.x - art.x) / 2 + 0.5), std::floor((space.y - art.y) / 2 + 0.5));
    // The `content` parameter has been moved from by now, hence `this->content()`. Without content
    // or button the constructor still completes, only without a menu click.
    auto menu = this->content() ? this->content()->findByPath(MENU_PATH) : nullptr;
    if (!menu) return;
    menuClick_ = menu->listen(platform::MouseEvent::CLICK, *this, [this](Event&) {
        Log("Free-mode game panel: menu.");
        sdk::events::EventTrans pause(GAME_PAUSE, Value(true));
        sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(pause);
    });
}

void FreeModePanelStandIn::Destroy() {
    if (destroyed()) return;
    // Dropped before the base tears the window down, since the handler captures `this`.
    menuClick_.reset();
    Window::Destroy();
}

}  // namespace puzzleAdventure::standIns
