/*
 * Parses small XML documents, looks tracks up by id, and checks both the returned names and the
 * number of log lines each lookup adds. Entry order matters, because the first entry with a
 * matching id is the one expected.
 */
#include <gtest/gtest.h>

#include "puzzleAdventure/sound/MusicPlaylists.h"
#include "sdk/support/Framework.h"

using puzzleAdventure::sound::MusicPlaylists;

TEST(MusicPlaylistsTest, aScenesEntryIsSplitAtEveryCommaAndDamagedEntriesAreLogged) {
    test::Framework fw;
    const char* document = R"(<root>
      <p id="hall" tracks="Music2,Music3"/>
      <p id="hall" tracks="Music7"/>
      <scene id="cellar" tracks="Music4, Music5,,Music4"/>
      <p id="attic"/>
      <p id="loft" tracks=""/>
    </root>)";
    auto xml = sdk::data::Xml::parse(document);
    ASSERT_TRUE(xml);
    struct Case {
        const char* id;
        std::vector<std::string> tracks;
        // A missing attribute gives no names and an empty one gives a single empty name, yet both
        // are logged. An id with no entry at all logs nothing.
        bool logged;
    } cases[] = {
        {"hall", {"Music2", "Music3"}, false},                   // the first entry of the id
        {"cellar", {"Music4", " Music5", "", "Music4"}, false},  // any element name, nothing trimmed
        {"attic", {}, true},
        {"loft", {""}, true},
        {"garden", {}, false},
    };
    for (const Case& c : cases) {
        // The log grows across rows, so each row counts only the lines added after this point.
        size_t before = fw.log.lines.size();
        EXPECT_EQ(MusicPlaylists::tracksOf(xml->node(), c.id), c.tracks) << c.id;
        EXPECT_EQ(fw.log.lines.size() - before, c.logged ? 1u : 0u) << c.id;
    }
}

TEST(MusicPlaylistsTest, aHugeEntryIsCutAtTheBound) {
    test::Framework fw;
    std::string tracks;
    for (size_t i = 0; i < MusicPlaylists::MAX_TRACKS + 10; ++i) tracks += (i ? ",T" : "T") + std::to_string(i);
    auto xml = sdk::data::Xml::parse("<root><p id=\"hall\" tracks=\"" + tracks + "\"/></root>");
    EXPECT_EQ(MusicPlaylists::tracksOf(xml->node(), "hall").size(), MusicPlaylists::MAX_TRACKS);
    EXPECT_TRUE(fw.log.contains("more than"));
}
