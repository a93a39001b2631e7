#pragma once
// The hot spot that closes the current view (the way out of a close-up); the game
// panel's back button runs it on phones and tablets.

#include "puzzleAdventure/items/InteractiveItem.h"

namespace puzzleAdventure::items {

class CloseLocationButton : public InteractiveItem {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.items.CloseLocationButton";
    void onMouseAction() override;

protected:
    void parseParams(pugi::xml_node xml) override;
};

}  // namespace puzzleAdventure::items
