#pragma once
// Operating-system cursors made from symbols: each frame of the image drawn
// once into a 32 × 32 bitmap, animated at the cursor's frame rate, and
// switched by naming the registered cursor.

#include <map>
#include <string>

#include "sdk/managers/BaseCursorMgr.h"

namespace sdk::managers {

class NativeCursorMgr : public BaseCursorMgr {
public:
    static NativeCursorMgr& GetInstance();

    /// A symbol's class name, a display object, or a {name, library} record, with optional
    /// `fps` and `hotSpot` ({x, y}) fields (a record) or properties (a display object).
    /// Registered with the platform as "cursor<id>". Throws as CustomCursorMgr::AddCursor.
    int AddCursor(const platform::Value& cursor) override;
    void RemoveCursor(int id) override;
    /// Shows the pointer; any id but STANDARD_CURSOR makes that native cursor current.
    void SetCursor(int id, bool visibleOnMobile = false) override;
    void Destroy() override;

    /// The name of the current native cursor; empty when none.
    const std::string& customCursor() const { return customCursor_; }
    /// The platform name of a registered id; empty when none.
    std::string cursorName(int id) const;

protected:
    bool hasCurrentCursor() const override { return !customCursor_.empty(); }

private:
    std::map<int, std::string> cursorsList_;
    std::string customCursor_;
};

}  // namespace sdk::managers
