#include "puzzleAdventure/locations/HiddenObjLocationView.h"

#include "puzzleAdventure/gamePanel/HintMgr.h"

namespace puzzleAdventure::locations {

std::shared_ptr<items::IDynamicItem> HiddenObjLocationView::onContentClick(const platform::MouseEvent& event) {
    // The remark goes before any object hears the tap; a bar with nothing on it is left alone,
    // so that its "hintHided" listeners do not run on every tap.
    if (gamePanel::HintMgr::exists() && gamePanel::HintMgr::getInstance().hintShowing())
        gamePanel::HintMgr::getInstance().hideHint();
    return LocationViewBase::onContentClick(event);
}

}  // namespace puzzleAdventure::locations
