// Start-up: from the end of the splash logotypes through the container phase and the
// reports of damaged saves to the menu.

#include "GameContainer.h"

#include "basegame/script/AppShell.h"
#include "basegame/script/managers/GameDialogMgr.h"
#include "basegame/script/managers/GameUsersMgr.h"
#include "basegame/script/managers/GameVersionMgr.h"
#include "basegame/script/ui/controls/ButtonWithCursor.h"
#include "basegame/script/ui/dialogs/ConfirmDlg.h"
#include "basegame/script/ui/dialogs/StartScreen.h"
#include "basegame/script/utils/StringTables.h"
#include "basegame/script/utils/Strings.h"
#include "platform/app/CursorBackend.h"
#include "platform/display/Shape.h"
#include "platform/time/TimeSource.h"
#include "preloader/ui/PreloadingScreen.h"
#include "puzzleAdventure/items/CustomCursor4Item.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "sdk/data/KeyCode.h"
#include "sdk/data/Xml.h"
#include "sdk/events/ContainerEvent.h"
#include "sdk/events/LoadEvent.h"
#include "sdk/events/PlayerStateEvent.h"
#include "sdk/events/ResourceLoaderEvent.h"
#include "sdk/events/WindowEvent.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/DialogMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/managers/PlayerInteractionMgr.h"
#include "sdk/managers/SoundMgr.h"
#include "sdk/utils/CommonUtils.h"
#include "sdk/utils/loaders/ResourceLoader.h"

using basegame::script::managers::GameUsersMgr;
using basegame::script::managers::GameVersionMgr;
using platform::Event;
using platform::Handler;
using platform::Value;
using sdk::data::KeyCode;
using sdk::managers::DataMgr;

namespace {
// A button's cursor is an item's cursor holder; made with the holder, it resets the default.
class ButtonCursorHolder final : public basegame::script::ui::controls::ButtonWithCursor::CursorHolder {
public:
    void setCustomCursorType(const std::string& type) override { holder_.setCustomCursorType(type); }
    void listenerRollOver() override { holder_.listenerRollOver(); }
    void resetGameDefaultCursor() override { holder_.resetGameDefaultCursor(); }

private:
    puzzleAdventure::items::CustomCursor4Item holder_;
};

// The cursors package has arrived: from here on the pointer shows the game's cursors.
void setUpGameCursors() {
    using basegame::script::ui::controls::ButtonWithCursor;
    puzzleAdventure::tools::CursorController::initCursors();
    puzzleAdventure::tools::CursorController::resetGameDefaultCursor();
    // Each call of the factory makes a new holder with its own item, so buttons do not share
    // cursor state.
    ButtonWithCursor::setCursorHolderFactory(
        []() -> std::unique_ptr<ButtonWithCursor::CursorHolder> { return std::make_unique<ButtonCursorHolder>(); });
}
}  // namespace

// Hides the pointer for the rest of start-up and then unregisters itself. The Handler is built
// from the same object and method as the registered one, which is how the removal finds it.
void GameContainer::onPreloadComplete(Event&) {
    platform::cursorBackend().setPointerVisible(false);
    if (auto root = root_.lock())
        root->removeEventListener(sdk::events::ContainerEvent::PRELOAD_COMPLETE,
                                  Handler::of(this, &GameContainer::onPreloadComplete));
}

