#pragma once
// A find-list scene whose list is drawn, not written: for every object still to be found a
// fragment of its picture stands in the game panel. The fragments are clips of the scene's own
// art, named after their object with "_TOOL" behind, which the group "tools0" names and the
// first visit moves into the panel (120 px left and 650 px up of where the art has them).
// Finding an object sends the star trail to its fragment, which glows and fades out over a
// second; after the last object's fade the final item is taken by itself.
//
//   <tools0>
//     <item name="ITEM=KEY_TOOL" class="puzzleAdventure.items.ItemBase"/>
//   </tools0>
//
// The list keeps its counter but shows no captions. A visit entered with only its final item
// left takes it at once.

#include <memory>
#include <string>
#include <vector>

#include "puzzleAdventure/locations/HiddenObjLocationLogic.h"

namespace platform {
class DisplayObject;
}

namespace puzzleAdventure::locations {

class FragmentaryHiddenObject : public HiddenObjLocationLogic {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.FragmentaryHiddenObject";
    static constexpr double X_ALIGNMENT = 120;
    static constexpr double Y_ALIGNMENT = 650;
    static constexpr const char* TOOL_SUFFIX = "_TOOL";
    static constexpr const char* TOOLS_GROUP = "tools0";
    /// The way-back button the scene adds when its art has none stands this low.
    static constexpr double BACK_Y = 704;
    static constexpr double FADE_TIME = 1000;
    static constexpr std::uint32_t GLOW_COLOUR = 0x00FF99;
    static constexpr double GLOW_BLUR = 30;
    static constexpr double GLOW_STRENGTH = 2;
    /// Content bound on the fragments of a scene.
    static constexpr size_t MAX_FRAGMENTS = 256;

    FragmentaryHiddenObject();

    void initializeItems(std::shared_ptr<sdk::data::Xml> roomFile, bool readRecord = true) override;
    void initGraphics() override;
    void closeView() override;
    void onItemRemoveAnimStart(items::IDynamicItem& item) override;

    /// The fragments moved into the panel this visit, in the order "tools0" names them.
    const std::vector<std::shared_ptr<platform::DisplayObject>>& getFragments() const { return fragments_; }
    /// The object a fragment stands for: its name without the first "_TOOL".
    static std::string objectNameOf(const std::string& fragmentName);

protected:
    /// The final item is never listed: the last fragment's fade takes it.
    void activateAdditionalSet() override {}
    void createBtnBack() override;
    using HiddenObjLocationLogic::onNeedMoveItem;
    /// The star trail from the object's clip to its fragment.
    void onNeedMoveItem(const platform::DisplayObject& fragment, const items::IDynamicItem& item);
    void cheat_onShowAdditionalSet() override;

private:
    void setUpFragments();
    void startFade(const std::shared_ptr<platform::DisplayObject>& fragment);
    void onFadeEnd(const platform::DisplayObject* fragment);
    /// Takes the visit's first final item (once) and runs the end-of-visit check.
    void takeFinalItem();
    void removeFragments();

    std::shared_ptr<sdk::data::Xml> roomDoc_;
    std::vector<std::shared_ptr<platform::DisplayObject>> fragments_;
    std::vector<std::shared_ptr<platform::DisplayObject>> fading_;
    bool finalTaken_ = false;
    bool panelLocked_ = false;
};

}  // namespace puzzleAdventure::locations
