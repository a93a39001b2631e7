#include "puzzleAdventure/locations/HiddenObjLocationView.h"

#include "puzzleAdventure/gamePanel/HintMgr.h"
#include "puzzleAdventure/locations/LocationBase.h"

namespace puzzleAdventure::locations {

std::shared_ptr<items::IDynamicItem> HiddenObjLocationView::onContentClick(const platform::MouseEvent& event) {
    // The remark goes before any object hears the tap; a bar with nothing on it is left alone,
    // so that its "hintHided" listeners do not run on every tap.
    auto* bar = locationParams ? locationParams->hintBar() : nullptr;
    if (bar && bar->hintShowing()) bar->hideHint();
    return LocationViewBase::onContentClick(event);
}

}  // namespace puzzleAdventure::locations
