#pragma once
// Cursors drawn as display objects: a package symbol or any node (an
// inventory item being carried) placed on top of the cursor parent, where it
// follows the pointer while the system pointer is hidden.

#include <map>
#include <memory>

#include "sdk/managers/BaseCursorMgr.h"

namespace sdk::managers {

class CustomCursorMgr : public BaseCursorMgr {
public:
    static CustomCursorMgr& GetInstance();

    /// A symbol's class name, a display object, or a {name, library} record. Throws
    /// core::ArgumentError for other kinds and std::runtime_error for an undefined symbol.
    int AddCursor(const platform::Value& cursor) override;
    /// Unknown ids are ignored; removing the current (or the last) cursor returns to the standard pointer.
    void RemoveCursor(int id) override;
    /// STANDARD_CURSOR takes the cursor object down; on a phone the object is invisible
    /// unless `visibleOnMobile`.
    void SetCursor(int id, bool visibleOnMobile = false) override;
    void Destroy() override;

    /// The current cursor object, or none.
    std::shared_ptr<platform::DisplayObject> cursorSprite() const { return customCursor_; }

protected:
    void setHidden(bool hidden) override;
    bool hasCurrentCursor() const override { return customCursor_ != nullptr; }

private:
    std::map<int, std::shared_ptr<platform::DisplayObject>> cursorsList_;
    std::shared_ptr<platform::DisplayObject> customCursor_;
};

/// Makes the display object of a cursor argument; shared by both managers.
std::shared_ptr<platform::DisplayObject> cursorImage(const platform::Value& cursor);

}  // namespace sdk::managers
