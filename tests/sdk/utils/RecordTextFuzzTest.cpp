// Randomised checks of the record text: random value trees survive writing and
// reading, and damaged texts are either refused or read into a tree that the
// writer can write again. Seeded, so a failure repeats.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "sdk/utils/RecordText.h"
#include "sdk/utils/RecordTree.h"

using platform::Value;
using sdk::utils::RecordText;
using sdk::utils::RecordTree;

namespace {

struct Gen {
    // The standard fixes this engine's sequence but not the results of the distributions, so a
    // seed may give other trees under another standard library.
    std::mt19937 rng;
    explicit Gen(unsigned seed) : rng(seed) {}

    // Gives 0 to n - 1. n must be at least 1, since a distribution from 0 to -1 is undefined.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    // Keys that start with a digit are included because list positions are written as names too.
    // With so few keys, one record may draw the same key twice.
    std::string key() {
        static const char* keys[] = {"name", "state", "0", "1", "12", "id", "_x", "a1", "showAnim", "bookPages", "9z"};
        return keys[below(static_cast<int>(std::size(keys)))];
    }

    // Splits a code point into six-bit groups behind a lead byte that tells the length. For
    // example 0xE9 gives C3 A9: the top bits are 3, the low six are 0x29. Surrogates are not
    // rejected here, so callers must not pass them.
    static void appendUtf8(std::string& out, char32_t c) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }

    // One draw in five takes a whole text that the format could confuse with a flag or an escape.
    // The rest are 0 to 11 code points long, each from one of five equally likely ranges.
    std::string text() {
        static const char* whole[] = {"true", "false", "", "empty", "error", "%", "%25", "%u0416", "a+b", "100%"};
        if (below(5) == 0) return whole[below(static_cast<int>(std::size(whole)))];
        std::string s;
        for (int n = below(12); n > 0; --n) {
            char32_t c;
            switch (below(5)) {
                case 0: c = static_cast<char32_t>(0x20 + below(0x5F)); break;  // printable ASCII
                // These nine characters have a meaning in markup, in escapes or as white space, so
                // they are drawn far more often than chance would give.
                case 1: c = static_cast<char32_t>("<>&\"'%\n\t="[below(9)]); break;
                case 2: c = static_cast<char32_t>(0xA0 + below(0x60)); break;  // Latin-1
                case 3:
                    // The highest result is 0x100 + 0xD6FF = 0xD7FF, just below the first
                    // surrogate.
                    c = static_cast<char32_t>(0x100 + below(0xD700));
                    break;  // the rest of the BMP below surrogates
                // Code points here need two UTF-16 units, which exercises the paired escapes.
                default: c = static_cast<char32_t>(0x10000 + below(0x10000)); break;  // beyond the BMP
            }
            appendUtf8(s, c);
        }
        return s;
    }

    // One draw in three is a special value near a change of notation or at the limits of double.
    // The others spread over about sixty powers of ten, from 1e-30 to 1e29 times the mantissa.
    double number() {
        static const double special[] = {0.5,
                                         5,
                                         -1,
                                         1e21,
                                         1.5e-7,
                                         0.000001,
                                         1e-7,
                                         1e20,
                                         0.1 + 0.2,
                                         std::numeric_limits<double>::max(),
                                         std::numeric_limits<double>::denorm_min(),
                                         std::nan(""),
                                         std::numeric_limits<double>::infinity(),
                                         -std::numeric_limits<double>::infinity()};
        if (below(3) == 0) return special[below(static_cast<int>(std::size(special)))];
        std::uniform_real_distribution<double> mantissa(-10, 10);
        return mantissa(rng) * std::pow(10.0, below(60) - 30);
    }

    Value value(int depth) {
        // Past depth 3 just the four leaf kinds remain, which ends the recursion: containers nest
        // at most four levels below the root.
        switch (below(depth > 3 ? 4 : 7)) {
            case 0: return Value(below(2) == 0);
            case 1: return Value(number());
            case 2: return Value(text());
            // An undefined value is not written, so expected() drops it as well.
            case 3: return Value();
            case 4:
            case 5: return record(depth + 1);
            default: {
                Value l = Value::newList();
                for (int n = below(4); n > 0; --n) l.list()->push(value(depth + 1));
                return l;
            }
        }
    }

    Value record(int depth) {
        Value r = Value::newRecord();
        // Up to five entries, possibly none, so empty records are covered.
        for (int n = below(6); n > 0; --n) r.record()->set(key(), value(depth));
        return r;
    }
};

// What a written value reads back as: flags stay, numbers and texts are texts
// (the texts "true" and "false" become flags), lists become records keyed by position.
Value expected(const Value& v) {
    if (v.isBool()) return v;
    // Comparing numbers as texts also lets NaN match, which as a number would differ from itself.
    if (v.isNumber()) return Value(Value::numberToString(v.asNumber()));
    if (v.isString()) {
        if (v.stringRef() == "true") return Value(true);
        if (v.stringRef() == "false") return Value(false);
        return v;
    }
    // What is left must be a list or a record. An undefined value has neither, so both loops skip
    // those before recursing.
    Value r = Value::newRecord();
    if (v.isList()) {
        const auto& items = v.list()->items();
        // The key is the original position, so a skipped item leaves a gap: an undefined item
        // followed by "b" becomes the single entry "1".
        for (size_t i = 0; i < items.size(); ++i)
            if (!items[i].isNone()) r.record()->set(std::to_string(i), expected(items[i]));
    } else {
        for (const auto& [k, item] : v.record()->entries())
            if (!item.isNone()) r.record()->set(k, expected(item));
    }
    return r;
}

