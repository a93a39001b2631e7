#pragma once
// What is left to do in a location and the way to the nearest room where there is something,
// the hint button's road and the developer keys. Each location owns one, made with it. The
// queries work on closed locations too: every item exists from game start, and the answers come
// from the items' records and the profile's inventory.
//
//   if (auto way = location.work().getWayToNextLocation()) point at it;

#include <memory>
#include <vector>

#include "platform/events/ListenerHandle.h"

namespace puzzleAdventure::items {
class IDynamicItem;
}
namespace platform {
class Timer;
}

namespace puzzleAdventure::locations {

class LocationBase;

class LocationWork {
public:
    using Item = std::shared_ptr<items::IDynamicItem>;
    static constexpr double CHEAT_ADD_ALL_ACTIVATORS_CHEAT_EXPIRE_TIME = 200;

    explicit LocationWork(LocationBase& location);
    ~LocationWork();
    LocationWork(const LocationWork&) = delete;
    LocationWork& operator=(const LocationWork&) = delete;

    // --- what is left to do ---
    /// Whether an item offers the player work now: something to take, to use with what is held,
    /// a minigame or a hidden-object scene with something left.
    bool itemsOfferWork() const;
    /// The rooms this location's enabled location buttons lead to, in item order (a room reached by
    /// two buttons twice); empty when there is none.
    std::vector<std::shared_ptr<LocationBase>> getNeighbours(
        bool skipLocked = true, const std::vector<const LocationBase*>& exclude = {}) const;
    /// The item that leads toward the nearest room with work (the shortest route by buttons), or none.
    Item getWayToNextLocation() const;

    // --- the hint button ---
    /// The hint logic's "hntClk": a hint, or the entry remark where hints are not counted.
    void onHintClicked();
    /// The hint button gives no hint here: the entry remark again.
    void onDisabledHintClick();

    // --- developer keys (builds with developer keys, version with cheats) ---
    void registerDeveloperKeys();
    void removeDeveloperKeys();
    /// Puts the item's missing activators into the inventory; true when it added any.
    bool addActivatorsForItem(items::IDynamicItem& item);
    /// The activator picker's key is held.
    bool pickerActivated() const { return pickerKeyPressed_; }
    bool mustAddAllActivators() const { return mustAddAllActivators_; }
    void mustAddAllActivators(bool flag) { mustAddAllActivators_ = flag; }

private:
    void onPickerKeyDown();
    void onPickerKeyUp();

    LocationBase& location_;
    std::vector<platform::ListenerHandle> hintKeys_;
    platform::ListenerHandle pickerDown_, pickerUp_, pickerPause_;
    bool pickerKeyPressed_ = false;
    bool mustAddAllActivators_ = true;
    std::shared_ptr<platform::Timer> activatorTimer_;
    platform::ListenerHandle activatorTimeout_;
};

}  // namespace puzzleAdventure::locations