void GameContainer::onLogotypesDisplayEnd(Event&) {
    auto config = configuration();
    pugi::xml_node section = config ? config->node().child("resources").child("container") : pugi::xml_node();
    // A copy: the menu's first-launch animation loads with the start screen, never here.
    auto libraries = std::make_shared<pugi::xml_document>();
    // With no libraries section the copy is a null node: the loop below does not run and the
    // loader gets an empty list.
    pugi::xml_node copy = libraries->append_copy(section.child("libraries"));
    for (pugi::xml_node lib = copy.first_child(); lib;) {
        // Fetched before the removal, because remove_child frees the node and its sibling link
        // with it.
        pugi::xml_node next = lib.next_sibling();
        if (std::string(lib.attribute("name").value()) == START_SCREEN_ANIM_LIBRARY) copy.remove_child(lib);
        lib = next;
    }
    // The Xml is given the document as well as the node: a pugixml node is only a handle into its
    // document and would dangle once the local pointer went.
    Value librariesList = copy ? Value(std::make_shared<sdk::data::Xml>(libraries, copy)) : Value::newList();
    Value xmls = section.child("xmls") ? Value(config->wrap(section.child("xmls"))) : Value::newList();
    loader_ = std::make_shared<sdk::utils::loaders::ResourceLoader>(librariesList, xmls);
    if (sdk::managers::LibraryMgr::GetInstance().GetLibrary(LOADING_LIBRARY)) {
        // The progress screen closes itself when the loader completes, failed files logged.
        loadingScreen = sdk::managers::DialogMgr::GetInstance().CreateDialogWindow<preloader::ui::PreloadingScreen>(
            Value("mcPreloadingScreen"), platform::record({{"loader", loader_}}), {},
            platform::record({{"name", "PreloadingScreen"}}));
        // Goes on once the closing screen's own handlers have returned.
        containerLoaded_ = loadingScreen->listen(sdk::events::WindowEvent::REMOVE, *this, [this](Event&) {
            platform::callLater(
                1, [this] { onContainerLoaded(); }, lifetime());
        });
        return;
    }
    // A loader that finished at once, for instance with nothing to load, has no completion left to
    // listen for.
    if (loader_->completed()) {
        onContainerLoaded();
        return;
    }
    containerLoaded_ =
        loader_->listen(sdk::events::ResourceLoaderEvent::COMPLETE, *this, [this](Event&) { onContainerLoaded(); });
}

// Reached from the closing progress screen, from the loader's COMPLETE event or directly. The
// loader doubles as the marker that this step is still due: it is released below, so a second
// arrival returns here.
void GameContainer::onContainerLoaded() {
    if (!loader_) return;
    bool usedScreen = loadingScreen != nullptr;
    if (!usedScreen)
        for (const auto& failed : loader_->failedEntries())
            LogError("The container phase could not load \"" + failed.name + "\".");
    // Comes before the first message box, since checkSavesAndOpenMenu below already asks for
    // texts.
    basegame::script::utils::StringTables::activate();
    loader_.reset();
    loadingScreen.reset();
    // The screen is released on the line before, so its library is unloaded only after the
    // container has let go of it. Without a screen there is nothing to unload.
    if (usedScreen) sdk::managers::LibraryMgr::GetInstance().Unload(Value(LOADING_LIBRARY));
    // The one document whose absence stops the start. Other failed files are logged and the start
    // goes on.
    if (!sdk::data::Xml::from(DataMgr::GetInstance().GetData(GameVersionMgr::VERSION_STORAGE_NAME))) {
        // Nothing can start without it: the menu, the shortcuts and the records all ask it.
        shell_.fail(missingVersionText());
        return;
    }
    // Cursors and sounds are set up before the save checks, since those may open message boxes at
    // once.
    setUpGameCursors();
    loadGameSounds();
    checkSavesAndOpenMenu();
}

// With a url of "version.xml" the text reads: the version document "version.xml" could not be
// loaded from the data directory. With no entry or an empty url the quoted part drops out together
// with its leading space, so the sentence still reads well.
std::string GameContainer::missingVersionText() const {
    auto config = configuration();
    pugi::xml_node entry =
        config ? config->node().select_node("resources/container/xmls/xml[@name='version']").node() : pugi::xml_node();
    std::string url = entry ? entry.attribute("url").value() : "";
    return "the installation is incomplete: the version document" + (url.empty() ? "" : " \"" + url + "\"") +
           " could not be loaded from " + dataDir_ + "; reinstall the game";
}

