#include "puzzleAdventure/standIns/EndGameStandIns.h"

#include "platform/display/Shape.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/standIns/RunningGameStandIns.h"
#include "sdk/data/Xml.h"
#include "sdk/events/WindowEvent.h"
#include "sdk/managers/DialogMgr.h"
#include "sdk/managers/LibraryMgr.h"

namespace puzzleAdventure::standIns {

using platform::Event;
using platform::Handler;
using platform::Value;
using sdk::events::WindowEvent;

// --- the free-mode game panel --------------------------------------------------------

namespace {
// The dialogs' 1280 × 800 art space; the bar lies along its bottom edge.
constexpr double kArtWidth = 1280, kArtHeight = 800, kBarHeight = 84;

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
    return root;
}
}  // namespace

std::shared_ptr<FreeModePanelStandIn> FreeModePanelStandIn::open() {
    auto& libraries = sdk::managers::LibraryMgr::GetInstance();
    Value art = libraries.GetDefinitionFromLibrary(SYMBOL, LIBRARY)
                    ? platform::record({{"name", SYMBOL}, {"library", LIBRARY}})
                    : Value(drawnPanel());
    try {
        auto panel = sdk::managers::DialogMgr::GetInstance().CreateDialogWindow<FreeModePanelStandIn>(
            art, {}, {}, platform::record({{"name", CONTENT_NAME}}));
        panel->Log("Free-mode game panel stand-in opened.");
        return panel;
    } catch (const std::exception& e) {
        libraries.LogError(std::string("The free-mode game panel can't open: ") + e.what());
        return nullptr;
    }
}

FreeModePanelStandIn::FreeModePanelStandIn(Content content, Value params) : Dialog(std::move(content), params) {}

}  // namespace puzzleAdventure::standIns
