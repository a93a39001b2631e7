#pragma once
// The hot spots of a scene that lead somewhere. A `LocationButton` goes to its target
// room and closes this one; it is shown and tappable only while the room registry says
// the target may be entered, glows by the game mode and the kind of target, and runs
// its on-found actions when the target stops being available while it is on screen.
// `LocationButtonForSecondHO` glows only once its control item is found.
//
//   <item name="toStudy" class="puzzleAdventure.items.LocationButton">
//     <target>study</target>
//     <customCursorType>left</customCursorType>
//     <customCursorTypeDisabled>left_unavailable</customCursorTypeDisabled>
//   </item>

#include <memory>
#include <string>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/items/InteractiveItem.h"

namespace puzzleAdventure::items {

class LocationButton : public InteractiveItem {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.items.LocationButton";
    static constexpr const char* UNAVAILABLE_SUFFIX = "_unavailable";
    static constexpr const char* EFFECT_SUFFIX = "_effect";

    /// Enabling is refused while the target room may not be entered; the clip shows exactly while enabled.
    void setEnabled(bool enabled, bool updateLabel = true) override;
    /// The hot spot's action; location scripts call it to take the player on.
    void onMouseAction() override;
    /// With an item carried a real tap gives the item back and is refused.
    bool isCorrectMouseItem(bool click = false) override;
    bool isSaveNecessary() const override { return false; }
    /// Also says once when the room list does not know the target.
    void load(ItemHost& location) override;
    void setContent(std::shared_ptr<platform::DisplayObjectContainer> clip) override;
    void onLocationWasClosed() override;
    void showItemEffects(bool show) override;
    void checkItemEffects() override;
    void setItemEffectsPaused(bool paused = true) override;

    const std::string& getTargetName() const { return targetName; }
    std::shared_ptr<ItemHost> getTargetLocation() const;
    std::shared_ptr<ItemHost> leadsTo() const override { return getTargetLocation(); }
    /// Work at the hidden-object step: the target is a hidden-object scene that asks to glow.
    bool offersWork(WorkStep step, const data::InventoryData* held) const override;
    bool placesOwnHint(const std::optional<std::string>&) const override { return coords == "custom"; }
    /// The target is a hidden-object scene.
    bool isTargetHiddenObject() const;
    /// The target is a minigame or close-up whose record is not solved.
    bool isThereIsMinigame() const;
    /// The target's record (a minigame's or a hidden-object scene's) says solved.
    bool isTargetSolved() const { return isRoomSolved(targetName); }
    bool isRoomSolved(const std::string& id) const;
    const std::string& getCursorForDisabledLocation() const { return cursorForDisabledLoc; }
    bool isShouldOpenAlways() const { return shouldOpenAlways; }
    const std::shared_ptr<platform::DisplayObject>& getGlowEffect() const { return glowEffect; }

    /// "custom": the hint points at this item's own hint point even when it is named "back".
    std::string coords;

protected:
    void parseParams(pugi::xml_node xml) override;
    void onStateChanged(platform::Event& event) override;
    void setRollOverCursor() override;
    void onClickWhileNotAvailable() override;
    /// The target became unavailable while the hot spot was enabled.
    virtual void onTargetGone();
    /// A tap on an unavailable hot spot that always opens.
    virtual void showMinigameAfterComplete() {}
    virtual bool shouldShowGlowEffect() const;
    virtual void updateAvailability();
    void applyGlowRule();
    /// Takes the glow clip out of the item's clip again.
    void reassignAndDisableGlowEffect();
    /// Listens for the availability of the room the hot spot targets now.
    void listenToTarget();
    /// The default cursor before a view opens, leaves or closes.
    void restoreDefaultCursor();

    std::string targetName;
    bool shouldOpenAlways = false;
    std::string cursorForDisabledLoc;
    std::shared_ptr<platform::DisplayObject> glowEffect;

private:
    platform::ListenerHandle targetAvailability_;
};

class LocationButtonForSecondHO : public LocationButton {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.items.LocationButtonForSecondHO";

protected:
    void parseParams(pugi::xml_node xml) override;
    void onLabelChanged(platform::Event& event) override;
    bool shouldShowGlowEffect() const override;

    std::string controlItemName;
};

}  // namespace puzzleAdventure::items
