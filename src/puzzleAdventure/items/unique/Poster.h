#pragma once
// A poster or note: its text comes from the "Notes" table under the item's name. A tap opens
// it ("act_1"): the room's other items, the map button and the journal go off until the next
// label starts; a click anywhere on the scene closes it ("act_2"), which in most rooms leads
// back to "initial", so it can be read again. It counts once per item.
//
//   <item name="note1" class="puzzleAdventure.items.unique.Poster">
//     <state label="initial"/><state label="act_1"/>
//     <state label="act_2" executeAutomatical="true" nextState="0"/><state label="final"/>
//   </item>

#include "puzzleAdventure/items/StatedItemWithMessages.h"
#include "puzzleAdventure/items/unique/ViewListening.h"

namespace puzzleAdventure::items::unique {

class Poster : public StatedItemWithMessages {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.items.unique.Poster";
    static constexpr int POSTERS_COUNT = 10;
    static constexpr int INTELLIGENCE_OFFICER = 3;

    void setContent(std::shared_ptr<platform::DisplayObjectContainer> clip) override;
    void onLocationWasClosed() override;
    /// Whether a click on the scene closes it now.
    bool listensToScene() const { return listening_.listening(); }

protected:
    void onLabelActivated(platform::Event& event) override;
    void onLabelChanged(platform::Event& event) override;

private:
    void count();
    void onSceneClick();

    ViewListening listening_;
};

}  // namespace puzzleAdventure::items::unique
