/*
 * Checks that FullSave and Auxx follow the installed probe's slot, free mode and chapter flag. The
 * tests change the probe's fields between calls and then look at the store names or at what
 * SaveMgr really holds, so a value cached from an earlier probe state would show up.
 */
#include <gtest/gtest.h>

#include <optional>

#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/support/FakeGameProbe.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "sdk/managers/SaveMgr.h"
#include "sdk/support/Framework.h"

using platform::Value;
using puzzleAdventure::data::FullSave;
using puzzleAdventure::tools::Auxx;
using sdk::managers::SaveMgr;

// The records and helpers below the game layer answer to whatever probe is installed,
// with none of the game's managers made.
namespace {

class GameProbeTest : public ::testing::Test {
protected:
    // SaveMgr is a singleton, so records left by an earlier test are removed before they can
    // answer for this one.
    GameProbeTest() {
        for (const char* store : {"settings0", "settings7", "bw_settings7"})
            SaveMgr::GetInstance().RemoveDataStorage(store);
    }

    // None stands for any load that does not return OK, a missing record included.
    static Value stored(const std::string& store) {
        Value out = Value::newRecord();
        return SaveMgr::GetInstance().LoadData(0, out, store) == SaveMgr::LOAD_DATA_OK ? out : Value();
    }

    test::Framework fw;
    test::FakeGameProbe probe;
    // Declared after probe, so it is built from a finished probe and destroyed before it.
    test::InstalledProbe installed{probe};
};

}  // namespace

TEST_F(GameProbeTest, theCurrentSlotNamesTheStoreAndNoProfileReadsSlotZero) {
    EXPECT_EQ(FullSave(FullSave::MODE_ONLY_NAME, FullSave::CURRENT_SLOT, false).getStorageName(), "settings0");
    EXPECT_FALSE(Auxx::isExtraSaves()) << "no profile, no chapter record";
    probe.slot = 7;
    EXPECT_EQ(FullSave(FullSave::MODE_ONLY_NAME, FullSave::CURRENT_SLOT, true).getStorageName(), "bw_settings7");
    SaveMgr::GetInstance().SaveData(0, platform::record({{"name", "Ann"}}), "bw_settings7");
    EXPECT_TRUE(Auxx::isExtraSaves());
}

TEST_F(GameProbeTest, freeModeIsAskedAtEachReadAndWrite) {
    probe.slot = 7;
    FullSave save(FullSave::MODE_FULL, FullSave::CURRENT_SLOT, false);
    // Set after the save object was made: in free mode load() still reports OK, while save()
    // leaves the store empty.
    probe.free = true;
    EXPECT_EQ(save.load(), SaveMgr::LOAD_DATA_OK);
    save.setName("Ann");
    save.save();
    EXPECT_TRUE(stored("settings7").isNone());
    probe.free = false;
    save.save();
    EXPECT_EQ(stored("settings7").get("name").asString(), "Ann");
}

TEST_F(GameProbeTest, theChapterIsUnlockedOnlyWhereItExists) {
    probe.slot = 7;
    FullSave save(FullSave::MODE_FULL, FullSave::CURRENT_SLOT, false);
    save.load();
    save.setName("Ann");
    save.setGameComplete(true);
    EXPECT_TRUE(stored("bw_settings7").isNone());
    probe.chapter = true;
    // No save() is called in this test; setGameComplete() itself writes the name to the chapter's
    // store.
    save.setGameComplete(true);
    EXPECT_EQ(stored("bw_settings7").get("name").asString(), "Ann");
}
