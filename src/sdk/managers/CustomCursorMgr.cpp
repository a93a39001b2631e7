/*
 * Keeps display objects under ids and shows one of them in place of the system pointer. SetCursor
 * adds the chosen object to the cursor parent and hands it to SetDraggedCursor, after which the
 * base class moves it with the pointer. While customCursor_ is set, hiding and showing act on that
 * object; once it is null they reach the system pointer again.
 */
#include "sdk/managers/CustomCursorMgr.h"

#include <stdexcept>

#include "platform/app/CursorBackend.h"
#include "sdk/core/ArgumentError.h"
#include "sdk/core/SingleInstance.h"
#include "sdk/managers/LibraryMgr.h"

namespace sdk::managers {

using platform::Value;

std::shared_ptr<platform::DisplayObject> cursorImage(const Value& cursor) {
    if (auto object = cursor.objectAs<platform::DisplayObject>()) return object;
    std::string name, library;
    if (cursor.isString()) name = cursor.stringRef();
    else if (cursor.isRecord() && cursor.get("name").isString()) {
        name = cursor.get("name").stringRef();
        library = cursor.get("library").asString();
    } else {
        throw core::ArgumentError(
            "Wrong \"cursor\" param type - the name of a symbol, a display object or a {name, library} record "
            "expected.");
    }
    // A plain string leaves library empty; only a record can name one.
    auto image = LibraryMgr::GetInstance().GetDefinitionFromLibrary(name, library).create();
    if (!image) throw std::runtime_error("Can't make a cursor of \"" + name + "\": no loaded package defines it.");
    return image;
}

CustomCursorMgr& CustomCursorMgr::GetInstance() { return core::SingleInstances::of<CustomCursorMgr>(); }

int CustomCursorMgr::AddCursor(const Value& cursor) {
    // The image is made before an id is taken, so when cursorImage throws, neither the count nor
    // the next id has changed.
    auto image = cursorImage(cursor);
    int id = nextId();
    cursorsList_[id] = image;
    return id;
}

void CustomCursorMgr::RemoveCursor(int id) {
    auto it = cursorsList_.find(id);
    if (it == cursorsList_.end()) return;
    // Compared before the erase, which invalidates the iterator. The test is by object, not id: if
    // one object is registered under two ids, removing either takes it down as the current cursor.
    bool wasCurrent = it->second == customCursor_;
    cursorsList_.erase(it);
    forgotOne();
    if (wasCurrent || cursorsList_.empty()) SetCursor(STANDARD_CURSOR);
}

void CustomCursorMgr::setHidden(bool hidden) {
    if (customCursor_) {
        // The object stands for the pointer; the system pointer stays as it is.
        isCursorHidden_ = hidden;
        customCursor_->setVisible(!hidden);
        return;
    }
    BaseCursorMgr::setHidden(hidden);
}

void CustomCursorMgr::SetCursor(int id, bool visibleOnMobile) {
    // The old cursor object is still set here, so this makes that object visible before it is
    // taken down. The second ShowCursor, after the reset, is the one that reaches the system
    // pointer.
    ShowCursor();
    if (customCursor_) {
        SetDraggedCursor(nullptr);
        if (cursorContainerParent_ && customCursor_->parent() == cursorContainerParent_.get())
            cursorContainerParent_->removeChild(customCursor_.get());
        customCursor_.reset();
        ShowCursor();
    }
    if (id == STANDARD_CURSOR) return;
    auto it = cursorsList_.find(id);
    if (it == cursorsList_.end()) {
        LogError("Can't load a cursor with Id " + std::to_string(id) + ".");
        // The former cursor is already gone by now, so an unknown id leaves the standard pointer
        // in use.
        return;
    }
    customCursor_ = it->second;
    // The cursor must never take the clicks meant for what lies under it.
    if (auto* interactive = dynamic_cast<platform::InteractiveObject*>(customCursor_.get()))
        interactive->setMouseEnabled(false);
    if (auto* container = dynamic_cast<platform::DisplayObjectContainer*>(customCursor_.get()))
        container->setMouseChildren(false);
    // Goes straight to the backend, since setHidden would now hide the cursor object instead.
    platform::cursorBackend().setPointerVisible(false);
    customCursor_->setVisible(!isMobile() || visibleOnMobile);
    if (cursorContainerParent_) cursorContainerParent_->addChild(customCursor_);
    SetDraggedCursor(customCursor_);
}

void CustomCursorMgr::Destroy() {
    if (customCursor_ && cursorContainerParent_ && customCursor_->parent() == cursorContainerParent_.get())
        cursorContainerParent_->removeChild(customCursor_.get());
    customCursor_.reset();
    cursorsList_.clear();
    BaseCursorMgr::Destroy();
}

}  // namespace sdk::managers
