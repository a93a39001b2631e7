#include "basegame/script/ui/dialogs/GameMapDlg.h"

#include "basegame/script/ui/dialogs/CMapItem.h"
#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "platform/time/TimeSource.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "sdk/managers/DialogMgr.h"
#include "sdk/managers/LibraryMgr.h"

namespace basegame::script::ui::dialogs {

using platform::Event;
using platform::Value;
using puzzleAdventure::locations::GameFlowMgr;

namespace {
std::shared_ptr<platform::DisplayObjectContainer> child(const platform::DisplayObjectContainer& parent,
                                                        const char* name) {
    return std::dynamic_pointer_cast<platform::DisplayObjectContainer>(parent.getChildByName(name));
}

bool visited(const puzzleAdventure::locations::LocationBase& location) {
    auto* record = location.getSaveData();
    return record && record->isVisited();
}
}  // namespace

std::shared_ptr<GameMapDlg> GameMapDlg::open(Services services) {
    auto& libraries = sdk::managers::LibraryMgr::GetInstance();
    if (!libraries.GetDefinitionFromLibrary(SYMBOL, NAME_LIB_MAP)) {
        libraries.LogError("The map's art \"mcMapDlg\" is not loaded; the map stays closed.");
        return nullptr;
    }
    try {
        auto map = sdk::managers::DialogMgr::GetInstance().CreateDialogWindow<GameMapDlg>(
            platform::record({{"name", SYMBOL}, {"library", NAME_LIB_MAP}}), {}, {},
            platform::record({{"name", DISPLAY_NAME}}));
        map->build(std::move(services));
        return map;
    } catch (const std::exception& e) {
        libraries.LogError(std::string("The map can't open: ") + e.what());
        return nullptr;
    }
}

GameMapDlg::GameMapDlg(Content content, Value params) : Dialog(std::move(content), params) {}

void GameMapDlg::build(Services services) {
    services_ = std::move(services);
    auto root = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(content());
    if (!root) return;
    if (services_.enablePanel) services_.enablePanel(false);
    if (auto back = root->getChildByName("back"))
        backClick_ = ListenWindowEvent(*back, platform::MouseEvent::CLICK, [this](Event&) { onCloseClick(); });
    auto pages = child(*root, "mapPages");
    if (!pages) {
        LogError("The map has no \"mapPages\"; it shows no marks.");
        return;
    }
    struct Opened {
        GameMapDlg& map;
        ~Opened() { map.Log("The map opens with " + std::to_string(map.marks_.size()) + " marks."); }
    } opened{*this};
    if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(pages)) clip->gotoAndStop(1);
    for (const char* key :
         {"curentLocation", "locationAvailable", "locationCompleted", "currentlyObjectives", "locationPatientsMind"})
        if (auto field = std::dynamic_pointer_cast<platform::TextField>(pages->getChildByName(key)))
            puzzleAdventure::tools::Auxx::setText(*field, services_.getString ? services_.getString(key) : "");
    if (auto popup = pages->getChildByName("popup")) popup->setVisible(false);
    buildMarks(*pages);
}

void GameMapDlg::buildMarks(platform::DisplayObjectContainer& pages) {
    auto buttons = child(pages, "buttons");
    if (!buttons || !GameFlowMgr::exists()) return;
    auto& flow = GameFlowMgr::getInstance();
    const auto& open = flow.getOpenLocations();
    const std::string here = open.empty() ? std::string() : open.front()->getId();
    for (int i = 0; i < buttons->numChildren(); ++i) {
        if (marks_.size() >= MAX_MARKS) {
            LogError("The map has more than 200 marks; the rest is left out.");
            break;
        }
        auto clip = std::dynamic_pointer_cast<platform::MovieClip>(buttons->getChildAt(i));
        if (!clip) continue;
        Mark mark{clip->name(), clip, {}, false, {}};
        auto room = flow.getRoom(mark.id);
        if (!room) {
            LogError("The map's mark \"" + mark.id + "\" names no location of the room list; it is skipped.");
            clip->setVisible(false);
            continue;
        }
        mark.status = CMapItem::statusOf(*room, &flow);
        clip->gotoAndStop(mark.status);
        auto marker =
            std::dynamic_pointer_cast<platform::MovieClip>(clip->getChildByName(CMapItem::MARKER_CURRENT_LOCATION));
        if (marker) {
            marker->setVisible(mark.id == here);
            marker->gotoAndStop(mark.id == here && mark.status == CMapItem::LOC_STATUS_CURRENT ? 2 : 1);
        }
        if (auto highlight = clip->getChildByName("highLight")) highlight->setVisible(room->getHintLogic() != nullptr);
        mark.enabled = visited(*room);
        clip->setVisible(mark.enabled);
        if (mark.enabled) {
            const std::string id = mark.id;
            mark.click = ListenWindowEvent(*clip, platform::MouseEvent::CLICK, [this, id](Event&) { travelTo(id); });
        }
        marks_.push_back(std::move(mark));
    }
}

void GameMapDlg::travelTo(const std::string& id) {
    if (closed_ || !GameFlowMgr::exists()) return;
    auto& flow = GameFlowMgr::getInstance();
    auto target = flow.getRoom(id);
    if (!target || !visited(*target)) return;
    auto open = flow.getOpenLocations();
    if (!open.empty()) {
        auto here = open.front();
        // What stands above the player's place closes first, the top one first.
        for (auto it = open.rbegin(); it != open.rend(); ++it)
            if (*it != here && (*it)->isOpen()) (*it)->closeView();
        if (here->getId() != id) {
            flow.setActiveRoom(id);
            if (here->isOpen()) here->closeView();
        }
    } else {
        flow.setActiveRoom(id);
    }
    Log("The map takes the player to \"" + id + "\".");
    onCloseClick();
}

void GameMapDlg::onCloseClick() {
    if (closed_) return;
    closed_ = true;
    // Once the tap that closed it is over.
    platform::callLater(
        1, [this] { RemoveWindow(); }, lifetime());
}

void GameMapDlg::Destroy() {
    if (destroyed()) return;
    backClick_.reset();
    for (auto& mark : marks_) mark.click.reset();
    marks_.clear();
    if (services_.enablePanel) services_.enablePanel(true);
    services_ = {};
    Dialog::Destroy();
}

}  // namespace basegame::script::ui::dialogs