void GameContainer::loadGameSounds() {
    auto sound = sdk::data::Xml::from(DataMgr::GetInstance().GetData("sound"));
    // Without a sound document the game goes on silently; this is not treated as a failed start.
    if (!sound) return;
    Value list = Value::newList();
    for (const char* part : {"music_list", "sfx_list"})
        for (pugi::xml_node entry : sound->node().child(part).children()) {
            // Comments and stray text between the entries are nodes as well, and have no name or
            // url to load.
            if (entry.type() != pugi::node_element) continue;
            // Music plays from its file; effects decode at their first play.
            list.list()->push(platform::record({{"name", entry.attribute("name").value()},
                                                {"url", entry.attribute("url").value()},
                                                {"stream", std::string(part) == "music_list"}}));
        }
    if (list.list()->size() > 0) sdk::managers::SoundMgr::GetInstance().Load(list);
}

// Shows one OK box and runs onClose after it has closed. Callers chain their next step through
// onClose, so it must run even when no box could be made. An empty onClose means that nothing
// waits for the box.
void GameContainer::showMessage(const std::string& key, const std::string& text, std::function<void()> onClose) {
    auto& boxes = basegame::script::managers::GameDialogMgr::GetInstance();
    // A text of its own (names filled in) or the key's text; an empty one shows the key.
    auto box = text.empty()
                   ? boxes.CreateConfirmDlgByKey("confirmMessages", key, Value("OK"), this)
                   : boxes.CreateConfirmDlg(text, platform::record({{"dialogType", "OK"}, {"messageKey", key}}), this);
    if (!box) {
        // Without the box's art the report is the log, and the flow goes on.
        LogError("Message \"" + key + "\": " + text);
        // Deferred like the close of a real box, so the caller has returned before the flow goes
        // on in either case.
        platform::callLater(
            1,
            [onClose] {
                if (onClose) onClose();
            },
            lifetime());
        return;
    }
    // With nothing to run there is nothing to listen for, and no empty function reaches callLater.
    if (!onClose) return;
    box->addEventListener(sdk::events::WindowEvent::REMOVE, Handler::owned(*this, [this, onClose](Event&) {
                              // Once the closing box's own handlers have returned.
                              platform::callLater(1, onClose, lifetime());
                          }));
}

// Shows the reports one at a time, in the order refused saves, damaged settings, damaged profiles,
// and then opens the menu. Each branch that shows a box returns, and the box's close carries on
// from there. With refused saves and two damaged profiles, the first call shows the refusal, its
// close calls this method again, and the second call goes to reportDamagedUsers.
void GameContainer::checkSavesAndOpenMenu() {
    if (!savesRefusedShown_ && sdk::managers::PlayerInteractionMgr::GetInstance().savesRefused()) {
        // Told first and as it is: what was read is played, and nothing stored was changed.
        savesRefusedShown_ = true;
        showMessage("confirmCannotSave", "", [this] { checkSavesAndOpenMenu(); });
        return;
    }
    if (bSettingsBroken) {
        showMessage("confirmSettingsDamaged", "", [this] {
            // The settings box is followed by the damaged profiles if there are some. Otherwise
            // finishReports is called directly, so the player is still asked to choose a profile.
            if (!brokenPlayerNames.empty() || bCurrentProfileBroken) {
                reportDamagedUsers();
                // The pointer was hidden in onPreloadComplete.
                platform::cursorBackend().setPointerVisible(true);
            } else {
                finishReports();
            }
        });
        return;
    }
    if (!brokenPlayerNames.empty() || bCurrentProfileBroken) {
        reportDamagedUsers();
        return;
    }
    bSettingsBroken = bCurrentProfileBroken = false;
    // This path has nothing to report, so it drops the start-up listener itself, as finishReports
    // does on the other one.
    if (auto root = root_.lock())
        root->removeEventListener(sdk::events::ContainerEvent::LOGOTYPES_DISPLAY_END,
                                  Handler::of(this, &GameContainer::onLogotypesDisplayEnd));
    shell_.logConsoleMessage("Start version " + GameVersionMgr::GetInstance().GetVersionString());
    bool sound = sdk::managers::SoundMgr::GetInstance().soundCardAvailable();
    // With profiles but no sound card the menu opens first and the notice comes over it. With a
    // sound card there is no notice, even when there are no profiles yet.
    if (GameUsersMgr::GetInstance().usersCount() > 0 || sound) {
        createStartScreen();
        if (!sound) showMessage("confirmNoSoundCard", "", nullptr);
        return;
    }
    // The menu opens behind the notice's close: on a first launch it makes the first profile,
    // later it asks for one itself ("show_change_user").
    showMessage("confirmNoSoundCard", "", [this] { createStartScreen(); });
}

