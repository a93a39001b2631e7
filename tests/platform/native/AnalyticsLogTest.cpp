/*
 * Checks that an analytics event becomes one line of JSON and that the parser reads such a line
 * back to the same id and param. The time loses its fraction on the way out. The parser also takes
 * JSON laid out differently, but answers nothing for a line that is malformed, incomplete or has a
 * value of the wrong type.
 */
#include "platform/native/AnalyticsLog.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(AnalyticsLogTest, linesEscapeTextsAndReadBack) {
    struct Case {
        AnalyticsEvent event;
        std::string line;
    };
    const Case cases[] = {
        {{12.7, "logLevelStart", "hoPorch"}, R"({"time":12,"id":"logLevelStart","param":"hoPorch"})"},
        {{0, "logMainMenuShown", std::nullopt}, R"({"time":0,"id":"logMainMenuShown","param":null})"},
        {{5, "say \"hi\"", "a\"b\nc"}, R"({"time":5,"id":"say \"hi\"","param":"a\"b\nc"})"},
        {{1, "back\\slash", std::string("tab\tbell\x07", 9)},
         R"({"time":1,"id":"back\\slash","param":"tab\tbell\u0007"})"},
        {{2, "", ""}, R"({"time":2,"id":"","param":""})"},
        {{3, "écran", "日本"}, R"({"time":3,"id":"écran","param":"日本"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(analyticsLine(c.event), c.line);
        auto back = parseAnalyticsLine(c.line);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->id, c.event.id);
        EXPECT_EQ(back->param, c.event.param);
        EXPECT_EQ(back->timeMs, static_cast<long long>(c.event.timeMs));
    }
}

TEST(AnalyticsLogTest, readsOtherSpacingAndEscapesOfJson) {
    auto e = parseAnalyticsLine(R"(  { "param" : "\u00e9\ud83d\ude00\/" , "id":"x", "time": 1.5e3 }  )");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->id, "x");
    EXPECT_EQ(e->param, std::string("é\xF0\x9F\x98\x80/"));
    EXPECT_EQ(e->timeMs, 1500);
}

// Each line breaks one rule. A param may be null but must be there, and nothing except spaces may
// follow the closing brace.
TEST(AnalyticsLogTest, refusesLinesThatAreNotEvents) {
    for (const char* line : {
             "",
             "not json",
             R"({"time":1,"id":"x"})",                       // no param
             R"({"time":1,"param":null})",                   // no id
             R"({"id":"x","param":null})",                   // no time
             R"({"time":"1","id":"x","param":null})",        // time is a text
             R"({"time":1,"id":null,"param":null})",         // id is not a text
             R"({"time":1,"id":"x","param":7})",             // param is a number
             R"({"time":1,"id":"x","param":"open)",          // unclosed text
             R"({"time":1,"id":"x","param":"a\qb"})",        // unknown escape
             R"({"time":1,"id":"x","param":"\ud83d"})",      // lone surrogate
             "{\"time\":1,\"id\":\"a\nb\",\"param\":null}",  // raw line break in a text
             R"({"time":1,"id":"x","param":null} extra)",
             R"({"time":1,"id":"x","param":null)",
         }) {
        EXPECT_FALSE(parseAnalyticsLine(line)) << line;
    }
}
