#pragma once
// The interactive item the player can find. A tap (or a kind's own logic) starts
// its find animation: the clip leaves the location picture for the panel layer and
// fades out with a glow, flies to the inventory (the kinds that supply that flight),
// flies to the hint button, or plays its own "found" segment. When the animation
// ends, or is cut short because another location became active, the found
// bookkeeping runs exactly once: the record, "itemFound", the location, the story
// state, the sound and the inventory item it gives.
//
//   <item name="vase" class="puzzleAdventure.items.FindableItem">
//     <stateOnFound>4</stateOnFound>
//     <addedItemName>vase</addedItemName>
//   </item>

#include <memory>
#include <optional>
#include <string>

#include "platform/display/Geometry.h"
#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/items/InteractiveItem.h"
#include "puzzleAdventure/tools/TrajectoryData.h"

namespace sdk::utils::timers {
class TimerPauseable;
}

namespace puzzleAdventure::items {

class FindableItem : public InteractiveItem {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.items.FindableItem";
    static constexpr const char* ANIM_DISSAPEAR = "object_dissapears";
    static constexpr const char* ANIM_TO_TOOLBAR = "center";
    static constexpr const char* ANIM_TO_MIRROR = "hint.btnMirror";
    static constexpr const char* ITEM_FOUND = "itemFound";
    static constexpr const char* ITEM_FOUND_ANIM_START = "foundAnimStart";
    static constexpr const char* TOOLBAR_ANIM_COUNT_CHANGE = "anmCnt";
    static constexpr const char* ITEM_FLYING_LABEL = "item_go_toolbar";
    static constexpr double OPEN_TOOLBAR_TIME = 1500;
    static constexpr double FADE_TIME = 1300;
    static constexpr const char* EFFECT_SYMBOL = "mc_hid_obj_effects";
    static constexpr const char* EFFECT_LIBRARY = "game";
    static constexpr const char* SOUND_ON_FOUND = "on_puzzle_solved";
    static constexpr double LAYOUT_MIDDLE_Y = 384;
    static constexpr int MIRROR_PATH_POINTS = 20;
    static constexpr int ACHIEVEMENT_DETECTIVE = 7;
    static constexpr int ACHIEVEMENT_EXPERT_DETECTIVE = 8;
    static constexpr unsigned ACHIEVEMENT_ITEMS_COUNT = 85;

    FindableItem();
    ~FindableItem() override;

    const std::string& getFoundLabel() const { return sFoundLabel; }
    void setFoundLabel(const std::string& label) { sFoundLabel = label; }
    /// A given clip performs the animation; a non-empty type replaces the animation type.
    void setAnimProps(std::shared_ptr<platform::DisplayObjectContainer> clip = nullptr,
                      const std::string& type = "") override;
    const std::string& getAnimType() const { return animProps.animType; }
    const std::shared_ptr<platform::DisplayObjectContainer>& getAnimMovie() const { return animProps.mov; }

    void setContent(std::shared_ptr<platform::DisplayObjectContainer> clip) override;
    void onMouseAction() override;
    /// The flight of the animation clip to the inventory; stated items call it when their last state gives an item.
    virtual void animToToolbar();
    void onLocationWasClosed() override;
    /// Completes a running animation at once: the bookkeeping runs, the flight count resets.
    void interruptAnimation();
    bool isAnimationPlayed() const { return bAnimationPlayed; }
    bool isFindAnimationPlaying() const override { return bAnimationPlayed; }
    void destroy() override;
    void showParticleEffect(bool show) override;

    /// The inventory item finding gives; emptied once given.
    std::string itemToAddName;

    static double getCurToolbarAnimCount();
    /// Adds `delta`; the count never falls below 0. Sends nothing.
    static void setCurToolbarAnimCount(double delta);
    static bool isFirstChild(const platform::DisplayObjectContainer& container, const platform::DisplayObject& child);
    /// The 20 points of the flight from `start` to the hint button's point `target`, the start left out.
    static tools::TrajectoryData mirrorPath(platform::Point start, platform::Point target);

protected:
    void parseParams(pugi::xml_node xml) override;
    void onMouseMove(platform::Event& event) override;
    void onLabelChanged(platform::Event& event) override;

    /// The find animation.
    virtual void removeAnimated();
    /// The found bookkeeping; kinds extend it.
    virtual void onItemFind();
    /// The flight to the inventory, ending in the bookkeeping; supplied by the kinds that go there.
    virtual void setObjectToInventoryMove(const std::shared_ptr<platform::DisplayObjectContainer>& clip);
    /// The container the animation runs in; in free mode one that is never shown.
    virtual std::shared_ptr<platform::DisplayObjectContainer> getParentForRemoveEffect();
    void closeToolbar();
    void removeCloseToolbarTimer();

    struct AnimProps {
        std::shared_ptr<platform::DisplayObjectContainer> mov;
        std::string animType = ANIM_DISSAPEAR;
        std::shared_ptr<platform::DisplayObject> effect;
    };

    std::string sFoundLabel = "found";
    double stateOnFound = 0;
    bool bAnimationPlayed = false;
    bool bLocationWasClosed = false;
    AnimProps animProps;
    std::shared_ptr<sdk::utils::timers::TimerPauseable> oCloseToolbarTimer;

    /// The end of any find animation; one that was already completed (interrupted) is ignored.
    void finishAnimation();
    /// The container the running animation was moved into.
    std::shared_ptr<platform::DisplayObjectContainer> animContainer_;

private:
    void startEffect(const std::shared_ptr<platform::DisplayObjectContainer>& container);
    void startFade();
    void startMirrorFlight(const std::shared_ptr<platform::DisplayObjectContainer>& container);
    void giveInventoryItem();

    std::shared_ptr<platform::DisplayObjectContainer> freeModeContainer_;
    platform::ListenerHandle roomActivated_;
    platform::ListenerHandle toolbarTimer_;
};

}  // namespace puzzleAdventure::items
