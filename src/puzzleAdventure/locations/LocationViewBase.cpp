/*
 * Drives one location's scene on screen, from opening through taps to release of its package.
 * `show` opens it either by the scene clip's own "show" segment or by fading in a snapshot, and
 * both ways meet in `finishOpening`; `close` mirrors this with "hide" or a fade out and ends in
 * `onCloseAnimFinished`. `stateType` ties these steps together: callbacks that arrive late compare
 * it, and taps count only in the normal state. A tap goes to the location's items in an order of
 * preference until one takes it, and then the fate of the carried thing is settled. `setParams`
 * has to supply the location before taps can find any items.
 */
#include "puzzleAdventure/locations/LocationViewBase.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <vector>

#include "platform/assets/AssetPackage.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/events/Event.h"
#include "platform/events/InputEvents.h"
#include "platform/render/Snapshot.h"
#include "platform/time/TimeSource.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/InventoryData.h"
#include "puzzleAdventure/gamePanel/ItemFromInventory.h"
#include "puzzleAdventure/gamePanel/TutorialMgr.h"
#include "puzzleAdventure/items/ActivatedItem.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/items/ItemDrag.h"
#include "puzzleAdventure/items/MinigameButton.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/LocationWork.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "puzzleAdventure/tools/Constants.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "puzzleAdventure/tools/LabeledMovieLogic.h"
#include "puzzleAdventure/tools/OnFrameFuncCaller.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LibraryMgr.h"

