#pragma once
// What an open poster or card holder listens to while its view can be closed: the pointer
// over its "hit" child (the hand cursor) and clicks anywhere on the scene of the room it
// was opened in (its view's whole scene). Renewed at each label end, dropped at the others' label starts.

#include <functional>
#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/InputEvents.h"
#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/items/ItemHost.h"
#include "puzzleAdventure/items/ItemWorld.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/CursorType.h"

namespace puzzleAdventure::items::unique {

class ViewListening {
public:
    /// The room whose scene is listened to: the active one the first time it is asked.
    void takeRoom(const ItemWorld* world) {
        if (loc_.expired() && world) loc_ = world->activeRoom();
    }
    /// Hover on `clip`'s "hit" (unless `hoverWhen` says no) and, with `onSceneClick`, scene clicks;
    /// with `ownPressOnly`, only clicks pressed while listening.
    void listen(const sdk::core::BaseObject& owner, const std::shared_ptr<platform::DisplayObjectContainer>& clip,
                std::function<bool()> hoverWhen, std::function<void()> onSceneClick, bool ownPressOnly = false) {
        stop();
        hit_ = clip ? clip->getChildByName("hit") : nullptr;
        if (hit_)
            hover_ = hit_->listen(platform::MouseEvent::MOUSE_OVER, owner, [hoverWhen](platform::Event&) {
                if (!hoverWhen || hoverWhen()) tools::CursorController::setCursorByType(tools::CursorType::HAND_TOUCH);
            });
        auto room = loc_.lock();
        // The whole scene, backdrop included: its item clips may take no pointer input themselves.
        auto scene = room ? room->sceneClip() : nullptr;
        if (scene && onSceneClick) {
            // With `ownPressOnly` the release of the tap that opened the view, which comes after a
            // short opening, does not close it again.
            auto pressed = std::make_shared<bool>(!ownPressOnly);
            press_ = scene->listen(platform::MouseEvent::MOUSE_DOWN, owner,
                                   [pressed](platform::Event&) { *pressed = true; });
            click_ = scene->listen(platform::MouseEvent::CLICK, owner,
                                   [pressed, onSceneClick, ownPressOnly](platform::Event&) {
                                       if (!*pressed) return;
                                       *pressed = !ownPressOnly;
                                       onSceneClick();
                                   });
        }
    }
    void stop() {
        hover_.reset();
        press_.reset();
        click_.reset();
        hit_.reset();
    }
    bool listening() const { return click_.connected(); }

private:
    std::weak_ptr<ItemHost> loc_;
    std::shared_ptr<platform::DisplayObject> hit_;
    platform::ListenerHandle hover_, press_, click_;
};

}  // namespace puzzleAdventure::items::unique
