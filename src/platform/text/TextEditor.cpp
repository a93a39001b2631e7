/*
 * Holds an input field's text with its caret and anchor, and keeps both between 0 and length().
 * Typing filters and trims its input first; typing and both deletions then go through
 * replaceSelection(), which collapses the selection. The moves change caret_ and, unless they
 * extend, anchor_ with it.
 */
#include "platform/text/TextEditor.h"

#include <algorithm>

namespace platform {

void TextEditor::setText(std::u32string t) {
    text_ = std::move(t);
    // Clamps the old selection to the new text: a caret at 8 becomes 3 in a text of 3.
    select(anchor_, caret_);
}

void TextEditor::select(int anchor, int caret) {
    anchor_ = std::clamp(anchor, 0, length());
    caret_ = std::clamp(caret, 0, length());
}

void TextEditor::replaceSelection(const std::u32string& with) {
    int b = selectionBegin();
    text_.replace(size_t(b), size_t(selectionEnd() - b), with);
    caret_ = anchor_ = b + int(with.size());
}

bool TextEditor::type(const std::u32string& typed) {
    std::u32string kept;
    for (char32_t c : typed) {
        bool lineBreak = c == U'\n' || c == U'\r';
        if (lineBreak ? !multiline_ : (c < 0x20 || c == 0x7F)) continue;
        if (!lineBreak && !restrict_.allows(c)) continue;
        kept += c;
    }
    if (maxChars_ > 0) {
        // Selected characters free their places: limit 5, length 4 and 2 selected leave 5 - (4 -
        // 2) = 3. Text set past the limit gives a negative room, which counts as 0.
        int room = maxChars_ - (length() - (selectionEnd() - selectionBegin()));
        kept.resize(size_t(std::clamp(room, 0, int(kept.size()))));
    }
    // Typing nothing over a selection leaves it (a refused character deletes nothing).
    if (kept.empty()) return false;
    replaceSelection(kept);
    return true;
}

bool TextEditor::backspace() {
    if (!hasSelection()) {
        if (caret_ == 0) return false;
        // Selects one character for replaceSelection() to remove.
        anchor_ = caret_ - 1;
    }
    replaceSelection({});
    return true;
}

bool TextEditor::deleteForward() {
    if (!hasSelection()) {
        if (caret_ == length()) return false;
        anchor_ = caret_ + 1;
    }
    replaceSelection({});
    return true;
}

void TextEditor::moveTo(int to, bool extend) {
    caret_ = std::clamp(to, 0, length());
    if (!extend) anchor_ = caret_;
}

void TextEditor::left(bool extend) {
    if (hasSelection() && !extend) moveTo(selectionBegin(), false);
    else moveTo(caret_ - 1, extend);
}

void TextEditor::right(bool extend) {
    if (hasSelection() && !extend) moveTo(selectionEnd(), false);
    else moveTo(caret_ + 1, extend);
}

}  // namespace platform
