/*
 * Starts the managers through test::Framework, which brings the whole set up in its constructor
 * and takes it down when its scope ends, and checks what the container answers before, during and
 * after that. The container tests compare accessor pointers with the single instances, the order
 * of initialisation with a fixed list, and the native cursor switch with what the platform offers.
 * The settings tests set the framework's usual configuration against one that lacks the variables.
 * The last test covers class tags, which the order test depends on to recognise each manager.
 */
#include <gtest/gtest.h>

#include "platform/app/CursorBackend.h"

#include "sdk/core/ArgumentError.h"
#include "sdk/core/ClassTag.h"
#include "sdk/managers/AnimationMgr.h"
#include "sdk/managers/CustomCursorMgr.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/DialogMgr.h"
#include "sdk/managers/EmbeddedResourcesMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/managers/LogMgr.h"
#include "sdk/managers/MgrContainer.h"
#include "sdk/managers/NativeCursorMgr.h"
#include "sdk/managers/PlayerInteractionMgr.h"
#include "sdk/managers/SaveMgr.h"
#include "sdk/managers/SettingsMgr.h"
#include "sdk/managers/SoundMgr.h"
#include "sdk/managers/XmlMgr.h"
#include "sdk/support/Framework.h"

using namespace sdk::managers;

TEST(MgrContainerTest, accessorsAnswerTheSingleInstancesAfterInit) {
    // Single instances outlive a test, so the null check below needs a container that has not been
    // through Init, whichever tests ran earlier in this process.
    sdk::core::SingleInstances::dropAllForTesting();
    EXPECT_EQ(MgrContainer::GetInstance().GetDataMgr(), nullptr);
    {
        test::Framework fw;
        auto& reg = test::Framework::registry();
        EXPECT_EQ(reg.GetGlobalEventMgr(), &GlobalEventMgr::GetInstance());
        EXPECT_EQ(reg.GetSettingsMgr(), &SettingsMgr::GetInstance());
        EXPECT_EQ(reg.GetPlayerInteractionMgr(), &PlayerInteractionMgr::GetInstance());
        EXPECT_EQ(reg.GetLogMgr(), &LogMgr::GetInstance());
        EXPECT_EQ(reg.GetDataMgr(), &DataMgr::GetInstance());
        EXPECT_EQ(sdk::core::BaseObject::mgrContainer(), &reg);
    }
    // The end of the framework has to clear this static pointer as well, or objects made later
    // would reach a container that is gone.
    EXPECT_EQ(sdk::core::BaseObject::mgrContainer(), nullptr);
}

TEST(MgrContainerTest, initialisesEveryManagerOnceInTheFixedOrder) {
    std::vector<std::string> inits;
    // Set before the framework exists, because the framework's constructor runs the
    // initialisation. The lambda holds inits by reference, so it must be removed before this test
    // returns.
    BaseMgr::setInitObserver([&](const BaseMgr& mgr) { inits.push_back(mgr.classTag()); });
    {
        test::Framework fw;
        // Taken out as soon as start-up is over, so a manager initialised later can't add to the
        // list compared below.
        BaseMgr::setInitObserver(nullptr);
        auto& reg = test::Framework::registry();
        const std::vector<std::string> order = {
            "sdk.managers::MgrContainer",
            "sdk.managers::EmbeddedResourcesMgr",
            "sdk.managers::GlobalEventMgr",
            "sdk.managers::SettingsMgr",
            "sdk.managers::PlayerInteractionMgr",
            "sdk.managers::LogMgr",
            "sdk.managers::XmlMgr",
            "sdk.managers::DataMgr",
            "sdk.managers::SoundMgr",
            "sdk.managers::LibraryMgr",
            "sdk.managers::SaveMgr",
            "sdk.managers::DialogMgr",
            "sdk.managers::CustomCursorMgr",
            "sdk.managers::NativeCursorMgr",
            "sdk.managers::AnimationMgr",
        };
        EXPECT_EQ(inits, order);
        // Each accessor answers the manager that was initialised at its step.
        const BaseMgr* answered[] = {
            reg.GetEmbeddedResourcesMgr(),
            reg.GetGlobalEventMgr(),
            reg.GetSettingsMgr(),
            reg.GetPlayerInteractionMgr(),
            reg.GetLogMgr(),
            reg.GetXmlMgr(),
            reg.GetDataMgr(),
            reg.GetSoundMgr(),
            reg.GetLibraryMgr(),
            reg.GetSaveMgr(),
            reg.GetDialogMgr(),
            reg.GetCustomCursorMgr(),
            reg.GetNativeCursorMgr(),
            reg.GetAnimationMgr(),
        };
        // order starts with the container itself, which has no entry in answered, hence the shift
        // by one: answered[0], the embedded resources manager, is compared with order[1]. The null
        // check is an ASSERT because the next line dereferences the pointer.
        for (size_t i = 0; i < std::size(answered); ++i) {
            ASSERT_NE(answered[i], nullptr) << order[i + 1];
            EXPECT_EQ(answered[i]->classTag(), order[i + 1]);
        }
        EXPECT_EQ(reg.GetSaveMgr(), &SaveMgr::GetInstance());
        EXPECT_EQ(reg.GetAnimationMgr(), &AnimationMgr::GetInstance());
    }
    BaseMgr::setInitObserver(nullptr);
}

