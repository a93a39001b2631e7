#pragma once
// The entry of a hidden-object scene, and the base of the taken, stated, activated
// and complex items. Its clip may hold a full picture ("..._F") shown alone while
// the item goes, a near-invisible hit zone ("..._H") and a "caption" that shows its
// display name. A developer inspection mode reports its hit tests.
//
//   <item name="ITEM=NECKLACE" class="puzzleAdventure.items.HiddenObjItem"
//         disappearBehaviour="hint.btnMirror">
//     <proof_display_name>Necklace</proof_display_name>
//   </item>

#include <memory>
#include <string>
#include <vector>

#include "puzzleAdventure/items/FindableItem2.h"

namespace puzzleAdventure::items {

class HiddenObjItem : public FindableItem2 {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.items.HiddenObjItem";
    static constexpr const char* FULL_OBJECT_SUFFIX = "_F";
    static constexpr const char* HIT_ZONE_OBJECT_SUFFIX = "_H";
    static constexpr const char* SHOW_CHEAT_TEXT = "show_cheat_text";
    static constexpr const char* UPDATE_CHEAT_TEXT = "update_cheat_text";
    static constexpr const char* HIDE_CHEAT_TEXT = "hide_cheat_text";
    static constexpr const char* CLICK_SOUND = "ho_correct_click";
    /// Taps reach a hit zone drawn this faintly; nobody sees it.
    static constexpr double HIT_ZONE_ALPHA = 0.01;

    void setContent(std::shared_ptr<platform::DisplayObjectContainer> clip) override;
    /// The hit zone "..._H" when the clip has one, else the base's hit area.
    std::shared_ptr<platform::DisplayObject> getActiveMovie() override;
    const std::string& getDisplayName() const { return displayName; }
    /// The inventory items the entry needs; stated items add their activators.
    virtual std::vector<std::string> getDependencies() const { return {}; }
    /// Inspection: taps are refused and every hit test reports its result on the bus.
    void setCheatMode(bool on);
    bool isCheatMode() const { return bCheat; }
    int getIndexInSet() const { return indexInSet; }
    void setIndexInSet(int n) { indexInSet = n; }
    int getMinIndexInSet() const { return minIndexInSet; }
    void setMinIndexInSet(int n) { minIndexInSet = n; }
    /// Refused while inspected or while the item's segment plays.
    bool onMouseUpEvent(platform::Event* event = nullptr) override;
    bool checkHitTest(platform::Point globalPoint) override;

protected:
    void parseParams(pugi::xml_node xml) override;
    void removeAnimated() override;
    void playClickSound() override;
    /// The first child whose name ends with `suffix`; without one, an empty clip never shown.
    std::shared_ptr<platform::DisplayObjectContainer> getObjectBySuffix(const std::string& suffix) const;

    std::string displayName;
    std::string disappearBehaviour;
    bool bCheat = false;
    int indexInSet = 0;
    int minIndexInSet = 0;

private:
    std::shared_ptr<platform::DisplayObject> childBySuffix(const std::string& suffix) const;
    void sendCheatText(const std::string& result);
};

}  // namespace puzzleAdventure::items
