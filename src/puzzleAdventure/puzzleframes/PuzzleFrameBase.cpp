/*
 * Builds the window around a close-up's picture, starts its entrance and takes it all down again.
 * initializeItems reads the teleport flag first, because initGraphics chooses by it between a
 * masked picture with a raised back item and an unmasked one with a teleport effect. The mask, the
 * frame and the raised back clip are siblings of the room clip under its parent, not its children,
 * so closeView has to detach them itself. Symbols missing from the library are logged, and the
 * close-up then opens without that part.
 */
#include "puzzleAdventure/puzzleframes/PuzzleFrameBase.h"

#include <cmath>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "puzzleAdventure/gamePanel/TutorialMgr.h"
#include "puzzleAdventure/items/IDynamicItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/sound/PlayersMgr.h"
#include "puzzleAdventure/tools/Constants.h"
#include "puzzleAdventure/tools/effects/Teleport/Teleport.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/ui/controls/ButtonBase.h"
#include "sdk/ui/controls/ButtonEvent.h"

namespace puzzleAdventure::puzzleframes {

using locations::GameFlowMgr;

namespace {
constexpr double MAX_MASK_SIDE = 4096;

// Gives null when the library has no such definition, so callers must check the result before
// placing it.
std::shared_ptr<platform::DisplayObject> gameSymbol(const char* name) {
    auto definition = sdk::managers::LibraryMgr::GetInstance().GetDefinitionFromLibrary(name, PuzzleFrameBase::LIBRARY);
    return definition ? definition.create() : nullptr;
}

// Takes the clip off the display list only; the caller's own reference stays and is reset
// separately. A null or parentless clip is left alone.
void detach(const std::shared_ptr<platform::DisplayObject>& clip) {
    if (clip && clip->parent()) clip->parent()->removeChild(clip.get());
}
}  // namespace

PuzzleFrameBase::PuzzleFrameBase() = default;
PuzzleFrameBase::~PuzzleFrameBase() = default;

void PuzzleFrameBase::initializeItems(std::shared_ptr<sdk::data::Xml> roomFile, bool readRecord) {
    // The root is taken before the move below, which empties roomFile. With no file the node is
    // null, its attribute reads as an empty string and the flag comes out false.
    pugi::xml_node root = roomFile ? roomFile->node() : pugi::xml_node();
    MinigameBase::initializeItems(std::move(roomFile), readRecord);
    showTeleportAnimation_ = std::string(root.attribute(TELEPORTED_ATTRIBUTE).value()) == "true";
}

void PuzzleFrameBase::createBtnBack() {
    // The panel is given no way back: the close-up's own back item and frame button lead out.
    createdBack_.reset();
    auto room = roomClip();
    // A picture that has its own back clip keeps it, and createdBack_ then stays empty, so
    // closeView removes nothing from the room here.
    if (!room || room->getChildByName(tools::Constants::BACK)) return;
    auto clip = gameSymbol(BTN_BACK);
    if (!clip) {
        LogError(std::string("Close-up \"") + id + "\": no symbol \"" + BTN_BACK + "\" in the package \"" + LIBRARY +
                 "\"; it has no back clip.");
        return;
    }
    clip->setName(tools::Constants::BACK);
    room->addChild(clip);
    createdBack_ = clip;
}

void PuzzleFrameBase::makeMask() {
    auto room = roomClip();
    auto* parent = room ? room->parent() : nullptr;
    auto shape = gameSymbol(FRAME_MASK_CLASS_NAME);
    if (!parent || !shape) {
        LogError(std::string("Close-up \"") + id + "\": no symbol \"" + FRAME_MASK_CLASS_NAME +
                 "\"; the picture is not cut to the frame.");
        return;
    }
    // The symbol rasterised once into an alpha mask of its own size.
    const int width = static_cast<int>(std::clamp(std::ceil(shape->width()), 1.0, MAX_MASK_SIDE));
    const int height = static_cast<int>(std::clamp(std::ceil(shape->height()), 1.0, MAX_MASK_SIDE));
    auto pixels = std::make_shared<platform::BitmapData>(width, height, true, 0);
    pixels->draw(*shape, {}, nullptr, platform::BlendMode::Normal, nullptr, true);
    mask = std::make_shared<platform::Sprite>();
    mask->addChild(std::make_shared<platform::Bitmap>(pixels, true));
    mask->setMouseEnabled(false);
    mask->setMouseChildren(false);
    mask->setPosition(MASK_X, MASK_Y);
    // Inserting at the room's own index puts the mask directly below the picture and moves the
    // picture up by one. Both share a parent, so MASK_X and MASK_Y are in the parent's
    // coordinates.
    parent->addChildAt(mask, parent->getChildIndex(room.get()));
    room->setMask(mask);
}

void PuzzleFrameBase::makeFrame() {
    auto room = roomClip();
    auto* parent = room ? room->parent() : nullptr;
    frame = gameSymbol(FRAME_CLASS_NAME);
    if (!parent || !frame) {
        LogError(std::string("Close-up \"") + id + "\": no symbol \"" + FRAME_CLASS_NAME +
                 "\"; it opens without a frame.");
        frame.reset();
        return;
    }
    // Only the frame's own mouse input is switched off here, not that of its children, because the
    // close button inside it must still get clicks. The inner "frame" clip below is shut off
    // together with its children.
    if (auto* clip = dynamic_cast<platform::InteractiveObject*>(frame.get())) clip->setMouseEnabled(false);
    frame->setPosition(FRAME_DEFAULT_X, FRAME_DEFAULT_Y);
    parent->addChild(frame);
    auto* holder = dynamic_cast<platform::DisplayObjectContainer*>(frame.get());
    if (!holder) return;
    if (auto inner = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(holder->getChildByName("frame"))) {
        inner->setMouseEnabled(false);
        inner->setMouseChildren(false);
    }
    auto button = holder->getChildByName(BTN_CLOSE_PARAMS_NODE);
    if (!button) {
        LogError(std::string("Close-up \"") + id + "\": its frame has no \"" + BTN_CLOSE_PARAMS_NODE + "\".");
        return;
    }
    btnClose = sdk::ui::WindowBase::CreateWindow<sdk::ui::controls::ButtonBase>(
        platform::Value(button), platform::record({{"createdImmediately", true}}));
    closeClick_ =
        btnClose->listen(sdk::ui::controls::ButtonEvent::CLICK, *this, [this](platform::Event&) { onBtnCloseClick(); });
}

void PuzzleFrameBase::initGraphics() {
    // The mask and the frame are in place before the base class sets up its graphics; the back
    // item is fetched after that call and can then be put on top of the frame.
    if (!showTeleportAnimation_) makeMask();
    makeFrame();
    playEntranceSound();
    MinigameBase::initGraphics();
    auto room = roomClip();
    // The effect is only prepared here and starts in onViewShowed. This path returns early, so the
    // back clip stays inside the room and btnBack2 stays empty.
    if (showTeleportAnimation_) {
        if (room) {
            teleportAnim = std::make_shared<tools::effects::Teleport>(room);
            teleportAnim->init(platform::Rectangle{TELEPORT_ANIMATION_X, TELEPORT_ANIMATION_Y, TELEPORT_ANIMATION_W,
                                                   TELEPORT_ANIMATION_H},
                               tools::effects::Teleport::TELEPORT_IN);
        }
        return;
    }
    // Above the frame, so that the mask does not cut it and it stays clickable.
    Item back = getItem(tools::Constants::BACK);
    auto clip = back ? back->content() : nullptr;
    if (!clip || !room || !room->parent()) {
        if (!back) LogError(std::string("Close-up \"") + id + "\": its file has no item \"back\".");
        return;
    }
    // addChild appends on top of the siblings, and makeFrame has already added the frame. btnBack2
    // remembers the item so that closeView can detach its clip from this parent.
    room->parent()->addChild(clip);
    btnBack2 = back;
}

void PuzzleFrameBase::onViewShowed() {
    MinigameBase::onViewShowed();
    playTeleportEffect();
}

void PuzzleFrameBase::playTeleportEffect() {
    if (teleportAnim) teleportAnim->start();
}

void PuzzleFrameBase::onBtnCloseClick() {
    // Free mode never asks the tutorial. Otherwise a click under a shown message ends here without
    // sound or closing, so a "not necessary item" bubble costs one click to hide and a second one
    // to close.
    if (auto* guide = freeMode ? nullptr : tutorial(); guide && guide->messageShown()) {
        // A "not necessary item" bubble goes with the first click; any other holds the close-up.
        if (guide->isNotNecessaryItem()) guide->hideMessage();
        return;
    }
    sound::PlayersMgr::instance().playSound("button_mouse_click");
    closeView();
}

void PuzzleFrameBase::enableBtnBack(bool enable) {
    MinigameBase::enableBtnBack(enable);
    // The button can be missing, when the frame or its close clip was not found, or already
    // destroyed.
    if (btnClose && !btnClose->destroyed()) btnClose->setEnabled(enable);
}

const PuzzleFrameBase::Items& PuzzleFrameBase::enableAllItems(bool enable) {
    enableBtnBack(enable);
    return MinigameBase::enableAllItems(enable);
}

void PuzzleFrameBase::closeView() {
    auto room = roomClip();
    if (createdBack_) {
        // The parent is compared first because the clip may no longer sit in the room:
        // initGraphics moves the back item's content to the room's parent.
        if (room && createdBack_->parent() == room.get()) room->removeChild(createdBack_.get());
        createdBack_.reset();
    }
    if (mask) {
        // The room lets go of the mask before the sprite is detached, and only if it still uses
        // this one.
        if (room && room->mask() == mask) room->setMask(nullptr);
        detach(mask);
        mask.reset();
    }
    if (auto* rooms = registry()) {
        const auto& stack = rooms->getOpenLocations();
        // The first open location loses its blur, unless that is this close-up itself or the stack
        // is empty.
        if (!stack.empty() && stack.front() && stack.front().get() != this) stack.front()->cleanBlur();
    }
    if (btnClose) {
        closeClick_.reset();
        if (!btnClose->destroyed()) btnClose->Destroy();
        detach(frame);
        // Gone at once, while its view closes.
        if (room) room->setAlpha(0);
        frame.reset();
        if (btnBack2) {
            detach(btnBack2->content());
            btnBack2.reset();
        }
        btnClose.reset();
    } else {
        detach(frame);
        frame.reset();
    }
    if (teleportAnim) {
        teleportAnim->destroy();
        teleportAnim.reset();
    }
    MinigameBase::closeView();
}

}  // namespace puzzleAdventure::puzzleframes
