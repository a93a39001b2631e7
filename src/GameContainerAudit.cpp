// The game window's part of the developer's location audit: the counters kept across reloads,
// the reload of a location and the walk to the next one.

#include <algorithm>

#include "GameContainer.h"
#include "basegame/script/Game.h"
#include "platform/time/TimeSource.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "sdk/managers/PlayerInteractionMgr.h"

using puzzleAdventure::locations::GameFlowMgr;
using puzzleAdventure::locations::LocationViewBase;

namespace {
constexpr const char* AUDIT_FILE = "performanceTest.log";
constexpr const char* SKIPPED_LOCATION = "cablewayCar";
// With the 100 ms pause between tries in auditWhenShown, a location has about 10 seconds to show
// before the audit gives up.
constexpr int SHOW_TRIES = 100;
}  // namespace

void GameContainer::initPerformanceTest(const std::shared_ptr<LocationViewBase>& view) {
    // One audit at a time: a view that opens while a test exists is ignored until
    // cleanPerformanceTest has let that test go.
    if (perfTest_) return;
    basegame::script::PerformanceTest::Host host;
    host.reloadLocation = [this](const std::string& id) { reloadLocation(id); };
    host.nextLocation = [this] { nextLocation(); };
    host.write = [this](const std::string& lines) {
        Log("Location audit: " + lines);
        sdk::managers::PlayerInteractionMgr::GetInstance().WriteFile(AUDIT_FILE, lines + "\n", true);
    };
    // The counters belong to the window, not to the test, because a reload destroys the test; only
    // nextLocation sets them back to zero.
    perfTest_ = std::make_unique<basegame::script::PerformanceTest>(view, perfCounters_, std::move(host));
}

void GameContainer::cleanPerformanceTest() {
    if (perfTest_) perfTest_->clean();
    perfTest_.reset();
}

void GameContainer::reloadLocation(const std::string& id) {
    // Not from inside the audit's own call: it goes first.
    platform::callLater(
        0,
        [this, id] {
            cleanPerformanceTest();
            auto* rooms = gameScreen ? gameScreen->rooms() : nullptr;
            if (!rooms) return;
            if (auto room = rooms->getRoom(id); room && room->isOpen()) room->closeView();
            // The game can end during the 2000 ms, so the rooms are looked up again instead of
            // keeping the outer pointer.
            platform::callLater(
                2000,
                [this, id] {
                    auto* rooms = gameScreen ? gameScreen->rooms() : nullptr;
                    if (!rooms) return;
                    rooms->setActiveRoom(id);
                    auditWhenShown(id);
                },
                lifetime());
        },
        lifetime());
}

// Walks the room list in its own order, starting from the active room. With the ids A,
// cablewayCar, B and A active, the skipped id is erased first, so the step leads from A straight
// to B.
void GameContainer::nextLocation() {
    cleanPerformanceTest();
    perfCounters_ = {};
    if (!gameScreen || !gameScreen->rooms()) return;
    auto& flow = *gameScreen->rooms();
    auto top = flow.getActiveRoom();
    std::vector<std::string> ids = flow.getAllRoomsIDs();
    ids.erase(std::remove(ids.begin(), ids.end(), SKIPPED_LOCATION), ids.end());
    // No active room, or an active room that was erased from the list, gives end() and finishes
    // the audit just as the last room does.
    auto at = top ? std::find(ids.begin(), ids.end(), top->getId()) : ids.end();
    if (at == ids.end() || at + 1 == ids.end()) {
        Log("Location audit: every location is measured.");
        return;
    }
    const std::string next = *(at + 1);
    flow.setActiveRoom(next);
    // `top` was fetched before the switch, so this closes the room being left and not the new
    // active one.
    if (top && top->isOpen()) top->closeView();
    auditWhenShown(next);
}

// Polls instead of listening: it looks at the view, and when that is missing or not yet in its
// normal state it calls itself again 100 ms later with `tries` one higher. The pending call is
// tied to the window's lifetime, and a game that has ended stops the polling silently.
void GameContainer::auditWhenShown(const std::string& id, int tries) {
    auto* rooms = gameScreen ? gameScreen->rooms() : nullptr;
    if (!rooms) return;
    auto room = rooms->getRoom(id);
    auto view = room ? room->getView() : nullptr;
    if (view && view->getState() == LocationViewBase::STATE_NORMAL) {
        initPerformanceTest(view);
        return;
    }
    if (tries >= SHOW_TRIES) {
        LogError("Location audit: \"" + id + "\" did not show; the audit stops.");
        return;
    }
    platform::callLater(
        100, [this, id, tries] { auditWhenShown(id, tries + 1); }, lifetime());
}
