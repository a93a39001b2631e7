#pragma once
// A find-list scene whose final item is never listed: once only the final items are left,
// the visit's closing animation (the first item of the group "finalAnim" + visit index, when
// the room file has one) plays and the final item is then taken by itself, flying to the
// inventory, and the scene leads back. Everything else is the find-list scene's.
//
//   <finalAnim0>
//     <item name="PUZZLE=CHEST_OPENS" class="puzzleAdventure.items.StatedItem">
//       <state label="initial"/> <state label="act_1" executeAutomatical="true"/> <state label="final"/>
//     </item>
//   </finalAnim0>
//
// The first label end of the closing animation ("act_1") takes the final item; the panel's
// controls stay off from the start of the animation.

#include <memory>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/locations/HiddenObjLocationLogic.h"

namespace puzzleAdventure::items {
class StatedItem;
}

namespace puzzleAdventure::locations {

class HOWithAutoTaking : public HiddenObjLocationLogic {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.HOWithAutoTaking";
    static constexpr const char* FINAL_ANIM = "finalAnim";

    void initGraphics() override;
    void closeView() override;
    /// The closing animation of the current visit; none without one.
    const std::shared_ptr<items::StatedItem>& getFinalAnim() const { return finalAnim_; }

protected:
    /// Only final items are left: the closing animation, or the final item at once.
    void activateAdditionalSet() override;
    /// The panel's controls off, the closing animation advanced to its next state.
    virtual void startFinalAnimation();
    /// The closing animation's first label end.
    virtual void onFinalAnimLabelChanged();
    /// The final item taken by the scene has landed.
    virtual void onFinalItemFound();
    /// The first item of "finalAnim" + the visit, when it is a stated item.
    std::shared_ptr<items::StatedItem> findFinalAnim() const;
    /// Enables the first unfound item of `finals` and takes it; none when all are found.
    Item takeFirstFinalItem(const Items& finals);
    /// Listens to the closing animation's label ends.
    void listenToFinalAnim();
    void listenToFinalItem(const Item& item);

    std::shared_ptr<items::StatedItem> finalAnim_;
    platform::ListenerHandle finalAnimLabel_, finalItemFound_;
};

}  // namespace puzzleAdventure::locations
