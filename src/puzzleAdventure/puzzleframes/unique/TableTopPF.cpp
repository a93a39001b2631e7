/*
 * Leads the painting through fixed stages. Once "cache2" is on its last label, useAllItem lets the
 * brush be picked up; onBrush puts it under the pointer and opens the pots; dip colours it and
 * arms the areas not yet painted; startPainting and endPainting bracket each area's animation.
 * brushLabel_ is the state these stages share: it names the colour on the brush, is compared with
 * each area's colour, and outlives closeView so that a reopened table shows the same brush. The
 * per-frame onMoveBrush runs while the brush is carried, except during painting.
 */
#include "puzzleAdventure/puzzleframes/unique/TableTopPF.h"

#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/native/Capabilities.h"
#include "platform/time/TimeSource.h"
#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/gamePanel/HintMgr.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/puzzleframes/unique/CloseUpItems.h"
#include "puzzleAdventure/sound/PlayersMgr.h"
#include "puzzleAdventure/tools/Constants.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/CursorType.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "puzzleAdventure/tools/SoundConstants.h"
#include "sdk/events/SoundChannelDataEvent.h"
#include "sdk/managers/CustomCursorMgr.h"

namespace puzzleAdventure::puzzleframes::unique {

using namespace closeUpItems;
using items::StatedItem;
using tools::Constants;
using tools::CursorController;
using tools::CursorType;
using tools::SoundConstants;

namespace {
// The rectangle is in the coordinates of the item's picture, since the hit sprite becomes its
// child. `colour` has to be the very label the brush gets in dip, because startPainting compares
// the two.
struct AreaShape {
    const char* item;
    const char* colour;
    const char* sound;
    double x, y, width, height;  // width 0: the picture's own size
};
// Row i describes areas_[i]. "white_anim2", for example, covers x from -284 to -219 and y from
// -241 to -212, while "black_anim" starts at -176, -43 and takes its size from the picture.
constexpr AreaShape AREA_SHAPES[TableTopPF::AREAS] = {
    {"black_anim", TableTopPF::BLACK, SoundConstants::SND174, -176, -43, 0, 0},
    {"white_anim1", TableTopPF::WHITE, SoundConstants::SND171, -207.7, -209.75, 97.75, 110.3},
    {"white_anim2", TableTopPF::WHITE, SoundConstants::SND172, -284, -241, 65, 29},
    {"white_anim3", TableTopPF::WHITE, SoundConstants::SND173, -349.7, -169.6, 70, 161.05},
};

// The platform's name is searched for within the maker's string, so other words around it don't
// matter.
bool touchDevice() {
    const std::string& maker = platform::Capabilities::manufacturer();
    return maker.find("iOS") != std::string::npos || maker.find("Android") != std::string::npos;
}

sdk::managers::CustomCursorMgr& cursors() { return sdk::managers::CustomCursorMgr::GetInstance(); }

// Art without the label keeps its frame (logged) instead of stopping the close-up.
void showLabel(const sdk::core::BaseObject& owner, const std::shared_ptr<platform::MovieClip>& clip,
               const std::string& label) {
    if (!clip) return;
    for (const auto& known : clip->currentLabels())
        if (known.name == label) {
            clip->gotoAndStop(label);
            return;
        }
    owner.LogError("Clip \"" + clip->name() + "\" has no frame label \"" + label + "\".");
}
}  // namespace

// Looks among the room clip's direct children alone. A missing clip is logged and comes back as
// null, which is why the callers test each one before use.
std::shared_ptr<platform::MovieClip> TableTopPF::pictureChild(const std::string& name) const {
    auto room = roomClip();
    auto clip = room ? std::dynamic_pointer_cast<platform::MovieClip>(room->getChildByName(name)) : nullptr;
    if (!clip) LogError("Close-up \"" + id + "\": its picture has no clip \"" + name + "\".");
    return clip;
}

void TableTopPF::initGraphics() {
    PuzzleFrameBase::initGraphics();
    const bool mobile = touchDevice();
    // Both are 0 off touch devices. The pots, the hit sprites and the brush's drag point all
    // subtract them, so a change here moves them together.
    offsetX_ = mobile ? MOBILE_OFFSET_X : 0;
    offsetY_ = mobile ? MOBILE_OFFSET_Y : 0;
    brushCursor_ = pictureChild("brush_cursor");
    brushOnTable_ = pictureChild("tableTopContainer3");
    blackPot_ = pictureChild(BLACK);
    whitePot_ = pictureChild(WHITE);
    if (brushCursor_) {
        showLabel(*this, brushCursor_, Constants::INITIAL);
        // Carried under the pointer, the brush must not take the presses meant for the table.
        brushCursor_->setMouseEnabled(false);
        brushCursor_->setMouseChildren(false);
    }
    createHitAreas();
    if (blackPot_) blackPot_->setPosition(771 - offsetX_, 518 - offsetY_);
    if (whitePot_) whitePot_->setPosition(745 - offsetX_, 401 - offsetY_);
    // Has to come before useAllItem, which reads brushLabel_ back from this clip; otherwise the
    // art's starting label would replace the colour kept from the last opening.
    if (!brushLabel_.empty() && brushOnTable_) showLabel(*this, brushOnTable_, brushLabel_);
    auto cache2 = stated(*this, "cache2");
    if (labelOf(cache2) == Constants::FINAL) {
        useAllItem();
    } else if (cache2) {
        cacheChanged_ = cache2->listen(StatedItem::LABEL_CHANGED_EVENT, *this, [this](platform::Event&) {
            // The placed item's picture settles first; the brush is judged just after.
            if (pending_) platform::cancelCall(pending_);
            // Each further change starts the wait again: changes at 0 and 0.3 seconds lead to one
            // call at 0.8.
            pending_ = platform::callLater(
                0.5, [this] { useAllItem(); }, lifetime());
        });
    }
    hintPointer_.create(*this, roomClip());
}

void TableTopPF::createHitAreas() {
    for (size_t i = 0; i < AREAS; ++i) {
        const AreaShape& shape = AREA_SHAPES[i];
        Area& area = areas_[i];
        area.item = shape.item;
        area.colour = shape.colour;
        area.sound = shape.sound;
        area.stated = stated(*this, shape.item);
        auto picture = area.stated ? area.stated->content() : nullptr;
        // Without a picture the area gets no hit sprite; dip then passes it over.
        if (!picture) continue;
        area.hit = std::make_shared<platform::Sprite>();
        area.hit->setName("hitArea");
        // Measured before the hit sprite is added, as a child would count in the picture's size.
        // The width alone decides for both sides, so a row with width 0 has its height ignored.
        const double width = shape.width > 0 ? shape.width : picture->width();
        const double height = shape.width > 0 ? shape.height : picture->height();
        // Alpha 0 keeps the rectangle invisible while still giving the sprite a surface to click.
        area.hit->graphics().beginFill(0x000000, 0);
        area.hit->graphics().drawRect(shape.x, shape.y, width, height);
        area.hit->graphics().endFill();
        // Deaf until dip arms it, so clicks before that fall to the picture and its "m2" remark.
        area.hit->setMouseEnabled(false);
        picture->addChild(area.hit);
    }
}

void TableTopPF::useAllItem() {
    if (pending_) platform::cancelCall(pending_);
    pending_ = 0;
    // Taken before the test below, so the brush's label is noted even when "cache2" isn't finished
    // yet. In that case cacheChanged_ stays and a later change tries again.
    if (brushOnTable_) brushLabel_ = brushOnTable_->currentLabel();
    if (labelOf(stated(*this, "cache2")) != Constants::FINAL) return;
    cacheChanged_.reset();
    if (brushOnTable_) {
        brushOnTable_->setMouseEnabled(true);
        brushOver_ = brushOnTable_->listen(platform::MouseEvent::ROLL_OVER, *this, [](platform::Event&) {
            CursorController::setCursorByType(CursorType::FOUND_ITEM);
        });
        brushOut_ = brushOnTable_->listen(platform::MouseEvent::ROLL_OUT, *this, [](platform::Event&) {
            CursorController::setCursorByType(CursorType::DEFAULT);
        });
        brushClick_ =
            brushOnTable_->listen(platform::MouseEvent::CLICK, *this, [this](platform::Event&) { onBrush(); });
    }
    // Until the brush has been dipped, a click on an area just brings a remark; dip takes these
    // listeners away.
    for (Area& area : areas_) {
        auto picture = area.stated ? area.stated->content() : nullptr;
        if (picture)
            area.early =
                picture->listen(platform::MouseEvent::CLICK, *this, [this](platform::Event&) { showHintMsg("m2"); });
    }
}

void TableTopPF::onBrush() {
    // The brush is picked up once per opening, so its table listeners go at once.
    brushOver_.reset();
    brushOut_.reset();
    brushClick_.reset();
    if (brushCursor_) {
        // An empty label means no colour was ever noted, and the carried brush then shows INITIAL.
        showLabel(*this, brushCursor_, brushLabel_.empty() ? std::string(Constants::INITIAL) : brushLabel_);
        cursors().StartDrag(brushCursor_, false, platform::Point{-offsetX_, -offsetY_});
    }
    if (auto room = roomClip())
        onFrame_ = room->listen(platform::Event::ENTER_FRAME, *this, [this](platform::Event&) { onMoveBrush(); });
    // The colour has moved to the carried brush; the clip on the table goes back to its first
    // label.
    if (brushOnTable_) showLabel(*this, brushOnTable_, Constants::INITIAL);
    // A pot answers only if its container is on FINAL at the moment the brush is picked up.
    if (blackPot_ && labelOf(stated(*this, "tableTopContainer1")) == Constants::FINAL) {
        blackPot_->setMouseEnabled(true);
        blackPress_ =
            blackPot_->listen(platform::MouseEvent::CLICK, *this, [this](platform::Event&) { dip(BLACK, true); });
    }
    if (whitePot_ && labelOf(stated(*this, "tableTopContainer2")) == Constants::FINAL) {
        whitePot_->setMouseEnabled(true);
        whitePress_ =
            whitePot_->listen(platform::MouseEvent::CLICK, *this, [this](platform::Event&) { dip(WHITE, true); });
    }
    // A brush still coloured from before arms the areas straight away, without the dipping sound.
    if (brushLabel_ == BLACK || brushLabel_ == WHITE) dip(brushLabel_, false);
}

void TableTopPF::onMoveBrush() {
    auto room = roomClip();
    if (!room || !brushCursor_) return;
    const platform::Point at = room->globalToLocal(cursors().pointerPosition());
    // The pointer has been turned into the room's coordinates; the edges count as inside.
    const bool inside =
        at.x >= BRUSH_LEFT && at.x <= BRUSH_RIGHT && at.y >= BRUSH_TOP - offsetY_ && at.y <= BRUSH_BOTTOM - offsetY_;
    auto* rooms = registry();
    const bool covered = (rooms && rooms->isBookOpen()) || (rooms && rooms->isStrategyGuideOpen()) ||
                         tools::GameProbe::get().gamePaused();
    if (covered || !inside) {
        // Outside the table, or with a book, the guide or a pause over it, the ordinary cursor
        // comes back. The test runs again next frame, so the brush returns by itself.
        CursorController::setCursorByType(CursorType::DEFAULT);
        CursorController::showHiddenCursor();
        cursors().StopDrag();
        return;
    }
    // Repeated each frame because the branch above may have stopped the drag in the meantime.
    cursors().StartDrag(brushCursor_, false, platform::Point{-offsetX_, -offsetY_});
    brushCursor_->setMouseEnabled(false);
    brushCursor_->setVisible(true);
    CursorController::hideCursor();
}

void TableTopPF::dip(const std::string& colour, bool withSound) {
    brushLabel_ = colour;
    if (brushCursor_) showLabel(*this, brushCursor_, colour);
    for (size_t i = 0; i < AREAS; ++i) {
        Area& area = areas_[i];
        area.early.reset();
        // An area that is painted or being painted is no longer on INITIAL and isn't armed again.
        // Dipping a second time replaces the press listeners of the others.
        if (!area.hit || labelOf(area.stated) != Constants::INITIAL) continue;
        area.hit->setPosition(-offsetX_, -offsetY_);
        area.hit->setMouseEnabled(true);
        area.press =
            area.hit->listen(platform::MouseEvent::CLICK, *this, [this, i](platform::Event&) { startPainting(i); });
    }
    if (withSound) playOnce(dipChannel_, dipEnd_, SoundConstants::SND170);
}

void TableTopPF::startPainting(size_t index) {
    Area& area = areas_[index];
    // A right colour during another painting does nothing at all. A wrong one, such as BLACK on
    // "white_anim1", skips this block and gets the "m1" remark below, even while an area is being
    // painted.
    if (brushLabel_ == area.colour && !painting_) {
        area.press.reset();
        if (area.hit) {
            area.hit->setMouseEnabled(false);
            area.hit->setPosition(0, 0);
        }
        stepOn(area.stated);
        if (brushCursor_) brushCursor_->setVisible(false);
        // Without this the next frame's onMoveBrush would make the hidden brush visible again.
        // endPainting hooks it back.
        onFrame_.reset();
        // Hooked after stepOn, so a change sent during that call doesn't end the painting early.
        if (area.stated)
            area.ended = area.stated->listen(StatedItem::LABEL_CHANGED_EVENT, *this,
                                             [this, index](platform::Event&) { endPainting(index); });
        painting_ = true;
        playOnce(area.channel, area.soundEnd, area.sound);
    }
    if (brushLabel_ != area.colour) showHintMsg("m1");
}

void TableTopPF::endPainting(size_t index) {
    painting_ = false;
    areas_[index].ended.reset();
    if (brushCursor_) brushCursor_->setVisible(true);
    if (auto room = roomClip())
        onFrame_ = room->listen(platform::Event::ENTER_FRAME, *this, [this](platform::Event&) { onMoveBrush(); });
}

// A filled `channel` means the sound is still playing, and a second call then does nothing. The
// listener keeps references to both arguments, so they must be members that outlive it, not
// locals.
void TableTopPF::playOnce(sdk::managers::SoundMgr::SoundRecord& channel, platform::ListenerHandle& end,
                          const std::string& sound) {
    if (channel) return;
    channel = sound::PlayersMgr::instance().playSound(sound);
    if (!channel) return;
    end = channel->listen(sdk::events::SoundChannelDataEvent::PLAYBACK_COMPLETE, *this,
                          [&channel, &end](platform::Event&) {
                              channel.reset();
                              end.reset();
                          });
}

void TableTopPF::showHintMsg(const std::string& message) {
    // A hint still on screen is taken down first to make room for the remark.
    if (auto* bar = hintBar(); bar && bar->hintShowing()) bar->hideCurrentHint();
    remarkNoItemUsed(*this, "wrongColor", message);
}

// Placed means moved off INITIAL, not finished; a missing item counts as not placed.
bool TableTopPF::containersPlaced() const {
    for (const char* name : {"tableTopContainer1", "tableTopContainer2", "tableTopContainer3"}) {
        auto item = std::dynamic_pointer_cast<StatedItem>(getItem(name));
        if (!item || item->getCurrentLabelName() == Constants::INITIAL) return false;
    }
    return true;
}

void TableTopPF::onEnabledHintClick() {
    if (containersPlaced()) {
        // With the three things placed, what is left is painting, so the hint points at a fixed
        // spot instead of asking the base.
        hintPointer_.show(*this, HINT_X, HINT_Y);
        return;
    }
    PuzzleFrameBase::onEnabledHintClick();
}

bool TableTopPF::canDoAnything() const {
    // The painting still to be done counts as something to do until the table is solved.
    if (containersPlaced() && !isSolved()) return true;
    return PuzzleFrameBase::canDoAnything();
}

void TableTopPF::closeView() {
    hintPointer_.remove();
    // A call still waiting would otherwise run useAllItem and hook listeners on a closed view.
    if (pending_) platform::cancelCall(pending_);
    pending_ = 0;
    painting_ = false;
    cursors().StopDrag();
    CursorController::showHiddenCursor();
    // Left while the last area paints: the painting completes on the way out, so the win counts.
    size_t painted = 0, running = 0;
    // Counted before the loop below lets the items go. With four areas, three on FINAL and one on
    // ACT_1 win; two on FINAL and one on ACT_1 don't.
    for (const Area& area : areas_) {
        const std::string label = labelOf(area.stated);
        if (label == Constants::FINAL) ++painted;
        else if (label == Constants::ACT_1) ++running;
    }
    if (running == 1 && painted == AREAS - 1 && !isSolved()) winGame();
    for (Area& area : areas_) {
        area.press.reset();
        area.early.reset();
        area.ended.reset();
        if (area.hit) {
            area.hit->setMouseEnabled(false);
            area.hit->setPosition(0, 0);
            // createHitAreas adds a new sprite at each opening, so the old one must leave the
            // picture or they would pile up in it.
            if (auto* holder = area.hit->parent()) holder->removeChild(area.hit.get());
        }
        area.hit.reset();
        area.stated.reset();
    }
    cacheChanged_.reset();
    blackPress_.reset();
    whitePress_.reset();
    brushOver_.reset();
    brushOut_.reset();
    brushClick_.reset();
    onFrame_.reset();
    brushCursor_.reset();
    brushOnTable_.reset();
    blackPot_.reset();
    whitePot_.reset();
    PuzzleFrameBase::closeView();
    // The segments stop with the view; what they would have done happens now.
    settleAutomaticStates(*this);
}

}  // namespace puzzleAdventure::puzzleframes::unique
