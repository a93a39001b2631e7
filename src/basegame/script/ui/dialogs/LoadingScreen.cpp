/*
 * Takes a game start from loading files to a built game model. The loader's progress moves the
 * first part of the bar; on completion, failed files are sorted into tolerable and fatal ones, and
 * the building steps go onto the per-frame queue, whose processed elements move the rest.
 * building_ marks the change from the first phase to the second, and closing_ lets the removal be
 * asked for once. Listeners are added from onConstructed on and taken off in Destroy.
 */
#include "basegame/script/ui/dialogs/LoadingScreen.h"

#include <algorithm>
#include <cmath>

#include "basegame/script/GameWindow.h"
#include "platform/display/MovieClip.h"
#include "platform/time/TimeSource.h"
#include "puzzleAdventure/ItemInfoDlg.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/locations/DeveloperMenus.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/tools/Constants.h"
#include "puzzleAdventure/tools/HiddenObjDisplayNamesMgr.h"
#include "puzzleAdventure/tools/OnFrameFuncCaller.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "sdk/data/Xml.h"
#include "sdk/events/ResourceLoaderEvent.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/SettingsMgr.h"
#include "sdk/utils/CommonUtils.h"
#include "sdk/utils/loaders/ResourceLoader.h"

namespace basegame::script::ui::dialogs {

using platform::Event;
using platform::Handler;
using platform::Value;
using puzzleAdventure::tools::OnFrameFuncCaller;

LoadingScreen::LoadingScreen(Content content, Value params, GameWindow& window)
    : Dialog(std::move(content), params, true), window_(window) {
    // A value that is not a ResourceLoader leaves loader_ null; onConstructed reports that through
    // fail.
    Value loader = sdk::utils::CommonUtils::getFieldSafe(params, "loader");
    loader_ = std::dynamic_pointer_cast<sdk::utils::loaders::ResourceLoader>(loader.object());
}

void LoadingScreen::onConstructed() {
    Dialog::onConstructed();
    sdk::managers::SettingsMgr::GetInstance().setFrameRate(puzzleAdventure::tools::Constants::LOADING_FPS);
    // Time based, so it keeps its speed at the loading frame rate.
    content()->setAlpha(0);
    puzzleAdventure::tools::PropertyChanger::getInstance().startAnimation(
        content(), {"alpha"}, {1}, SHOW_TIME, 0, nullptr, puzzleAdventure::tools::PropertyChanger::FLAG_UNPAUSED);
    indicator_ = std::dynamic_pointer_cast<platform::MovieClip>(content()->getChildByName(PROGRESS_NAME));
    if (!loader_) {
        fail("The field \"loader\" of the \"additionalParams\" object is undefined.");
        return;
    }
    setValue(0);
    loader_->addEventListener(sdk::events::ResourceLoaderEvent::PROGRESS,
                              Handler::of(this, &LoadingScreen::onLoaderProgress));
    loader_->addEventListener(sdk::events::ResourceLoaderEvent::COMPLETE,
                              Handler::of(this, &LoadingScreen::onLoadingComplete));
    // A loader that finished earlier may have announced it before anyone listened here, so its
    // completion is handled by hand.
    if (loader_->completed()) {
        Event done(sdk::events::ResourceLoaderEvent::COMPLETE);
        onLoadingComplete(done);
    }
}

void LoadingScreen::onLoaderProgress(Event&) {
    // Files fill the first fifth: half of them loaded gives 0.2 * 0.5 = 0.1. Once building has
    // begun, a late progress event would pull the bar back, so it is ignored.
    if (!building_) setValue(PERCENTS_PER_XML * loader_->getProgress());
}

void LoadingScreen::onLoadingComplete(Event&) {
    // A second completion would queue the whole building again.
    if (building_ || closing_) return;
    std::string stopped;
    auto roomList = sdk::data::Xml::from(sdk::managers::DataMgr::GetInstance().GetData("gameConfig"));
    for (const auto& failed : loader_->failedEntries()) {
        const std::string file = "\"" + (failed.url.empty() ? failed.name : failed.url) + "\"";
        // A developer's jump menu opens empty; the player's game goes on.
        if (failed.dataType == "text" && puzzleAdventure::locations::isDeveloperMenuRoom(roomList.get(), failed.name)) {
            LogError("The developer menu \"" + failed.name + "\" could not load " + file + "; it stays empty.");
            continue;
        }
        // Gathers the fatal failures into one message, so the log names them together and not just
        // the first.
        stopped += (stopped.empty() ? "" : ", ") + file + " (" + failed.name + ")";
    }
    if (!stopped.empty()) {
        fail("The game could not load " + stopped + ".");
        return;
    }
    building_ = true;
    OnFrameFuncCaller& queue = OnFrameFuncCaller::getInstance();
    // The requests below hold the record through their own copies, so it outlives this screen if
    // need be. It may be null, and then the load step is left out.
    std::shared_ptr<puzzleAdventure::data::FullSave> record = window_.getCurSave();
    // The inventory's names come first, so that the record finds the held items by number.
    queue.addRequest([record] {
        puzzleAdventure::data::InventoryData::buildFromLoadedRules(record ? record->getInventoryData() : nullptr);
    });
    // Read afresh at each game start.
    queue.addRequest([] { puzzleAdventure::tools::HiddenObjDisplayNamesMgr::GetInstance().Init(); });
    if (record) queue.addRequest([record] { record->load(); });
    // Comes after the record's own load request, since the flow is handed that record here. The
    // item dialogs are set before the room list is parsed.
    queue.addRequest([record] {
        auto& flow = puzzleAdventure::locations::GameFlowMgr::getInstance();
        flow.setItemInfoDialogs(std::make_shared<puzzleAdventure::ItemInfoDlgOpener>(flow));
        flow.parseParams(sdk::data::Xml::from(sdk::managers::DataMgr::GetInstance().GetData("gameConfig")), record);
    });
    // The screen may be destroyed while this request waits, so the watch is tested before any
    // member is read. The requests above don't capture the screen and don't depend on it.
    queue.addRequest([this, alive = lifetime().watch()] {
        if (!alive.expired() && !closing_) {
            closing_ = true;
            RemoveWindow();
        }
    });
    processed_ = 0;
    queue.addEventListener(OnFrameFuncCaller::ELEMENT_PROCESSED, Handler::of(this, &LoadingScreen::onElementProcessed));
}

void LoadingScreen::onElementProcessed(Event&) {
    ++processed_;
    // With 105 of the 210 expected calls done this gives 0.2 + 0.8 * 105 / 210 = 0.6. The
    // fractional factor comes first, so the division is not an integer one.
    setValue(PERCENTS_PER_XML + (1 - PERCENTS_PER_XML) * processed_ / FRAME_CALLS_EXPECTED);
}

void LoadingScreen::setValue(double value) {
    value_ = value;
    // value_ is stored first, so progress() stays right even when the content has no bar.
    if (!indicator_ || indicator_->totalFrames() < 1) return;
    // More requests than expected carry the value past 1; the bar stops at full.
    double shown = std::clamp(value, 0.0, 1.0);
    // Frames count from 1: with 101 frames, 0 shows frame 1, 0.5 shows frame 51 and 1 shows frame
    // 101.
    indicator_->gotoAndStop(1 + static_cast<int>(std::lround(shown * (indicator_->totalFrames() - 1))));
}

void LoadingScreen::fail(const std::string& why) {
    LogError(why);
    if (closing_) return;
    // Set now although the window goes later, so a completion arriving in between starts no
    // building.
    closing_ = true;
    // Closes once its creation has returned, with the frame rate back to normal.
    platform::callLater(
        1, [this] { RemoveWindow(Value(RESULT_FAILED)); }, lifetime());
}

void LoadingScreen::Destroy() {
    // Stopped first, or the fade could go on changing the alpha after it is set below. A screen
    // closed in mid-fade gets its full alpha back.
    puzzleAdventure::tools::PropertyChanger::getInstance().stopAnimation(content());
    if (content()) content()->setAlpha(1);
    sdk::managers::SettingsMgr::GetInstance().resetDefaultFrameRate();
    OnFrameFuncCaller::getInstance().removeEventListener(OnFrameFuncCaller::ELEMENT_PROCESSED,
                                                         Handler::of(this, &LoadingScreen::onElementProcessed));
    // The loader is shared and may outlive the screen, so its listeners have to be taken off here.
    if (loader_) {
        loader_->removeEventListener(sdk::events::ResourceLoaderEvent::PROGRESS,
                                     Handler::of(this, &LoadingScreen::onLoaderProgress));
        loader_->removeEventListener(sdk::events::ResourceLoaderEvent::COMPLETE,
                                     Handler::of(this, &LoadingScreen::onLoadingComplete));
        loader_.reset();
    }
    Dialog::Destroy();
}

}  // namespace basegame::script::ui::dialogs
