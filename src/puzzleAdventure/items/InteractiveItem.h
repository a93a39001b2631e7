#pragma once
// The labelled item the player acts on, and the base of nearly every scene item:
// a gate by story state, the on-found actions of the room file (at finish, and
// for actions that name a label, when the clip reaches it), remarks for a click
// with nothing or the wrong item carried, named sounds, and the pointer state
// over the hit area.
//
//   <item name="chest" class="puzzleAdventure.items.InteractiveItem">
//     <availableFromState>3</availableFromState>
//     <onFound><action type="enable" target="key"/></onFound>
//     <sound><click>button_mouse_click</click></sound>
//   </item>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/items/Action.h"
#include "puzzleAdventure/items/LabeledItem.h"
#include "puzzleAdventure/items/SoundData.h"

namespace puzzleAdventure::data {
class ItemHintData;
}

namespace puzzleAdventure::items {

class CustomCursor4Item;

class InteractiveItem : public LabeledItem {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.items.InteractiveItem";
    static constexpr double ALPHA_ANIM_TIME = 1000;
    static constexpr int CURSOR_OVER = 0;
    static constexpr int CURSOR_OUT = 1;
    static constexpr const char* SHOW_HINT = "show_hint";
    static constexpr int ON_NO_ITEM_USED = 4;
    static constexpr int ON_WRONG_ITEM_USED = 5;
    static constexpr const char* ITEM_DROPPED = "itemDropped";

    InteractiveItem();
    ~InteractiveItem() override;

    bool isAvailable() const override;
    bool isPuzzle() const { return bPuzzle; }
    bool shouldUseDefaultTextColor() const { return bUseDefaultTextColor; }
    /// The roll-over cursor type of the room file; empty on touch devices, which make no cursor holder.
    std::string customCursorType() const;
    /// None on touch devices.
    CustomCursor4Item* getCustomCursor() const { return customCursor.get(); }
    /// The targets of the "enable" actions, in document order.
    std::vector<std::string> getEnabledItemNames() const;
    const std::vector<Action>& getActionsOnFound() const { return actionsOnFound; }
    int getCursorState() const { return curCursorType; }

    void setEnabled(bool enabled, bool updateLabel = true) override;
    void setContent(std::shared_ptr<platform::DisplayObjectContainer> clip) override;
    void onLocationWasClosed() override;
    void destroy() override;
    void onMouseAction() override;
    /// Voices the empty-click remark of the current label.
    virtual void onNoItemUsed();
    /// Whether a wrong-item remark waits for the carried item; looks without moving the remark list on.
    bool hasWrongClickMessage() const override;
    void setProperCursor(std::optional<platform::Point> point = std::nullopt);
    /// The carried item was dropped (the item drag reports it once it exists).
    void onItemDropped();

protected:
    void parseParams(pugi::xml_node xml) override;
    void onActiveMovieChanged(const std::shared_ptr<platform::DisplayObject>& previous,
                              const std::shared_ptr<platform::DisplayObject>& current) override;
    void onLabelChanged(platform::Event& event) override;
    void onStateChanged(platform::Event& event) override;

    /// Runs the on-found actions; the kinds call it when the item is finished.
    virtual void onFinish();
    /// Whether its "enable" targets are enabled now: once it is found (a minigame button: once its minigame is solved).
    virtual bool enablesTargets() const { return isFound(); }
    virtual void onWrongItemUsed();
    /// One "show_hint" request on the bus, under the clip's instance name.
    void sendShowHintEvent(const std::string& msgID, int type);
    /// The label remarks are looked up under.
    virtual std::string getCurHintState() const;
    virtual void playClickSound();
    void playSound(const std::string& name);
    /// Hands an identifier to the game's sound player.
    virtual void playGameSound(const std::string& soundId);

    void listenerRollOver(platform::Event& event);
    void listenerRollOut(platform::Event& event);
    virtual void onMouseMove(platform::Event& event);
    virtual void setRollOverCursor();
    void setRollOutCursor(bool restoreDefault = true);
    void setGameDefaultCursor();

    double availableFromState = 0;
    bool bPuzzle = false;
    bool bUseDefaultTextColor = false;
    std::unique_ptr<data::ItemHintData> oItemHintData;
    int curCursorType = CURSOR_OUT;
    std::vector<Action> actionsOnFound;
    std::unique_ptr<SoundData> oSoundData;
    std::unique_ptr<CustomCursor4Item> customCursor;
    std::size_t itemIndex = 0;

private:
    void applyActions();
    void applyAction(const Action& action);
    void applyOnFinish(std::size_t index);
    void fireLabelActions();
    std::shared_ptr<IDynamicItem> resolveTarget(const std::string& target, bool allowDotted,
                                                std::shared_ptr<ItemHost>* otherRoom) const;
    void removeAreaListeners();
    std::string clipInstanceName() const;

    platform::ListenerHandle rollOver_, rollOut_, mouseMove_;
    platform::ListenerHandle itemDropped_;
    std::shared_ptr<platform::DisplayObject> listenedArea_;
    std::optional<platform::Point> rollOutPoint_;
};

}  // namespace puzzleAdventure::items
