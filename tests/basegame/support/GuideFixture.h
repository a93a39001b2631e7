/*
 * Builds the running game environment the guide tests need. The constructor puts a layer on the
 * framework's stage, hands it to the dialog manager as the dialogs' container, then loads the
 * guide's package and its two documents. Tests switch language or replace a document through the
 * data manager, and drive the guide with taps and keys. Names of clicked book pictures collect in
 * a list the tests can read.
 */
#pragma once
// The strategy guide on the sample: its package loaded, its two documents from the sample
// content in a chosen language, a fake game window, and taps through the input router.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "basegame/script/events/GameEvent.h"
#include "basegame/script/managers/GameMgrContainer.h"
#include "basegame/support/FakeGameWindow.h"
#include "platform/display/Shape.h"
#include "platform/input/InputRouter.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "sdk/data/Xml.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/DialogMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/support/Framework.h"

namespace testsupport {

class GuideFixture : public ::testing::Test {
public:
    // Reads the bytes unchanged; a file that cannot be opened gives an empty string, not an
    // exception.
    static std::string read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

protected:
    GuideFixture() {
        fw.stage->addChild(layer);
        sdk::managers::DialogMgr::GetInstance().Init(platform::record({{"dialogsContainer", layer}}));
        basegame::script::managers::GameMgrContainer::GetInstance().Init(
            platform::record({{"mgrContainer", platform::Value()}}));
        puzzleAdventure::tools::PropertyChanger::getInstance().registerEvents(*fw.stage);
        loadPackage();
        // A failed assertion in useLanguage returns from that method only: the constructor goes
        // on, and the failure is reported with the test.
        useLanguage("");
        clicked_ = sdk::managers::GlobalEventMgr::GetInstance().listen(
            basegame::script::events::GameEvent::BOOK_PICTURE_CLICKED, *fw.stage, [this](platform::Event& e) {
                auto* trans = e.as<sdk::events::EventTrans>();
                // An event of another type, or one carrying no display object, is still recorded,
                // as "(none)", so the number of clicks stays right.
                auto clip = trans ? trans->data().objectAs<platform::DisplayObject>() : nullptr;
                clicks.push_back(clip ? clip->name() : "(none)");
            });
    }

    static std::filesystem::path sampleContent() {
        // Climbs two levels from the test data folder: "/src/tests/data" gives
        // "/src/content/sample". With a trailing slash the first step would remove only the slash.
        return std::filesystem::path(HOPA_TEST_DATA).parent_path().parent_path() / "content" / "sample";
    }
    void loadPackage() {
        auto& libraries = sdk::managers::LibraryMgr::GetInstance();
        libraries.setPackageRoot((sampleContent() / "packages").string());
        libraries.Load(platform::Value("StrategyGuideDlg"));
        fw.run(10);
    }
    /// The guide text of a language ("", "FR/", "DE/") and the shared placement, as the game loads them.
    void useLanguage(const std::string& prefix) {
        auto& data = sdk::managers::DataMgr::GetInstance();
        std::string error;
        auto guide =
            sdk::data::Xml::parse(read(sampleContent() / "basegame/xml/strings" / (prefix + "guide.xml")), &error);
        ASSERT_TRUE(guide) << prefix << "guide.xml: " << error;
        data.SetData("strategyGuideStrings", platform::Value(guide));
        auto placement = sdk::data::Xml::parse(read(sampleContent() / "basegame/xml/strategy.xml"), &error);
        ASSERT_TRUE(placement) << "strategy.xml: " << error;
        data.SetData("strategyGuide", platform::Value(placement));
    }
    static void setDocument(const char* name, const std::string& xml) {
        sdk::managers::DataMgr::GetInstance().SetData(name, platform::Value(sdk::data::Xml::parse(xml)));
    }
    void tap(const platform::DisplayObject& node) {
        // The bounds are taken in the stage's space, whatever the node's parents, and the tap goes
        // to their centre: a box at 100,40 of 60 by 20 is tapped at 130,50.
        platform::Rectangle r = node.getBounds(fw.stage.get());
        double x = r.x + r.width / 2, y = r.y + r.height / 2;
        input.pointerMove(x, y);
        input.pointerDown(x, y);
        input.pointerUp(x, y);
        fw.run(50);
    }
    void key(unsigned code) {
        input.keyDown(code);
        input.keyUp(code);
        fw.run(50);
    }

    test::Framework fw;
    FakeGameWindow window;
    std::shared_ptr<platform::Sprite> layer = std::make_shared<platform::Sprite>();
    // Binds to the framework's stage, so it must stay declared after fw.
    platform::InputRouter input{*fw.stage};
    std::vector<std::string> clicks;

private:
    // Declared last, so it is destroyed before the clicks list its listener writes to.
    platform::ListenerHandle clicked_;
};

}  // namespace testsupport
