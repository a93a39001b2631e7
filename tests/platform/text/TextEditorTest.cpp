/*
 * Drives the editing rules behind a text field without any display: which characters a restrict
 * pattern lets through, how edits treat the limit and the selection, and how the caret moves.
 * Texts are decoded to code points on the way in and encoded again for comparison, so positions
 * and limits count characters, not bytes. Most rules sit in tables whose rows each start from a
 * new object; the caret test instead carries one editor through a sequence in which each step
 * builds on the last.
 */
#include "platform/text/TextEditor.h"

#include <gtest/gtest.h>

#include "platform/core/Utf8.h"

using namespace platform;

namespace {
std::u32string u(const std::string& s) { return utf8::decode(s); }
std::string s8(const std::u32string& s) { return utf8::encode(s); }
}  // namespace

TEST(TextRestrict, PatternsAcceptAndRefuseCharacters) {
    struct Case {
        const char* pattern;
        const char* accepted;
        const char* refused;
    } cases[] = {
        {"", "aZ9 -^\\é", ""},
        {"A-Z", "AQZ", "aq0 -"},
        {"a-z0-9", "az09", "AZ_ "},
        {"^0-9", "aZ -", "059"},
        {"a-z^q", "apz", "qA"},           // ^ switches to refusing what follows
        {"^a-z^m", "Am", "az"},           // and back to accepting
        {"\\-\\^\\\\", "-^\\", "a"},      // escaped specials stand for themselves
        {"z-a", "amz", "A"},              // a reversed range is the same range
        {"a-", "a-", "b"},                // a dangling dash is a dash
        {"A-Za-zÀ-ÿ", "ÄöüßÉàÿ", "ŒĀ1"},  // code points, not bytes
    };
    for (const auto& c : cases) {
        TextRestrict r(c.pattern);
        SCOPED_TRACE(c.pattern);
        // Checks each character by itself, so a failure names both the pattern and the character.
        // An empty list checks nothing.
        for (char32_t ch : u(c.accepted)) EXPECT_TRUE(r.allows(ch)) << s8({ch});
        for (char32_t ch : u(c.refused)) EXPECT_FALSE(r.allows(ch)) << s8({ch});
    }
}

