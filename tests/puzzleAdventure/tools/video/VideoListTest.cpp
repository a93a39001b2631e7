/*
 * Checks the lookups behind a video: its entry in the list, the path that gets played, its cue
 * points and its subtitle lines. The tests on stored data put parsed XML into the process-wide
 * DataMgr under a fixed name, and the readers fetch it by that name. The path tests work on plain
 * strings and need no stored data.
 */
#include "puzzleAdventure/tools/video/VideoList.h"

#include <gtest/gtest.h>

#include "platform/core/Value.h"
#include "puzzleAdventure/tools/video/CuePoints.h"
#include "puzzleAdventure/tools/video/VideoSubtitles.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/support/Framework.h"

using puzzleAdventure::tools::video::CuePoints;
using puzzleAdventure::tools::video::VideoList;
using puzzleAdventure::tools::video::VideoSubtitles;
using sdk::data::Xml;

namespace {

void store(const std::string& name, const std::string& text) {
    sdk::managers::DataMgr::GetInstance().SetData(name, platform::Value(Xml::parse(text)));
}

// Empties the names in its destructor, so the data also goes when an ASSERT leaves the test early.
// A test that stores under a further name has to add it to this list, or later tests in the same
// process can see its data.
struct Forget {
    ~Forget() {
        for (const char* name : {"videosConfig", "videoStrings", "videoStringsBW", "vA"})
            sdk::managers::DataMgr::GetInstance().SetData(name, platform::Value());
    }
};

}  // namespace

TEST(VideoListTest, theFirstEntryOfAnIdCountsAndLetterCaseToo) {
    Forget forget;
    store("videosConfig", R"(<root>
        <video id="vA" flvPath="a/first.flv"/>
        <video id="vB" flvPath="b.flv"/>
        <video id="vA" flvPath="a/second.flv"/>
    </root>)");
    auto a = VideoList::find("vA");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->flvPath, "a/first.flv");
    EXPECT_FALSE(VideoList::find("va"));
    EXPECT_FALSE(VideoList::find("vC"));
    EXPECT_FALSE(VideoList::find(""));
    // An empty value takes the list away. The id found a moment ago must now be missing, so an
    // answer can't outlive the data.
    sdk::managers::DataMgr::GetInstance().SetData("videosConfig", platform::Value());
    EXPECT_FALSE(VideoList::find("vA")) << "without a list no video is found";
}

TEST(VideoListTest, onlyTheFirstFlvOfAPathIsPlayedAsMp4) {
    struct Case {
        const char* list;
        const char* played;
    };
    // The first .flv in the whole string is replaced, wherever it stands: in clips.flv/x.flv that
    // is the folder's, and the file name keeps its ending. A path without .flv comes back
    // unchanged.
    for (const Case& c :
         {Case{"a.flv.flv", "a.mp4.flv"}, Case{"basegame/res/videos/intro.flv", "basegame/res/videos/intro.mp4"},
          Case{"clips.flv/x.flv", "clips.mp4/x.flv"}, Case{"x.mp4", "x.mp4"}})
        EXPECT_EQ(VideoList::playedPath(c.list), c.played) << c.list;
}

TEST(VideoListTest, theFilePlayedComesFromTheExpansionFolderWhileItIsInUse) {
    // As the library manager answers with the expansion archive in use: its folder, the base name.
    auto expansion = [](const std::string& path) {
        // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path counts as
        // the base name.
        return "file:///storage/videos/" + path.substr(path.rfind('/') + 1);
    };
    EXPECT_EQ(VideoList::fileToPlay("basegame/res/videos/a.flv.flv", expansion, "/data"), "/storage/videos/a.mp4.flv");
    auto unchanged = [](const std::string& path) { return path; };
    EXPECT_EQ(VideoList::fileToPlay("basegame/res/videos/a.flv.flv", unchanged, "/data"),
              "/data/basegame/res/videos/a.mp4.flv");
    EXPECT_EQ(VideoList::fileToPlay("v/a.flv", unchanged, ""), "v/a.mp4");
}

TEST(VideoListTest, pathsThatNameAUrlOrLeaveTheResourceFolderAreRefused) {
    // Two dots count only as a whole segment: ..x is an ordinary folder name, and ./ stays inside
    // the folder.
    for (const char* safe : {"basegame/res/videos/intro.flv", "a.flv", "videos/..x/a.flv", "./a.flv"})
        EXPECT_TRUE(VideoList::isSafePath(safe)) << safe;
    // One character over the limit and otherwise a plain name, so the length alone must refuse it.
    const std::string longPath(VideoList::MAX_PATH_LENGTH + 1, 'a');
    for (const std::string& unsafe :
         {std::string("../intro.flv"), std::string("basegame/../../etc/a.flv"), std::string("/etc/a.flv"),
          std::string("http://example.org/a.flv"), std::string("file:///etc/a.flv"), std::string("C:/a.flv"),
          std::string("basegame\\..\\a.flv"), std::string("a\n.flv"), std::string(""), std::string("videos/.."),
          longPath})
        EXPECT_FALSE(VideoList::isSafePath(unsafe)) << unsafe;
}

