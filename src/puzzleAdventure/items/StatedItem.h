#pragma once
// The scene item with an ordered list of states, each named after a frame label of
// its clip: a door that is "initial", then "act_1" while it opens, then "final". The
// record keeps the current state's index; showing a state plays its segment (or jumps
// to its end on a restore) with the state's sounds, cursor and effects on the
// location. A state is left by the right inventory item, a tap, its minigame, its own
// segment end ("executeAutomatical"), a script or another item's action; the last
// state is the found one.
//
//   <item name="drawer" class="puzzleAdventure.items.StatedItem">
//     <state label="initial" nextStateActivator="key"/>
//     <state label="act_1" executeAutomatical="true" sound="SND136"/>
//     <state label="final"/>
//   </item>

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/items/HiddenObjItem.h"
#include "sdk/managers/SoundMgr.h"

namespace puzzleAdventure::items {

class StatedItem : public HiddenObjItem {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.items.StatedItem";
    static constexpr const char* UNDEFINED_ITEM_NAME = "undefined_item_name";
    static constexpr const char* ACTION_START_MINIGAME = "startMinigame";
    static constexpr const char* LABEL_ACTIVATED_EVENT = "label_activated";
    static constexpr const char* LABEL_CHANGED_EVENT = "label_changed";
    static constexpr const char* ADD_BOOK_PAGE = "add_book_page";
    static constexpr const char* ADD_BOOK_GOAL = "add_book_goal";
    static constexpr const char* REMOVE_THIS = "this";
    static constexpr std::size_t MAX_STATES = 256;  // content bound
    static constexpr double DEFAULT_FPS = 25;

    struct StateData {
        std::string label;
        std::string actionType;
        std::string cursor;
        /// The state's whole element; attributes are read from it when needed.
        pugi::xml_node params;
        std::string attr(const char* name) const { return params.attribute(name).value(); }
    };
    struct CurSoundData {
        sdk::managers::SoundMgr::SoundRecord chanel;
        sdk::managers::SoundMgr::SoundRecord chanelLocation;
        bool bInfinite = false;
        bool bInfiniteLocation = false;
    };

    StatedItem();
    ~StatedItem() override;

    std::unique_ptr<data::ItemData> getNewSave() const override;
    void setContent(std::shared_ptr<platform::DisplayObjectContainer> clip) override;
    std::string getCurrentLabelName() const override;
    std::vector<std::string> getDependencies() const override;
    bool isCorrectMouseItem(bool remarks = false) override { return isCorrectMouseItem(remarks, 0); }
    /// Whether the state at the record's index plus `offset` accepts what the cursor holds.
    virtual bool isCorrectMouseItem(bool remarks, int offset);
    void onNoItemUsed() override;
    void onMouseAction() override;
    void pause(bool paused) override;
    void onLocationWasClosed() override;
    void destroy() override;

    // --- queries ---
    /// The state at the record's index plus `offset`, kept inside the list; an empty state without states.
    const StateData& getState(int offset = 0) const;
    const StateData& getCurrentState() const { return getState(0); }
    pugi::xml_node getCurrentStateParams() const { return getCurrentState().params; }
    std::string getLabelName(int offset) const { return getState(offset).label; }
    std::string getCurrentActivator() const { return getCurrentState().attr(PARAM_ACTIVATOR_NAME); }
    /// The index of the first state with that label; -1 (the following state) without one.
    int getStateNumByName(const std::string& label) const;
    std::size_t getTotalStatesNumber() const { return states.size(); }
    /// The activators from the state with that label (the first without one) to the last; none for "".
    std::vector<std::string> getRemainingDependencies(const std::string& label) const;
    /// Every state from the current one to the one before the last advances by itself.
    bool isOnlyAnimLeftToFound() const;
    const std::string& itemToAdd() const { return itemToAddName; }
    /// The stored state index.
    int getStateIndex() const;
    bool isToolHiddenNow() const { return isToolHidden; }
    /// The tool it holds hidden drops when its segment ends, whatever rule it asked before.
    void dropToolWhenRestored();
    const CurSoundData& getCurSound() const { return curSound; }

    /// Goes to state `n`; -1 is the following state. An index beyond the list changes nothing.
    virtual void activateNextState(int n = -1, int animType = 1);
    virtual bool shouldReactOnEmptyClicks() const { return false; }

