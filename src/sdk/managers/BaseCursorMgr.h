#pragma once
// Base of the two cursor managers: the registered cursors' ids, the hidden
// state of the pointer, an object dragged with the pointer, an object that
// follows it (the custom cursor), and mouse events swallowed before any
// screen element sees them.
//
//   auto& cursors = *MgrContainer::GetInstance().GetCustomCursorMgr();
//   int hand = cursors.AddCursor("CursorHand");
//   cursors.SetCursor(hand);
//   cursors.BlockMouseEvents("click");   // buttons stay silent until unblocked

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Value.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "sdk/managers/BaseMgr.h"
#include "sdk/managers/data/DraggedObjectData.h"

namespace sdk::managers {

class BaseCursorMgr : public BaseMgr {
public:
    static constexpr int STANDARD_CURSOR = -1;

    ~BaseCursorMgr() override;

    /// Takes `cursorContainerParent` (else the stage), `stage` and `deviceManufacturer`
    /// ("iOS" or "Android" make a phone: pointer hidden, touch offset (−60, −60)).
    void Init(const platform::Value& params) override;
    /// Forgets the cursors and the drag, lifts every block, stops hearing the pointer.
    void Destroy() override;

    /// Registers a cursor and answers its id; ids count up from 0 and are never reused.
    virtual int AddCursor(const platform::Value& cursor) { return STANDARD_CURSOR; }
    virtual void RemoveCursor(int id) {}
    virtual void SetCursor(int id, bool visibleOnMobile = false) { ShowCursor(); }
    void HideCursor(bool hideDragged = true);
    void ShowCursor();
    bool cursorHidden() const { return isCursorHidden_; }

    /// The object follows the pointer (with the touch offset) and is placed at once; none ends it.
    void SetDraggedCursor(std::shared_ptr<platform::DisplayObject> object);
    /// Drags the object with the pointer; `dragPoint` is the grab point in its own coordinates.
    virtual void StartDrag(std::shared_ptr<platform::DisplayObject> object, bool lockCenter = false,
                           std::optional<platform::Point> dragPoint = std::nullopt);
    /// The object stays where it is.
    void StopDrag() { draggedObjectData_.reset(); }
    std::shared_ptr<platform::DisplayObject> draggedObject() const;

    /// One mouse event kind ("click") or a list of kinds; misuse is logged.
    void BlockMouseEvents(const platform::Value& typeList);
    void UnblockMouseEvents(const platform::Value& typeList);
    bool IsMouseEventBlocked(const std::string& kind) const;
    const std::vector<std::string>& blockedMouseEvents() const { return blockedEvents_; }

    /// Whether the platform offers native cursors.
    static bool nativeCursorsSupported();

    int cursorsCount() const { return cursorsCount_; }
    bool isMobile() const { return isMobile_; }
    platform::Point touchOffset() const { return touchOffset_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& cursorContainerParent() const {
        return cursorContainerParent_;
    }
    /// The pointer in stage coordinates, as last heard.
    platform::Point pointerPosition() const;

protected:
    /// Step of HideCursor and ShowCursor: the flag and the system pointer.
    virtual void setHidden(bool hidden);
    /// Whether a current cursor (object or native name) is set.
    virtual bool hasCurrentCursor() const { return false; }
    /// The pointer in the coordinates of `space`.
    platform::Point pointerIn(const platform::DisplayObject& space) const;
    void placeFollowers();
    int nextId() {
        ++cursorsCount_;
        return cursorIdToAdd_++;
    }
    void forgotOne() {
        if (cursorsCount_ > 0) --cursorsCount_;
    }
    void resetCursors() { cursorsCount_ = 0; }

    std::shared_ptr<platform::DisplayObjectContainer> cursorContainerParent_;
    std::shared_ptr<platform::DisplayObject> draggedCursorSpr_;
    std::optional<data::DraggedObjectData> draggedObjectData_;
    bool isCursorHidden_ = true;

private:
    void onMouseMove(platform::MouseEvent& event);
    void blockOne(const std::string& kind);
    void unblockOne(const std::string& kind);
    void listenTo(std::shared_ptr<platform::DisplayObject> source);

    std::shared_ptr<platform::DisplayObject> moveSource_;
    std::vector<std::string> blockedEvents_;
    std::map<std::string, platform::Handler> blockers_;
    int cursorsCount_ = 0;
    int cursorIdToAdd_ = 0;
    bool isMobile_ = false;
    platform::Point touchOffset_;
    platform::Point pointer_;
};

}  // namespace sdk::managers
