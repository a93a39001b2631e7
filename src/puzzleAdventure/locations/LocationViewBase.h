#pragma once
// The on-screen window of an open location, over its package's scene clip (whose
// child "room" holds the item clips). It fades a flat snapshot of the scene in and
// out instead of the live scene (or plays the scene's own "show" and "hide"
// segments), keeps the decorative "_D" clips paused or reset, and hides the
// bottom-most location's scene while a full-screen minigame is open.
//
//   auto view = std::make_shared<LocationViewBase>(sceneClip, record({{"parentContent", layer}}));
//   view->setParams(&location);
//   view->show();    // VIEW_SHOWED when the fade has ended
//   view->close();   // "window_removing" when the fade-out has ended

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/events/ListenerHandle.h"
#include "sdk/ui/WindowBase.h"

namespace platform {
class AssetPackage;
class Bitmap;
class BitmapData;
class MovieClip;
class MouseEvent;
}  // namespace platform

namespace puzzleAdventure::tools {
class LabeledMovieLogic;
}

namespace puzzleAdventure::data {
class InventoryData;
}
namespace puzzleAdventure::items {
class IDynamicItem;
class ItemBase;
}  // namespace puzzleAdventure::items

namespace puzzleAdventure::locations {

class LocationBase;

class LocationViewBase : public sdk::ui::WindowBase {
public:
    static constexpr int STATE_CREATED = 0;
    static constexpr int STATE_OPEN_PLAY = 1;
    static constexpr int STATE_NORMAL = 2;
    static constexpr int STATE_CLOSE_PLAY = 3;
    static constexpr int STATE_CLOSED = 4;
    static constexpr double CHANGE_DIALOGS_ANIM_TIME = 400;
    static constexpr double CLOSE_DIALOGS_ANIM_TIME = 400;
    static constexpr double CLOSE_ANIM_DELAY = 0;
    static constexpr const char* DISABLED_CLICK_HANDLER_POSTFIX = "_D";
    static constexpr const char* VIEW_SHOWED = "VIEW_SHOWED";
    static constexpr const char* ITEM_CLICKED = "item_clicked";
    static constexpr const char* WITH_ITEM_CLICKED = "with_item_clicked";
    static constexpr const char* NEED_DROP_HINT = "need_drop_hint";
    static constexpr const char* LABEL_SHOW = "show";
    static constexpr const char* LABEL_HIDE = "hide";

    /// `params`: those of the window base (`parentContent`: the location layer).
    LocationViewBase(Content sceneClip, const platform::Value& params = {});
    ~LocationViewBase() override;

    /// Also keeps the package the scene came from, which the view frees when it has closed.
    virtual void setParams(LocationBase* location);
    LocationBase* getParams() const { return locationParams; }

    /// Opens by a fade of the snapshot, or by the scene's "show" segment; VIEW_SHOWED at the end.
    virtual void show(bool animate = true);
    /// Closes by a fade or the "hide" segment; a close during the opening cancels the opening.
    virtual void close();
    /// Ends the closing at once, from any state, once.
    virtual void onCloseAnimFinished();
    int getState() const { return stateType; }
    /// The scene's input and the window's own state.
    void setEnabled(bool value) override;
    /// The room clip: the scene clip's child "room".
    virtual std::shared_ptr<platform::MovieClip> getLocationMov() const;
    /// Pauses (true) or resumes the decorative clips, then resets them.
    virtual void pauseDecorations(bool paused = true);
    /// With false, the decorative clips' own timelines go back to their first frame; true changes nothing.
    virtual void checkPerformance(bool on);
    virtual void addBlurEffect();
    virtual void removeBlurEffect();
    /// Set by the item information dialog as it ends the blur it put on the view.
    bool notBlur = false;

    /// The snapshot being faded; none before the first `show` and after closing.
    const std::shared_ptr<platform::Bitmap>& getSnapshot() const { return contentBitmapHolder; }

