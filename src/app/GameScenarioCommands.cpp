/*
 * Registers script commands that change, drive and check the running game: settings, profiles,
 * locations, the inventory and its dialog. A handler given to addCommand works on the words of one
 * script line and returns an action holding copies of what it needs, which does the work on the
 * game's singletons when the runner calls it. game-set and expect-game go through two key tables,
 * setters and getters, so a new key is a new table entry. Commands on a running game reach it
 * through runningRooms, storyRecord or gameWindow, looked up when the action runs. Failures are
 * thrown, as invalid_argument for wrong script text and runtime_error for a game state that
 * doesn't fit.
 */
#include "app/GameScenarioCommands.h"

#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "GameContainer.h"
#include "app/SampleApp.h"
#include "basegame/script/Game.h"
#include "basegame/script/events/GameContainerEvent.h"
#include "basegame/script/managers/GameSettingsMgr.h"
#include "basegame/script/managers/GameUsersMgr.h"
#include "basegame/script/managers/GameVersionMgr.h"
#include "platform/app/CursorBackend.h"
#include "platform/app/Runtime.h"
#include "platform/core/LogSink.h"
#include "platform/core/Value.h"
#include "platform/display/MovieClip.h"
#include "platform/scenario/ScenarioRunner.h"
#include "puzzleAdventure/ItemInfoDlg.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/InventoryData.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "sdk/events/WindowEvent.h"
#include "sdk/managers/CustomCursorMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/SettingsMgr.h"
#include "sdk/managers/SoundMgr.h"
#include "sdk/managers/data/SoundType.h"

