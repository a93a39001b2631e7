#pragma once
// The editing model of an input field: text as characters, a caret and a
// selection anchor, and the rules typing obeys (longest length, allowed
// characters, one line). Indices count characters, never bytes.
//
// Implemented: [x] typing over the selection, [x] maxChars cut-off, [x] restrict,
//              [x] backspace/delete, [x] caret moves with and without selection, [x] select all.
// Missing:     [ ] word moves, [ ] clipboard, [ ] undo, [ ] input-method composition.

#include <string>

#include "platform/text/TextRestrict.h"

namespace platform {

class TextEditor {
public:
    const std::u32string& text() const { return text_; }
    /// Replaces the text without the typing rules; the selection is kept within it.
    void setText(std::u32string t);

    /// 0 for no limit.
    int maxChars() const { return maxChars_; }
    void setMaxChars(int n) { maxChars_ = n < 0 ? 0 : n; }
    void setRestrict(const std::string& pattern) { restrict_ = TextRestrict(pattern); }
    bool multiline() const { return multiline_; }
    void setMultiline(bool v) { multiline_ = v; }

    int caret() const { return caret_; }
    int anchor() const { return anchor_; }
    int selectionBegin() const { return caret_ < anchor_ ? caret_ : anchor_; }
    int selectionEnd() const { return caret_ < anchor_ ? anchor_ : caret_; }
    bool hasSelection() const { return caret_ != anchor_; }
    /// Both clamped to the text.
    void select(int anchor, int caret);
    void selectAll() { select(0, length()); }

    /// Types `typed` over the selection: refused characters and control characters
    /// drop out, then what would pass maxChars. Answers whether the text changed.
    bool type(const std::u32string& typed);
    /// Deletes the selection, else the character before the caret.
    bool backspace();
    /// Deletes the selection, else the character after the caret.
    bool deleteForward();
    /// Moves the caret to `to`; `extend` keeps the anchor (shift held).
    void moveTo(int to, bool extend);
    /// One character left or right; without `extend` a selection collapses to its edge.
    void left(bool extend);
    void right(bool extend);

    int length() const { return int(text_.size()); }

private:
    void replaceSelection(const std::u32string& with);

    std::u32string text_;
    int caret_ = 0, anchor_ = 0;
    int maxChars_ = 0;
    bool multiline_ = false;
    TextRestrict restrict_;
};

}  // namespace platform
