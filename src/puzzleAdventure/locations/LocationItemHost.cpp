// The location as its items see it: its view's state and clips, and remark requests it asks.

#include <string_view>

#include "platform/display/MovieClip.h"
#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/items/IDynamicItem.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/LocationViewBase.h"

namespace puzzleAdventure::locations {

// The numbers are declared in two classes. Changing one set alone stops the build here, instead of
// letting items misread the view's state.
static_assert(items::ItemHost::VIEW_CREATED == LocationViewBase::STATE_CREATED &&
                  items::ItemHost::VIEW_OPEN_PLAY == LocationViewBase::STATE_OPEN_PLAY &&
                  items::ItemHost::VIEW_NORMAL == LocationViewBase::STATE_NORMAL &&
                  items::ItemHost::VIEW_CLOSE_PLAY == LocationViewBase::STATE_CLOSE_PLAY &&
                  items::ItemHost::VIEW_CLOSED == LocationViewBase::STATE_CLOSED,
              "items read the view's states by number");
// Wrapping in string_view compares the text of the names; two bare character pointers would
// compare addresses.
static_assert(std::string_view(items::ItemHost::AVAILABILITY_CHANGED) == LocationBase::AVAILABILITY_CHANGED &&
                  std::string_view(items::ItemHost::LOCATION_CLOSE) == LocationBase::LOCATION_CLOSE,
              "items listen to the location's own events");

void LocationBase::askAs(data::HintData& request) { request.setLocation(this); }

// A location without a view answers VIEW_NONE, so items can ask before it opens or after it
// closes.
int LocationBase::viewState() const { return view ? view->getState() : VIEW_NONE; }

std::shared_ptr<platform::DisplayObjectContainer> LocationBase::sceneClip() const {
    return view ? view->content() : nullptr;
}

std::shared_ptr<platform::MovieClip> LocationBase::roomClip() const { return view ? view->getLocationMov() : nullptr; }

// The point is in stage coordinates and is passed to the view unconverted; without a view no item
// is hit.
LocationBase::Item LocationBase::topActiveItemAt(platform::Point stagePoint) const {
    return view ? view->getTopActiveItemUnderCursor(stagePoint) : nullptr;
}

}  // namespace puzzleAdventure::locations
