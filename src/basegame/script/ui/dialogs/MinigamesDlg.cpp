/*
 * Offers a list of minigames and replays one at a time over it. A click creates the minigame and
 * loads its files; onLoaded then sets up its items and queues showMinigame behind them. A replay
 * that closes its view comes back through onMinigameRemoving, while a step that breaks goes
 * through fail, which cleans up and shows a box. minigame_ is set from the click to the end and so
 * doubles as the busy mark that refuses further clicks and closing. Free mode is on from
 * construction until Destroy.
 */
#include "basegame/script/ui/dialogs/MinigamesDlg.h"

#include <cctype>
#include <exception>

#include "basegame/script/GameWindow.h"
#include "basegame/script/MiniGameLoader.h"
#include "basegame/script/events/GameEvent.h"
#include "basegame/script/events/MiniGameLoaderEvent.h"
#include "basegame/script/managers/GameDialogMgr.h"
#include "basegame/script/managers/GameSettingsMgr.h"
#include "basegame/script/ui/dialogs/ConfirmDlg.h"
#include "basegame/script/ui/dialogs/StartScreen.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/time/TimeSource.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/minigames/MinigameBase.h"
#include "puzzleAdventure/tools/OnFrameFuncCaller.h"
#include "sdk/core/ClassRegistry.h"
#include "sdk/data/KeyCode.h"
#include "sdk/data/Xml.h"
#include "sdk/events/EventTrans.h"
#include "sdk/events/WindowEvent.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/ui/controls/ButtonEvent.h"
#include "sdk/ui/controls/ButtonInscribed.h"
#include "sdk/utils/FilePathUtils.h"

