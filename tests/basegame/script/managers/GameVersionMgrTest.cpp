/*
 * Checks how the version manager answers from the "version" document kept in the data manager.
 * Each test builds a Framework first; the first two then store a small document through setVersion
 * and question the manager singleton, while the last stores none and compares the getter that
 * throws with the static forms that answer false.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "basegame/script/managers/GameVersionMgr.h"
#include "native/Pellacord.h"
#include "sdk/data/Xml.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/support/Framework.h"

using basegame::script::managers::GameVersionMgr;

namespace {

// The document goes in under the key the manager reads. Its answers follow the latest one stored,
// which lets the table test put four documents in turn before the same instance.
void setVersion(const std::string& components) {
    sdk::managers::DataMgr::GetInstance().SetData("version",
                                                  sdk::data::Xml::parse("<version>" + components + "</version>"));
}

// Both texts are pasted in unescaped, so neither may hold a quote, an ampersand or an angle
// bracket.
std::string component(const char* name, const char* value) {
    return std::string("<component name=\"") + name + "\" value=\"" + value + "\"/>";
}

}  // namespace

TEST(GameVersionMgrTest, switchesAreOnlyForTheExactText) {
    test::Framework fw;
    auto& version = GameVersionMgr::GetInstance();
    struct Case {
        const char* cheats;
        const char* brimwald;
        const char* buildtype;
        bool cheatMode, edition, release;
    } cases[] = {
        {"true", "true", "0", true, true, false},
        {"TRUE", "True", "2", false, false, true},
        {"1", "1", "1", false, false, false},
        {"false", nullptr, "2", false, false, true},
    };
    // Only the lower-case word "true" switches a flag on; "TRUE", "True" and "1" leave it off. A
    // null brimwald leaves the whole component out, which has to read as off instead of failing.
    for (const auto& c : cases) {
        setVersion(component("cheats", c.cheats) + (c.brimwald ? component("brimwald", c.brimwald) : "") +
                   component("buildtype", c.buildtype));
        EXPECT_EQ(version.IsCheatMode(), c.cheatMode) << c.cheats;
        EXPECT_EQ(version.IsBrimwald(), c.edition) << (c.brimwald ? c.brimwald : "(none)");
        EXPECT_EQ(GameVersionMgr::isCheatModeIfLoaded(), c.cheatMode);
        EXPECT_EQ(GameVersionMgr::isBrimwaldIfLoaded(), c.edition);
        EXPECT_EQ(version.IsBuildTypeRelease(), c.release) << c.buildtype;
        EXPECT_EQ(version.majorVersion(), "") << "a missing component is empty";
    }
}

TEST(GameVersionMgrTest, theVersionTextEndsInTheRevision) {
    test::Framework fw;
    native::Pellacord bridge;
    setVersion(component("major", "1") + component("revision", "89"));
    auto& version = GameVersionMgr::GetInstance();
    EXPECT_EQ(version.revision(), "89");
    // The front part is expected from the bridge, not from the "major" value stored above.
    EXPECT_EQ(version.GetVersionString(), bridge.getAppVersion() + ".89");
}

TEST(GameVersionMgrTest, askingBeforeTheDocumentIsLoadedIsAnError) {
    test::Framework fw;
    try {
        GameVersionMgr::GetInstance().IsCheatMode();
        // Without this line a getter that simply returned would pass, since the catch block would
        // never run.
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Version XML is not loaded.");
    }
    // Callers that may come first ask the forgiving form: off until the document is there.
    EXPECT_FALSE(GameVersionMgr::isCheatModeIfLoaded());
    EXPECT_FALSE(GameVersionMgr::isBrimwaldIfLoaded());
}
