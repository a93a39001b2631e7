#include "puzzleAdventure/locations/LocationBase.h"

#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/items/IDynamicItem.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/tools/TweenerBase.h"

namespace puzzleAdventure::locations {

LocationBase::LocationBase() = default;

LocationBase::~LocationBase() = default;

void LocationBase::setParams(const std::string& newId, const std::string& path, const std::string& viewClass) {
    id = newId;
    swfPath = path;
    viewClassName = viewClass;
}

void LocationBase::initializeItems(std::shared_ptr<sdk::data::Xml> roomFile, bool) { roomFile_ = std::move(roomFile); }

void LocationBase::attachView(const std::shared_ptr<LocationViewBase>& newView) { view = newView; }
void LocationBase::showView() {
    if (view) view->show();
}
void LocationBase::initGraphics() {}
void LocationBase::closeView() {
    if (view) view->close();
}
void LocationBase::destroy() {}

bool LocationBase::isOpen() const { return view && view->getState() < LocationViewBase::STATE_CLOSE_PLAY; }

bool LocationBase::isMinigame() const { return id.rfind("mg", 0) == 0 || id.rfind("pf", 0) == 0; }

unsigned LocationBase::getAnimationFlags() const { return tools::TweenerBase::FLAG_IN_GAME; }

LocationBase::Items LocationBase::getItemsArrInstant() const {
    Items out;
    for (const auto& group : aGroupsOrder) {
        auto it = hItemByGroups.find(group);
        if (it != hItemByGroups.end()) out.insert(out.end(), it->second.begin(), it->second.end());
    }
    return out;
}

LocationBase::Item LocationBase::getItem(const std::string& name) const {
    for (const auto& item : getItemsArrInstant())
        if (item && item->getName() == name) return item;
    return nullptr;
}

bool LocationBase::isItemFound(const std::string& name) const {
    auto it = hItemByNames.find(name);
    return it != hItemByNames.end() && it->second && it->second->isFound();
}

void LocationBase::setEnabled(bool flag) {
    bEnabled = flag;
    if (view) view->setEnabled(flag);
}

void LocationBase::pause(bool flag) {
    for (const auto& item : getItemsArrInstant())
        if (item) item->pause(flag);
}

data::LocationData* LocationBase::initLocationSave() { return locationSave; }

std::unique_ptr<data::LocationData> LocationBase::getNewSave() const { return std::make_unique<data::LocationData>(); }

void LocationBase::onViewRemoved(platform::Event&) {}

}  // namespace puzzleAdventure::locations