    /// The display-depth order of taps: negative when `a` is drawn above `b` inside `room`
    /// (at the first place their chains of clips from the room part, the higher child index
    /// wins; an enclosing clip comes before one nested in it), positive when below, 0 when
    /// equal or when either is not inside the room.
    /// The tap dispatch of every location view: offers a press at its stage point to the location's
    /// unfound items in candidate order; the first available item that is hit takes it (unavailable
    /// ones hit on the way give their own reaction). A tutorial bubble that any tap ends takes the
    /// tap; another lets only its targets take it. What a hit is, what taking the tap does and what
    /// a miss does are the hooks below. Answers the item that took it, or none.
    virtual std::shared_ptr<items::IDynamicItem> onContentClick(const platform::MouseEvent& event);
    /// The top-most enabled, unfound item at the stage point, or none (the cursor shows what a tap would do).
    std::shared_ptr<items::IDynamicItem> getTopActiveItemUnderCursor(platform::Point stagePoint) const;
    /// The sound of a tap on a locked item.
    virtual std::string getLockedClickSound() const { return "click_on_locked_object"; }

    static int compareDisplayDepth(const platform::DisplayObject* room, const platform::DisplayObject* a,
                                   const platform::DisplayObject* b);

protected:
    /// One tap as the dispatch offers it to the items.
    struct Tap {
        platform::Point at;
        /// The item on the cursor when the tap came, or none.
        items::ItemBase* carried = nullptr;
        /// The start of the tap's log lines.
        std::string where;
    };
    /// Whether `item` is offered the tap: enabled and hit at the point.
    virtual bool isHitByTap(items::ItemBase& item, const Tap& tap) const;
    /// Whether an unavailable item that is hit lets the tap go on beneath it, after its own reaction.
    virtual bool unavailableLetsTapThrough() const { return true; }
    /// `item` takes the tap: its click and what becomes of the carried item.
    virtual void applyTap(const std::shared_ptr<items::IDynamicItem>& candidate, items::ItemBase& item, const Tap& tap);
    /// No item took the tap; "item_clicked" with none has gone out.
    virtual void onTapMissed(const Tap& tap);
    /// Sends `type` on the view with the item, or none.
    void sendItemEvent(const char* type, const std::shared_ptr<items::IDynamicItem>& item);

    /// The location at the bottom of the stack of open locations.
    virtual std::shared_ptr<LocationBase> bottomMostLocation() const;
    /// The running profile's inventory; none without a game.
    virtual data::InventoryData* profileInventory() const;

    LocationBase* locationParams = nullptr;
    int stateType = STATE_CREATED;
    std::shared_ptr<platform::BitmapData> contentBitmap;
    std::shared_ptr<platform::Bitmap> contentBitmapHolder;
    std::shared_ptr<tools::LabeledMovieLogic> dialogAnimation;
    bool bottomMostViewHidden = false;

private:
    /// The location's unfound items in candidate order.
    std::vector<std::shared_ptr<items::IDynamicItem>> candidates() const;
    void takeTapsOn(const char* type);
    platform::ListenerHandle tapListener_;
    platform::ListenerHandle dragListeners_[2];

    void finishOpening();
    void onSegmentEnded(platform::Event& event);
    /// Draws the scene clip, even while it is hidden, into the fade picture (at most the
    /// 1280 × 800 screen, cut to what the scene paints) and puts the picture where the scene lies.
    void placeSnapshot(bool smoothing);
    void releaseSnapshotPixels();
    /// Unloads, on a later frame, the package whose scene this view showed (`shown`, else the
    /// registry's under `id` when its scene is this one); a copy read anew since is left alone.
    static void releasePackage(const std::string& id, std::shared_ptr<platform::AssetPackage> shown,
                               const std::shared_ptr<platform::DisplayObject>& scene);
    void stopSnapshotTween();
    void applySceneFixes();
    void hideBottomMostScene();
    void showBottomMostScene();
    void resetDecorations();

    /// The room clip's direct children named with the decorative ending, in either case.
    std::vector<std::shared_ptr<platform::DisplayObject>> decorations() const;

    std::shared_ptr<platform::MovieClip> roomMov_;
    std::weak_ptr<LocationBase> hiddenBottomMost_;
    /// The package the scene came from, held until the view has closed: it goes by an unload
    /// (its clips and sounds stopped) even when the registry holds a copy read anew by then.
    std::shared_ptr<platform::AssetPackage> shownPackage_;
};

}  // namespace puzzleAdventure::locations
