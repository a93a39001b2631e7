#pragma once
// A location as its items see it: the item that loaded them, and any other room an item asks
// the world about. The location engine implements it; an item gets its host at `load` and
// reaches the running game around it (the room stack, the profile, the panel) through
// `world()`, which is none where a location lives without a running game.
//
//   if (auto drawer = host.getItem("drawer")) drawer->setEnabled(true);
//   if (auto* world = host.world()) world->setActiveRoom("study");

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Geometry.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class EventDispatcher;
class MovieClip;
}  // namespace platform
namespace puzzleAdventure::data {
class HintData;
class LocationData;
}  // namespace puzzleAdventure::data

namespace puzzleAdventure::items {

class IDynamicItem;
class ItemWorld;

class ItemHost {
public:
    using Item = std::shared_ptr<IDynamicItem>;
    using Items = std::vector<Item>;

    /// What `viewState` answers: no view, then the view's own states in order.
    static constexpr int VIEW_NONE = -1;
    static constexpr int VIEW_CREATED = 0;
    static constexpr int VIEW_OPEN_PLAY = 1;
    static constexpr int VIEW_NORMAL = 2;
    static constexpr int VIEW_CLOSE_PLAY = 3;
    static constexpr int VIEW_CLOSED = 4;

    /// Sent on `hostEvents()` when the location's availability may have changed.
    static constexpr const char* AVAILABILITY_CHANGED = "availabilityChanged";
    /// Sent on `hostEvents()` as the location closes.
    static constexpr const char* LOCATION_CLOSE = "LOCATION_CLOSE";

    virtual ~ItemHost() = default;

    /// The running game around the location; none in free mode, in tests without a game, and
    /// once the game has ended.
    virtual ItemWorld* world() const = 0;
    /// The location's events (its own, and those of minigames that items follow).
    virtual platform::EventDispatcher& hostEvents() = 0;

    // --- what the location is ---
    virtual const std::string& getId() const = 0;
    /// A view whose state is below closing.
    virtual bool isOpen() const = 0;
    virtual bool isMinigame() const = 0;
    virtual bool isHiddenObjectScene() const = 0;
    /// A minigame answers whether it was completed or skipped.
    virtual bool isGameCompleted() const = 0;
    virtual bool isGlowingNeeded() const = 0;
    /// Whether the player can make progress here now; a question only, asked after the repair below.
    virtual bool canDoAnything() const = 0;
    /// Puts right what the story may have left half done here, so that the question above gets
    /// a true answer: the hint's search for work and the map call it before they ask.
    virtual void repairBeforeHint() {}
    virtual data::LocationData* getSaveData() const = 0;
    /// A scene that ends when its last puzzle is done answers true.
    virtual bool endsWithItsPuzzles() const = 0;
    /// Such a scene ends now; other locations do nothing.
    virtual void finishPuzzles() = 0;
    /// Makes this location the asker of a remark request.
    virtual void askAs(data::HintData& request) = 0;

    // --- its view ---
    /// The view's state, VIEW_NONE without a view.
    virtual int viewState() const = 0;
    /// The view's whole scene clip; none without a view.
    virtual std::shared_ptr<platform::DisplayObjectContainer> sceneClip() const = 0;
    /// The room clip inside the scene that holds the item clips; none without a view.
    virtual std::shared_ptr<platform::MovieClip> roomClip() const = 0;
    /// The top-most enabled, unfound item at the stage point; none without a view.
    virtual Item topActiveItemAt(platform::Point stagePoint) const = 0;

    // --- its items ---
    virtual Item getItem(const std::string& name) const = 0;
    virtual Items getItemsArrInstant() const = 0;
    virtual Items getItemsActingOn(const std::string& target) const = 0;
    virtual std::shared_ptr<platform::DisplayObject> findBindingClip(const platform::DisplayObjectContainer& room,
                                                                     const std::string& path) const = 0;
    virtual const Items& enableAllItems(bool flag) = 0;
    virtual void setEnabledItems(bool flag, const Item& except = nullptr) = 0;
    virtual bool getEnabled() const = 0;
    virtual void setEnabled(bool flag) = 0;
    virtual void onItemRemoveAnimStart(IDynamicItem& item) = 0;
    virtual void onItemRemoved(IDynamicItem& item) = 0;

    // --- what it does ---
    virtual void showSimpleMessage(const std::string& msgID, bool skipCurrent = true,
                                   const std::string& section = "") = 0;
    virtual void closeView() = 0;
};

}  // namespace puzzleAdventure::items
