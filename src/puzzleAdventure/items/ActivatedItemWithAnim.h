#pragma once
// The activated item whose picture counts: the state with `activatorsCount="2"` shows
// once any two activators are in, and each activator may have a child of the clip,
// named after it in lower case, that shows once it is used. When no picture exists for
// one more activator the item completes, even with activators left.
//
//   <item name="vase" class="puzzleAdventure.items.ActivatedItemWithAnim">
//     <activator>rose</activator><activator>tulip</activator><activator>lily</activator>
//     <state label="empty" activatorsCount="0"/>
//     <state label="one" activatorsCount="1"/>
//     <state label="two" activatorsCount="2" newState="7"/>
//   </item>

#include <map>
#include <string>

#include "puzzleAdventure/items/ActivatedItem.h"

namespace puzzleAdventure::items {

class ActivatedItemWithAnim : public ActivatedItem {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.items.ActivatedItemWithAnim";

    void setContent(std::shared_ptr<platform::DisplayObjectContainer> clip) override;
    void onLocationWasClosed() override;
    /// The label mapped to the number of activators used; "" without one.
    std::string getCurrentLabelName() const override;

protected:
    void parseParams(pugi::xml_node xml) override;
    void updateVisualState(int animType = 1) override;
    bool isItemFindWithoutAllActivators() const override;
    void onLabelChanged(platform::Event& event) override;
    void removeAnimated() override;

    /// Number of activators used, as text, to the state label shown for it.
    std::map<std::string, std::string> countLabels;
    bool bUpdateAvailable = false;
};

}  // namespace puzzleAdventure::items
