#pragma once
// The base of every scene item: name and clip path, binding to the clip each time
// the location's view opens, the hit area and hit tests, the entry of a click,
// the item's record, the enabled and hint flags, and the glow child that shows
// in casual mode only.
//
//   item->setName("drawer", "desk.drawer");   // the clip "drawer" inside "desk"
//   item->setParams(element);
//   item->load(location);                     // its record, keyed by "desk.drawer"
//   item->setRoom(roomClip);                  // at each opening
//   if (item->checkHitTest(point)) item->onMouseUpEvent();

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Geometry.h"
#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/items/IDynamicItem.h"
#include "puzzleAdventure/items/ItemHost.h"

namespace platform {
class MovieClip;
}
namespace puzzleAdventure::data {
class FullSave;
class InventoryData;
class ItemData;
}  // namespace puzzleAdventure::data
namespace puzzleAdventure::tools::effects::particles {
class ParticleEffectBase;
}

namespace puzzleAdventure::items {

class ItemPanel;
class ItemTutorial;

class ItemBase : public IDynamicItem {
public:
    using ParticleEffect = tools::effects::particles::ParticleEffectBase;
    static constexpr const char* CLASS_NAME = "puzzleAdventure.items.ItemBase";
    static constexpr const char* MOUSE_CLICK = "mouseClick";
    static constexpr const char* HIGHLIGHT_MARKER = "highlightMarker";
    /// The child of an item's clip at which a hint points.
    static constexpr const char* HINT_MARKER = "hintMarker";
    static constexpr const char* SHOW_HINT_ATTRIBUTE_PARAM = "showHint";
    static constexpr const char* ACTIVE_MOVIE_NAME = "hit";
    /// The particle effects an item or one of its states may name.
    static constexpr const char* EFFECT_STARS = "stars";
    static constexpr const char* EFFECT_SPARKS = "sparks";
    static constexpr const char* NODE_NAV_HINT_TYPE = "navHintType";
    static constexpr const char* GAME_DIFFICULT_CHANGED = "game_difficult_changed";

    ItemBase();
    ~ItemBase() override;

