/*
 * Runs a complete PreloadPhase from a configuration section, with real files on disk and fake
 * time. One test lays copies of a string table in several places and checks which copy is read;
 * the other links the sample content into a temporary folder and follows it from the logotypes,
 * through the preloading screen, to the loaded strings. Both record the two container events sent
 * by the root. The managers are shared instances, so their roots, archive and dialog layer have to
 * be set before the phase or dialog that uses them starts.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "basegame/script/utils/StringTables.h"
#include "basegame/script/utils/Strings.h"
#include "platform/archive/ZipArchive.h"
#include "platform/archive/ZipWriter.h"
#include "platform/core/FileRead.h"
#include "platform/input/InputRouter.h"
#include "platform/support/TempDir.h"
#include "platform/text/TextField.h"
#include "preloader/PreloadPhase.h"
#include "preloader/ui/PreloadingScreen.h"
#include "sdk/core/ArgumentError.h"
#include "sdk/data/Xml.h"
#include "sdk/events/ContainerEvent.h"
#include "sdk/events/WindowEvent.h"
#include "sdk/managers/BaseCursorMgr.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/DialogMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/managers/XmlMgr.h"
#include "sdk/support/Framework.h"
#include "sdk/utils/loaders/ResourceLoader.h"

using platform::Value;
using preloader::PreloadPhase;
using sdk::data::Xml;
using sdk::events::ContainerEvent;
using sdk::managers::DataMgr;
using sdk::managers::LibraryMgr;
using sdk::managers::XmlMgr;
namespace fs = std::filesystem;

namespace {

// Appends the type of both container events to `out` in the order they are sent. The vector is
// captured by reference, so it has to live as long as the root may still send them.
void hear(platform::EventDispatcher& root, std::vector<std::string>& out) {
    for (const char* type : {ContainerEvent::PRELOAD_COMPLETE, ContainerEvent::LOGOTYPES_DISPLAY_END})
        root.addEventListener(type, platform::Handler::fn([&out](platform::Event& e) { out.push_back(e.type()); }));
}

// Tells which copy of a table was stored, since the copies differ in their "from" attribute.
// "none" means that no document is stored under the name yet.
std::string from(const char* name) {
    auto xml = Xml::from(DataMgr::GetInstance().GetData(name));
    return xml ? xml->node().attribute("from").value() : "none";
}

}  // namespace

TEST(PreloadPhaseTest, theStartUpTableIsReadFromItsExactPathOnEveryDevice) {
    const char* kSection = R"(<preload><xmls>
        <xml name="strings" url="basegame/xml/strings/strings.xml"/>
        <xml name="missing" url="xml/missing.xml"/>
      </xmls><libraries/></preload>)";
    for (bool archived : {false, true}) {
        SCOPED_TRACE(archived ? "in the archive" : "as a file");
        // Folder and framework are made anew for both passes, so the archive pass starts with its
        // own files and managers.
        test::TempDir dir;
        test::Framework fw;
        // Four copies compete: plain path and language folder, on disk and in the archive. The
        // value that turns up names the one that was read.
        dir.write("basegame/xml/strings/strings.xml", R"(<strings from="file"/>)");
        dir.write("basegame/xml/strings/FR/strings.xml", R"(<strings from="language folder"/>)");
        const std::string text = R"(<strings from="archive"/>)";
        const std::string frText = R"(<strings from="archive's language folder"/>)";
        ASSERT_TRUE(platform::writeZip(
            dir / "game.zip",
            {{"basegame/xml/strings/strings.xml", platform::Bytes(text.begin(), text.end())},
             {"basegame/xml/strings/FR/strings.xml", platform::Bytes(frText.begin(), frText.end())}}));
        // In the archive pass the file on disk is still there under the same path, so the expected
        // "archive" also shows that the archive goes before the folder.
        XmlMgr::GetInstance().setDocumentRoot(dir.path().string());
        if (archived)
            XmlMgr::GetInstance().Init(platform::record(
                {{"zip", std::shared_ptr<platform::ZipArchive>(platform::ZipArchive::fromFile(dir / "game.zip"))}}));
        // With this prefix set, a lookup that applied it would find the FR copies, which exist in
        // both places, and from() would return one of the "language folder" texts.
        XmlMgr::GetInstance().setLocalizationPrefix("FR/");

        std::vector<std::string> announced;
        hear(*fw.root, announced);
        PreloadPhase phase(fw.root, Value(Xml::parse(kSection)));
        phase.start();
        // An archive document is there at once.
        EXPECT_EQ(from("strings"), archived ? "archive" : "none");
        // A file on disk needs time to arrive, which is why the first pass still reads "none"
        // above and "file" below.
        fw.time.advance(20);
        EXPECT_EQ(from("strings"), archived ? "archive" : "file");
        EXPECT_FALSE(phase.preloader());
        EXPECT_EQ(announced, (std::vector<std::string>{"preload_complete", "logotypes_display_end"}))
            << "a missing document holds nothing up";
    }
}

// The sample's own start-up, laid out as the build lays it out: the two logotypes, the
// preloading screen over the container phase, then the merged string tables.
TEST(PreloadPhaseTest, theSampleContentRunsFromTheLogotypesToTheMergedStrings) {
    const fs::path sample = fs::path(HOPA_TEST_DATA) / "../../content/sample";
    test::TempDir dir;
    // Every package folder, as the build packs them all.
    for (const auto& package : fs::directory_iterator(sample / "packages"))
        if (package.is_directory())
            fs::create_directory_symlink(fs::absolute(package.path()),
                                         dir.path() / (package.path().filename().string() + ".zip"));
    // Link targets are made absolute because a relative one would be resolved from the temporary
    // folder rather than from the working directory.
    for (const char* folder : {"res", "basegame", "Brimwald", "xml"})
        fs::create_directory_symlink(fs::absolute(sample / folder), dir.path() / folder);
    auto config = Xml::parse(platform::readFileText((sample / "config.xml").string()).value_or(""));
    ASSERT_TRUE(config);
    // A pugi node is just a handle into its document, so `config` has to outlive `resources` and
    // the nodes taken from it.
    pugi::xml_node resources = config->node().child("resources");

    test::Framework fw;
    LibraryMgr::GetInstance().setPackageRoot(dir.path().string());
    XmlMgr::GetInstance().setDocumentRoot(dir.path().string());
    auto layer = std::make_shared<platform::Sprite>();
    fw.root->addChild(layer);
    // The preloading screen further down is created through DialogMgr and needs this layer to be
    // placed in.
    sdk::managers::DialogMgr::GetInstance().Init(platform::record({{"dialogsContainer", layer}}));
    platform::InputRouter input{*fw.stage};
    std::vector<std::string> announced;
    hear(*fw.root, announced);

    PreloadPhase phase(fw.root, Value(config->wrap(resources.child("preload"))));
    phase.start();
    // Everything in the preload section arrives within this time, but no frame is ticked, so the
    // first logotype cannot have played to its end.
    fw.time.advance(50);
    EXPECT_EQ(announced, std::vector<std::string>{"preload_complete"});
    auto logo = phase.logotypes().currentLogotype();
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->name(), "publisherLogo");
    EXPECT_TRUE(logo->isSkippable());
    EXPECT_TRUE(test::Framework::registry().GetCustomCursorMgr()->cursorHidden());
    EXPECT_TRUE(logo->getChildByName("externalResourceContainer")) << "its picture";

    // Skip: the middle of the 160 × 56 button at (960, 690) of the drawing.
    input.pointerDown((960 + 80) * 0.8, (690 + 28) * 0.96);
    // The press landed at (832, 689.28) on the stage: 0.8 is 1024 / 1280 and 0.96 is 768 / 800.
    // Pressing without releasing is enough to skip. The logotype is fetched again because `logo`
    // still holds the finished one.
    logo = phase.logotypes().currentLogotype();
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->name(), "studioLogo");
    EXPECT_FALSE(logo->isSkippable()) << "it has no skip button";
    // Without a skip button the studio's logotype has to play to its end. The limit of 100 frames
    // turns one that never finishes into a failed check instead of an endless loop.
    for (int i = 0; i < 100 && announced.size() < 2; ++i) fw.stage->tickFrame();
    EXPECT_EQ(announced, (std::vector<std::string>{"preload_complete", "logotypes_display_end"}));
    EXPECT_FALSE(test::Framework::registry().GetCustomCursorMgr()->cursorHidden());
    // The screen's own package must have survived the unloading of the logotypes' packages.
    ASSERT_TRUE(LibraryMgr::GetInstance().GetLibrary("loading"));

    // The container phase behind the preloading screen, whose title comes from the start-up table.
    pugi::xml_node container = resources.child("container");
    // No start call follows: creating the loader is enough, and the files come as time advances.
    auto loader = std::make_shared<sdk::utils::loaders::ResourceLoader>(
        Value(config->wrap(container.child("libraries"))), Value(config->wrap(container.child("xmls"))));
    auto screen = sdk::managers::DialogMgr::GetInstance().CreateDialogWindow<preloader::ui::PreloadingScreen>(
        Value("mcPreloadingScreen"), platform::record({{"loader", loader}}), {},
        platform::record({{"name", "PreloadingScreen"}}));
    ASSERT_TRUE(screen->progressBar());
    auto bar = std::dynamic_pointer_cast<platform::MovieClip>(screen->progressBar()->content());
    EXPECT_EQ(bar->totalFrames(), 21);
    bool closed = false;
    screen->addEventListener(sdk::events::WindowEvent::REMOVE,
                             platform::Handler::fn([&](platform::Event&) { closed = true; }));
    fw.time.advance(1);
    auto title = std::dynamic_pointer_cast<platform::TextField>(screen->content()->getChildByName("txtTitle"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "Loading · Chargement · Laden");
    // The rest of the container phase arrives here, and the loader's completion closes the screen
    // without a frame tick.
    fw.time.advance(50);
    EXPECT_TRUE(closed);
    // A closed screen alone proves little, because it also closes when entries have failed.
    EXPECT_TRUE(loader->failedEntries().empty());

    // Activated after the container phase, when the tables that getString reads have been loaded.
    basegame::script::utils::StringTables::activate();
    EXPECT_EQ(basegame::script::utils::getString("GamePanel", "hint"), "Hint");
    auto hints = Xml::from(DataMgr::GetInstance().GetData("hintMessages"));
    ASSERT_TRUE(hints);
    // Both entries have to be found in the one document stored as "hintMessages".
    EXPECT_TRUE(hints->node().child("hallway") && hints->node().child("lakeBW"));
}
