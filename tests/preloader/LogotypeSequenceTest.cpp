/*
 * Plays a LogotypeSequence through a preload list and checks which logotype is showing, in what
 * order, and when the two container events leave the root. The fixture writes the packages, builds
 * the sequence from the parsed list and records each of these events together with the logotype on
 * screen at that moment. Tests either load the packages first and then report them by hand, which
 * lets them choose the timing, or hang the sequence's callbacks on a ResourceLoader. Logotypes are
 * ended by calling finalize directly, so no frame ticks are needed.
 */
#include <gtest/gtest.h>

#include "preloader/LogotypeSequence.h"
#include "preloader/support/Logotypes.h"
#include "sdk/data/Xml.h"
#include "sdk/events/ContainerEvent.h"
#include "sdk/events/ResourceLoaderEvent.h"
#include "sdk/managers/BaseCursorMgr.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/support/Framework.h"
#include "sdk/support/Packages.h"
#include "sdk/utils/loaders/ResourceLoader.h"

using platform::Value;
using preloader::LogotypeSequence;
using sdk::events::ContainerEvent;
using sdk::managers::DataMgr;
using sdk::managers::LibraryMgr;
using sdk::utils::loaders::ResourceLoader;

namespace {

// The preload list of the configuration: three logotypes, a package without one, and the
// progress screen's package, which holds a logotype too but is never shown as one.
const char* kLibraries = R"(<libraries>
  <library name="publisher" url="publisher" skippable="true" hideCursor="true"/>
  <library name="studio" url="studio" skippable="false" hideCursor="true"/>
  <library name="cursors" url="cursors"/>
  <library name="loading" url="loading"/>
  <library name="again" url="again"/>
</libraries>)";

class LogotypeSequenceTest : public ::testing::Test {
protected:
    LogotypeSequenceTest() {
        for (const char* name : {"publisher", "studio", "again", "loading"}) test::writeLogotypePackage(dir, name);
        test::writePackage(dir, "cursors", "Arrow:1");
        LibraryMgr::GetInstance().setPackageRoot(dir.path().string());
        libraries = Value(sdk::data::Xml::parse(kLibraries));
        sequence = std::make_unique<LogotypeSequence>(fw.root, libraries);
        for (const char* type : {ContainerEvent::PRELOAD_COMPLETE, ContainerEvent::LOGOTYPES_DISPLAY_END})
            fw.root->addEventListener(type, platform::Handler::fn([this](platform::Event& e) {
                                          // The screen is read inside the handler, so the entry
                                          // tells what was showing during the dispatch, not after
                                          // the sequence had moved on.
                                          announced.push_back(e.type() + " while " + showing());
                                      }));
    }
    std::string showing() const {
        auto logo = sequence->currentLogotype();
        return logo ? logo->name() : "none";
    }
    /// Ends the logotype on screen as its animation would.
    void finishShown() {
        // A failed ASSERT leaves just this helper; the calling test goes on with its next line.
        ASSERT_TRUE(sequence->currentLogotype());
        // The name has to be noted before finalize, because that call already brings up the next
        // logotype: right after it, showing() gives "studio" instead of "publisher".
        shown.push_back(sequence->currentLogotype()->name());
        sequence->currentLogotype()->finalize();
    }

    test::TempDir dir;
    test::Framework fw;
    Value libraries;
    // Declared after fw, so it is destroyed while the root it was given still exists.
    std::unique_ptr<LogotypeSequence> sequence;
    std::vector<std::string> announced, shown;
};

}  // namespace