    // --- building and data ---
    void setName(const std::string& name, const std::string& movName = "", const std::string& prefix = "") override;
    const std::string& getName() const override { return name; }
    /// The clip path; it also keys the item's record in the location's record.
    const std::string& getClipName() const override { return movieName; }
    void setParams(pugi::xml_node xml) override { parseParams(xml); }
    void load(ItemHost& location) override;
    virtual std::unique_ptr<data::ItemData> getNewSave() const;
    /// False for items that keep no record: theirs is fresh and never stored.
    virtual bool isSaveNecessary() const { return true; }
    data::ItemData* getSaveData() const { return saveData; }
    ItemHost* getLocation() const { return location; }
    ItemHost* owner() const override { return location; }
    const std::shared_ptr<platform::DisplayObjectContainer>& content() const override { return content_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& getContent() const { return content_; }
    bool isFound() const override;

    // --- binding ---
    void setRoom(const std::shared_ptr<platform::DisplayObjectContainer>& room) override;
    /// The binding itself; every kind calls its base first.
    virtual void setContent(std::shared_ptr<platform::DisplayObjectContainer> clip);
    void onLocationWasClosed() override;
    void destroy() override;
    bool isContentInited() const { return bContentInited; }
    /// The clip at a dotted path of instance names below `root`; "back" and "BACK" both give
    /// the root's child "back" or none. Throws std::runtime_error for a path that names nothing.
    static std::shared_ptr<platform::DisplayObject> getMovieByPath(const platform::DisplayObjectContainer& root,
                                                                   const std::string& path);

    // --- flags and queries ---
    void setEnabled(bool enabled, bool updateLabel = true) override;
    bool getEnabled() const override { return enabled; }
    /// The clip is visible and the item enabled.
    virtual bool isAvailable() const;
    bool isHintAvailable() const override { return isHint; }
    void setHint(bool flag) { isHint = flag; }
    const std::optional<std::string>& getNavHintType() const { return navHintType; }
    const std::optional<platform::Point>& getHintEffectPoint() const { return hintEffectPoint; }
    const std::string& getClickSound() const { return clickSound; }
    /// The room-file `effect` element; empty without one.
    pugi::xml_node getEffectXML() const { return effectXML; }
    /// "found" or "notFound" by the record; kinds with states give their state's label.
    virtual std::string getCurrentLabelName() const;
    virtual bool hasWrongClickMessage() const { return false; }
    bool willBeDisabledOnEnter() const override;
    /// Asked of the carried item: whether a pause, or a click on nothing, puts it back.
    bool mustDropOnPause() const { return _mustDropOnPause; }
    void setMustDropOnPause(bool flag) { _mustDropOnPause = flag; }
    /// Asked of the carried item after it was used on `other`.
    virtual bool mustBeDroppedAfterInteract(const ItemBase& other) const { return other.getName() != name; }
    /// The item drag puts the item on the cursor (true) and takes it off (false); only the
    /// inventory's slots change for it.
    virtual void setMouseMode(bool on) { (void)on; }
    void pause(bool) override {}

    // --- work and hint answers: none here; each kind answers its own ---
    bool offersWork(WorkStep step, const data::InventoryData* held) const override {
        (void)step, (void)held;
        return false;
    }
    bool isHintTarget(WorkStep step, const data::InventoryData* held) override { return offersWork(step, held); }
    /// A label animation of the item's own is playing (a hint asked meanwhile is dropped).
    virtual bool isLabelAnimationPlaying() const { return false; }
    /// The item is moved on with inventory items (or a plain tap): the hint asks the inventory
    /// for them instead of showing a direction.
    virtual bool usesActivators() const { return false; }
    /// What a hint asks of the inventory for this item: none for kinds without activators, the
    /// empty text for a plain tap.
    virtual std::optional<std::string> hintActivator(const data::InventoryData* held, bool inMinigame) const {
        (void)held, (void)inMinigame;
        return std::nullopt;
    }
    /// Whether `held` holds what the hint asks for (the names joined by ",": any of them).
    virtual bool holdsActivator(const std::string& activator, const data::InventoryData* held) const;
    /// The point a hint marks, in the location layer's coordinates, for the activator it asks for:
    /// the centre of the child "hintMarker", else the hint point, else the hit area's centre.
    virtual std::optional<platform::Point> hintPoint(const std::optional<std::string>& activator);
    /// The item places its hint itself, also where it is the way back.
    virtual bool placesOwnHint(const std::optional<std::string>& activator) const {
        (void)activator;
        return false;
    }
    /// The clip carries marker children of its own: the hint's marker goes above the game window.
    virtual bool hasOwnHintMarker() const { return false; }

    // --- clicks ---
    /// Whether the item accepts what is on the cursor: here, only nothing. `click` marks a real click.
    virtual bool isCorrectMouseItem(bool click = false);
    /// Whether a stage point hits the item (with an item carried, whether the two overlap).
    virtual bool checkHitTest(platform::Point globalPoint);
    /// The child "hit" when the clip has one, else the clip; none unbound.
    virtual std::shared_ptr<platform::DisplayObject> getActiveMovie();
    /// A click on the item; answers whether it was available. The event is not read.
    virtual bool onMouseUpEvent(platform::Event* event = nullptr);
    /// The kind's action on an accepted click.
    void onMouseAction() override {}

    /// Draws the object's pixel under the stage point; passes when its alpha is above `threshold`.
    static bool bitmapHitTest(const platform::DisplayObject& object, platform::Point globalPoint,
                              unsigned threshold = 0);
    static unsigned getAlpha(std::uint32_t pixel) { return pixel >> 24; }

    /// The centre, in the location layer's coordinates, of the named child of `clip` (default: the
    /// item's clip); without that child the hint point, else the hit area. None with nothing to measure.
    std::optional<platform::Point> getChildCenterCoords(const std::string& childName = "",
                                                        const platform::DisplayObjectContainer* clip = nullptr);

    /// The item carried on the cursor. The item drag answers it once it exists; until then nothing is carried.
    using MouseItemSource = std::function<ItemBase*()>;
    static void setMouseItemSource(MouseItemSource source);
    static ItemBase* getMouseItem();

    // --- glow and particle effects ---
    virtual void checkItemEffects();
    void setItemEffectsPaused(bool paused = true) override;
    virtual void showItemEffects(bool show);
    /// Shows the effects, making them from the room file's element when there are none yet.
    virtual void showParticleEffect(bool show);
    void setParticleEffectPaused(bool paused = true);
    /// A star or spark effect from an `effect` element, in the item's clip (casual mode only).
    void createParticleEffect(pugi::xml_node element);
    void removeParticleEffect(const std::shared_ptr<ParticleEffect>& effect, double fadeMs = 0);
    /// Every effect fades out over 300 ms and leaves the list.
    void removeAllEffects();
    /// None until the first effect is made.
    const std::optional<std::vector<std::shared_ptr<ParticleEffect>>>& particleEffects() const { return effects; }
    std::string getEffectName() const { return "effect"; }
    void changeGameDifficult(platform::Event& event);

protected:
    /// Reads the element; every kind calls its base first.
    virtual void parseParams(pugi::xml_node xml);
    virtual void onActiveMovieChanged(const std::shared_ptr<platform::DisplayObject>& previous,
                                      const std::shared_ptr<platform::DisplayObject>& current) {
        (void)previous, (void)current;
    }
    /// The story state changed while the item is bound.
    virtual void onStateChanged(platform::Event& event) { (void)event; }
    virtual void updateItemsVisible() {}
    virtual void onClickWhileNotAvailable() {}
    virtual unsigned getAlphaThreshold() const { return 0; }
    /// The glow child of the clip; none unbound or without one.
    std::shared_ptr<platform::DisplayObject> glowChild() const;
    void playClickSound() const;
    /// The running game around the item's location, and its parts; none before `load`, in free
    /// mode and without a running game.
    ItemWorld* world() const { return location ? location->world() : nullptr; }
    ItemPanel* panel() const;
    ItemTutorial* tutorial() const;
    /// The profile's record; none without one.
    data::FullSave* profile() const;

    ItemHost* location = nullptr;
    std::string name;
    data::ItemData* saveData = nullptr;
    std::shared_ptr<platform::DisplayObjectContainer> content_;
    bool bContentInited = false;
    bool enabled = true;
    std::string movieName;
    std::shared_ptr<platform::DisplayObject> activeMovie;
    bool isHint = true;
    std::optional<platform::Point> hintEffectPoint;
    std::string clickSound;
    bool _mustDropOnPause = true;
    pugi::xml_node effectXML;
    std::optional<std::string> navHintType;
    std::optional<std::vector<std::shared_ptr<ParticleEffect>>> effects;

private:
    void destroyEffectsAtOnce();
    std::unique_ptr<data::ItemData> ownSave_;  // the record of an item that stores none
    platform::ListenerHandle stateChanged_;
    platform::ListenerHandle difficultyChanged_;
};

}  // namespace puzzleAdventure::items
