#pragma once
// The island: the way into its second scene opens once the first scene's final item is taken,
// and is looked at again each time the basement close-up is won.

#include <memory>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/unique/StorySteps.h"

namespace Brimwald::script::locations::unique {

class IslandBW : public puzzleAdventure::locations::LocationBase {
public:
    static constexpr const char* CLASS_NAME = "Brimwald.script.locations.unique.IslandBW";
    static constexpr const char* FIRST_SCENE = "hoIsland";
    static constexpr const char* FIRST_SCENE_FINAL_ITEM = "ITEM=FINAL_ITEM_0";
    static constexpr const char* TO_SECOND_SCENE = "toIslandHO2";

    void initGraphics() override;
    void closeView() override;

private:
    /// The second scene's way is open exactly when the first scene's final item is found.
    void applyIslandRule();
    puzzleAdventure::locations::unique::StorySteps steps_{*this};
    std::shared_ptr<LocationBase> basement;
    platform::ListenerHandle basementWon_;
};

}  // namespace Brimwald::script::locations::unique
