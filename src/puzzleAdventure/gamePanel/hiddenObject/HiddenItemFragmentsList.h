#pragma once
// The silhouette list of the fragments scenes: the same ten slots and counter, shown in the
// text list's panel layout ("hiddenObj_show") with that layout's thirteen captions stopped
// and hidden for the whole visit.
//
//   panel.setPanelContentClass(PanelContentClass::of<HiddenItemFragmentsList>());

#include "puzzleAdventure/gamePanel/hiddenObject/HiddenItemsShapesList.h"

namespace puzzleAdventure::gamePanel::hiddenObject {

class HiddenItemFragmentsList : public HiddenItemsShapesList {
public:
    static constexpr int BASE_PLACEHOLDERS_COUNT = 12;
    static constexpr int ADDITIONAL_PLACEHOLDERS_COUNT = 1;
    static constexpr int TOTAL_PLACEHOLDERS_COUNT = 13;
    static constexpr const char* PANEL_LABEL_FRAGMENTS = "hiddenObj_show";

    using HiddenItemsShapesList::HiddenItemsShapesList;

    void goPanelLabel() override;
};

}  // namespace puzzleAdventure::gamePanel::hiddenObject