    // --- work and hint answers ---
    /// Work at the use step: the current activator is the empty text (a plain tap) or answered by
    /// what is held; "unknown" never is.
    bool offersWork(WorkStep step, const data::InventoryData* held) const override;
    /// Weighed at the use step, the item's record is marked hinted whether or not it is picked.
    bool isHintTarget(WorkStep step, const data::InventoryData* held) override;
    bool usesActivators() const override { return true; }
    /// The activators of the states still ahead.
    std::vector<std::string> activatorsToPick(bool ownOfTop) const override {
        return ownOfTop ? getRemainingDependencies(getCurrentLabelName()) : std::vector<std::string>{};
    }
    std::optional<std::string> hintActivator(const data::InventoryData*, bool) const override {
        return getCurrentActivator();
    }
    /// The clip has a child "hintMarker", "hintMarker2" or "hintMarker3".
    bool hasOwnHintMarker() const override;

protected:
    static constexpr const char* PARAM_ENABLE_CONTENT = "enableContent";
    static constexpr const char* PARAM_ENABLE_ITEMS = "enableItems";
    static constexpr const char* PARAM_NEED_EXEC = "executeAutomatical";
    static constexpr const char* PARAM_ACTIVATOR_NAME = "nextStateActivator";
    static constexpr const char* PARAM_GAME_NAME = "game";
    static constexpr const char* PARAM_SOUND = "sound";
    static constexpr const char* UNVISIBLE = "unvisible";
    static constexpr const char* PARAM_SOUND_LOCATION = "soundLocation";
    static constexpr const char* PARAM_STOP_PREV_SOUND = "stopPrevSound";
    static constexpr const char* PARAM_IS_INFINITE = "isInfinite";
    static constexpr const char* PARAM_GOTO_STATE = "nextState";
    static constexpr const char* PARAM_FPS = "fps";
    static constexpr const char* PARAM_EMPTY_CLICK_STATE = "emptyClickState";
    static constexpr const char* PARAM_ANIM_TYPE = "animType";

    void parseParams(pugi::xml_node xml) override;
    /// Whether the item takes part in the use step at all.
    virtual bool isReadyToUse(const data::InventoryData* held) const {
        (void)held;
        return true;
    }
    /// Whether the activator list (names joined by ",") is answered: one of them is held.
    virtual bool acceptsActivator(const std::string& names, const data::InventoryData* held) const;
    void onLabelChanged(platform::Event& event) override;
    void onItemFind() override;
    void removeAnimated() override;
    void playClickSound() override;
    void updateItemsVisible() override;

    void updateUnlockableItems();
    virtual void updateVisualState(int animType = 1);
    /// As getStateNumByName, but 0 without such a state.
    int getStateNumberByName(const std::string& label) const;
    void trigger();
    void startMinigame();
    void makeDefaultAction();
    void actionOnRightMouseItem(bool dropNow = true);
    void playStateEntranceSound(int animType = 1);
    void stopCurSnd();
    void stopCurSndLocation();
    void addBookPageOnAllStatesActivated();
    void addBookPageOnStateActivated();
    void addBookGoalOnAllStatesActivated();
    void addBookGoalOnStateActivated();
    /// Plays one sound of the game's sound type; `loops` 0 repeats until stopped.
    virtual sdk::managers::SoundMgr::SoundRecord playStateSound(const std::string& soundName, unsigned loops);

    std::vector<StateData> states;
    std::string inventoryObj;
    std::vector<std::string> aInventory;
    std::string removeOnFinish;
    std::string noHOsound;
    std::map<std::string, std::string> unlockableItems;
    StateData statesforSound;
    /// From `autostatechanges`, in document order: (story state, state index).
    std::vector<std::pair<double, int>> hAutoStateChanges;
    std::map<std::string, std::string> hGameStates;
    CurSoundData curSound;
    bool isToolHidden = false;
    unsigned toolDropType = 1;

private:
    void hideTool();
    void restoreTool();
    void finishStep();
    bool tryAutoStateChange();
    void sendTrigger(const char* document, const char* section, bool withLabel, bool page);
    /// The state's sounds repeat: leaving it stops them.
    void stopLoopingSounds();

    bool unlockWarned_ = false;
    bool stateSoundLoops_ = false;
    bool locationSoundLoops_ = false;
    std::vector<std::weak_ptr<IDynamicItem>> toolDisabledItems_;
    platform::ListenerHandle toolDropped_;
    platform::ListenerHandle minigameClosed_;
};

}  // namespace puzzleAdventure::items
