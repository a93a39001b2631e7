/*
 * Writes journal pages and goals announced on the global event bus into the current profile and
 * shows their totals in a simple scene. Outside free mode `setParams` subscribes to both events;
 * the handlers pass the text to `addPages` or `addGoals` and switch the panel's book button on
 * when the record changed. `initGraphics` reads the same record back for the note, so entries that
 * arrive later show up the next time it runs. `closeView` resets the panel and announces the
 * closing, and `destroy` ends the subscriptions.
 */
#include "puzzleAdventure/standIns/JournalStandIn.h"

#include "platform/text/TextField.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/tools/BookTriggers.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/utils/NameList.h"

namespace puzzleAdventure::standIns {

using tools::BookTriggers;

namespace {
// An event of another type or without text gives an empty string, which names no page or goal.
std::string textOf(platform::Event& event) {
    auto* trans = dynamic_cast<sdk::events::EventTrans*>(&event);
    return trans && trans->data().isString() ? trans->data().asString() : std::string();
}
}  // namespace

std::unique_ptr<data::LocationData> JournalStandIn::getNewSave() const {
    return std::make_unique<data::MinigameData>();
}

void JournalStandIn::setParams(const std::string& newId, const std::string& path, const std::string& viewClass) {
    LocationBase::setParams(newId, path, viewClass);
    // In free mode nothing is subscribed, so page and goal events don't reach the profile through
    // this journal.
    if (freeMode) return;
    auto& bus = sdk::managers::GlobalEventMgr::GetInstance();
    pages_ = bus.listen(BookTriggers::ADD_BOOK_PAGE, *this, [this](platform::Event& e) {
        if (addPages(textOf(e)))
            if (auto* panel = runningPanel()) panel->setBookButton(true);
    });
    goals_ = bus.listen(BookTriggers::ADD_BOOK_GOAL, *this, [this](platform::Event& e) {
        if (addGoals(textOf(e)))
            if (auto* panel = runningPanel()) panel->setBookButton(true);
    });
}

bool JournalStandIn::addPages(const std::string& pages) {
    data::FullSave* record = locations::GameFlowMgr::currentProfile().get();
    if (!record) return false;
    bool added = false;
    // The call stands left of `||` so that each page is recorded; the other way round, the first
    // success would skip the rest.
    for (const std::string& page :
         sdk::utils::NameList::split(pages, {.keepEmpty = false, .maxCount = JournalStandIn::MAX_IDS}))
        added = record->addBookPage(page) || added;
    if (added) Log("Journal stand-in: pages " + pages + ".");
    return added;
}

bool JournalStandIn::addGoals(const std::string& goals) {
    data::FullSave* record = locations::GameFlowMgr::currentProfile().get();
    if (!record) return false;
    // For "a|b" the bar is at 1: "a" is stored with false and "b" with true. Without a bar
    // `substr` takes the whole text and the second loop is skipped.
    const size_t bar = goals.find('|');
    bool changed = false;
    for (const std::string& goal :
         sdk::utils::NameList::split(goals.substr(0, bar), {.keepEmpty = false, .maxCount = JournalStandIn::MAX_IDS}))
        changed = record->addBookGoal(goal, false) || changed;
    if (bar != std::string::npos)
        for (const std::string& goal : sdk::utils::NameList::split(
                 goals.substr(bar + 1), {.keepEmpty = false, .maxCount = JournalStandIn::MAX_IDS}))
            changed = record->addBookGoal(goal, true) || changed;
    if (changed) Log("Journal stand-in: goals " + goals + ".");
    return changed;
}

void JournalStandIn::initGraphics() {
    LocationBase::initGraphics();
    auto scene = view ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(view->content()) : nullptr;
    if (!scene) return;
    if (auto title = std::dynamic_pointer_cast<platform::TextField>(scene->getChildByName(TITLE)))
        title->setText("Journal");
    data::FullSave* record = locations::GameFlowMgr::currentProfile().get();
    if (auto note = std::dynamic_pointer_cast<platform::TextField>(scene->getChildByName(NOTE)); note && record) {
        size_t open = 0;
        const platform::Value goals = record->getBookGoals();
        for (const auto& goal : goals.list()->items())
            if (!data::FullSave::flagOf(goal.get("goalState"))) ++open;
        note->setText("A stand-in: " + std::to_string(record->getBookPages().list()->size()) + " pages, " +
                      std::to_string(open) + " open goals.");
    }
    // `view` needs no second test, as a scene was found through it.
    auto room = view->getLocationMov();
    if (auto win = room ? room->getChildByName(WIN_BUTTON) : nullptr) win->setVisible(false);
}

void JournalStandIn::closeView() {
    // Read before the base closes the view; afterwards an open journal could not be told from one
    // already closed, and `BOOK_CLOSE` is only for the former.
    const bool wasOpen = isOpen();
    LocationBase::closeView();
    if (auto* panel = runningPanel()) {
        panel->setBookDisplaying(false);
        panel->enableBook(true);
    }
    // As the journal's view closes: a puzzles-only scene waits for it to end its visit.
    if (wasOpen) {
        sdk::events::EventTrans closed(BOOK_CLOSE, true);
        sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(closed);
    }
}

void JournalStandIn::destroy() {
    pages_.reset();
    goals_.reset();
    LocationBase::destroy();
}

}  // namespace puzzleAdventure::standIns