TEST(MgrContainerTest, initWithoutARecordIsAnArgumentError) {
    test::Framework fw;
    try {
        // A text stands where Init wants a record. The framework has already initialised the
        // container, so the error has to come from the check of the argument.
        MgrContainer::GetInstance().Init("stage");
        FAIL() << "no error";
    } catch (const sdk::core::ArgumentError& e) {
        // rfind with start position 0 can match at the very beginning alone, so this tests a
        // prefix and leaves the rest of the message free.
        EXPECT_EQ(std::string(e.what()).rfind("Wrong \"params\"", 0), 0u) << e.what();
    }
}

TEST(MgrContainerTest, nativeCursorsNeedDeviceSupport) {
    // The configured "true" holds only while the platform offers native cursors.
    test::Framework fw;
    auto& reg = test::Framework::registry();
    EXPECT_TRUE(reg.useNativeCursors());
    platform::cursorBackend().setSupported(false);
    EXPECT_FALSE(reg.useNativeCursors());
    // Asking for native cursors again doesn't override the platform: the getter needs both the
    // setting and the support.
    reg.setUseNativeCursors(true);
    EXPECT_FALSE(reg.useNativeCursors());
    // The backend is reached through a free function and not through fw, so the test puts the
    // support back itself for the tests that follow.
    platform::cursorBackend().setSupported(true);
}

TEST(SettingsMgrTest, readsTheConfigurationVariables) {
    test::Framework fw;
    auto& settings = SettingsMgr::GetInstance();
    EXPECT_EQ(settings.safeArea(), (platform::Rectangle{128, 16, 1024, 768}));
    EXPECT_EQ(settings.defaultFrameRate(), 25);
    // The size given here doesn't show in the getter, which keeps answering 1280 by 800, the same
    // size as with no variables configured.
    settings.setInitialGameSize({640, 480});
    EXPECT_EQ(settings.initialGameSize(), (platform::Point{1280, 800}));
    settings.setDefaultFrameRate(30);
    // The reset goes to the default as it stands now: 30 from the line above reaches the stage,
    // not the configured 25.
    settings.resetDefaultFrameRate();
    EXPECT_EQ(fw.stage->frameRate(), 30);
    EXPECT_EQ(settings.frameRate(), 30);
}

TEST(SettingsMgrTest, missingVariablesKeepTheDefaults) {
    // A params record is present, so Init accepts it, but its one element is none of the variables
    // looked up below.
    test::Framework fw("<params><other/></params>");
    auto& settings = SettingsMgr::GetInstance();
    EXPECT_TRUE(settings.safeArea().isEmpty());
    EXPECT_EQ(settings.resourcesPathPrefix(), "");
    EXPECT_EQ(settings.initialGameSize(), (platform::Point{1280, 800}));
}

// Probe classes with names no real class takes, in the folders' namespaces (a real class of
// the same name would be a second definition of it).
namespace sdk::ui::controls {
struct TagProbeControl : sdk::core::BaseObject {};
}  // namespace sdk::ui::controls
// Declared outside any namespace, so its tag must come out without a prefix.
struct TagProbeRoot : sdk::core::BaseObject {};
namespace basegame::script::ui {
struct TagProbeDialog : sdk::core::BaseObject {
    std::string tagInConstructor;
    // While this constructor runs, the object is still a TagProbeDialog even when a TagProbeBox is
    // being built. A tag remembered from here would be wrong for the finished box.
    TagProbeDialog() { tagInConstructor = classTag(); }
};
namespace dialogs {
struct TagProbeBox : TagProbeDialog {};
}  // namespace dialogs
}  // namespace basegame::script::ui

TEST(ClassTagTest, followsTheFolderOfTheClass) {
    // The last separator stays "::" and the earlier ones become dots, so
    // sdk::ui::controls::CheckBox gives sdk.ui.controls::CheckBox. A name without a namespace
    // stays as it is, and an anonymous namespace is dropped.
    struct Case {
        const char* qualified;
        const char* tag;
    } cases[] = {
        {"sdk::managers::XmlMgr", "sdk.managers::XmlMgr"},
        {"sdk::ui::controls::CheckBox", "sdk.ui.controls::CheckBox"},
        {"GameContainer", "GameContainer"},
        {"basegame::script::Game", "basegame.script::Game"},
        {"(anonymous namespace)::Probe", "Probe"},
    };
    for (const auto& c : cases) EXPECT_EQ(sdk::core::classTagFromQualifiedName(c.qualified), c.tag) << c.qualified;

    EXPECT_EQ(sdk::ui::controls::TagProbeControl().classTag(), "sdk.ui.controls::TagProbeControl");
    EXPECT_EQ(TagProbeRoot().classTag(), "TagProbeRoot");
    EXPECT_EQ(DataMgr::GetInstance().classTag(), "sdk.managers::DataMgr");
    // A tag asked for in a base constructor does not stick to the finished object.
    basegame::script::ui::dialogs::TagProbeBox dlg;
    EXPECT_EQ(dlg.classTag(), "basegame.script.ui.dialogs::TagProbeBox");
}
