/*
 * Builds a placing scene from its room file and up to two XML documents, then follows it from
 * opening to solved. The documents load one after the other while the shared work queue is paused,
 * and each way the loading can end goes through onListsRead, which resumes the queue. On opening,
 * initGraphics takes the closing pieces from their item groups and starts the placing if spots are
 * still open. Taking the result marks the record solved, and from then on the scene is neither
 * available nor glowing.
 */
#include "puzzleAdventure/locations/HiddenObjLocationSecondLogic.h"

#include <algorithm>

#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/LocationPresentation.h"
#include "puzzleAdventure/locations/LocationRecord.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/tools/OnFrameFuncCaller.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/XmlMgr.h"

namespace puzzleAdventure::locations {

namespace {
// spots() returns a reference, so a scene without the group needs an empty list that outlives the
// call.
const LocationBase::Items& noItems() {
    static const LocationBase::Items none;
    return none;
}
}  // namespace

HiddenObjLocationSecondLogic::HiddenObjLocationSecondLogic() = default;
HiddenObjLocationSecondLogic::~HiddenObjLocationSecondLogic() = default;

const LocationBase::Items& HiddenObjLocationSecondLogic::spots() const {
    auto group = hItemByGroups.find(ITEMS);
    return group == hItemByGroups.end() ? noItems() : group->second;
}

// --- building ---

void HiddenObjLocationSecondLogic::initializeItems(std::shared_ptr<sdk::data::Xml> roomFile, bool readRecord) {
    // Cleared for each build, because the load callbacks below do nothing once it is set.
    listsDone_ = false;
    // A build that fails here returns before the queue is paused, so the queue needs no release on
    // this path.
    if (!buildItems(std::move(roomFile), readRecord)) {
        LogError("Scene \"" + id + "\" names no inventory document (inventoryItemsXML); nothing can be placed.");
        return;
    }
    // Nothing more of the game is built until the lists are here.
    tools::OnFrameFuncCaller::getInstance().setPause(true);
    // The loads can end after the scene is gone. Each callback tests this watch first, before it
    // reads listsDone_ or any other member.
    auto alive = lifetime().watch();
    auto& documents = sdk::managers::XmlMgr::GetInstance();
    documents.Load(
        platform::Value(inventoryItemsXML),
        [this, alive](platform::Event&, const std::string&, const platform::Value& text) {
            if (alive.expired() || listsDone_) return;
            // A malformed document is logged by parseList and skipped; the names are still loaded
            // after it.
            if (auto list = parseList(text, "inventory document")) {
                readInventoryEntries(list->node(), "inventory document");
                reportSpotsWithoutEntry(spots(), "", "the inventory document; the scene cannot end.");
            }
            if (itemsXML.empty()) {
                onListsRead();
                return;
            }
            // Started from inside the first callback, so the names are read only after the
            // inventory entries have been handled.
            sdk::managers::XmlMgr::GetInstance().Load(
                platform::Value(itemsXML),
                [this, alive](platform::Event&, const std::string&, const platform::Value& names) {
                    if (alive.expired() || listsDone_) return;
                    if (auto list = parseList(names, "names document")) readNames(list->node());
                    onListsRead();
                },
                [this, alive](bool error) {
                    // A call without an error is ignored here. After a real one the inventory
                    // entries already read stay in use.
                    if (alive.expired() || listsDone_ || !error) return;
                    LogError("Scene \"" + id + "\": the names document \"" + itemsXML + "\" cannot be loaded.");
                    onListsRead();
                });
        },
        [this, alive](bool error) {
            if (alive.expired() || listsDone_ || !error) return;
            // A failed list would leave the queue paused and the game unbuilt: it goes on with empty lists.
            LogError("Scene \"" + id + "\": the inventory document \"" + inventoryItemsXML +
                     "\" cannot be loaded; the scene goes on with an empty list.");
            // The names document is not requested on this path, since its load starts only when
            // the inventory document arrives.
            onListsRead();
        });
}

// Returns null for text that does not parse, so callers must test the result before using its
// node.
std::shared_ptr<sdk::data::Xml> HiddenObjLocationSecondLogic::parseList(const platform::Value& text,
                                                                        const std::string& what) {
    std::string error;
    auto xml = sdk::data::Xml::parse(text.asString(), &error);
    if (!xml) LogError("Scene \"" + id + "\": the " + what + " is not well-formed XML: " + error + ".");
    return xml;
}

void HiddenObjLocationSecondLogic::onListsRead() {
    // Set before the queue resumes, so a load callback that comes later cannot finish the lists a
    // second time.
    listsDone_ = true;
    auto& queue = tools::OnFrameFuncCaller::getInstance();
    if (readRecord_) {
        auto alive = lifetime().watch();
        // Queued while the queue is still paused, so the request is in place before work goes on.
        // It runs later, hence its own check that the scene still exists.
        queue.addRequestToPlace(-1, [this, alive] {
            if (!alive.expired()) record().read();
        });
    }
    queue.setPause(false);
}

// --- availability ---

bool HiddenObjLocationSecondLogic::isAvailable(double) const { return isGlowingNeeded(); }

// A scene without a record counts as unsolved. isAvailable gives the same answer and ignores its
// state argument.
bool HiddenObjLocationSecondLogic::isGlowingNeeded() const {
    auto* record = hiddenObjSave();
    return !record || !record->isSolved();
}

// --- opening ---

void HiddenObjLocationSecondLogic::attachView(const std::shared_ptr<LocationViewBase>& newView) {
    // Both flags are cleared before the base class attaches the view, so nothing from an earlier
    // visit carries over into this one.
    ending_ = false;
    resultStarted_ = false;
    LocationBase::attachView(newView);
    afterOpening();
}

void HiddenObjLocationSecondLogic::initGraphics() {
    LocationBase::initGraphics();
    // A missing group and an empty one both give null, which the casts below pass on and the log
    // then reports.
    auto first = [this](const char* group) -> Item {
        auto it = hItemByGroups.find(group);
        return it == hItemByGroups.end() || it->second.empty() ? nullptr : it->second.front();
    };
    finalAnim = std::dynamic_pointer_cast<items::StatedItem>(first(FINAL_ANIMATION));
    resultItem = std::dynamic_pointer_cast<items::ItemBase>(first(RESULT_ITEM));
    if (!finalAnim) LogError("Scene \"" + id + "\" has no final animation (group \"finalAnimation\").");
    if (!resultItem) LogError("Scene \"" + id + "\" has no result item (group \"resultItem\").");
    // Counted before the comparison below: with 4 of 6 spots filled placing starts, with 6 of 6 it
    // does not.
    countPlaced();
    stopListening();
    // The spots keep their own enabled state.
    if (foundItemCount < static_cast<int>(spots().size())) startPlacing(false);
}

bool HiddenObjLocationSecondLogic::spotWaitsFor(const Item& spot, const std::string& object) const {
    // A spot half filled takes only the object its current state asks for.
    auto* stated = dynamic_cast<items::StatedItem*>(spot.get());
    // For example, a spot in "act_1" whose activator is CUP accepts CUP and refuses JUG; in any
    // other state it accepts both.
    return !stated || stated->getCurrentLabelName() != "act_1" || stated->getCurrentActivator() == object;
}

// The base version is not called, so the visited mark and the effects have to be handled here.
void HiddenObjLocationSecondLogic::onViewShowed() {
    // As the engine's, but the first-visit remark is the scene's own (sent at the opening).
    viewShowed_.reset();
    showEnteredMsgIfNeed();
    if (auto* save = getSaveData(); save && !save->isVisited()) save->setVisited(true);
    presentation().playEffects();
    // A scene entered again after its result was found has nothing left to play and leads straight
    // back.
    if (resultItem && resultItem->isFound()) returnToPrevLocation();
}

// --- placing and the end ---

void HiddenObjLocationSecondLogic::onPlacementCounted() { setHintCandidates(); }

void HiddenObjLocationSecondLogic::onResultTaken() {
    // Recorded before the base class handles the result, so whatever that step starts already
    // finds the scene solved.
    if (auto* record = hiddenObjSave()) record->setSolved(true);
    if (!gameFinishing())
        if (auto back = getItem(BACK)) back->setEnabled(true);
    ReverseHiddenObjScene::onResultTaken();
}

// --- hints ---

std::string HiddenObjLocationSecondLogic::hintOrder() const {
    return oGameXml ? oGameXml->node().child(HINT_ORDER).text().get() : "";
}

// --- closing ---

void HiddenObjLocationSecondLogic::closeView() {
    // Listening stops before the base class closes the view, so no placing event is handled during
    // the closing.
    stopListening();
    LocationBase::closeView();
}

}  // namespace puzzleAdventure::locations