namespace puzzleAdventure::locations {

using platform::DisplayObject;
using platform::DisplayObjectContainer;
using platform::MovieClip;
using tools::Auxx;
using tools::Constants;
using tools::LabeledMovieLogic;
using tools::PropertyChanger;

namespace {

// Marks a decorative clip by the end of its name, in either case: "bird_D" and "bird_d" match,
// "birdD" does not. Names shorter than two characters are turned away first, since the test reads
// the last but one.
bool endsWithDecorative(const std::string& name) {
    if (name.size() < 2) return false;
    return name[name.size() - 2] == '_' && std::toupper(static_cast<unsigned char>(name.back())) == 'D';
}

// Frames count from 1, so this is the clip's first frame. A node that is null or no movie clip is
// left as it is.
void rewind(DisplayObject* node) {
    if (auto* clip = dynamic_cast<MovieClip*>(node)) clip->gotoAndStop(1);
}

// Null for a missing parent, a missing child or a child that holds no children, so lookups can be
// nested without a check at each step.
DisplayObjectContainer* childContainer(DisplayObjectContainer* parent, const std::string& name) {
    return parent ? dynamic_cast<DisplayObjectContainer*>(parent->getChildByName(name).get()) : nullptr;
}

}  // namespace

// The view starts disabled, with its decorative clips stopped and on their first frame;
// `finishOpening` turns both on. A scene without "room" still opens, since the methods that use
// `roomMov_` test it first.
LocationViewBase::LocationViewBase(Content sceneClip, const platform::Value& params)
    : WindowBase(std::move(sceneClip), params) {
    roomMov_ = std::dynamic_pointer_cast<MovieClip>(content()->getChildByName("room"));
    if (!roomMov_) LogError("The scene clip has no clip \"room\"; the view shows it without items.");
    setEnabled(false);
    for (const auto& decoration : decorations()) {
        // Decorative clips and what they contain take no mouse input of their own, so they don't
        // stand in front of the items.
        if (auto* input = dynamic_cast<platform::InteractiveObject*>(decoration.get())) input->setMouseEnabled(false);
        if (auto* tree = dynamic_cast<DisplayObjectContainer*>(decoration.get())) tree->setMouseChildren(false);
        Auxx::setAllChildrenStoped(decoration.get(), true);
    }
    // Needed besides the loop above: it also rewinds decorative clips one level further down,
    // inside the room's other children.
    resetDecorations();
    // Taps are taken on the press; while an item is carried, on the release (where it is let go).
    takeTapsOn(platform::MouseEvent::MOUSE_DOWN);
    auto& drag = items::ItemDrag::getInstance();
    // The tap listener is switched only while it is connected. `close` drops it, and a drag that
    // starts or ends later must not bring taps back to a closing view.
    dragListeners_[0] = drag.listen(items::ItemDrag::ITEM_DRAG, *this, [this](platform::Event&) {
        if (tapListener_.connected()) takeTapsOn(platform::MouseEvent::MOUSE_UP);
    });
    dragListeners_[1] = drag.listen(items::ItemDrag::ITEM_DROP, *this, [this](platform::Event&) {
        if (tapListener_.connected()) takeTapsOn(platform::MouseEvent::MOUSE_DOWN);
    });
}

// The new handle replaces the one in `tapListener_`, so the view keeps a single tap subscription,
// for the press or for the release.
void LocationViewBase::takeTapsOn(const char* type) {
    tapListener_ = content()->listen(type, *this, [this](platform::Event& e) {
        if (auto* mouse = dynamic_cast<platform::MouseEvent*>(&e)) onContentClick(*mouse);
    });
}

// A fade still running holds the snapshot and calls back only while this view lives.
LocationViewBase::~LocationViewBase() { releaseSnapshotPixels(); }

// Remembers the loaded package only if its content is the very clip this view shows. A package
// under the same id with other content belongs to another view, and `releasePackage` relies on
// this distinction.
void LocationViewBase::setParams(LocationBase* location) {
    locationParams = location;
    shownPackage_.reset();
    if (!location) return;
    auto package = sdk::managers::LibraryMgr::GetInstance().GetLibrary(location->getId());
    if (package && content() && package->content() == content()) shownPackage_ = std::move(package);
}

// ---- opening ----

void LocationViewBase::show(bool animate) {
    if (destroyed() || !content() || stateType >= STATE_CLOSE_PLAY) return;  // a closing view is not reopened
    setEnabled(false);
    auto* layer = content()->parent();
    // A picture from an earlier call has to go, because the drawing queued below skips itself when
    // `contentBitmap` is already set.
    releaseSnapshotPixels();
    if (!contentBitmapHolder) {
        contentBitmapHolder = std::make_shared<platform::Bitmap>();
        contentBitmapHolder->setName("contentBitmap");
    }
    stopSnapshotTween();
    contentBitmapHolder->setVisible(false);
    contentBitmapHolder->setPosition(content()->x(), content()->y());
    // The holder sits directly above the scene: with the scene at index 2 it is inserted at 3,
    // below whatever else lies on top.
    if (layer && contentBitmapHolder->parent() != layer)
        layer->addChildAt(contentBitmapHolder, layer->getChildIndex(content().get()) + 1);

    auto scene = std::dynamic_pointer_cast<MovieClip>(content());
    // A single-frame scene has no segments and uses the snapshot fade instead. A player that
    // already exists is kept, so its listener is not added twice.
    if (scene && scene->totalFrames() > 1 && !dialogAnimation) {
        dialogAnimation = std::make_shared<LabeledMovieLogic>();
        dialogAnimation->setContent(scene);
        dialogAnimation->addEventListener(LabeledMovieLogic::LABEL_CHANGED,
                                          platform::Handler::of(this, &LocationViewBase::onSegmentEnded));
    }
    applySceneFixes();
    // Set before the segment or the fade starts, because the ends of both act only while this
    // state holds.
    stateType = STATE_OPEN_PLAY;

    if (dialogAnimation) {
        // When the segment starts, `onSegmentEnded` finishes the opening later. Without it no end
        // would ever be reported, so the opening finishes here.
        if (!dialogAnimation->activateLabel(LABEL_SHOW)) {
            LogError("The scene clip has no segment \"show\"; the view opens at once.");
            finishOpening();
        }
        return;
    }
    // The scene itself stays hidden during the fade, and only its picture is seen; `finishOpening`
    // swaps the two.
    content()->setVisible(false);
    contentBitmapHolder->setAlpha(0);
    contentBitmapHolder->setVisible(true);
    bool freeMode = locationParams && locationParams->isFreeMode();
    // No fade in these cases: `finishOpening` shows the scene and hides the still empty holder in
    // the same call.
    if (freeMode || !animate || tools::GameProbe::get().stretchedFullScreen()) {
        finishOpening();
        return;
    }
    unsigned flags = locationParams ? locationParams->getAnimationFlags() : PropertyChanger::FLAG_IN_GAME;
    // The queued drawing and the fade's end can both run after the view is gone, so each tests
    // this before touching a member.
    auto alive = lifetime().watch();
    // The fade starts from nothing, so the picture can wait a frame: drawing a large scene
    // into it would otherwise share the frame that bound the scene's items.
    tools::OnFrameFuncCaller::getInstance().addRequest([this, alive, holder = contentBitmapHolder] {
        // By the next frame the view may be closing, already open or using another holder, or the
        // picture may exist; in each case drawing it now would be wasted or wrong.
        if (alive.expired() || stateType != STATE_OPEN_PLAY || contentBitmapHolder != holder || contentBitmap) return;
        placeSnapshot(true);
    });
    // Runs alpha from the 0 set above to 1. If a close began meanwhile, the state test in the
    // callback keeps the view from being enabled again.
    PropertyChanger::getInstance().startAnimation(
        contentBitmapHolder, {"alpha"}, {1}, CHANGE_DIALOGS_ANIM_TIME, 0,
        [this, alive] {
            if (!alive.expired() && stateType == STATE_OPEN_PLAY) finishOpening();
        },
        flags);
}

// The common end of every opening. State, input and visibility are set before `VIEW_SHOWED` goes
// out, so listeners meet a finished view and may even close it.
void LocationViewBase::finishOpening() {
    if (destroyed() || !content()) return;
    stateType = STATE_NORMAL;
    setEnabled(true);
    content()->setVisible(true);
    releaseSnapshotPixels();
    if (contentBitmapHolder) contentBitmapHolder->setVisible(false);
    auto alive = lifetime().watch();
    platform::Event showed(VIEW_SHOWED);
    dispatchEvent(showed);
    // After a listener has closed or destroyed the view, going on would start the decorations
    // again or hide the scene beneath a view that is leaving.
    if (alive.expired() || stateType != STATE_NORMAL) return;  // a listener closed the view
    pauseDecorations(false);
    hideBottomMostScene();
}

// The event only says that something ended, so the player is asked which segment it was, and the
// name must fit the state. For example, if `close` is called during "show", the state is already
// `STATE_CLOSE_PLAY`: the end of "show" is passed over and the end of "hide" finishes the closing.
void LocationViewBase::onSegmentEnded(platform::Event&) {
    if (!dialogAnimation) return;
    auto ended = dialogAnimation->getActiveLabel();
    if (!ended) return;
    // The end of "show" after a close has begun: the opening was cancelled, "hide" follows.
    if (ended->name == LABEL_SHOW && stateType == STATE_OPEN_PLAY) finishOpening();
    else if (ended->name == LABEL_HIDE && stateType == STATE_CLOSE_PLAY) onCloseAnimFinished();
}

// Adjusts single clips in two rooms, known by their location id, on each `show`. A clip that is
// not where the code looks is skipped without a message.
void LocationViewBase::applySceneFixes() {
    if (!locationParams || !roomMov_) return;
    const std::string& id = locationParams->getId();
    if (id == "backyard") {
        // The path runs "weigher", "bird_D", then its first child, whose clips "bird10" and
        // "bird8" are stopped on the frame they are on.
        auto* bird = childContainer(childContainer(roomMov_.get(), "weigher"), "bird_D");
        auto* first = bird && bird->numChildren() > 0 ? dynamic_cast<DisplayObjectContainer*>(bird->getChildAt(0).get())
                                                      : nullptr;
        for (const char* name : {"bird10", "bird8"})
            if (auto* clip = first ? dynamic_cast<MovieClip*>(first->getChildByName(name).get()) : nullptr)
                clip->stop();
    } else if (id == "tycoonsWard") {
        auto* tycoon = childContainer(roomMov_.get(), "tycoon");
        // Index 6 is the seventh child, hence the test for at least 7 children.
        if (tycoon && tycoon->numChildren() >= 7) rewind(tycoon->getChildAt(6).get());
    }
}

// ---- the bottom-most scene under a full-screen minigame ----

std::shared_ptr<LocationBase> LocationViewBase::bottomMostLocation() const {
    // Null when no location is set or it has no registry; callers take that as nothing to hide.
    GameFlowMgr* rooms = locationParams ? locationParams->registry() : nullptr;
    return rooms ? rooms->getBottomMostRoom() : nullptr;
}

// Applies only to a minigame whose path contains "minigames/"; other views leave the scene beneath
// visible.
void LocationViewBase::hideBottomMostScene() {
    if (!locationParams || !locationParams->isMinigame()) return;
    if (locationParams->getSwfPath().find("minigames/") == std::string::npos) return;
    try {
        auto bottom = bottomMostLocation();
        // A minigame that is itself the bottom-most location must not hide its own scene.
        if (!bottom || bottom.get() == locationParams) return;
        const auto& view = bottom->getView();
        if (!view || !view->content()) return;
        view->content()->setVisible(false);
        // Held weakly, so hiding a scene does not keep its location alive. The flag is set last:
        // if anything above throws, nothing counts as hidden.
        hiddenBottomMost_ = bottom;
        bottomMostViewHidden = true;
    } catch (const std::exception&) {
        // Nothing to hide: the minigame simply draws over the scene.
    }
}

// Clearing the flag first makes a second call do nothing, which matters because both `close` and
// `onCloseAnimFinished` call this. If the hidden location has gone meanwhile, there is nothing
// left to show.
void LocationViewBase::showBottomMostScene() {
    if (!bottomMostViewHidden) return;
    bottomMostViewHidden = false;
    auto bottom = hiddenBottomMost_.lock();
    hiddenBottomMost_.reset();
    if (bottom && bottom->getView() && bottom->getView()->content()) bottom->getView()->content()->setVisible(true);
}

// ---- closing ----

void LocationViewBase::close() {
    // A second `close` ends here. The comparison needs the closing and closed states to be
    // numbered after the opening and normal ones.
    if (destroyed() || !content() || stateType >= STATE_CLOSE_PLAY) return;
    // Comes before the animation, since the scene beneath is seen through this one as it fades.
    showBottomMostScene();
    Auxx::setAllChildrenStoped(content().get(), true);
    // Input is cut before the animation starts, so no tap or drag reaches the items of a view that
    // is leaving.
    tapListener_.reset();
    for (auto& listener : dragListeners_) listener.reset();
    setEnabled(false);
    // Read before the next line overwrites the state; it tells whether an opening fade may still
    // be running.
    bool opening = stateType == STATE_OPEN_PLAY;
    stateType = STATE_CLOSE_PLAY;

    if (dialogAnimation) {
        // While "show" plays, "hide" waits for it and follows.
        if (!dialogAnimation->activateLabel(LABEL_HIDE)) {
            LogError("The scene clip has no segment \"hide\"; the view closes at once.");
            onCloseAnimFinished();
        }
        return;
    }
    if (opening) stopSnapshotTween();  // the opening fade would otherwise run against the closing one
    // A scene without width or height gives no picture to fade, and neither does a view that was
    // never shown and so has no holder; both close at once.
    bool sized = contentBitmapHolder && content()->width() > 0 && content()->height() > 0;
    if (sized) {
        // The opening's picture no longer matches the scene after play, so a new one is taken.
        releaseSnapshotPixels();
        placeSnapshot(false);
        // Starts the closing fade from full opacity, whatever level an interrupted opening fade
        // had reached.
        contentBitmapHolder->setAlpha(1);
        contentBitmapHolder->setVisible(true);
        auto* layer = content()->parent();
        if (layer && contentBitmapHolder->parent() != layer)
            layer->addChildAt(contentBitmapHolder, layer->getChildIndex(content().get()) + 1);
    }
    content()->setVisible(false);
    // Free mode closes without the fade, although the picture was placed; `onCloseAnimFinished`
    // removes it straight away.
    if (!sized || (locationParams && locationParams->isFreeMode())) {
        onCloseAnimFinished();
        return;
    }
    auto alive = lifetime().watch();
    // The callback tests only that the view lives: the state is already `STATE_CLOSE_PLAY`, and
    // `show` does not reopen from there.
    PropertyChanger::getInstance().startAnimation(
        contentBitmapHolder, {"alpha"}, {0}, CLOSE_DIALOGS_ANIM_TIME, CLOSE_ANIM_DELAY,
        [this, alive] {
            if (!alive.expired()) onCloseAnimFinished();
        },
        PropertyChanger::FLAG_IN_GAME);
}

// The common end of every closing: takes down the picture and the player, removes the window, then
// hands its package over for release. The order matters, as the window's removal can make the
// location drop its reference to this view.
void LocationViewBase::onCloseAnimFinished() {
    if (destroyed() || !content()) return;
    auto keep = weak_from_this().lock();  // the location lets go of its view on "window_removing"
    stateType = STATE_CLOSED;
    // Also reached without close(), by the registry's teardown: the scene beneath must not stay hidden.
    showBottomMostScene();
    // The fade is stopped before its holder loses its pixels and leaves the display list.
    stopSnapshotTween();
    releaseSnapshotPixels();
    if (contentBitmapHolder) {
        if (contentBitmapHolder->parent()) contentBitmapHolder->parent()->removeChild(contentBitmapHolder.get());
        contentBitmapHolder.reset();
    }
    if (dialogAnimation) {
        // Moved out of the member first, so that `onSegmentEnded` finds no player and returns
        // should ending the segment below call it.
        std::shared_ptr<LabeledMovieLogic> player = std::move(dialogAnimation);
        player->removeEventListener(LabeledMovieLogic::LABEL_CHANGED,
                                    platform::Handler::of(this, &LocationViewBase::onSegmentEnded));
        // Cut short a segment still running; at the end of "hide" the player ends it itself.
        if (player->isAnimPlayed() && player->getActiveLabel()) player->getActiveLabel()->deactivate();
        // This may run inside the player's own end notice, which goes on after it: release it later.
        platform::callLater(0, [player] {});
    }
    // Taken before `RemoveWindow`, so that the release does not depend on what the removal leaves
    // in the view.
    LocationBase* location = locationParams;
    std::shared_ptr<DisplayObject> scene = content();
    RemoveWindow();
    if (location) releasePackage(location->getId(), std::move(shownPackage_), scene);
    locationParams = nullptr;
}

// Frees the package behind `scene` and leaves alone one loaded anew under the same id. With no
// package remembered, the current one counts as shown only if its content is this very scene.
void LocationViewBase::releasePackage(const std::string& id, std::shared_ptr<platform::AssetPackage> shown,
                                      const std::shared_ptr<DisplayObject>& scene) {
    auto& libraries = sdk::managers::LibraryMgr::GetInstance();
    std::shared_ptr<platform::AssetPackage> current = libraries.GetLibrary(id);
    if (!shown && current && current->content() == scene) shown = current;
    if (!shown) {
        // A copy read anew for the next view is that view's; with none at all, Unload says so.
        if (!current) libraries.Unload(platform::Value(id));
        return;
    }
    // Already freed elsewhere, so nothing is queued.
    if (shown->unloaded()) return;
    // Freeing a room's package is a frame's work of its own: queued once this frame is over,
    // since the queue may still take a step in the frame the view went on.
    platform::callLater(0, [id, shown] {
        // The comparison is made when the queued work runs, not when it is queued. Suppose the
        // room is reopened in between with a fresh package: `GetLibrary` then returns that one, it
        // differs from `shown`, and only the old package is unloaded.
        tools::OnFrameFuncCaller::getInstance().addRequest([id, shown] {
            auto& libraries = sdk::managers::LibraryMgr::GetInstance();
            if (libraries.GetLibrary(id) == shown) libraries.Unload(platform::Value(id));
            else shown->unload();  // read anew meanwhile: only this view's own goes
        });
    });
}

// ---- the snapshot ----

void LocationViewBase::placeSnapshot(bool smoothing) {
    // The picture is limited to the window's rectangle, so parts of a larger scene outside it take
    // no pixels.
    const platform::Rectangle screen{0, 0, double(Constants::WINDOW_WIDTH), double(Constants::WINDOW_HEIGHT)};
    platform::Snapshot picture = platform::takeSnapshot(*content(), screen, smoothing);
    contentBitmap = picture.pixels;
    contentBitmapHolder->setBitmapData(contentBitmap);
    // `origin` is the picture's offset from the scene's own position. With the scene at (10, 0)
    // and an origin of (-4, 6), the holder goes to (6, 6), and the picture covers the scene
    // exactly.
    contentBitmapHolder->setPosition(content()->x() + picture.origin.x, content()->y() + picture.origin.y);
}

// Frees the pixels at once instead of waiting for the last reference, and clears the holder so
// that it does not draw a disposed picture. Calling it again with no picture has no effect.
void LocationViewBase::releaseSnapshotPixels() {
    if (contentBitmap) contentBitmap->dispose();
    contentBitmap.reset();
    if (contentBitmapHolder) contentBitmapHolder->setBitmapData(nullptr);
}

void LocationViewBase::stopSnapshotTween() {
    if (contentBitmapHolder) PropertyChanger::getInstance().stopAnimation(contentBitmapHolder);
}

// ---- input and decorative clips ----

void LocationViewBase::setEnabled(bool value) { WindowBase::setEnabled(value); }

// Null once the content is gone, even though `roomMov_` may still hold the clip.
std::shared_ptr<MovieClip> LocationViewBase::getLocationMov() const { return content() ? roomMov_ : nullptr; }

// Looks only at the room's direct children. The result is a list of its own, so callers may change
// the clips while going through it; without a room it is empty.
std::vector<std::shared_ptr<DisplayObject>> LocationViewBase::decorations() const {
    std::vector<std::shared_ptr<DisplayObject>> found;
    if (!roomMov_) return found;
    for (const auto& child : roomMov_->children())
        if (child && endsWithDecorative(child->name())) found.push_back(child);
    return found;
}

// The rewind comes last for either value, so the clips that `resetDecorations` reaches end up
// stopped on frame 1 even when resuming.
void LocationViewBase::pauseDecorations(bool paused) {
    for (const auto& decoration : decorations()) Auxx::setAllChildrenStoped(decoration.get(), paused);
    resetDecorations();
}

// Only `false` has an effect here: the decorative clips go back to their first frame.
void LocationViewBase::checkPerformance(bool on) {
    if (!on) resetDecorations();
}

// Reaches two levels: the room's children and their children, whether or not the outer one is
// decorative. So "bird_D" inside "weigher" is rewound, but a decorative clip one level deeper is
// not.
void LocationViewBase::resetDecorations() {
    if (!roomMov_) return;
    for (const auto& child : roomMov_->children()) {
        if (!child) continue;
        if (endsWithDecorative(child->name())) rewind(child.get());
        if (auto* tree = dynamic_cast<DisplayObjectContainer*>(child.get()))
            for (const auto& inner : tree->children())
                if (inner && endsWithDecorative(inner->name())) rewind(inner.get());
    }
}

// No blur is drawn here; the decorative clips are only held still until `removeBlurEffect`.
void LocationViewBase::addBlurEffect() { pauseDecorations(true); }

void LocationViewBase::removeBlurEffect() { pauseDecorations(false); }

namespace {
/// The clips from just below `room` down to `object`; empty when it is not inside the room.
std::vector<const platform::DisplayObject*> chainInside(const platform::DisplayObject* room,
                                                        const platform::DisplayObject* object) {
    std::vector<const platform::DisplayObject*> chain;
    // Climbs from the object to the room and then reverses the path: for a clip B inside A inside
    // the room it collects B, A and returns A, B. The room itself is left out, so asking for the
    // room gives an empty chain.
    for (const platform::DisplayObject* at = object; at; at = at->parent()) {
        if (at == room) {
            std::reverse(chain.begin(), chain.end());
            return chain;
        }
        chain.push_back(at);
    }
    return {};
}
}  // namespace

// Compares what is drawn on top, for sorting front to back: -1 puts `a` first, 1 puts `b` first,
// and 0 means the same object, or one that is null or outside the room.
int LocationViewBase::compareDisplayDepth(const platform::DisplayObject* room, const platform::DisplayObject* a,
                                          const platform::DisplayObject* b) {
    if (!room || !a || !b) return 0;
    auto chainA = chainInside(room, a), chainB = chainInside(room, b);
    if (chainA.empty() || chainB.empty()) return 0;
    const size_t common = std::min(chainA.size(), chainB.size());
    for (size_t i = 0; i < common; ++i) {
        if (chainA[i] == chainB[i]) continue;
        // Everything before the first difference is equal, so these two clips are siblings and one
        // parent's indices decide. A higher index is drawn later: with 5 for `a` and 2 for `b` the
        // result is -1.
        const platform::DisplayObjectContainer* parent = chainA[i]->parent();
        int indexA = parent->getChildIndex(chainA[i]), indexB = parent->getChildIndex(chainB[i]);
        return indexA > indexB ? -1 : (indexA < indexB ? 1 : 0);
    }
    // One chain starts the other: the enclosing clip comes first.
    return chainA.size() < chainB.size() ? -1 : (chainA.size() > chainB.size() ? 1 : 0);
}

// ---- taps ----

namespace {
// Null for an empty entry or one that is no `ItemBase`. The lists below are filtered with it
// first, which is why the sorting uses its result unchecked.
items::ItemBase* asItem(const LocationBase::Item& item) { return dynamic_cast<items::ItemBase*>(item.get()); }
}  // namespace

// With a null item the event carries an empty value, which is how `ITEM_CLICKED` reports a tap
// that no item accepted.
void LocationViewBase::sendItemEvent(const char* type, const LocationBase::Item& item) {
    sdk::events::EventTrans event(
        type, item ? platform::Value(std::static_pointer_cast<platform::Object>(item)) : platform::Value());
    dispatchEvent(event);
}

LocationBase::Items LocationViewBase::candidates() const {
    LocationBase::Items out;
    if (!locationParams) return out;
    // Found items are left out, but disabled ones stay in the list; `isHitByTap` turns them away
    // later.
    for (const auto& item : locationParams->getItemsArrInstant())
        if (asItem(item) && !item->isFound()) out.push_back(item);
    // The order decides who takes a tap: an item accepting the carried one, then one with a
    // remark for a wrong tool, then the one drawn on top (an enclosing clip before its parts).
    const platform::DisplayObject* room = roomMov_.get();
    // Each rule counts only when the one before it ties. An item that accepts the carried tool is
    // tried first even when it lies beneath others, and two that both accept it are ordered by
    // depth.
    std::stable_sort(out.begin(), out.end(), [room](const LocationBase::Item& a, const LocationBase::Item& b) {
        items::ItemBase *ia = asItem(a), *ib = asItem(b);
        bool acceptsA = ia->isCorrectMouseItem(), acceptsB = ib->isCorrectMouseItem();
        if (acceptsA != acceptsB) return acceptsA;
        bool remarkA = ia->hasWrongClickMessage(), remarkB = ib->hasWrongClickMessage();
        if (remarkA != remarkB) return remarkA;
        return compareDisplayDepth(room, a->content().get(), b->content().get()) < 0;
    });
    return out;
}

// Null without a location or registry; `applyTap` then treats the carried thing as having no
// inventory rules.
data::InventoryData* LocationViewBase::profileInventory() const {
    return locationParams && locationParams->registry() ? locationParams->registry()->inventory() : nullptr;
}

// Offers the tap to the candidates in order and returns the item it was applied to. Null means the
// view was not ready, the tutorial or the picker used the tap, or nothing was hit.
LocationBase::Item LocationViewBase::onContentClick(const platform::MouseEvent& event) {
    if (!locationParams || stateType != STATE_NORMAL) return nullptr;
    const bool freeMode = locationParams->isFreeMode();
    if (!freeMode) {
        // Sent for every tap outside free mode, before it is known whether the tap hits anything.
        platform::Event dropHint(NEED_DROP_HINT);
        sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(dropHint);
    }
    // The carried item is recorded at the start, because the tap itself may change what is on the
    // cursor.
    const Tap tap{
        {event.stageX, event.stageY}, items::ItemBase::getMouseItem(), "Tap in \"" + locationParams->getId() + "\": "};
    // A bubble that any click ends takes the whole tap.
    gamePanel::TutorialMgr* tutorial = !freeMode && locationParams ? locationParams->tutorial() : nullptr;
    if (tutorial && tutorial->messageShown() && tutorial->isNotNecessaryItem()) {
        Log(tap.where + "it closes the tutorial's bubble");
        tutorial->hideMessage();
        return nullptr;
    }
    // The loop runs over a list built for this tap, so an item's reaction may change the
    // location's own list meanwhile.
    for (const auto& candidate : candidates()) {
        items::ItemBase* item = asItem(candidate);
        if (!isHitByTap(*item, tap)) continue;
        // If `unavailableLetsTapThrough` says no, the unavailable item takes the tap like any
        // other, and `applyTap` deals with its refusal.
        if (!item->isAvailable() && unavailableLetsTapThrough()) {
            Log(tap.where + "\"" + item->getName() + "\" is not available");
            // Its reaction to a tap while unavailable; the tap goes on to what lies beneath.
            item->onMouseUpEvent();
            continue;
        }
        // While a bubble is up, only the item it speaks of may be tapped. Another item ends the
        // tap here, so nothing beneath it is tried; the right one closes the bubble and goes on.
        if (tutorial && tutorial->messageShown()) {
            if (!tutorial->isMessageItem(item->getName())) {
                Log(tap.where + "\"" + item->getName() + "\" is held back by the tutorial");
                return nullptr;
            }
            tutorial->hideMessage();
        }
        Log(tap.where + "\"" + item->getName() + "\"");
        // The developer picker takes the tap for the item's missing activators.
        if (locationParams->work().pickerActivated()) {
            // If the picker adds nothing for this item, the next one under the tap is tried. Once
            // it has added something, picking is switched off and the item does not react to the
            // tap.
            if (!locationParams->work().addActivatorsForItem(*candidate)) continue;
            locationParams->work().mustAddAllActivators(false);
            return nullptr;
        }
        applyTap(candidate, *item, tap);
        return candidate;
    }
    Log(tap.where + "nothing");
    sendItemEvent(ITEM_CLICKED, nullptr);
    onTapMissed(tap);
    return nullptr;
}

bool LocationViewBase::isHitByTap(items::ItemBase& item, const Tap& tap) const {
    // A disabled item is turned away before its shape is tested.
    return item.getEnabled() && item.checkHitTest(tap.at);
}

// Works in three steps: it asks every question about the target, lets the item react, then settles
// what becomes of the carried thing. The answers must come first, since the reaction may change
// the target's state and with it the rule that applies.
void LocationViewBase::applyTap(const LocationBase::Item& candidate, items::ItemBase& item, const Tap& tap) {
    items::ItemBase* carried = tap.carried;
    data::InventoryData* inventory = carried ? profileInventory() : nullptr;
    // Two records of rules are in play: this one, found by name in the profile's inventory,
    // decides whether the thing is used up, while `slotRules` below decides whether it leaves the
    // cursor. Either may be null.
    data::InventoryItemData* carriedRules = inventory ? inventory->getItemData(carried->getName()) : nullptr;
    // The rules that decide whether the carried thing stays on the cursor: an inventory slot's own.
    auto* slot = dynamic_cast<gamePanel::ItemFromInventory*>(carried);
    data::InventoryItemData* slotRules = slot ? slot->getOriginalItem() : nullptr;
    // Asked before the tap: the target's answer changes once it has reacted.
    data::InventoryItemData::Target target;
    target.name = item.getName();
    target.accepts = carriedRules && item.isCorrectMouseItem(false);
    auto* stated = dynamic_cast<items::StatedItem*>(&item);
    // Recorded now, because a stated item may move on to another activator once tapped.
    if (stated) target.currentActivator = stated->getCurrentActivator();
    target.minigameButton = dynamic_cast<items::MinigameButton*>(&item) != nullptr;
    // Decided before the tap but carried out only if the item turns out to be available, so a
    // refused tap costs nothing.
    const bool usedUp = carriedRules && carriedRules->mustBeRemoved(target);
    // A receptacle may name a stated item of the scene that hears of every tap on it first.
    if (auto* receptacle = dynamic_cast<items::ActivatedItem*>(&item); receptacle && !receptacle->getItemText().empty())
        for (const auto& other : candidates())
            if (asItem(other)->getName() == receptacle->getItemText()) {
                if (auto* first = dynamic_cast<items::StatedItem*>(asItem(other))) first->onMouseUpEvent();
                break;
            }
    // The item's answer controls the rest: only an available item counts the use or affects the
    // carried thing.
    const bool available = item.onMouseUpEvent();
    if (available && carried) {
        if (carriedRules) carriedRules->countInteraction(target);
        if (usedUp) {
            // The name is copied because the record it belongs to is about to be removed.
            // `inventory` cannot be null here, as `usedUp` needs rules that came from it.
            const std::string name = carriedRules->getName();
            Log(tap.where + "\"" + name + "\" is used up");
            inventory->removeItem(name);
            // No longer held, so it does not stay on the cursor either.
            if (items::ItemBase::getMouseItem() == carried) items::ItemDrag::getInstance().stop(candidate);
        } else if (stated && stated->isToolHiddenNow()) {
            // The stated item holds the tool hidden until its segment ends and keeps or drops it
            // by the rule it asked; the use still spends the rule's entry, and the last one drops.
            if (slotRules && slotRules->mustBeDropped(target) == data::InventoryItemData::DROP_ON_INTERACTION)
                stated->dropToolWhenRestored();
        } else if (locationParams->needDropItemAfterClick()) {
            // An inventory item decides by the target as it was before the tap.
            const bool drop = slotRules
                                  ? slotRules->mustBeDropped(target) == data::InventoryItemData::DROP_ON_INTERACTION
                                  : carried->mustBeDroppedAfterInteract(item);
            if (drop) sendItemEvent(WITH_ITEM_CLICKED, candidate);
            items::ItemDrag::getInstance().stop(candidate);
        }
        // Reports the item only if something is still on the cursor after the steps above.
        if (items::ItemBase::getMouseItem()) sendItemEvent(ITEM_CLICKED, candidate);
    }
    // A refused tap is reported like one that hit no item, with an empty value.
    if (!available) sendItemEvent(ITEM_CLICKED, nullptr);
}

// A miss drops the carried thing only if both the location and the thing itself allow it;
// otherwise it stays on the cursor for another try.
void LocationViewBase::onTapMissed(const Tap& tap) {
    if (tap.carried && locationParams->needDropItemAfterClick() && tap.carried->mustDropOnPause())
        items::ItemDrag::getInstance().stop();
}

// Finds the frontmost enabled item at a point without triggering anything. Unlike a tap, it gives
// no preference to items that accept the carried tool, so the two can name different items at the
// same spot.
LocationBase::Item LocationViewBase::getTopActiveItemUnderCursor(platform::Point stagePoint) const {
    if (!locationParams) return nullptr;
    LocationBase::Items items;
    for (const auto& item : locationParams->getItemsArrInstant())
        if (asItem(item) && !item->isFound() && item->getEnabled()) items.push_back(item);
    const platform::DisplayObject* room = roomMov_.get();
    std::stable_sort(items.begin(), items.end(), [room](const LocationBase::Item& a, const LocationBase::Item& b) {
        return compareDisplayDepth(room, a->content().get(), b->content().get()) < 0;
    });
    // The list runs front to back, so the first hit is the topmost item.
    for (const auto& item : items)
        if (asItem(item)->checkHitTest(stagePoint)) return item;
    return nullptr;
}

}  // namespace puzzleAdventure::locations
