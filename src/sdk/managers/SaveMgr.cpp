/*
 * Turns records into text and back, and passes them to PlayerInteractionMgr under a store name and
 * a type number. Outside a group a save or removal goes straight there. Inside one it collects in
 * three shared lists of writes, removals and callbacks, which the end of the last group hands over
 * together. Loads and existence checks consult those lists before asking the medium.
 */
#include "sdk/managers/SaveMgr.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "sdk/core/ArgumentError.h"
#include "sdk/core/SingleInstance.h"
#include "sdk/managers/PlayerInteractionMgr.h"
#include "sdk/managers/XmlMgr.h"
#include "sdk/utils/RecordText.h"
#include "sdk/utils/RecordTree.h"

namespace sdk::managers {

using platform::Value;

SaveMgr& SaveMgr::GetInstance() { return core::SingleInstances::of<SaveMgr>(); }

// A current store that was set to "" counts as unset. SaveData and LoadData call this first, so
// the throw leaves the held lists untouched.
std::string SaveMgr::storeFor(const std::string& storeName) const {
    if (!storeName.empty()) return storeName;
    if (dataStorage_ && !dataStorage_->empty()) return *dataStorage_;
    throw std::logic_error("Data storage is undefined.");
}

SaveMgr::Group::Group() : save_(GetInstance()) { ++save_.groups_; }

SaveMgr::Group::~Group() {
    // With two nested groups the inner end takes the count from 2 to 1 and writes nothing; the
    // outer end reaches 0 and writes.
    if (--save_.groups_ == 0) save_.writeHeld();
}

void SaveMgr::holdRemoval(const std::string& store) {
    // The transaction deletes stores before it puts records, so an earlier write left here would
    // outlive the removal. Saving type 0, removing the store, then saving type 1 leaves one
    // removal and only the type 1 write.
    heldWrites_.erase(std::remove_if(heldWrites_.begin(), heldWrites_.end(),
                                     [&](const platform::RecordWrite& w) { return w.store == store; }),
                      heldWrites_.end());
    if (std::find(heldRemovals_.begin(), heldRemovals_.end(), store) == heldRemovals_.end())
        heldRemovals_.push_back(store);
}

void SaveMgr::writeHeld() {
    auto writes = std::move(heldWrites_);
    auto removals = std::move(heldRemovals_);
    auto told = std::move(heldWritten_);
    heldWrites_.clear();
    heldRemovals_.clear();
    heldWritten_.clear();
    // No callback is lost here: SaveData adds one only along with a write, and holdRemoval drops
    // writes only while leaving a removal.
    if (writes.empty() && removals.empty()) return;
    // Ends a scope, maybe while an exception unwinds it: the writers hear the outcome later,
    // on a frame of the main thread.
    // Every writer hears it; the medium logs the first answer that failed.
    PlayerInteractionMgr::GetInstance().SaveRecords(writes, removals, [told = std::move(told)](bool written) {
        std::exception_ptr failed;
        for (const Written& tell : told) {
            try {
                tell(written);
            } catch (...) {
                // One throwing callback must not keep the rest from hearing the result, so the
                // first exception waits until the loop is done.
                if (!failed) failed = std::current_exception();
            }
        }
        if (failed) std::rethrow_exception(failed);
    });
}

bool SaveMgr::SaveData(unsigned type, const Value& record, const std::string& storeName,
                       const std::vector<std::string>& removedStores, const Written& written) {
    std::string store = storeFor(storeName);
    auto element = XmlMgr::GetInstance().ObjectToXML(record, "data");
    std::string text = utils::RecordText::write(element->node());
    if (!grouped()) return PlayerInteractionMgr::GetInstance().SaveData(store, type, text, removedStores, written);
    // Removals go first because holdRemoval drops held writes: if `removedStores` names `store`
    // itself, the new record still survives.
    for (const std::string& removed : removedStores) holdRemoval(removed);
    auto held = std::find_if(heldWrites_.begin(), heldWrites_.end(),
                             [&](const platform::RecordWrite& w) { return w.store == store && w.type == type; });
    if (held != heldWrites_.end()) held->text = std::move(text);
    else heldWrites_.push_back({store, type, std::move(text)});
    // Callbacks are not replaced along with the text: two saves of one type leave one write but
    // two callbacks, both told the same result.
    if (written) heldWritten_.push_back(written);
    return true;
}

int SaveMgr::LoadData(unsigned type, const Value& target, const std::string& storeName) {
    std::string store = storeFor(storeName);
    if (target.isNone()) throw core::ArgumentError("The \"data\" param can't be null.");
    if (!target.isRecord()) throw core::ArgumentError::wrong("data", "must be a record");
    std::optional<std::string> text;
    auto held = std::find_if(heldWrites_.begin(), heldWrites_.end(),
                             [&](const platform::RecordWrite& w) { return w.store == store && w.type == type; });
    // If only a removal is held, `text` stays none and the load answers empty, though the database
    // may still have the record.
    if (held != heldWrites_.end()) text = held->text;
    else if (std::find(heldRemovals_.begin(), heldRemovals_.end(), store) == heldRemovals_.end())
        text = PlayerInteractionMgr::GetInstance().LoadData(store, type);
    if (!text || text->empty() || *text == PlayerInteractionMgr::DATA_LOADING_RESPONSE_EMPTY) return LOAD_DATA_EMPTY;
    if (*text == PlayerInteractionMgr::DATA_LOADING_RESPONSE_ERROR) return LOAD_DATA_CORRUPT;
    std::string error;
    auto doc = utils::RecordText::read(*text, &error);
    if (!doc) {
        LogError("Record " + std::to_string(type) + " of \"" + store + "\" is damaged: " + error + ".");
        return LOAD_DATA_CORRUPT;
    }
    // Problems reported while filling are only logged; the result is still LOAD_DATA_OK.
    utils::RecordTree::fill(doc->document_element(), target, [&](const std::string& problem) {
        LogError("Record " + std::to_string(type) + " of \"" + store + "\": " + problem);
    });
    return LOAD_DATA_OK;
}

void SaveMgr::RemoveDataStorage(const std::string& storeName) {
    if (storeName.empty()) throw core::ArgumentError("The \"storageName\" param can't be null.");
    if (grouped()) holdRemoval(storeName);
    else PlayerInteractionMgr::GetInstance().RemoveDataFile(storeName);
}

bool SaveMgr::HasDataStorage(const std::string& storeName) {
    if (storeName.empty()) throw core::ArgumentError("The \"storageName\" param can't be null.");
    // Writes are checked before removals because a store removed and then saved again is in both
    // lists, and it does hold a record.
    for (const platform::RecordWrite& w : heldWrites_)
        if (w.store == storeName) return true;
    if (std::find(heldRemovals_.begin(), heldRemovals_.end(), storeName) != heldRemovals_.end()) return false;
    return PlayerInteractionMgr::GetInstance().HasData(storeName);
}

}  // namespace sdk::managers
