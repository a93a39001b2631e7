#pragma once
// The porch. Until the shelf in the tycoon's second mind is solved each opening plays the
// porch's film and sends the player back to the hallway; afterwards its car-door close-up
// leads into its scene, and coming back from the scene finishes or reopens the close-up.

#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/unique/StorySteps.h"

namespace puzzleAdventure::locations::unique {

class Porch : public LocationBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.unique.Porch";
    static constexpr const char* VIDEO_ID_1 = "vPorch_01";
    static constexpr double TIMING = 400;

    void initGraphics() override;
    void closeView() override;
    /// The porch's scene opened: the next opening of the porch is the way back from it.
    void setExitFromHO(bool flag) { exitFromHO = flag; }
    bool getExitFromHO() const { return exitFromHO; }
    bool getVisited() const { return steps_.visited(); }
    void playVideo();
    /// Whether the porch holds work; it also repairs the states the shelf's end leaves.
    bool canDoAnything() const override;
    /// Once the shelf is solved: the hallway's danger final, the porch's items and its way to the
    /// painting stuff enabled again.
    void repairBeforeHint() override;
    const StorySteps& steps() const { return steps_; }

private:
    /// The first visit's film is still to come and the way in is open: work as it stands.
    bool firstVisitWaits() const;
    /// The close-up is won from outside and its button goes for good.
    void finishCarDoor();
    StorySteps steps_{*this};
    bool exitFromHO = false;
};

}  // namespace puzzleAdventure::locations::unique