TEST(TextEditor, EditsFollowMaxCharsRestrictAndTheSelection) {
    enum Op { Type, Backspace, Delete };
    struct Case {
        const char* name;
        const char* start;
        // A caret below the anchor is a backwards selection, as in the row with 3 and 1. Equal
        // values mean a bare caret.
        int anchor, caret;
        // 0 sets no limit: the first row grows from two characters to three with it.
        int maxChars;
        const char* restrict;
        Op op;
        const char* typed;
        const char* text;
        int caretAfter;
        bool changed;
    } cases[] = {
        {"typing at the caret", "ac", 1, 1, 0, "", Type, "b", "abc", 2, true},
        {"maxChars cuts what does not fit", "abc", 3, 3, 5, "", Type, "defgh", "abcde", 5, true},
        {"a full field takes nothing", "abcde", 5, 5, 5, "", Type, "f", "abcde", 5, false},
        {"the selection makes room", "abcde", 1, 3, 5, "", Type, "XYZ", "aXYde", 3, true},
        {"restrict drops refused characters", "", 0, 0, 0, "A-Z", Type, "aBc1D", "BD", 2, true},
        {"restrict exclusion", "", 0, 0, 0, "^0-9", Type, "a1b2", "ab", 2, true},
        {"restrict before maxChars", "", 0, 0, 3, "a-z", Type, "1a2b3c4d", "abc", 3, true},
        {"accents count as one character", "", 0, 0, 4, "", Type, "äöüßé", "äöüß", 4, true},
        {"French and German letters pass a Latin range", "", 0, 0, 0, "a-zà-ÿ", Type, "déjà-vu für", "déjàvufür", 9,
         true},
        {"control characters and line breaks drop out", "", 0, 0, 0, "", Type, "a\tb\nc\x7f", "abc", 3, true},
        {"a refused character keeps the selection", "abc", 0, 3, 0, "a-z", Type, "1", "abc", 3, false},
        {"typing replaces a backwards selection", "abcd", 3, 1, 0, "", Type, "X", "aXd", 2, true},
        {"backspace at the start does nothing", "abc", 0, 0, 0, "", Backspace, "", "abc", 0, false},
        {"backspace deletes before the caret", "abc", 2, 2, 0, "", Backspace, "", "ac", 1, true},
        {"backspace deletes the selection only", "abcd", 1, 3, 0, "", Backspace, "", "ad", 1, true},
        {"delete at the end does nothing", "abc", 3, 3, 0, "", Delete, "", "abc", 3, false},
        {"delete takes the character after the caret", "abc", 0, 0, 0, "", Delete, "", "bc", 0, true},
        {"delete of a multibyte character", "aßc", 1, 1, 0, "", Delete, "", "ac", 1, true},
    };
    // In "the selection makes room", five characters with 1 to 3 selected leave three once the
    // selection goes. The limit of 5 then has room for two, so "XYZ" is cut to "XY", the text
    // becomes "aXYde" and the caret ends at 3.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextEditor e;
        e.setText(u(c.start));
        e.select(c.anchor, c.caret);
        // The limits are set once the start text and selection are in place, so each row shows
        // what they do to the edit.
        e.setMaxChars(c.maxChars);
        e.setRestrict(c.restrict);
        // Each operation returns whether it changed the text. The typed column counts only for
        // Type.
        bool changed = c.op == Type ? e.type(u(c.typed)) : c.op == Backspace ? e.backspace() : e.deleteForward();
        EXPECT_EQ(s8(e.text()), c.text);
        EXPECT_EQ(e.caret(), c.caretAfter);
        // A row that changes nothing must also leave its selection alone: "1" refused over the
        // selected "abc" still has all three selected.
        EXPECT_EQ(e.hasSelection(), !c.changed && c.anchor != c.caret);  // an edit leaves a bare caret
        EXPECT_EQ(changed, c.changed);
    }
}

TEST(TextEditor, CaretMovesExtendOrCollapseTheSelection) {
    TextEditor e;
    e.setText(u("hello"));
    // Puts anchor and caret both at 5. The two extending steps then move only the caret, to 3,
    // which leaves 3 to 5 selected.
    e.moveTo(5, false);
    e.left(true);
    e.left(true);
    EXPECT_EQ(e.selectionBegin(), 3);
    EXPECT_EQ(e.selectionEnd(), 5);
    e.right(false);  // collapses to the selection's right edge
    EXPECT_EQ(e.caret(), 5);
    EXPECT_FALSE(e.hasSelection());
    // Extends from the bare caret at 5 back to 0, so the anchor stays behind at 5.
    e.moveTo(0, true);
    EXPECT_EQ(e.anchor(), 5);
    e.left(false);  // collapses to the left edge, no further
    EXPECT_EQ(e.caret(), 0);
    e.left(false);
    EXPECT_EQ(e.caret(), 0);
    e.selectAll();
    EXPECT_EQ(e.selectionEnd() - e.selectionBegin(), 5);
    // New text shorter than the selection keeps it within the text.
    e.setText(u("hi"));
    EXPECT_EQ(e.selectionEnd(), 2);
    // The five selected characters shrank to the two of "hi", so typing replaces the whole new
    // text.
    EXPECT_TRUE(e.type(u("!")));
    EXPECT_EQ(s8(e.text()), "!");
}

// A line break passes in a multiline editor even though the pattern "a-z" doesn't list it. A
// single-line editor drops it, as the control character row above shows.
TEST(TextEditor, MultilineKeepsLineBreaks) {
    TextEditor e;
    e.setMultiline(true);
    e.setRestrict("a-z");
    EXPECT_TRUE(e.type(u("a\nb")));
    EXPECT_EQ(s8(e.text()), "a\nb");
}
