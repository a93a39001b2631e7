/*
 * Pins down the record text format with exact strings: how values are written, escaped, read back,
 * refused or left out. Writing goes from a value through RecordTree::toElement to
 * RecordText::write; reading goes through RecordText::read to RecordTree::fill. Two helpers wrap
 * these paths, and tests that need the reader's errors or the problems of filling call the steps
 * themselves. The trip loses some types, since numbers return as texts and lists as records.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "sdk/utils/RecordText.h"
#include "sdk/utils/RecordTree.h"

using platform::Value;
using sdk::utils::RecordText;
using sdk::utils::RecordTree;

namespace {

// Problems are collected if the caller asks for them and otherwise ignored, so a test that expects
// none must pass the vector to notice one.
std::string writeRecord(const Value& v, std::vector<std::string>* problems = nullptr) {
    auto element = RecordTree::toElement(v, "data", [&](const std::string& p) {
        if (problems) problems->push_back(p);
    });
    return RecordText::write(element->node());
}

// Entries are added to the target and none are cleared first. Value copies share their record, so
// a caller sees the entries in its own target even when it ignores the result.
Value readRecord(const std::string& text, Value target = Value::newRecord()) {
    std::string error;
    auto doc = RecordText::read(text, &error);
    EXPECT_TRUE(doc) << error << "\n" << text;
    // EXPECT_TRUE does not stop the function, so this return keeps a failed read from being
    // dereferenced.
    if (!doc) return Value();
    RecordTree::fill(doc->document_element(), target);
    return target;
}

}  // namespace

TEST(RecordTextTest, writesTheSixLineRecordAndReadsItBack) {
    // A record inside a list becomes a child element named by its position, here "0". Plain list
    // items become attributes instead, as with bookPages.
    Value achievement = platform::record({{"id", 3}, {"showAnim", true}});
    Value rec = platform::record({{"name", "Player 5"},
                                  {"state", 10003},
                                  {"firstTimePlayed", false},
                                  {"achievements", platform::list({achievement})},
                                  {"bookPages", platform::list({"p1", "p2"})},
                                  {"unset", Value()},
                                  {"none", nullptr}});
    // Attributes and children follow the order of the entries, so reordering the record above
    // changes this text.
    const std::string expected =
        "<data name=\"Player%205\" state=\"10003\" firstTimePlayed=\"false\">\n"
        "  <achievements>\n"
        "    <0 id=\"3\" showAnim=\"true\"/>\n"
        "  </achievements>\n"
        "  <bookPages 0=\"p1\" 1=\"p2\"/>\n"
        "</data>";
    EXPECT_EQ(writeRecord(rec), expected);

    Value back = readRecord(expected);
    EXPECT_EQ(back.get("name").stringRef(), "Player 5");
    EXPECT_EQ(back.get("state"), Value("10003"));  // numbers come back as texts
    EXPECT_EQ(back.get("firstTimePlayed"), Value(false));
    Value first = back.get("achievements").get("0");
    ASSERT_TRUE(first.isRecord());
    EXPECT_EQ(first.get("id"), Value("3"));
    EXPECT_EQ(first.get("showAnim"), Value(true));
    Value pages = back.get("bookPages");
    ASSERT_TRUE(pages.isRecord());  // lists come back as records keyed by position
    EXPECT_EQ(pages.get("0"), Value("p1"));
    EXPECT_EQ(pages.get("1"), Value("p2"));
    EXPECT_FALSE(back.has("unset"));
    EXPECT_FALSE(back.has("none"));
    // Seven entries went in; the undefined and the null one were not written.
    EXPECT_EQ(back.record()->size(), 5u);
}

// Full digits are used up to 1e20 and down to 0.000001; 1e21 and 1.5e-7 switch to an exponent.
// Negative zero loses its sign, and 0.1 + 0.2 needs 17 digits to be told apart from 0.3.
TEST(RecordTextTest, writesNumbersInTheirShortestRoundTripForm) {
    struct Case {
        double n;
        const char* text;
    } cases[] = {
        {0.5, "0.5"},
        {5, "5"},
        {-1, "-1"},
        {0, "0"},
        {-0.0, "0"},
        {1e21, "1e+21"},
        {1.5e-7, "1.5e-7"},
        {0.000001, "0.000001"},
        {1e20, "100000000000000000000"},
        {0.1 + 0.2, "0.30000000000000004"},
        {123.456, "123.456"},
        {-2.5e-300, "-2.5e-300"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {std::nan(""), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(writeRecord(platform::record({{"v", c.n}})), std::string("<data v=\"") + c.text + "\"/>") << c.text;
        // NaN would fail the comparison, as it equals nothing. Negative zero passes, because it
        // compares equal to 0.
        if (std::isfinite(c.n)) {
            EXPECT_EQ(std::strtod(c.text, nullptr), c.n) << c.text;
        }
    }
}

// Units below 256 become two hex digits and larger ones %u with four. U+1F600 lies 0xF600 above
// 0x10000: its upper ten bits, 0x3D, give D83D and its lower ten, 0x200, give DE00.
TEST(RecordTextTest, escapesByUtf16CodeUnitsAndDecodesTheSame) {
    struct Case {
        const char* text;
        const char* escaped;
    } cases[] = {
        {"AZaz09@*_+-./", "AZaz09@*_+-./"},
        {"Player 5", "Player%205"},
        {"\xC3\xA9", "%E9"},
        {"%", "%25"},
        {"\xD0\x96", "%u0416"},
        {"<&\"\n'>", "%3C%26%22%0A%27%3E"},
        {"\xF0\x9F\x98\x80", "%uD83D%uDE00"},  // one code point, two code units
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RecordText::escape(c.text), c.escaped) << c.text;
        EXPECT_EQ(RecordText::unescape(c.escaped), c.text) << c.escaped;
        // And through a whole record.
        Value back = readRecord(writeRecord(platform::record({{"t", c.text}})));
        EXPECT_EQ(back.get("t"), Value(c.text)) << c.escaped;
    }
    // Decoding does not fail: an incomplete or non-hex sequence stays as it stands. Small hex
    // digits are accepted, and a plus sign does not mean a space.
    struct Loose {
        const char* in;
        const char* out;
    } loose[] = {
        {"%", "%"},          {"%4", "%4"},         {"%zz", "%zz"},
        {"%u12", "%u12"},    {"%u12G4", "%u12G4"}, {"a+b", "a+b"},
        {"%e9", "\xC3\xA9"}, {"%41%u0042", "AB"},  {"\xD0\x96 raw", "\xD0\x96 raw"},
        {"100%", "100%"},
    };
    for (const Loose& c : loose) EXPECT_EQ(RecordText::unescape(c.in), c.out) << c.in;
}

TEST(RecordTextTest, readsFlagsListsAndEmptyElementsAsTheRulesSay) {
    Value rec = platform::record({{"yes", "true"},
                                  {"no", "false"},
                                  {"three", platform::list({"a", "b", "c"})},
                                  {"empty", platform::list()},
                                  {"nested", platform::list({platform::list({1, 2})})}});
    Value back = readRecord(writeRecord(rec));
    EXPECT_EQ(back.get("yes"), Value(true));  // a text "true" comes back as a flag
    EXPECT_EQ(back.get("no"), Value(false));
    Value three = back.get("three");
    ASSERT_TRUE(three.isRecord());
    EXPECT_EQ(three.record()->size(), 3u);
    EXPECT_EQ(three.get("2"), Value("c"));
    EXPECT_TRUE(back.get("empty").isRecord());
    EXPECT_EQ(back.get("empty").record()->size(), 0u);
    // The inner list is element "0" of nested, and its second item, the number 2, comes back as
    // the text "2" under key "1".
    EXPECT_EQ(back.get("nested").get("0").get("1"), Value("2"));
}

TEST(RecordTextTest, childElementsWinOverAttributesAndTheFirstAmongEquals) {
    // Repeated attributes are accepted, although XML forbids them. The root's name is not checked
    // either, as "anything" shows.
    Value back = readRecord(
        "<anything k=\"attr\" d=\"first\" d=\"second\" e=\"only\">\n"
        "  <k x=\"child1\"/>\n"
        "  <k x=\"child2\"/>\n"
        "</anything>");
    EXPECT_EQ(back.get("k").get("x"), Value("child1"));
    EXPECT_EQ(back.get("d"), Value("first"));
    EXPECT_EQ(back.get("e"), Value("only"));

    // Entries go into the record the caller gives; what the text lacks stays.
    Value target = platform::record({{"kept", 1}, {"e", "old"}});
    // The returned value is dropped on purpose; the entries are looked up through the caller's own
    // target.
    readRecord("<0 id=\"3\" e=\"new\"/>", target);
    EXPECT_EQ(target.get("kept"), Value(1));
    EXPECT_EQ(target.get("e"), Value("new"));
    EXPECT_EQ(target.get("id"), Value("3"));
}

TEST(RecordTextTest, anElementGivesAtMostTheBoundOfEntriesAndSaysSo) {
    const size_t bound = RecordTree::kMaxEntries;
    // Attributes up to the bound, then child elements past it; a child under an
    // attribute's key replaces that entry and takes no further room.
    std::string text = "<data";
    // Makes the keys a0 to a(bound - 2), leaving room for exactly one more.
    for (size_t i = 0; i < bound - 1; ++i) text += " a" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
    // The child a0 replaces an attribute, last takes the final place, and over is the first entry
    // without room.
    text += "><a0 x=\"1\"/><last v=\"2\"/><over/><over2/></data>";
    auto doc = RecordText::read(text);
    ASSERT_TRUE(doc);
    std::vector<std::string> problems;
    Value target = Value::newRecord();
    RecordTree::fill(doc->document_element(), target, [&](const std::string& p) { problems.push_back(p); });
    EXPECT_EQ(target.record()->size(), bound);
    EXPECT_TRUE(target.get("a0").isRecord()) << "the child element won";
    EXPECT_EQ(target.get("last").get("v").asString(), "2");
    EXPECT_FALSE(target.has("over"));
    EXPECT_FALSE(target.has("over2"));
    // Two elements were left out but one message is expected, naming the first of them.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "Element \"data\" holds more than " + std::to_string(bound) +
                               " entries; those from \"over\" on are left out.");
}

TEST(RecordTextTest, acceptsTheLeniencesOfXml) {
    Value back = readRecord(
        "<?xml version=\"1.0\"?>\n<!-- saved -->\n"
        "<data  a = 'single'\tb=\"&lt;&amp;&gt;&quot;&apos;\" c=\"&#37;41&#x42;\">\n"
        "  <!-- inner --><?pi x?>\n  <1 />\n</data >\n<!-- after -->\n");
    EXPECT_EQ(back.get("a"), Value("single"));
    EXPECT_EQ(back.get("b"), Value("<&>\"'"));
    EXPECT_EQ(back.get("c"), Value("AB"));  // references are decoded before the percent form
    EXPECT_TRUE(back.get("1").isRecord());
}

// Stricter than XML in places: document types and CDATA sections are refused, and so is text
// between tags unless it is blank.
TEST(RecordTextTest, refusesTextsThatAreNotOneElement) {
    std::string deep;
    for (int i = 0; i < RecordText::kMaxDepth + 5; ++i) deep += "<a>";
    // Held as std::string because one case contains a NUL byte; its explicit length of 8 keeps the
    // part after it, which a C string would lose.
    const std::string cases[] = {
        "",
        "   ",
        "error",
        "empty",
        "<data",
        "<data a=\"1\"",
        "<data a=1/>",
        "<data a=\"1\"b=\"2\"/>",
        "<data></other>",
        "<data><x></data></x>",
        "<data/><data/>",
        "text<data/>",
        "<data>text</data>",
        "<data a=\"<\"/>",
        "<data a=\"&bogus;\"/>",
        "<data a=\"&#0;\"/>",
        "<data a=\"&#x110000;\"/>",
        "<!DOCTYPE data><data/>",
        "<data><![CDATA[x]]></data>",
        "<!-- open <data/>",
        "<data a/>",
        "</data>",
        "<>",
        "<data>",
        std::string("<da\0ta/>", 8),
        deep,
    };
    for (const std::string& c : cases) {
        std::string error;
        EXPECT_FALSE(RecordText::read(c, &error)) << c;
        EXPECT_FALSE(error.empty()) << c;
    }
}

TEST(RecordTextTest, leavesOutWhatCannotBeWrittenAndSaysSo) {
    Value loop = Value::newRecord();
    // The record now contains itself, so a writer that followed entries blindly would not end.
    loop.set("self", loop);
    loop.set("ok", 1);
    std::vector<std::string> problems;
    std::string text = writeRecord(platform::record({{"bad key", 1}, {"", 2}, {"loop", loop}}), &problems);
    // The two unusable keys disappear with their values. The loop is cut where the record meets
    // itself, leaving an empty self element, and its other entry is still written.
    EXPECT_EQ(text,
              "<data>\n"
              "  <loop ok=\"1\">\n"
              "    <self/>\n"
              "  </loop>\n"
              "</data>");
    // One problem for the key with a blank, one for the empty key and one for the loop.
    EXPECT_EQ(problems.size(), 3u);
    // Leaving things out must still give a text that the reader accepts.
    EXPECT_TRUE(RecordText::read(text));
    loop.record()->remove("self");  // shared records in a cycle would never be freed
}