void GameContainer::reportDamagedUsers() {
    using basegame::script::utils::getString;
    std::string names;
    // The names "Ann" and "Bob" become "Ann, Bob"; the separator is left out while the text is
    // still empty.
    for (const std::string& name : brokenPlayerNames) names += (names.empty() ? "" : ", ") + name;
    // Two or more names take the text ending in 1. One name takes the text ending in 0, and so
    // does an empty list, which happens when only bCurrentProfileBroken is set.
    const char* key = brokenPlayerNames.size() > 1 ? "confirmUsersSavesDamaged1" : "confirmUsersSavesDamaged0";
    std::string text = sdk::utils::CommonUtils::formatTemplateString(getString("confirmMessages", key),
                                                                     platform::record({{"name", names}}));
    // The filled-in text is passed along with its key; should it come out empty, showMessage falls
    // back to the text of the key.
    showMessage(key, text, [this] { finishReports(); });
}

// The common end of the report paths, after the settings box alone or after the damaged profiles.
// The marks are cleared here and not earlier, because reportDamagedUsers still needs the names.
void GameContainer::finishReports() {
    bSettingsBroken = bCurrentProfileBroken = false;
    brokenPlayerNames.clear();
    if (auto root = root_.lock())
        root->removeEventListener(sdk::events::ContainerEvent::LOGOTYPES_DISPLAY_END,
                                  Handler::of(this, &GameContainer::onLogotypesDisplayEnd));
    createStartScreen();
    Event show("show_change_user");
    // Sent after createStartScreen, as the request to choose a profile concerns the menu.
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(show);
}

void GameContainer::createStartScreen() {
    // Exactly one Ctrl+Alt+Enter, however often the menu opens. Alt alone would be taken as
    // Ctrl+Alt anyway, with a log line each time; the table says what the key is.
    const Value fullscreenKeys = platform::list({KeyCode::ALTERNATE, KeyCode::CONTROL});
    // Assigning alone would register the new listener before the old one is released, so for a
    // moment both would exist. The reset makes sure that the old one goes first.
    fullscreenShortcut_.reset();
    fullscreenShortcut_ = ListenInputEvent(KeyCode::ENTER, fullscreenKeys, [this](Event&) { onFullscreenShortcut(); });
    Value libraries = getDialogXMLByID(START_SCREEN_NAME);
    auto section = libraries.list()->size() > 0 ? sdk::data::Xml::from(libraries.list()->items()[0]) : nullptr;
    // With no library listed for the menu there is nothing to load, and openStartScreen checks for
    // itself whether the menu is there.
    if (!section || !section->node().child("library")) {
        openStartScreen();
        return;
    }
    // Shared by the failure handlers and the completion callback, which can both run after this
    // method has returned.
    auto failed = std::make_shared<std::vector<std::string>>();
    sdk::managers::data::RequestData::Handler onFailure = [failed](Event&, const std::string& name, const Value&) {
        failed->push_back(name);
    };
    sdk::managers::LibraryMgr::GetInstance().Load(
        Value(section),
        {{sdk::events::LoadEvent::IO_ERROR, {onFailure}}, {sdk::events::LoadEvent::SECURITY_ERROR, {onFailure}}},
        [this, failed, alive = lifetime().watch()](bool) {
            // The load can outlast the container. The watch tells whether the container still
            // exists, and it must be asked before a member is touched.
            if (alive.expired()) return;
            auto content = sdk::managers::LibraryMgr::GetInstance().GetLibraryContent(START_SCREEN_NAME);
            auto holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(content);
            // A package can arrive without an error and still not hold the menu. That counts as a
            // failure too, so the player gets the message and not an empty screen.
            if (failed->empty() && !(holder && holder->getChildByName(START_SCREEN_NAME)))
                failed->push_back(START_SCREEN_NAME);
            if (failed->empty()) {
                openStartScreen();
                return;
            }
            onStartScreenMissing(*failed);
        });
}

