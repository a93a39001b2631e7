#pragma once
// The fragments kind of the silhouette scene: the same scene with the fragments list in the
// panel (the text list's layout, its captions hidden) and the way-back button 50 lower.

#include "puzzleAdventure/locations/ShapesHiddenObject.h"

namespace puzzleAdventure::locations {

class FragmentsHiddenObject : public ShapesHiddenObject {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.FragmentsHiddenObject";
    /// The way-back button's place: the default 654 plus 50, clear of the wider panel.
    static constexpr double BACK_Y = 704;

    /// The location's way-back button, lowered when the location made one.
    void createBtnBack() override;

protected:
    void createPanel() override;
};

}  // namespace puzzleAdventure::locations