namespace app {

using basegame::script::managers::GameSettingsMgr;
using basegame::script::managers::GameUsersMgr;
using basegame::script::managers::GameVersionMgr;
using platform::ScenarioAction;
using platform::ScenarioLine;
using platform::ScenarioRunner;

using puzzleAdventure::locations::GameFlowMgr;

namespace {

// The types in a group are set together and are expected to agree. The first entry is the one
// groupValue compares the others with.
constexpr int kSoundGroup[] = {GameSettingsMgr::SND_TYPE_GLOBAL_SOUND, GameSettingsMgr::SND_TYPE_GAME_SOUND,
                               GameSettingsMgr::SND_TYPE_BUTTONS_SOUND};
constexpr int kMusicGroup[] = {GameSettingsMgr::SND_TYPE_GLOBAL_MUSIC, GameSettingsMgr::SND_TYPE_GAME_MUSIC};

// Throws on a missing type, so callers can dereference the result without a check.
std::shared_ptr<sdk::managers::data::SoundType> soundType(int type) {
    auto found = sdk::managers::SoundMgr::GetInstance().GetSoundType(type);
    if (!found) throw std::runtime_error("no sound type " + std::to_string(type));
    return found;
}

// The array is taken by reference so that its length comes with it. Types are looked up one after
// another: if a later one is missing, those before it have already been changed when the exception
// leaves.
template <size_t N>
void forGroup(const int (&group)[N], const std::function<void(sdk::managers::data::SoundType&)>& apply) {
    for (int type : group) apply(*soundType(type));
}

// Accepts just these two spellings: "True", "1" or an empty text throw, so a typing slip can't
// pass for false.
bool flagArg(const std::string& text) {
    if (text == "true") return true;
    if (text == "false") return false;
    throw std::invalid_argument("expected true or false, got '" + text + "'");
}

double numberArg(const std::string& text) {
    platform::Value v(text);
    double n = v.asNumber();
    // NaN is the one double that is unequal to itself, so this catches text that asNumber turned
    // into NaN.
    if (n != n) throw std::invalid_argument("expected a number, got '" + text + "'");
    return n;
}

std::string flagText(bool b) { return b ? "true" : "false"; }

/// The running game's save, whose story state gates items.
puzzleAdventure::data::FullSave& storyRecord() {
    // Looked up on each call and not kept between steps, because a script can end one game and
    // start another. Callers get a reference and need no null check, as both missing cases throw
    // here.
    auto* rooms = runningRooms();
    if (!rooms || !rooms->profileRecord()) throw std::runtime_error("no game is running");
    return *rooms->profileRecord();
}

using Setter = std::function<void(const std::string&)>;
using Getter = std::function<std::string()>;

// The table is built on the first call and lives until the program ends. Its entries take the raw
// text and convert it themselves, so the key decides whether a number or a flag is expected, and a
// bad value throws when the action runs.
const std::map<std::string, Setter>& setters() {
    static const std::map<std::string, Setter> table = {
        {"soundVolume",
         [](const std::string& v) {
             // Converted before the group is touched, so a bad number throws with no type changed.
             // The other group setters keep the same order.
             double n = numberArg(v);
             forGroup(kSoundGroup, [n](auto& t) { t.setVolume(n); });
         }},
        {"soundMuted",
         [](const std::string& v) {
             bool b = flagArg(v);
             forGroup(kSoundGroup, [b](auto& t) { t.setMuted(b); });
         }},
        {"musicVolume",
         [](const std::string& v) {
             double n = numberArg(v);
             forGroup(kMusicGroup, [n](auto& t) { t.setVolume(n); });
         }},
        {"musicMuted",
         [](const std::string& v) {
             bool b = flagArg(v);
             forGroup(kMusicGroup, [b](auto& t) { t.setMuted(b); });
         }},
        {"fullscreen", [](const std::string& v) { GameSettingsMgr::GetInstance().setFullscreen(flagArg(v)); }},
        {"standartcursors",
         [](const std::string& v) { GameSettingsMgr::GetInstance().isStandartCursors = flagArg(v); }},
        {"isfirstlaunch", [](const std::string& v) { GameSettingsMgr::GetInstance().isFirstLaunch = flagArg(v); }},
        {"storyState", [](const std::string& v) { storyRecord().setState(numberArg(v), true); }},
    };
    return table;
}

/// A group's value, or a note that its types differ.
template <size_t N>
std::string groupValue(const int (&group)[N], const std::function<std::string(sdk::managers::data::SoundType&)>& read) {
    // With volumes 0.5, 0.5 and 0.3 the third read differs from the first, and the note comes back
    // in place of a number. An expected value of 0.5 then fails, though two of the three types
    // hold it.
    std::string first = read(*soundType(group[0]));
    for (int type : group)
        if (read(*soundType(type)) != first) return "(types differ)";
    return first;
}

// Expects a Value that holds a list. Entries keep the list's order and get no spaces: a, b and c
// give "a,b,c", and an empty list gives an empty text.
std::string joined(const platform::Value& list) {
    std::string out;
    for (const platform::Value& v : list.list()->items()) out += (out.empty() ? "" : ",") + v.asString();
    return out;
}

/// Which pointers a player sees now: the system's ("system"), the drawn one ("drawn"), both or none.
std::string pointersShown() {
    const bool system = platform::cursorBackend().pointerVisible();
    auto drawn = sdk::managers::CustomCursorMgr::GetInstance().cursorSprite();
    // A sprite without a parent is not on the display list, so it counts as not shown whatever its
    // own visible flag says.
    bool drawnShown = drawn && drawn->parent();
    // Climbs from the sprite through its ancestors and stops at the first hidden one, since a
    // hidden container hides what is inside it.
    for (auto* node = drawn.get(); drawnShown && node; node = node->parent()) drawnShown = node->visible();
    if (system && drawnShown) return "both";
    return system ? "system" : drawnShown ? "drawn" : "none";
}

const std::map<std::string, Getter>& getters() {
    // The two readers are locals, while the static table outlives this call. The table's lambdas
    // therefore capture them by value; a capture by reference would dangle once the function
    // returns.
    auto volume = [](auto& t) { return platform::Value(t.volume()).asString(); };
    auto muted = [](auto& t) { return flagText(t.muted()); };
    static const std::map<std::string, Getter> table = {
        {"soundVolume", [volume] { return groupValue(kSoundGroup, volume); }},
        {"soundMuted", [muted] { return groupValue(kSoundGroup, muted); }},
        {"musicVolume", [volume] { return groupValue(kMusicGroup, volume); }},
        {"musicMuted", [muted] { return groupValue(kMusicGroup, muted); }},
        {"fullscreen", [] { return flagText(GameSettingsMgr::GetInstance().fullscreen()); }},
        {"standartcursors", [] { return flagText(GameSettingsMgr::GetInstance().isStandartCursors); }},
        {"isfirstlaunch", [] { return flagText(GameSettingsMgr::GetInstance().isFirstLaunch); }},
        {"profiles", [] { return joined(GameUsersMgr::GetInstance().getUsersList(GameUsersMgr::FLD_NAME)); }},
        {"slots", [] { return joined(GameUsersMgr::GetInstance().getUsersList(GameUsersMgr::FLD_SAVE_NUM)); }},
        {"current", [] { return std::to_string(GameUsersMgr::GetInstance().current()); }},
        {"cheats", [] { return flagText(GameVersionMgr::GetInstance().IsCheatMode()); }},
        {"brimwald", [] { return flagText(GameVersionMgr::GetInstance().IsBrimwald()); }},
        {"release", [] { return flagText(GameVersionMgr::GetInstance().IsBuildTypeRelease()); }},
        {"version", [] { return GameVersionMgr::GetInstance().GetVersionString(); }},
        {"storyState", [] { return platform::Value(storyRecord().getState()).asString(); }},
        {"cursor", [] { return puzzleAdventure::tools::CursorController::currentCursorType(); }},
        {"pointers", [] { return pointersShown(); }},
    };
    return table;
}

// Works for both tables. The result refers to an entry of the table passed in, so that table must
// outlive it, as the static ones do.
template <class Table>
const typename Table::mapped_type& lookup(const Table& table, const std::string& key) {
    auto it = table.find(key);
    if (it == table.end()) {
        // Lists the known keys in the message, in the map's sorted order, so the script's writer
        // can see the right spelling.
        std::string known;
        for (const auto& [name, _] : table) known += " " + name;
        throw std::invalid_argument("unknown key '" + key + "'; known:" + known);
    }
    return it->second;
}

// The throwing way to the window, for actions that can't go on without it. Some profile commands
// call it just for this check and drop the result. runningRooms is the counterpart that answers
// null instead.
GameContainer& gameWindow() {
    GameContainer* window = GameContainer::GetInstance();
    if (!window) throw std::runtime_error("the game window is not open yet");
    return *window;
}

}  // namespace

/// The panel's inventory bar clip ("inventory" inside the panel), or none.
std::shared_ptr<platform::DisplayObjectContainer> inventoryBar() {
    // Before the window is open this throws; without a game, a panel or a matching clip the answer
    // is null. The search walks the panel's tree with its own stack instead of recursion.
    basegame::script::Game* game = gameWindow().getGame();
    auto* panel = game ? game->getGamePanel() : nullptr;
    auto root = panel ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(panel->content()) : nullptr;
    std::vector<std::shared_ptr<platform::DisplayObjectContainer>> open;
    if (root) open.push_back(root);
    while (!open.empty()) {
        // Copied out before pop_back destroys the stack's element, so the node stays held while
        // its children are read.
        auto node = open.back();
        open.pop_back();
        // The name alone isn't enough: a clip called "inventory" without an "item_0" child is
        // passed over and its children are searched in turn.
        if (node->name() == "inventory" && node->getChildByName("item_0")) return node;
        for (const auto& child : node->children())
            if (auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(child))
                open.push_back(container);
    }
    return nullptr;
}

/// The bar's slot that shows the item `name` now, or none.
std::shared_ptr<platform::DisplayObject> inventorySlotOf(platform::DisplayObjectContainer& bar,
                                                         const std::string& name) {
    for (const auto& child : bar.children()) {
        auto clip = std::dynamic_pointer_cast<platform::MovieClip>(child);
        // rfind with position 0 tests for the prefix "item_", which leaves out the arrows and
        // other children. The item is recognised by the frame label the slot stands on, and hidden
        // slots are skipped because a player couldn't press them.
        if (clip && clip->name().rfind("item_", 0) == 0 && clip->visible() && clip->currentLabel() == name) return clip;
    }
    return nullptr;
}

namespace {

/// As a player drags an inventory item: the bar is paged by its arrows until the item shows (back
/// to the first page, then on), its slot is pressed, the pointer moves over and lets go at `to`.
void dragInventoryItem(ScenarioRunner& runner, const std::string& name, platform::Point to) {
    // The bar is found once and used for all pages; the slot is looked for again after each page
    // turn, since the same slots show other items then.
    auto bar = inventoryBar();
    if (!bar) throw std::runtime_error("no inventory bar is shown");
    auto& stage = runner.runtime().stage();
    // Clicks the middle of an arrow and tells whether it could. A missing, hidden or empty arrow
    // gives false, which ends the paging loop below.
    auto press = [&](const char* arrow) {
        auto button = bar->getChildByName(arrow);
        if (!button || !button->visible()) return false;
        auto b = button->getBounds(&stage);
        if (b.isEmpty()) return false;
        runner.clickAt(platform::Point{b.x + b.width / 2, b.y + b.height / 2});
        // Gives the bar time to turn the page before the caller reads its slots again.
        runner.wait(600);
        return true;
    };
    constexpr int kMaxPages = 20;  // 200 items
    auto slot = inventorySlotOf(*bar, name);
    // The order of the conditions matters: press comes last, so nothing is clicked once the item
    // shows. The page limit applies to each direction and ends the loop even if an arrow never
    // hides.
    for (int i = 0; i < kMaxPages && !slot && press("btnPrev"); ++i) slot = inventorySlotOf(*bar, name);
    // Going on from where the way back ended covers the pages after the starting one too. An item
    // found on the way back skips this loop.
    for (int i = 0; i < kMaxPages && !slot && press("btnNext"); ++i) slot = inventorySlotOf(*bar, name);
    if (!slot) throw std::runtime_error("the inventory bar shows no item '" + name + "'");
    // Measured after the paging, when the slot that shows the item is known.
    auto b = slot->getBounds(&stage);
    auto& in = runner.runtime().input();
    // The press goes to the slot's middle: x 100 and width 60 give 130. The slot's bounds are
    // already in stage coordinates, while the target comes in layout coordinates and has to be
    // converted.
    platform::Point from{b.x + b.width / 2, b.y + b.height / 2}, target = runner.layoutToStage(to);
    // A frame runs after each step up to the release, so code that follows the pointer frame by
    // frame sees the hover, the press and the moves one by one and not as a single jump.
    in.pointerMove(from.x, from.y);
    runner.frames(1);
    in.pointerDown(from.x, from.y);
    runner.frames(1);
    // A stop halfway makes the move look like a drag: from x 130 to x 530 the pointer passes 330.
    in.pointerMove((from.x + target.x) / 2, (from.y + target.y) / 2);
    runner.frames(1);
    in.pointerMove(target.x, target.y);
    runner.frames(1);
    // No frame is run after the release; whatever the game does with the drop on a later frame
    // needs a following step that lets time pass.
    in.pointerUp(target.x, target.y);
}

/// As a found item opens the dialog at the start of its flight: in the panel's layer at the panel's
/// depth, moved by the safe area's offset, with the panel's controls and the game's own Escape off
/// until the dialog announces its removal.
void openItemInfo(const std::string& name) {
    using puzzleAdventure::ItemInfoDlg;
    basegame::script::Game* game = gameWindow().getGame();
    auto* panel = game ? game->getGamePanel() : nullptr;
    // The layer is the parent of the panel's content. It is null when the panel isn't on the
    // display list, and the dialog would have nowhere to go.
    platform::DisplayObjectContainer* layer = panel && panel->content() ? panel->content()->parent() : nullptr;
    if (!layer) throw std::runtime_error("no game panel is shown");
    auto parent = std::static_pointer_cast<platform::DisplayObjectContainer>(layer->self());
    // Switched off before the dialog is made, so the failure branch has to switch it on again or
    // the panel would stay dead.
    panel->enableControls(false);
    auto dlg = ItemInfoDlg::create(parent, name, game->rooms());
    if (!dlg) {
        panel->enableControls(true);
        throw std::runtime_error("the item information did not open (see the log)");
    }
    // Turned off after the dialog exists, so a failed opening has no Escape listener to restore.
    game->enableEscapeListener(false);
    parent->addChildAt(dlg->content(), parent->getChildIndex(panel->content().get()));
    const platform::Rectangle& area = sdk::managers::SettingsMgr::GetInstance().safeArea();
    // A safe area that starts at x 40, y 20 puts the dialog at -40, -20.
    dlg->content()->setPosition(-area.x, -area.y);
    // The layer keeps the dialog while it is there.
    parent->setProp(ItemInfoDlg::WINDOW_NAME, platform::Value(dlg));
    platform::LogSink::write("Scenario > item info opened: " + name);
    dlg->addEventListener(sdk::events::WindowEvent::REMOVE, platform::Handler::fn([](platform::Event&) {
                              platform::LogSink::write("Scenario > item info closed");
                              // The game and panel are looked up again and not captured, because
                              // the game may have ended while the dialog was open and the earlier
                              // pointers would be stale. With no panel left there is nothing to
                              // restore.
                              basegame::script::Game* running = basegame::script::Game::current();
                              auto* shown = running ? running->getGamePanel() : nullptr;
                              if (!shown) return;
                              shown->enableControls(true);
                              shown->setVisible(true);
                              running->enableEscapeListener(true);
                              // Takes back the property that kept the dialog in the layer. The
                              // checks cover a panel that has left its layer by then.
                              if (shown->content() && shown->content()->parent())
                                  shown->content()->parent()->removeProp(ItemInfoDlg::WINDOW_NAME);
                          }));
}

}  // namespace

// Answers null at the first missing link, window, game or rooms, and never throws for them, so it
// can be polled while a game is still starting.
GameFlowMgr* runningRooms() {
    GameContainer* window = GameContainer::GetInstance();
    basegame::script::Game* game = window ? window->getGame() : nullptr;
    return game ? game->rooms() : nullptr;
}

// The actions capture copies and not the ScenarioLine, so they don't depend on how long the line
// lives.
void addGameScenarioCommands(ScenarioRunner& runner) {
    runner.addCommand("game-set", [](const ScenarioLine& l) -> ScenarioAction {
        if (l.args.size() != 2) throw std::invalid_argument("usage: game-set KEY VALUE");
        // An unknown key throws here, while the handler runs. The value is converted later:
        // "game-set soundMuted maybe" gets its action, and that action throws.
        Setter set = lookup(setters(), l.args[0]);
        std::string value = l.args[1];
        return [set, value](ScenarioRunner&) { set(value); };
    });
    runner.addCommand("expect-game", [](const ScenarioLine& l) -> ScenarioAction {
        if (l.args.size() != 2) throw std::invalid_argument("usage: expect-game KEY VALUE");
        Getter get = lookup(getters(), l.args[0]);
        std::string key = l.args[0], want = l.args[1];
        return [get, key, want](ScenarioRunner&) {
            std::string got = get();
            // The comparison is on text, so the script must write the value as the getter prints
            // it. A flag prints as true or false, and "True" would not match.
            if (got != want) throw std::runtime_error(key + " is '" + got + "', expected '" + want + "'");
        };
    });
    runner.addCommand("profile-add", [](const ScenarioLine& l) -> ScenarioAction {
        if (l.args.empty() || l.args.size() > 2) throw std::invalid_argument("usage: profile-add NAME [MODE]");
        std::string name = l.args[0];
        // Without MODE the mode is 0. A MODE that is no number throws here, before any profile is
        // touched.
        unsigned mode = l.args.size() == 2 ? static_cast<unsigned>(numberArg(l.args[1])) : 0;
        return [name, mode](ScenarioRunner&) {
            gameWindow();  // before it, the list is not read yet and slot 0 may hold a game
            if (!GameUsersMgr::GetInstance().AddUser(name, mode))
                throw std::runtime_error("profile '" + name + "' not added: no free save slot");
        };
    });
    runner.addCommand("profile-remove", [](const ScenarioLine& l) -> ScenarioAction {
        if (l.args.size() != 1) throw std::invalid_argument("usage: profile-remove NAME");
        std::string name = l.args[0];
        return [name](ScenarioRunner&) {
            gameWindow();
            // Checked first so that a misspelled name fails the script instead of passing without
            // effect.
            if (!GameUsersMgr::GetInstance().IsUserExist(name)) throw std::runtime_error("no profile '" + name + "'");
            GameUsersMgr::GetInstance().RemoveUser(name);
        };
    });
    runner.addCommand("profile-select", [](const ScenarioLine& l) -> ScenarioAction {
        if (l.args.size() != 1) throw std::invalid_argument("usage: profile-select INDEX");
        int index = static_cast<int>(numberArg(l.args[0]));
        return [index](ScenarioRunner&) {
            gameWindow();
            GameUsersMgr::GetInstance().setCurrent(index);
        };
    });
    runner.addCommand("send-event", [](const ScenarioLine& l) -> ScenarioAction {
        if (l.args.size() != 1) throw std::invalid_argument("usage: send-event NAME");
        std::string name = l.args[0];
        return [name](ScenarioRunner&) {
            // The name goes out unchecked: an event that nobody listens for raises no error here,
            // so a script needs a following check to see its effect.
            basegame::script::events::GameContainerEvent event(name);
            sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(event);
        };
    });
    runner.addCommand("final-location", [](const ScenarioLine& l) -> ScenarioAction {
        if (!l.args.empty()) throw std::invalid_argument("usage: final-location");
        // As the story's final location does: the outro, and in the base game the quiz after it.
        return [](ScenarioRunner&) { gameWindow().endStory(); };
    });
    runner.addCommand("open-location", [](const ScenarioLine& l) -> ScenarioAction {
        if (l.args.size() != 1) throw std::invalid_argument("usage: open-location ID");
        std::string id = l.args[0];
        // As a location button does: the target on top of the stack of open locations.
        return [id](ScenarioRunner&) {
            auto* rooms = runningRooms();
            // A game can run with no active location, so both are tested before a target is put on
            // top.
            if (!rooms || !rooms->getActiveRoom()) throw std::runtime_error("no game with open locations runs");
            if (!rooms->setActiveRoom(id)) throw std::runtime_error("no location '" + id + "'");
        };
    });
    runner.addCommand("performance-test", [](const ScenarioLine& l) -> ScenarioAction {
        if (!l.args.empty()) throw std::invalid_argument("usage: performance-test");
        // The developer's location audit, started for the top location as the game window offers it.
        return [](ScenarioRunner&) {
            auto top = runningRooms() ? runningRooms()->getActiveRoom() : nullptr;
            // A location can be active before its view exists, as it opens over a few frames, so a
            // script may have to wait before this command.
            if (!top || !top->getView()) throw std::runtime_error("no open location to measure");
            gameWindow().initPerformanceTest(top->getView());
        };
    });
    runner.addCommand("close-location", [](const ScenarioLine& l) -> ScenarioAction {
        if (!l.args.empty()) throw std::invalid_argument("usage: close-location");
        return [](ScenarioRunner&) {
            auto top = runningRooms() ? runningRooms()->getActiveRoom() : nullptr;
            // An active location that isn't open counts as nothing to close, so closing twice
            // shows up as a failure.
            if (!top || !top->isOpen()) throw std::runtime_error("no open location to close");
            top->closeView();
        };
    });
    runner.addCommand("go-location", [](const ScenarioLine& l) -> ScenarioAction {
        if (l.args.size() != 1) throw std::invalid_argument("usage: go-location ID");
        std::string id = l.args[0];
        // As a location button that leaves its room: push the target, then close the room beneath.
        return [id](ScenarioRunner& runner) {
            // Remembered before the target is pushed, because getActiveRoom answers the target
            // afterwards and the room to leave would be lost.
            auto here = runningRooms() ? runningRooms()->getActiveRoom() : nullptr;
            if (!here) throw std::runtime_error("no game with open locations runs");
            // A hot spot is there to tap only once its room has opened, over a few frames.
            for (int frame = 0; frame < 250 && !here->getView(); ++frame) runner.frames(1);
            // Fetched again because frames have run since and the game may have ended. If the view
            // never came within the 250 frames, the move is tried all the same.
            if (!runningRooms() || !runningRooms()->setActiveRoom(id))
                throw std::runtime_error("no location '" + id + "'");
            // Closing after the push keeps a location on the stack throughout: "a" becomes "a b"
            // and then "b". The test skips a room that is not open at this point.
            if (here->isOpen()) here->closeView();
        };
    });
    runner.addCommand("expect-locations", [](const ScenarioLine& l) -> ScenarioAction {
        // No arguments means that no location may be open. This also holds when no game runs,
        // since the collected list stays empty then.
        std::vector<std::string> want = l.args;
        // The stack of open locations, bottom first.
        return [want](ScenarioRunner&) {
            std::vector<std::string> got;
            if (auto* rooms = runningRooms())
                for (const auto& open : rooms->getOpenLocations()) got.push_back(open->getId());
            // Both order and number count: with "a b" open, neither "b a" nor "a" matches.
            if (got != want) {
                std::string text;
                for (const auto& id : got) text += (text.empty() ? "" : " ") + id;
                throw std::runtime_error("the open locations are '" + text + "'");
            }
        };
    });
    runner.addCommand("inventory-add", [](const ScenarioLine& l) -> ScenarioAction {
        if (l.args.size() != 1) throw std::invalid_argument("usage: inventory-add NAME");
        std::string name = l.args[0];
        // As a taken item does: obtained with its arrival animation.
        return [name](ScenarioRunner&) {
            auto* inventory = storyRecord().getInventoryData();
            if (!inventory) throw std::runtime_error("the running game has no inventory");
            inventory->addItem(name, true);
        };
    });
    runner.addCommand("expect-inventory", [](const ScenarioLine& l) -> ScenarioAction {
        std::vector<std::string> want = l.args;
        // The carried items, in the order obtained.
        return [want](ScenarioRunner&) {
            // Unlike expect-locations, this fails without a running game even if no items are
            // named, because storyRecord throws.
            auto* inventory = storyRecord().getInventoryData();
            if (!inventory) throw std::runtime_error("the running game has no inventory");
            // The whole list must match, order included; with no names given the inventory has to
            // be empty.
            if (inventory->getItems() == want) return;
            std::string text;
            for (const auto& name : inventory->getItems()) text += (text.empty() ? "" : " ") + name;
            throw std::runtime_error("the inventory holds '" + text + "'");
        };
    });
    runner.addCommand("drag-item", [](const ScenarioLine& l) -> ScenarioAction {
        if (l.args.size() != 3) throw std::invalid_argument("usage: drag-item NAME X Y");
        std::string name = l.args[0];
        // Stricter than numberArg, since the whole text has to be a finite number.
        auto coordinate = [](const std::string& text) {
            std::size_t used = 0;
            double value = 0;
            try {
                value = std::stod(text, &used);
            } catch (const std::exception&) {
                // stod throws on text without a number and on values out of range. Zero marks both
                // as failed, so they end in the same message as the cases below.
                used = 0;
            }
            // stod stops at the first character it can't use: "12px" gives 12 with 2 of 4
            // characters read, and the length test rejects it. It also reads "inf" and "nan",
            // which isfinite turns away.
            if (used == 0 || used != text.size() || !std::isfinite(value))
                throw std::invalid_argument("drag-item: '" + text + "' is no coordinate");
            return value;
        };
        // Kept in layout coordinates; the conversion to the stage happens when the action runs and
        // so fits the layout of that moment.
        platform::Point to{coordinate(l.args[1]), coordinate(l.args[2])};
        return [name, to](ScenarioRunner& r) { dragInventoryItem(r, name, to); };
    });
    runner.addCommand("item-info", [](const ScenarioLine& l) -> ScenarioAction {
        if (l.args.size() != 1) throw std::invalid_argument("usage: item-info NAME");
        std::string name = l.args[0];
        return [name](ScenarioRunner&) { openItemInfo(name); };
    });
    runner.addCommand("sample-scene", [](const ScenarioLine& l) -> ScenarioAction {
        if (!l.args.empty()) throw std::invalid_argument("usage: sample-scene");
        // Hands over the creating function and not a finished scene, so the game window decides
        // when it is built.
        return [](ScenarioRunner&) { gameWindow().openSampleScene(&SampleApp::create); };
    });
    runner.addCommand("store-settings", [](const ScenarioLine& l) -> ScenarioAction {
        if (!l.args.empty()) throw std::invalid_argument("usage: store-settings");
        return [](ScenarioRunner&) {
            // The store reports failure by its result, which has to be turned into an exception
            // for the script to stop on it.
            if (!gameWindow().storeSettings()) throw std::runtime_error("the settings were not stored");
        };
    });
}

}  // namespace app
