#pragma once
// The hint logic of the find-list and silhouette scenes: the scene hands it the objects the
// player is looking for now, and a hint marks one of them — at random, never the same twice
// in a row unless it is the only one; while a draggable part is carried, the place of the
// complex object that takes it. A complex object whose part is still hidden gets a second
// marker on its place. It asks the message bar for nothing and never shows the arrow.
//
//   logic->setObjectsList(scene.getCurSet());
//   logic->startHighlightByHint(&scene);

#include <memory>
#include <optional>
#include <vector>

#include "puzzleAdventure/locations/hint/HintLogic.h"

namespace puzzleAdventure::locations::hint {

class HiddenObjLocationHintLogic : public HintLogic {
public:
    static constexpr const char* HINT_MOVIE_NAME_2 = "hintMarker2";
    static constexpr const char* HINT_MOVIE_NAME_3 = "hintMarker3";
    /// The places of the hidden-object list.
    static constexpr std::size_t MAX_CANDIDATES = 12;

    /// The candidates: those not found, not animating and enabled, at most 12, in order.
    void setObjectsList(const std::vector<std::shared_ptr<items::IDynamicItem>>& items);
    /// A lower count is refused while there are no candidates.
    void setHintsCount(double count) override;
    /// Marks one candidate and spends a hint; nothing without candidates.
    virtual void startHighlightByHint(HintedLocation* location = nullptr);
    void hideHint() override;
    void onCloseView() override;

    const std::shared_ptr<platform::MovieClip>& secondMarker() const { return hintEffect2; }
    std::size_t candidateCount() const { return tmpItemsList ? tmpItemsList->size() : 0; }

protected:
    std::optional<std::vector<items::ItemBase*>> tmpItemsList;

private:
    items::ItemBase* chooseTarget() const;
    /// The marker at `point` (the location layer's coordinates): above the game window when the
    /// target's clip has marker children of its own, else in the game window's content.
    void placeAt(platform::MovieClip& marker, items::ItemBase& target, platform::Point point);
    void showSecondMarker(platform::Point point);

    std::shared_ptr<platform::MovieClip> hintEffect2;
};

}  // namespace puzzleAdventure::locations::hint
