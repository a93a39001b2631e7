/*
 * Chooses which cursor the player sees, a drawn one from the custom manager or a native one from
 * the system's manager, and aims to keep the two from showing together. initCursors() must run
 * first, since it fills the table from cursor types to ids. A switch from a drawn to a native
 * cursor is spread over frame ticks, while the opposite switch is made at once. Hiding notes which
 * cursor was in sight so that showing can bring that one back, and a pause may lift the hiding for
 * a while. All of this lives in one shared State.
 */
#include "puzzleAdventure/tools/CursorController.h"

#include <algorithm>
#include <exception>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/app/CursorBackend.h"
#include "platform/core/Value.h"
#include "platform/events/Event.h"
#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/tools/CursorType.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "sdk/core/SingleInstance.h"
#include "sdk/data/Xml.h"
#include "sdk/managers/CustomCursorMgr.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/LogMgr.h"
#include "sdk/managers/MgrContainer.h"
#include "sdk/managers/NativeCursorMgr.h"

namespace puzzleAdventure::tools {

namespace {

constexpr const char* kTag = "puzzleAdventure.tools::CursorController";

// One per program; dropped with the managers in tests, whose ids it holds.
struct State : platform::Trackable {
    // Ids by cursor type; a type whose picture was missing has no entry.
    std::map<std::string, int> cursors;
    std::vector<int> aCustomCursors;
    std::vector<int> aNativeCursors;
    int currentCursorID = CursorController::NONE_SELECTED;
    // The id setGameDefaultCursor() falls back on; resetGameDefaultCursor() sets it from the
    // registered default type.
    int cursorIdDefaultCurrent = sdk::managers::BaseCursorMgr::STANDARD_CURSOR;
    bool cursorsHidden = false;
    // This flag and the next tell showHiddenCursor() which of the two cursors to bring back.
    bool nativeCursorHidden = false;
    bool customCursorHidden = false;
    // True while a native cursor is already current but still waits for the drawn one to vanish.
    bool isCursorChangeStarted = false;
    // Second stage of that wait: the drawn cursor was seen invisible, and the next tick makes the
    // swap.
    bool shouldChangeCursor = false;
    // Shown by a pause while a hide is in force; the resume hides again.
    bool hidingSuspended = false;
    // The frame ticks of the drawn cursor while a switch to a native cursor waits for it to vanish.
    platform::ListenerHandle watch;
    std::function<bool()> itemCarried;
};

State& state() { return sdk::core::SingleInstances::of<State>(); }
sdk::managers::CustomCursorMgr& custom() { return sdk::managers::CustomCursorMgr::GetInstance(); }
sdk::managers::NativeCursorMgr& native() { return sdk::managers::NativeCursorMgr::GetInstance(); }

void logError(const std::string& message) { sdk::managers::LogMgr::GetInstance().LogError(message, kTag); }

bool contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

std::shared_ptr<sdk::data::Xml> hiddenTable() {
    return sdk::data::Xml::from(
        sdk::managers::DataMgr::GetInstance().GetData(CursorController::HIDDEN_CURSORS_DATA_NAME));
}

bool typeHidden(const std::string& type) {
    auto table = hiddenTable();
    if (!table) return false;
    int read = 0;
    for (pugi::xml_node entry : table->node().children("cursor")) {
        if (++read > CursorController::MAX_HIDDEN_ENTRIES) break;
        // The first entry with this id decides. Only the exact text "true" hides, so a missing
        // attribute leaves the type shown.
        if (type == entry.attribute("id").value()) return std::string(entry.attribute("hide").value()) == "true";
    }
    return false;
}

/// Answers false when the picture is missing.
bool registerCursor(State& s, const std::string& type, bool asNative, bool standard) {
    std::string symbol = type + (standard ? CursorController::STANDART_CURSOR_SUFFIX : "");
    try {
        int id;
        if (asNative) {
            // Both managers hand out their own ids, so native ones are shifted by a fixed amount
            // to be told apart here. The shift must be taken off again before an id goes back to
            // the native manager.
            id = native().AddCursor(platform::Value(symbol)) + CursorController::NATIVE_CURSORS_ADDITION;
            s.aNativeCursors.push_back(id);
        } else {
            id = custom().AddCursor(
                platform::record({{"name", symbol}, {"library", CursorController::CURSORS_LIBRARY_NAME}}));
            s.aCustomCursors.push_back(id);
        }
        // Reached only when the manager took the picture, so a failed type stays unknown and
        // cursorId() answers -1 for it.
        s.cursors[type] = id;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void stopWatching(State& s) { s.watch.reset(); }

void onWatchedTick(const std::weak_ptr<platform::DisplayObject>& watched) {
    State& s = state();
    // Locked before anything else, because the reference belongs to the listener that
    // stopWatching() removes.
    auto sprite = watched.lock();
    if (s.shouldChangeCursor) {
        stopWatching(s);
        s.isCursorChangeStarted = false;
        if (sprite && !sprite->visible()) {
            // The drawn cursor is let go, not only hidden: a later "show the cursor" (a pause, a
            // dialog) must not bring it back beside the native one.
            if (custom().cursorSprite() == sprite) custom().SetCursor(sdk::managers::BaseCursorMgr::STANDARD_CURSOR);
            // Uses the id current at this moment, so if another native cursor was chosen during
            // the wait, the latest one wins.
            native().SetCursor(s.currentCursorID - CursorController::NATIVE_CURSORS_ADDITION);
            s.nativeCursorHidden = false;
        }
    } else if (sprite && !sprite->visible()) {
        // One more tick, so the drawn cursor is gone from the screen before the native one shows.
        s.shouldChangeCursor = true;
    }
}

/// A drawn cursor that stays current while hidden comes back with the next "show the cursor"
/// (a pause, a dialog) beside the native one: once a native cursor takes over it is let go.
/// A carried item is the drawn cursor of its carry and stays.
void letDrawnCursorGo() {
    if (custom().cursorSprite() && !CursorController::isItemCarried())
        custom().SetCursor(sdk::managers::BaseCursorMgr::STANDARD_CURSOR);
}

void startWatching(State& s, const std::shared_ptr<platform::DisplayObject>& sprite) {
    // Held weakly, so that the listener on the sprite does not keep the sprite itself alive.
    std::weak_ptr<platform::DisplayObject> watched = sprite;
    s.watch = sprite->listen(platform::Event::ENTER_FRAME, s, [watched](platform::Event&) { onWatchedTick(watched); });
}

}  // namespace

void CursorController::initCursors() {
    State& s = state();
    s.cursors.clear();
    // Ended before the cursors are removed, so that no later tick applies an id that is gone.
    stopWatching(s);
    for (int id : s.aCustomCursors) custom().RemoveCursor(id);
    for (int id : s.aNativeCursors) native().RemoveCursor(id - NATIVE_CURSORS_ADDITION);
    s.aCustomCursors.clear();
    s.aNativeCursors.clear();
    s.cursorsHidden = s.nativeCursorHidden = s.customCursorHidden = false;
    s.isCursorChangeStarted = false;
    s.hidingSuspended = false;

    if (auto table = hiddenTable()) {
        auto entries = table->node().children("cursor");
        if (std::distance(entries.begin(), entries.end()) > MAX_HIDDEN_ENTRIES)
            logError("The hidden-cursor table has more than " + std::to_string(MAX_HIDDEN_ENTRIES) +
                     " entries; the rest are ignored.");
    }

    const bool useNative = sdk::managers::MgrContainer::GetInstance().useNativeCursors();
    const bool standard = GameProbe::get().standartCursors();
    std::string missing;
    auto add = [&](const std::string& type, bool asNative) {
        // Failures are gathered and logged once after the loop, instead of one message for each
        // type.
        if (!registerCursor(s, type, asNative, standard)) missing += (missing.empty() ? "\"" : ", \"") + type + "\"";
    };
    // The default type is native whenever native cursors are in use; the others also need the
    // standard pictures.
    add(CursorType::DEFAULT, useNative);
    for (const char* type : CursorType::TYPES_LIST_WO_DEFAULT) {
        std::string name = type;
        // These two types stay drawn under every setting.
        bool alwaysCustom = name == CursorType::CHARACTER || name == CursorType::POWER;
        add(name, useNative && standard && !alwaysCustom);
    }
    if (!missing.empty())
        logError(std::string("No loaded package has the pictures") + (standard ? " (standard)" : "") +
                 " of the cursors " + missing + "; they are left out.");
}

void CursorController::setCursor(int id, int kind) {
    State& s = state();
    // A repeated request ends here and does not touch what is hidden or shown.
    if (id == s.currentCursorID) return;
    s.currentCursorID = id;
    // With BY_ID the list of registered native ids decides; NATIVE takes the caller's word, and
    // the id must then already include the shift.
    bool asNative = kind == NATIVE || (kind == BY_ID && contains(s.aNativeCursors, id));
    if (asNative) {
        auto sprite = custom().cursorSprite();
        if (sprite && !custom().cursorHidden()) {
            // Only the drawn cursor: an object dragged meanwhile stays in sight.
            custom().HideCursor(false);
            s.shouldChangeCursor = false;
            s.isCursorChangeStarted = true;
            startWatching(s, sprite);
        } else if (!s.isCursorChangeStarted) {
            // Reached when no drawn cursor is in sight and no switch is waiting. While one waits,
            // only currentCursorID changes and the tick applies it.
            letDrawnCursorGo();
            native().SetCursor(id - NATIVE_CURSORS_ADDITION);
        }
        s.customCursorHidden = false;
        return;
    }
    // The way to a drawn cursor needs no waiting: the native one is hidden first and a pending
    // switch to it loses its watcher.
    if (!native().cursorHidden()) native().HideCursor();
    stopWatching(s);
    custom().SetCursor(id);
    s.nativeCursorHidden = false;
}

void CursorController::setCursorByType(const std::string& type) {
    if (typeHidden(type)) {
        // A type marked hidden leaves cursorsHidden and currentCursorID as they are, so
        // showHiddenCursor() does not count this as a hide to undo.
        custom().HideCursor(true);
        native().HideCursor(true);
        return;
    }
    if (type.empty()) return;
    int id = cursorId(type);
    // An unregistered type leaves the present cursor in place.
    if (id != -1) setCursor(id);
}

void CursorController::setGameDefaultCursor() {
    // A carried item or a dragged object has the pointer to itself, so the default must not
    // replace it.
    if (isItemCarried() || custom().draggedObject()) return;
    setCursor(state().cursorIdDefaultCurrent);
    // The second step goes by type, so that the hidden-cursor table is honoured for the default
    // too. When the type is not registered, the id set above stays.
    setCursorByType(CursorType::DEFAULT);
}

void CursorController::resetGameDefaultCursor() {
    int id = cursorId(CursorType::DEFAULT);
    state().cursorIdDefaultCurrent = id == -1 ? sdk::managers::BaseCursorMgr::STANDARD_CURSOR : id;
    setGameDefaultCursor();
}

void CursorController::hideCursor() {
    State& s = state();
    s.hidingSuspended = false;
    if (s.cursorsHidden) {
        // A second hide while the first is in force adds a cursor that has come into sight since,
        // without forgetting the one noted before.
        if (!s.nativeCursorHidden && !native().cursorHidden()) s.nativeCursorHidden = true;
        else if (!s.customCursorHidden && !custom().cursorHidden()) s.customCursorHidden = true;
    } else {
        s.cursorsHidden = true;
        // The native cursor is asked first; when both are in sight, only it is noted.
        if (!native().cursorHidden()) s.nativeCursorHidden = true;
        else if (!custom().cursorHidden()) s.customCursorHidden = true;
    }
    // A hide in the middle of a switch finishes the switch at once, because with the watcher gone
    // no tick would do it later.
    if (s.isCursorChangeStarted && custom().cursorSprite()) {
        stopWatching(s);
        s.isCursorChangeStarted = s.shouldChangeCursor = false;
        // It was about to show: it is put in place now and comes back with showHiddenCursor,
        // alone.
        s.nativeCursorHidden = true;
        if (contains(s.aNativeCursors, s.currentCursorID)) {
            letDrawnCursorGo();
            native().SetCursor(s.currentCursorID - NATIVE_CURSORS_ADDITION);
        }
    }
    // Both are hidden last, after the swap above may have set a native cursor.
    native().HideCursor(false);
    custom().HideCursor(false);
}

bool CursorController::showHiddenCursor() {
    State& s = state();
    if (!s.cursorsHidden) {
        // What hid the cursors is over, also when a pause showed them first.
        s.hidingSuspended = false;
        return false;
    }
    s.cursorsHidden = false;
    // The native cursor comes first and returns at once, so one call brings back no more than one
    // cursor.
    if (s.nativeCursorHidden) {
        native().ShowCursor();
        return true;
    }
    if (s.customCursorHidden) {
        custom().ShowCursor();
        return true;
    }
    return false;
}

bool CursorController::isCursorHidden() { return state().cursorsHidden; }

bool CursorController::suspendHiding() {
    // With no hide in force there is nothing to suspend, and a later resumeHiding() will do
    // nothing either.
    if (!showHiddenCursor()) return false;
    state().hidingSuspended = true;
    return true;
}

bool CursorController::resumeHiding() {
    if (!state().hidingSuspended) return false;
    // This also clears hidingSuspended, so a second resume without a new suspend answers false.
    hideCursor();
    return true;
}

bool CursorController::isPointerShown() {
    if (platform::cursorBackend().pointerVisible()) return true;
    auto drawn = custom().cursorSprite();
    // A drawn cursor outside the display tree is not on screen, whatever its own visible flag
    // says.
    if (!drawn || !drawn->parent() || custom().cursorHidden()) return false;
    // One invisible ancestor is enough to hide it, so the whole chain is walked.
    for (const platform::DisplayObject* node = drawn.get(); node; node = node->parent())
        if (!node->visible()) return false;
    return true;
}

int CursorController::currentCursorID() { return state().currentCursorID; }

int CursorController::cursorId(const std::string& type) {
    const auto& cursors = state().cursors;
    auto it = cursors.find(type);
    return it == cursors.end() ? -1 : it->second;
}

bool CursorController::isNativeId(int id) { return contains(state().aNativeCursors, id); }

void CursorController::setItemCarriedQuery(std::function<bool()> query) { state().itemCarried = std::move(query); }

bool CursorController::isItemCarried() {
    const auto& query = state().itemCarried;
    // Without a query set, nothing counts as carried.
    return query && query();
}

bool CursorController::isTouchDevice() { return custom().isMobile(); }

platform::Point CursorController::pointerPosition() { return custom().pointerPosition(); }

std::string CursorController::currentCursorType() {
    // Searches the table by id; a current id that belongs to no registered type gives an empty
    // string.
    for (const auto& [type, id] : state().cursors)
        if (id == state().currentCursorID) return type;
    return {};
}

}  // namespace puzzleAdventure::tools