namespace basegame::script::ui::dialogs {

using platform::Event;
using platform::Value;
using puzzleAdventure::locations::LocationBase;
using puzzleAdventure::locations::LocationViewBase;
using sdk::data::KeyCode;

namespace {
// An id names a package and a data store: kept short and plain, and a minigame's ("mg…"), so
// that no entry replaces another document of the store (the strings, the room list).
constexpr size_t MAX_ID_LENGTH = 64;
constexpr const char* MINIGAME_ID_PREFIX = "mg";

// Returns the reason for refusing an id, or an empty string when it is accepted: "mg_a1" passes,
// "strings" fails on the prefix and "mg a1" on the space. The length is tested before the id is
// quoted, so an overlong one never reaches the log.
std::string refusedId(const std::string& id) {
    if (id.empty()) return "it has no id";
    if (id.size() > MAX_ID_LENGTH) return "its id is longer than " + std::to_string(MAX_ID_LENGTH) + " characters";
    if (id.rfind(MINIGAME_ID_PREFIX, 0) != 0) return "its id \"" + id + "\" is not a minigame's";
    for (char c : id)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
            return "its id \"" + id + "\" is not a plain name";
    return {};
}

// Same convention as refusedId: an empty result means accepted. `what` only words the message.
std::string refusedPath(const char* what, const std::string& path) {
    std::string why;
    if (sdk::utils::FilePathUtils::isSafeResourcePath(path, &why)) return {};
    return std::string("its ") + what + " \"" + path + "\" is refused: " + why;
}
}  // namespace

MinigamesDlg::MinigamesDlg(Content content, Value params, GameWindow& window)
    : GameDialog(std::move(content), params, true), window_(window) {
    // Has to come first: the loop below indexes entries_, which readList sizes to BUTTONS_COUNT
    // even when the list is missing.
    readList();
    for (int i = 0; i < BUTTONS_COUNT; ++i) {
        auto button = createButton("btn" + std::to_string(i));
        // A button missing from the content is skipped, but i stays tied to the list: without
        // "btn1", "btn2" still starts entry 2.
        if (!button) continue;
        buttons_.push_back(button);
        // A button without a minigame to start shows so.
        if (entries_[size_t(i)].id.empty()) button->setEnabled(false);
        clicks_.push_back(ListenWindowEvent(*button, sdk::ui::controls::ButtonEvent::CLICK,
                                            [this, i](Event&) { onMinigameButton(size_t(i)); }));
    }
    if (auto button = createButton("btnClose")) {
        buttons_.push_back(button);
        clicks_.push_back(
            ListenWindowEvent(*button, sdk::ui::controls::ButtonEvent::CLICK, [this](Event&) { close(); }));
    }
    escape_ = ListenInputEvent(KeyCode::ESCAPE, {}, [this](Event&) { onEscape(); });
    enter_ = ListenInputEvent(KeyCode::ENTER, {}, [this](Event&) { close(); });
    managers::GameSettingsMgr::GetInstance().isFreeMode = true;
    size_t offered = 0;
    for (const Entry& entry : entries_) offered += entry.id.empty() ? 0 : 1;
    Log("The minigame replay opens with " + std::to_string(offered) + " minigames.");
}

MinigamesDlg::~MinigamesDlg() = default;

void MinigamesDlg::readList() {
    // Each button gets a slot up front; a slot whose id stays empty has nothing to start.
    entries_.assign(BUTTONS_COUNT, Entry{});
    auto list = sdk::data::Xml::from(sdk::managers::DataMgr::GetInstance().GetData(LIST_NAME));
    pugi::xml_node root = list ? list->node() : pugi::xml_node();
    // Accepts the "minigames" element either as the node itself or as a child of it.
    if (root && std::string(root.name()) != "minigames") root = root.child("minigames");
    if (!root) {
        LogError(std::string("The replay list \"") + LIST_NAME + "\" is not loaded; no minigame can be replayed.");
        return;
    }
    size_t index = 0;
    for (pugi::xml_node element : root.children("minigame")) {
        // Tested before the entry is read, so nothing is written past the last slot.
        if (index == entries_.size()) {
            LogError("The replay list holds more than " + std::to_string(BUTTONS_COUNT) +
                     " minigames; the rest are left out.");
            break;
        }
        Entry entry{element.attribute("id").value(), element.attribute("swfPath").value(),
                    element.attribute("xmlPath").value(), element.attribute("class").value()};
        std::string why = refusedId(entry.id);
        // The checks stop at the first reason found, so a bad entry is logged once, with that
        // reason.
        if (why.empty()) why = refusedPath("package", entry.swfPath);
        if (why.empty()) why = refusedPath("file", entry.xmlPath);
        if (why.empty()) why = sdk::core::ClassRegistry::instance().missingReason(entry.className);
        if (why.empty()) entries_[index] = std::move(entry);
        else LogError("Replay list entry " + std::to_string(index) + " is left out: " + why + ".");
        // Counts refused entries too, so the others keep their buttons: if the second entry is
        // refused, "btn1" is disabled and the third entry still belongs to "btn2".
        ++index;
    }
}

void MinigamesDlg::onMinigameButton(size_t index) {
    // One replay at a time: a minigame loading or running, or an open failure box, makes the click
    // do nothing.
    if (closing_ || minigame_ || failedBox_ || index >= entries_.size()) return;
    const Entry& entry = entries_[index];
    if (entry.id.empty()) return;
    Log("Replay of \"" + entry.id + "\" starts.");
    // The menu falls silent for the replay; resumeMenu undoes this both after a normal end and
    // after a failure.
    if (auto* menu = window_.getStartScreen()) {
        menu->playIdleAnimations(false);
        menu->stopMusic();
    }
    minigame_ = sdk::core::ClassRegistry::instance().create<puzzleAdventure::minigames::MinigameBase>(entry.className);
    if (!minigame_) return fail("its class \"" + entry.className + "\" makes no minigame");
    minigame_->setParams(entry.id, entry.swfPath, "");
    loader_ = std::make_unique<MiniGameLoader>(platform::record({{"name", entry.id}, {"url", entry.swfPath}}),
                                               platform::record({{"name", entry.id}, {"url", entry.xmlPath}}));
    // The handles are kept in members so that dropLoader can cut both at once, whichever event
    // came.
    loaded_ = loader_->listen(events::MiniGameLoaderEvent::COMPLETE, *this, [this](Event& e) { onLoaded(e); });
    loadFailed_ = loader_->listen(events::MiniGameLoaderEvent::ERROR, *this, [this](Event& e) {
        auto* failed = dynamic_cast<events::MiniGameLoaderEvent*>(&e);
        fail("\"" + (failed ? failed->data().asString() : std::string()) + "\" did not load");
    });
}

void MinigamesDlg::onLoaded(Event& event) {
    auto* loaded = dynamic_cast<events::MiniGameLoaderEvent*>(&event);
    // Taken out of the event before the loader is dropped; the queued request then carries it, so
    // it lives until the view is made.
    auto package =
        std::dynamic_pointer_cast<platform::DisplayObjectContainer>(loaded ? loaded->data().object() : nullptr);
    dropLoader();
    if (!minigame_) return;
    // The document is looked up under the minigame's id, the name it was requested by in
    // onMinigameButton.
    auto file = sdk::data::Xml::from(sdk::managers::DataMgr::GetInstance().GetData(minigame_->getId()));
    if (!file) return fail("its file is not in the data store");
    // Free mode: the minigame's record is a throwaway one, never read from the profile.
    minigame_->initializeItems(file, false);
    // Held weakly, so that a waiting request does not keep alive a minigame that has been dropped
    // meanwhile.
    std::weak_ptr<LocationBase> queued = minigame_;
    auto alive = lifetime().watch();
    // After the item batches that the line above queued.
    puzzleAdventure::tools::OnFrameFuncCaller::getInstance().addRequest([this, alive, queued, package] {
        // The watch comes first, because the other tests read members of this dialog. The last
        // test turns away a request left over from an earlier replay when another minigame has
        // taken its place.
        if (alive.expired() || !minigame_ || queued.lock() != minigame_) return;
        showMinigame(package);
    });
}

void MinigamesDlg::showMinigame(const std::shared_ptr<platform::DisplayObjectContainer>& package) {
    if (!package) return fail("its package has no content to show");
    std::shared_ptr<LocationViewBase> view;
    try {
        view = CreateChildWindow<LocationViewBase>(Value(package), {}, {},
                                                   platform::record({{"name", minigame_->getId()}}));
    } catch (const std::exception& e) {
        return fail(std::string("its view can't be made: ") + e.what());
    }
    placeView(view);
    view->setParams(minigame_.get());
    // The window lends its free-mode panel: the way out (its menu) and the minigame's help
    // (its hint button).
    minigame_->lendFreeModePanel(window_.getGamePanelForFreeMode());
    // The listeners are in place before attachView, so that a removal announced during attaching
    // is heard.
    removing_ = minigame_->listen(LocationBase::WINDOW_REMOVING, *this, [this](Event&) { onMinigameRemoving(); });
    pause_ = sdk::managers::GlobalEventMgr::GetInstance().listen(events::GameEvent::PAUSE, *this, [this](Event& e) {
        auto* pause = dynamic_cast<sdk::events::EventTrans*>(&e);
        // Only a pause being switched on counts, and only while the minigame is open; closing its
        // view then leads to onMinigameRemoving.
        if (!pause || !pause->data().truthy() || !minigame_ || !minigame_->isOpen()) return;
        Log("Replay of \"" + minigame_->getId() + "\" left by the menu.");
        minigame_->closeView();
    });
    minigame_->attachView(view);
}

void MinigamesDlg::align() {
    // The base class may move the content, and the view's position is worked out from it, so it is
    // placed again.
    GameDialog::align();
    if (minigame_) placeView(minigame_->getView());
}

void MinigamesDlg::placeView(const std::shared_ptr<LocationViewBase>& view) const {
    // The scene stands where the game's location layer puts it in play, whatever the dialog's
    // own centring, so the replay looks as the story does.
    using puzzleAdventure::locations::GameFlowMgr;
    // Subtracting the content's own position cancels it: with the content at x = 40 the view gets
    // LAYER_X - 40, and the two add up to LAYER_X.
    if (view && view->content() && content())
        view->content()->setPosition(GameFlowMgr::LAYER_X - content()->x(), GameFlowMgr::LAYER_Y - content()->y());
}

void MinigamesDlg::onMinigameRemoving() {
    // Cut first, so that destroying the minigame below can't lead back into this handler.
    removing_.reset();
    pause_.reset();
    if (minigame_) {
        // Moving it out empties minigame_ before destroy runs, so whatever that calls finds no
        // replay in progress.
        auto game = std::move(minigame_);
        Log("Replay of \"" + game->getId() + "\" has ended; the list is back.");
        game->destroy();
        // Its view announces from inside its closing, which still reads it: freed afterwards.
        platform::callLater(0, [game] {});
    }
    resumeMenu();
    window_.destroyGamePanel();
}

void MinigamesDlg::fail(const std::string& why) {
    // Copied before dropMinigame clears the minigame it comes from.
    const std::string id = minigame_ ? minigame_->getId() : std::string();
    LogError("The replay" + (id.empty() ? std::string() : " of \"" + id + "\"") + " can't run: " + why +
             "; the list is back.");
    dropLoader();
    dropMinigame();
    resumeMenu();
    window_.destroyGamePanel();
    // The cleanup above is done in any case; the box is only for a dialog that stays open.
    if (closing_ || destroyed()) return;
    auto box = managers::GameDialogMgr::GetInstance().CreateConfirmDlgByKey(FAILED_SECTION, FAILED_KEY,
                                                                            Value(ConfirmDlg::TYPE_OK), &window_);
    if (!box) return;  // logged; the list takes input again
    failedBox_ = box;
    // Until the box is removed, failedBox_ blocks both new replays and closing.
    boxClosed_ = box->listen(sdk::events::WindowEvent::REMOVE, *this, [this](Event&) {
        boxClosed_.reset();
        failedBox_.reset();
    });
}

void MinigamesDlg::dropLoader() {
    // Moving the loader out below empties loader_ at once, so a second call returns here, while
    // the object itself is freed a little later.
    if (!loader_) return;
    loaded_.reset();
    loadFailed_.reset();
    // It may be announcing right now.
    platform::callLater(1, [gone = std::shared_ptr<MiniGameLoader>(std::move(loader_))] {});
}

void MinigamesDlg::dropMinigame() {
    removing_.reset();
    pause_.reset();
    if (!minigame_) return;
    auto game = std::move(minigame_);
    // Fetched before destroy, after which the minigame may no longer give it. Unlike in
    // onMinigameRemoving, the view is not closing by itself here, so it is destroyed explicitly.
    auto view = game->getView();
    game->destroy();
    if (view && !view->destroyed()) view->Destroy();
    platform::callLater(0, [game] {});
}

void MinigamesDlg::resumeMenu() {
    if (auto* menu = window_.getStartScreen()) {
        menu->playIdleAnimations();
        menu->playMusic();
    }
}

void MinigamesDlg::onEscape() {
    // The way back: out of a running replay as its panel's menu does, else out of the list.
    if (minigame_ && minigame_->isOpen()) {
        Log("Replay of \"" + minigame_->getId() + "\" left by Escape.");
        minigame_->closeView();
        return;
    }
    close();
}

void MinigamesDlg::close() {
    // A box on top answers the keys itself; a minigame loading or running keeps the list.
    if (closing_ || destroyed() || minigame_ || failedBox_) return;
    closing_ = true;
    escape_.reset();
    enter_.reset();
    RemoveWindow();
}

void MinigamesDlg::Destroy() {
    if (destroyed()) return;
    auto keep = weak_from_this().lock();
    // Stands behind the check above, so a repeated Destroy can't switch off free mode for a dialog
    // opened since.
    managers::GameSettingsMgr::GetInstance().isFreeMode = false;
    escape_.reset();
    enter_.reset();
    dropLoader();
    if (minigame_) {
        dropMinigame();
        window_.destroyGamePanel();
    }
    if (failedBox_) {
        // Cut before the box is destroyed, so that its removal does not call back into this
        // dialog.
        boxClosed_.reset();
        auto box = std::move(failedBox_);
        if (!box->destroyed()) box->Destroy();
    }
    // The click callbacks capture this dialog, so their handles go before the buttons do.
    clicks_.clear();
    for (auto& button : buttons_) button->Destroy();
    buttons_.clear();
    GameDialog::Destroy();
}

}  // namespace basegame::script::ui::dialogs
