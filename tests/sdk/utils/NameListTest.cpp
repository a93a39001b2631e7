/*
 * Runs one table of texts and options through the name splitter and compares both the names and
 * the flag that tells whether the bound cut some off. A new rule needs just a new row, whose first
 * text identifies it in a failure.
 */
#include <gtest/gtest.h>

#include "sdk/utils/NameList.h"

using sdk::utils::NameList;

namespace {
using Names = std::vector<std::string>;

struct Case {
    const char* what;
    std::string text;
    // Designated initialisers must follow the declaration order of Options, so rows name trim
    // before keepEmpty before maxCount.
    NameList::Options options;
    Names names;
    bool cut;
};

// The bound counts kept names. With empties dropped and a bound of 2, "a,b,," loses no name and is
// not cut, while "a,b,,c" loses c and is.
const Case kCases[] = {
    {"plain list", "key,door.handle,coin", {}, {"key", "door.handle", "coin"}, false},
    {"empty text is one empty name", "", {}, {""}, false},
    {"empty text drops to nothing", "", {.keepEmpty = false}, {}, false},
    {"empties kept where they stand", ",a,,b,", {}, {"", "a", "", "b", ""}, false},
    {"empties left out", ",a,,b,", {.keepEmpty = false}, {"a", "b"}, false},
    {"trailing comma keeps a last empty name", "a,", {}, {"a", ""}, false},
    {"spaces kept without trim", " a , b ", {}, {" a ", " b "}, false},
    {"trim strips blanks, tabs and line breaks", " a\t,\r\nb \n", {.trim = true}, {"a", "b"}, false},
    {"a name of blanks trims to empty and is kept", "a, ,b", {.trim = true}, {"a", "", "b"}, false},
    {"a name of blanks trims to empty and is dropped", "a, ,b", {.trim = true, .keepEmpty = false}, {"a", "b"}, false},
    {"exactly the bound is not cut", "a,b,c", {.maxCount = 3}, {"a", "b", "c"}, false},
    {"past the bound is cut", "a,b,c,d", {.maxCount = 3}, {"a", "b", "c"}, true},
    {"bound counts kept empties", ",,,", {.maxCount = 2}, {"", ""}, true},
    {"bound counts only kept names", ",a,,b,,", {.keepEmpty = false, .maxCount = 2}, {"a", "b"}, false},
    {"dropped empties past the bound are no cut", "a,b,,", {.keepEmpty = false, .maxCount = 2}, {"a", "b"}, false},
    {"a name past the bound after empties is cut", "a,b,,c", {.keepEmpty = false, .maxCount = 2}, {"a", "b"}, true},
    {"a zero bound keeps nothing", "a", {.maxCount = 0}, {}, true},
    {"other separator", "1|16|", {.separator = '|'}, {"1", "16", ""}, false},
    {"commas are names under another separator", "a,b|c", {.separator = '|'}, {"a,b", "c"}, false},
};

TEST(NameListTest, splitsByTheOptions) {
    for (const Case& c : kCases) {
        // Starts as the opposite of the expected flag, so a split that never writes it fails the
        // row.
        bool cut = !c.cut;
        EXPECT_EQ(NameList::split(c.text, c.options, &cut), c.names) << c.what;
        EXPECT_EQ(cut, c.cut) << c.what;
    }
}
}  // namespace