TEST(CuePointsTest, cuesKeepDocumentOrderAndABadTimeIsLeftOutWithALine) {
    test::Framework fw;
    auto doc = Xml::parse(R"(<CuePoints>
        <CuePoint id="0"><Time>1</Time><Type>SceneStart</Type></CuePoint>
        <CuePoint id="1"><Time>4.5</Time><Type>SceneStart</Type></CuePoint>
        <CuePoint id="2"><Time> 4 </Time><Type>SceneStart</Type></CuePoint>
        <CuePoint id="3"><Time>soon</Time><Type>SceneEnd</Type></CuePoint>
        <CuePoint id="4"><Time>6.25</Time><Type>Chapter</Type></CuePoint>
        <CuePoint id="5"><Time></Time><Type>SceneEnd</Type></CuePoint>
    </CuePoints>)");
    // Six cues go in and those at places 3 and 5 drop out, so cues[3] is the one with id 4. Spaces
    // around a number are accepted, as in the cue with id 2.
    auto cues = CuePoints::read(doc.get(), "vA");
    ASSERT_EQ(cues.size(), 4u);
    EXPECT_EQ(cues[1].time, 4.5);
    EXPECT_EQ(cues[2].id, "2");
    EXPECT_EQ(cues[2].time, 4) << "an earlier time stays where the document puts it";
    EXPECT_EQ(cues[3].id, "4");
    EXPECT_EQ(cues[3].type, "Chapter");
    // Each dropped cue is named by its own place and id, not by the number kept before it.
    EXPECT_TRUE(fw.log.contains("Cue point 3 (id \"3\") of \"vA\" has no time (\"soon\")"));
    EXPECT_TRUE(fw.log.contains("Cue point 5 (id \"5\") of \"vA\" has no time"));
    // Cue 4 is kept. Counting kept cues instead would log the dropped id 5 under the number 4, as
    // four cues (0, 1, 2 and 4) precede it.
    EXPECT_FALSE(fw.log.contains("Cue point 4 ("));
}

TEST(CuePointsTest, anEmptyOrMissingDocumentHasNoCuesAndAHugeOneIsBounded) {
    test::Framework fw;
    Forget forget;
    EXPECT_TRUE(CuePoints::read(Xml::parse("<CuePoints/>").get(), "vA").empty());
    EXPECT_TRUE(CuePoints::read("vNotLoaded").empty());
    std::string many = "<CuePoints>";
    for (std::size_t i = 0; i < CuePoints::MAX_CUES + 10; ++i)
        many += "<CuePoint id=\"" + std::to_string(i) + "\"><Time>" + std::to_string(i) + "</Time></CuePoint>";
    store("vA", many + "</CuePoints>");
    EXPECT_EQ(CuePoints::read("vA").size(), CuePoints::MAX_CUES);
    EXPECT_TRUE(fw.log.contains("beyond 500 left out"));
}

TEST(VideoSubtitlesTest, theLineIsTheFirstEntryOfTheCueIdInTheTableOfThePlayedChapter) {
    Forget forget;
    store("videoStrings", R"(<videoStrings>
        <vIntro>
          <line id="0"><str>First%0Aline</str></line>
          <other id="0"><str>Second entry of 0</str></other>
          <line id="2"><str>Third</str><str>unused</str></line>
        </vIntro>
    </videoStrings>)");
    store("videoStringsBW",
          R"(<videoStringsBW><vIntro><line id="0"><str>Chapter's</str></line></vIntro></videoStringsBW>)");
    // The flag picks the table: false reads videoStrings, true videoStringsBW.
    auto base = VideoSubtitles::block("vIntro", false);
    EXPECT_EQ(VideoSubtitles::line(base.get(), "0"), "First%0Aline") << "still escaped";
    EXPECT_EQ(VideoSubtitles::line(base.get(), "2"), "Third");
    EXPECT_EQ(VideoSubtitles::line(base.get(), "1"), "") << "no entry: an empty line";
    EXPECT_EQ(VideoSubtitles::line(VideoSubtitles::block("vIntro", true).get(), "0"), "Chapter's");
    EXPECT_FALSE(VideoSubtitles::block("vOutro", false));
    // A null block gives an empty line, so the result of block can go straight into line without a
    // check.
    EXPECT_EQ(VideoSubtitles::line(nullptr, "0"), "");
}
