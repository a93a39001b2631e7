/*
 * Checks how a document named in a section's externals list is folded into the resources tree. The
 * first test calls the merge directly on small trees and compares the whole result as text, so the
 * order of elements counts too. The second starts the program on a data folder of its own and
 * checks that the listed document is fetched and merged, while entries that can't be read or lie
 * outside the folder are only logged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Container.h"
#include "app/support/SampleStart.h"
#include "sdk/data/Xml.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/SettingsMgr.h"

namespace fs = std::filesystem;

namespace {

// Prints without indentation or line breaks, so a result can be compared with a one-line literal.
std::string compact(pugi::xml_node node) {
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}

}  // namespace

TEST(ContainerExternalsTest, aDocumentMergesIntoTheFirstSectionThatStillListsIt) {
    struct Case {
        const char* resources;
        const char* document;
        bool merged;
        const char* after;
    } cases[] = {
        // Known children get the document's children; unknown ones are added, last first.
        {R"(<resources><a><externals name="x"><xml name="x" url="x.xml"/></externals><xmls><xml name="k"/></xmls></a></resources>)",
         R"(<doc><xmls><xml name="n"/></xmls><one/><two><c/></two></doc>)", true,
         R"(<resources><a><xmls><xml name="k"/><xml name="n"/></xmls><two><c/></two><one/></a></resources>)"},
        // The first section claims it; the second keeps its list for a second document of that name.
        {R"(<resources><a><externals name="x"><xml/></externals></a><b><externals name="x"><xml/></externals></b></resources>)",
         R"(<doc><t/></doc>)", true,
         R"(<resources><a><t/></a><b><externals name="x"><xml/></externals></b></resources>)"},
        // Another list still pending keeps the section's externals elements.
        {R"(<resources><a><externals name="x"><xml/></externals><externals name="y"><xml/></externals></a></resources>)",
         R"(<doc/>)", true,
         R"(<resources><a><externals name="x"/><externals name="y"><xml/></externals></a></resources>)"},
        // An emptied list claims nothing.
        {R"(<resources><a><externals name="x"/></a></resources>)", R"(<doc><t/></doc>)", false,
         R"(<resources><a><externals name="x"/></a></resources>)"},
    };
    // In the first case xmls exists in the section, so its child n is appended after k. The
    // section has neither one nor two, and adding them last first puts two ahead of one. The
    // externals element goes because its only list was used up. In the third case the empty
    // document still counts as merged: the list for x is emptied, but its element stays while y is
    // pending.
    for (const auto& c : cases) {
        auto resources = sdk::data::Xml::parse(c.resources);
        auto document = sdk::data::Xml::parse(c.document);
        // Checked before the pointers are used, so a mistyped literal ends the test here instead
        // of crashing it.
        ASSERT_TRUE(resources && document) << c.resources;
        EXPECT_EQ(Container::mergeExternalDocument(resources->node(), "x", document->node()), c.merged) << c.resources;
        EXPECT_EQ(compact(resources->node()), c.after) << c.resources;
    }
}

TEST(ContainerExternalsTest, externalDocumentsAreMergedOneByOneBeforeThePreloadPhase) {
    test::TempDir data;
    // Makes the folders on the way first, since opening an output stream does not create them. The
    // stream is a temporary, so the file is closed and complete when the statement ends.
    auto write = [&data](const std::string& name, const std::string& text) {
        fs::create_directories((data.path() / name).parent_path());
        std::ofstream(data.path() / name) << text;
    };
    // One list with four entries: a document that exists, one that does not, one that leaves the
    // data folder and one with a web address. StartScreen has no libraries of its own, so a
    // library found there later can only have come from screens.xml.
    write("config.xml", R"(<config><params><variables/><defaults><settings/></defaults></params><resources>
        <preload><xmls/><libraries/></preload>
        <StartScreen><externals name="screens"><xml name="screens" url="xml/screens.xml"/>
          <xml name="missing" url="xml/missing.xml"/><xml name="far" url="../outside.xml"/>
          <xml name="web" url="http://example.com/screens.xml"/></externals></StartScreen>
      </resources></config>)");
    write("xml/screens.xml",
          R"(<screens><libraries><library name="StartScreen" url="start.zip"/></libraries></screens>)");
    test::StartedGame started([&data](Container::Launch& launch, platform::DesktopNativeLibrary::Options&) {
        launch.dataDir = data.path().string();
    });
    started.runtime->advance(200);
    auto config = sdk::data::Xml::from(
        sdk::managers::DataMgr::GetInstance().GetData(sdk::managers::SettingsMgr::CONFIG_STORAGE_NAME));
    ASSERT_TRUE(config);
    pugi::xml_node screen = config->node().child("resources").child("StartScreen");
    // pugixml returns empty nodes for children that are absent, so a merge that did not happen
    // gives an empty text and a failed comparison, not a crash.
    EXPECT_STREQ(screen.child("libraries").child("library").attribute("url").value(), "start.zip");
    // The three bad entries each leave a trace in the log and don't undo the merge of the good
    // one.
    EXPECT_TRUE(started.log.has("XmlMgr: Can't load file", "missing.xml"));
    EXPECT_TRUE(started.log.has("../outside.xml")) << "a path out of the data folder is refused";
    EXPECT_TRUE(started.log.has("http://example.com/screens.xml")) << "and so is a web address";
}