TEST_F(LogotypeSequenceTest, thePhaseEndingDuringTheSecondOfThreeLogotypesWaitsForTheThird) {
    test::loadPackages(fw.time, dir, {"publisher", "studio", "cursors", "again"});
    sequence->onLibraryLoaded("publisher");
    // Reported while the publisher is on screen, the studio has to queue and must not replace it.
    sequence->onLibraryLoaded("studio");
    EXPECT_EQ(showing(), "publisher");
    EXPECT_EQ(fw.root->getChildAt(fw.root->numChildren() - 1), sequence->currentLogotype()) << "on top";
    finishShown();
    EXPECT_EQ(showing(), "studio");
    // A package without a logotype takes no place in the queue, so "again" comes directly after
    // the studio.
    sequence->onLibraryLoaded("cursors");
    sequence->onLibraryLoaded("again");
    sequence->onPreloadComplete();
    EXPECT_EQ(announced, std::vector<std::string>{"preload_complete while studio"});
    finishShown();
    EXPECT_EQ(showing(), "again");
    // The phase is over, but the end is held back as long as a queued logotype is still to be
    // seen.
    EXPECT_EQ(announced.size(), 1u);
    finishShown();
    // "while none" shows that the last logotype is already cleared when the end is announced.
    EXPECT_EQ(announced,
              (std::vector<std::string>{"preload_complete while studio", "logotypes_display_end while none"}));
    EXPECT_TRUE(sequence->displayEnded());

    // Each shown logotype was taken off and its package unloaded; the list is gone.
    EXPECT_EQ(shown, (std::vector<std::string>{"publisher", "studio", "again"}));
    for (const char* name : {"publisher", "studio", "again"}) {
        EXPECT_FALSE(LibraryMgr::GetInstance().GetLibrary(name)) << name;
        EXPECT_FALSE(fw.root->getChildByName(name)) << name;
    }
    // Unloading is for packages whose logotype was shown; this one had none and stays for later
    // use.
    EXPECT_TRUE(LibraryMgr::GetInstance().GetLibrary("cursors"));
    EXPECT_TRUE(DataMgr::GetInstance().GetData(LogotypeSequence::PRELOADED_LIBRARIES_STORAGE_NAME).isNone());

    // Nothing later sends the end again.
    sequence->onPreloadComplete();
    EXPECT_EQ(announced.size(), 2u);
}

TEST_F(LogotypeSequenceTest, fedByThePreloadLoaderTheLogotypesShowInTheOrderTheirPackagesCame) {
    ResourceLoader::Options options;
    // The loader now does the reporting that the test above does by hand, through callbacks taken
    // from the sequence.
    options.libraryCallbacks = sequence->libraryCallbacks();
    auto loader = std::make_shared<ResourceLoader>(libraries, Value(sdk::data::Xml::parse("<xmls/>")), options);
    loader->addEventListener(sdk::events::ResourceLoaderEvent::COMPLETE,
                             platform::Handler::fn([&](platform::Event&) { sequence->onPreloadComplete(); }));
    // Time passes without frame ticks, so the whole list arrives while the first logotype still
    // stands on its first frame.
    fw.time.advance(50);
    EXPECT_EQ(announced, std::vector<std::string>{"preload_complete while publisher"});

    // The entry's attributes are the options: the publisher's may be skipped, the studio's not.
    EXPECT_TRUE(sequence->currentLogotype()->isSkippable());
    EXPECT_TRUE(test::Framework::registry().GetCustomCursorMgr()->cursorHidden());
    finishShown();
    EXPECT_EQ(showing(), "studio");
    // The studio's package does have a skip button; the entry's "false" overrules it.
    EXPECT_FALSE(sequence->currentLogotype()->isSkippable());
    finishShown();
    // This ends "again". The "loading" package came before it and holds a logotype as well, yet is
    // missing from the names below.
    finishShown();
    EXPECT_EQ(shown, (std::vector<std::string>{"publisher", "studio", "again"}));
    EXPECT_EQ(announced.back(), "logotypes_display_end while none");
    EXPECT_TRUE(LibraryMgr::GetInstance().GetLibrary("loading")) << "kept for the container phase";
}

TEST_F(LogotypeSequenceTest, withoutLogotypesTheEndFollowsThePhaseAtOnce) {
    test::loadPackages(fw.time, dir, {"cursors", "loading"});
    sequence->onLibraryLoaded("cursors");
    sequence->onLibraryLoaded("loading");
    EXPECT_FALSE(sequence->isLogotypeDisplaying());
    // An empty screen is not enough to send the end; the phase has to complete first.
    EXPECT_TRUE(announced.empty());
    sequence->onPreloadComplete();
    EXPECT_EQ(announced, (std::vector<std::string>{"preload_complete while none", "logotypes_display_end while none"}));
}

TEST_F(LogotypeSequenceTest, aLogotypeWhosePictureFailsGivesWayToTheNext) {
    test::loadPackages(fw.time, dir, {"publisher", "studio"});
    libraries = Value(sdk::data::Xml::parse(
        R"(<libraries><library name="publisher" url="publisher" externalResourcePath="res/none.jpg"/></libraries>)"));
    // The list now names the publisher alone, but the studio is still shown once it is reported.
    sequence = std::make_unique<LogotypeSequence>(fw.root, libraries);
    sequence->onLibraryLoaded("publisher");
    sequence->onLibraryLoaded("studio");
    sequence->onPreloadComplete();
    // The failure is not known until time advances, so the publisher is up for the moment.
    EXPECT_EQ(showing(), "publisher");
    // Nothing calls finalize here: the failed picture ends the logotype by itself and the queue
    // moves on.
    fw.time.advance(2);
    EXPECT_EQ(showing(), "studio");
}