// Same entries and values, whatever the order.
::testing::AssertionResult sameTree(const Value& a, const Value& b, const std::string& at = "") {
    if (a.isRecord() != b.isRecord()) return ::testing::AssertionFailure() << "kind differs at '" << at << "'";
    if (!a.isRecord()) {
        if (a == b) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "value differs at '" << at << "'";
    }
    // Equal sizes plus finding each key of a in b prove that the key sets match, so b need not be
    // walked.
    if (a.record()->size() != b.record()->size())
        return ::testing::AssertionFailure() << "entry count differs at '" << at << "'";
    for (const auto& [k, item] : a.record()->entries()) {
        if (!b.record()->has(k)) return ::testing::AssertionFailure() << "'" << at << "." << k << "' is missing";
        // The path grows with each level, so a failure deep in the tree names the entry, as in
        // ".state.id".
        auto r = sameTree(item, b.record()->get(k), at + "." + k);
        if (!r) return r;
    }
    return ::testing::AssertionSuccess();
}

// Counts the problems the tree builder reports instead of failing, so the caller decides what is
// allowed. The element is held in a local until its node has been written.
std::string write(const Value& tree, int* problems = nullptr) {
    auto element = RecordTree::toElement(tree, "data", [&](const std::string&) {
        if (problems) ++*problems;
    });
    return RecordText::write(element->node());
}

}  // namespace

TEST(RecordTextFuzzTest, randomTreesReadBackAsWritten) {
    Gen gen(20261227);
    for (int round = 0; round < 2000; ++round) {
        Value tree = gen.record(0);
        int problems = 0;
        std::string text = write(tree, &problems);
        // The generator makes nothing unwritable, so a single reported problem is a failure.
        ASSERT_EQ(problems, 0) << text;
        std::string error;
        auto doc = RecordText::read(text, &error);
        ASSERT_TRUE(doc) << error << "\n" << text;
        Value back = Value::newRecord();
        RecordTree::fill(doc->document_element(), back);
        ASSERT_TRUE(sameTree(back, expected(tree))) << text;
        // Written again, what was read gives the same tree.
        auto again = RecordText::read(write(back), &error);
        ASSERT_TRUE(again) << error;
        Value twice = Value::newRecord();
        RecordTree::fill(again->document_element(), twice);
        // No expected() is needed this time: back already holds just flags, texts and records,
        // which must come through unchanged.
        ASSERT_TRUE(sameTree(twice, back)) << text;
    }
}

TEST(RecordTextFuzzTest, damagedTextsAreRefusedOrReadIntoAWritableTree) {
    Gen gen(4711);
    const char pieces[] = "<>/=\"' \n%&;#x0a_-?!";
    int accepted = 0, refused = 0;
    for (int round = 0; round < 5000; ++round) {
        std::string text = write(gen.record(0));
        for (int n = 1 + gen.below(4); n > 0; --n) {
            // The empty text is handled apart because below(0) has no valid range. An earlier
            // change in this loop may have emptied it.
            size_t at = text.empty() ? 0 : static_cast<size_t>(gen.below(static_cast<int>(text.size())));
            switch (gen.below(5)) {
                case 0:
                    // erase stops at the end of the text, so the count needs no check.
                    if (!text.empty()) text.erase(at, 1 + gen.below(3));
                    break;
                // The minus one leaves out the literal's closing NUL.
                case 1: text.insert(at, 1, pieces[gen.below(static_cast<int>(sizeof pieces - 1))]); break;
                case 2:
                    // Any byte may appear, including NUL and bytes that break a UTF-8 sequence.
                    if (!text.empty()) text[at] = static_cast<char>(gen.below(256));
                    break;
                // Repeats up to eight bytes in place, which can double a quote, a tag or part of a
                // name.
                case 3: text.insert(at, text.substr(at, 1 + gen.below(8))); break;
                // Cuts the text off at that point, possibly to nothing.
                default: text.resize(at); break;
            }
        }
        std::string error;
        auto doc = RecordText::read(text, &error);
        if (!doc) {
            // A refusal must come with an explanation.
            EXPECT_FALSE(error.empty()) << text;
            ++refused;
            continue;
        }
        ++accepted;
        ASSERT_TRUE(doc->document_element()) << text;
        Value tree = Value::newRecord();
        RecordTree::fill(doc->document_element(), tree);
        // Whatever the reader takes in, the writer can write and the reader read again.
        int problems = 0;
        std::string rewritten = write(tree, &problems);
        EXPECT_EQ(problems, 0) << text;
        auto again = RecordText::read(rewritten, &error);
        ASSERT_TRUE(again) << error << "\n" << text << "\n" << rewritten;
        Value back = Value::newRecord();
        RecordTree::fill(again->document_element(), back);
        // The tree came from a text, so it holds only what the format can express and is compared
        // directly.
        ASSERT_TRUE(sameTree(back, tree)) << text << "\n" << rewritten;
    }
    // Both outcomes happen, so the mutations reach the reader's rules.
    EXPECT_GT(accepted, 100);
    EXPECT_GT(refused, 100);
}