void GameContainer::openStartScreen() {
    using basegame::script::ui::dialogs::StartScreen;
    // createStartScreen can be called again while an earlier load is still running. The first to
    // finish opens the menu and the later one stops here.
    if (startScreen_) return;
    auto holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
        sdk::managers::LibraryMgr::GetInstance().GetLibraryContent(START_SCREEN_NAME));
    // The menu is a child inside the library's content and has the same name as the library, hence
    // the second lookup by START_SCREEN_NAME.
    auto menu =
        holder ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(holder->getChildByName(START_SCREEN_NAME))
               : nullptr;
    if (!menu) {
        onStartScreenMissing({START_SCREEN_NAME});
        return;
    }
    auto& dialogs = sdk::managers::DialogMgr::GetInstance();
    // Beneath any dialog opened while its package loaded, in the stack as on the screen.
    startScreen_ =
        dialogs.CreateDialogWindow<StartScreen>(Value(menu), platform::record({{"indexInQueue", 0}}), {}, {}, *this);
    // Clearing the pointer on close is what lets the next openStartScreen get past its guard.
    startScreenClosed_ =
        startScreen_->listen(sdk::events::WindowEvent::REMOVE, *this, [this](Event&) { startScreen_.reset(); });
    // indexInQueue settles the place in the dialog stack; this settles the drawing order, where
    // child 0 lies beneath the others. It is done only when the content really is a direct child
    // of the dialog container.
    if (dialogs.container() && startScreen_->content() &&
        startScreen_->content()->parent() == dialogs.container().get())
        dialogs.container()->setChildIndex(startScreen_->content().get(), 0);
}

void GameContainer::openSampleScene(const SceneFactory& make) {
    if (startScreen_) {
        // Moved out before Destroy(), so the REMOVE listener set in openStartScreen finds the
        // pointer already empty.
        auto menu = std::move(startScreen_);
        menu->Destroy();
    }
    // One sample scene at most: a second request, or one without a factory, leaves things as they
    // are.
    if (sample_ || !make) return;
    sample_ = make(runtime_, std::static_pointer_cast<platform::Sprite>(content()), dataDir_);
}

void GameContainer::onStartScreenMissing(const std::vector<std::string>& packages) {
    std::string names;
    // The packages A and B become "A", "B", each in its own quotes, with a comma before each one
    // but the first.
    for (const std::string& name : packages) names += (names.empty() ? "\"" : ", \"") + name + "\"";
    // Without the menu there is nothing to play; Escape still ends the program the usual way.
    escapeExits_ = ListenInputEvent(KeyCode::ESCAPE, Value(), [](Event&) {
        sdk::events::PlayerStateEvent exit(sdk::events::PlayerStateEvent::EXIT);
        sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(exit);
    });
    // The text is given in full, so showMessage uses it and not the key's text, and it also
    // reaches the log if the box has no art.
    showMessage("startScreenMissing", "The start screen could not be loaded: " + names + " is missing.", nullptr);
}
