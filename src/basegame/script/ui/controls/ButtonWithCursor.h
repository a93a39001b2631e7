#pragma once
// A plain button that shows a cursor of its own while the pointer is over it
// (unless an item is being carried on the cursor) and restores the game's
// default cursor when the pointer leaves.
//
// The cursor work is done by a cursor holder, which the game's cursor code
// provides through `setCursorHolderFactory`; until it does, the button only
// acts as a plain button.

#include <functional>
#include <memory>
#include <string>

#include "sdk/ui/controls/ButtonBase.h"

namespace basegame::script::ui::controls {

class ButtonWithCursor : public sdk::ui::controls::ButtonBase {
public:
    static constexpr int CURSOR_OVER = 0;
    static constexpr int CURSOR_OUT = 1;

    /// What the button needs of a per-object cursor holder.
    class CursorHolder {
    public:
        virtual ~CursorHolder() = default;
        /// The cursor type name to show on roll-over.
        virtual void setCustomCursorType(const std::string& type) = 0;
        /// Shows the holder's cursor unless an item is carried on the cursor.
        virtual void listenerRollOver() = 0;
        virtual void resetGameDefaultCursor() = 0;
    };
    /// Makes a holder; a new holder restores the game's default cursor.
    using CursorHolderFactory = std::function<std::unique_ptr<CursorHolder>()>;
    static void setCursorHolderFactory(CursorHolderFactory factory);

    /// params: `overCursor` (cursor type name, default "0") and `eventSoundsList`.
    ButtonWithCursor(Content content, const platform::Value& params = {});

    /// None while no factory is installed.
    CursorHolder* cursorHolder() const { return cursor_.get(); }

protected:
    void onMouseOverEvent(platform::Event& event) override;
    void onMouseOutEvent(platform::Event& event) override;

    int curCursorType = CURSOR_OUT;

private:
    std::unique_ptr<CursorHolder> cursor_;
};

}  // namespace basegame::script::ui::controls
