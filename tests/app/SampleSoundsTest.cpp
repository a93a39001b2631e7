// The sample's music as the game loads it: every listed track plays from its file, and the
// playlist tracks have the lengths scripts and tests count on.

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "app/support/SampleStart.h"
#include "platform/sound/AudioDevice.h"
#include "sdk/events/SoundChannelDataEvent.h"
#include "sdk/managers/SoundMgr.h"
#include "sdk/support/Framework.h"

using sdk::managers::SoundMgr;

namespace {
// Closing in the destructor matters because a failed ASSERT returns from the test early; the
// device is closed even then.
struct SilentDevice {
    SilentDevice() {
        platform::AudioOptions o;
        o.silentDevice = true;
        platform::AudioDevice::open(o);
    }
    ~SilentDevice() { platform::AudioDevice::close(); }
};
}  // namespace

TEST(SampleSoundsTest, theMusicListPlaysWithItsTracksLengths) {
    // Declared before the framework, so it is destroyed after it and the device outlasts the
    // mixer's users.
    SilentDevice device;
    test::Framework fw;
    auto& mgr = SoundMgr::GetInstance();
    ASSERT_TRUE(mgr.soundCardAvailable());
    std::filesystem::path root = test::sampleContentDir();
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((root / "xml" / "sound.xml").c_str()));
    mgr.setSoundRoot(root.string());
    std::map<std::string, std::string> urls;
    for (pugi::xml_node entry : doc.child("sound").child("music_list").children("sound")) {
        urls[entry.attribute("name").value()] = entry.attribute("url").value();
        mgr.Load(platform::record(
            {{"name", entry.attribute("name").value()}, {"url", entry.attribute("url").value()}, {"stream", true}}));
    }
    const std::map<std::string, double> lengths = {
        {"Music1", 8000}, {"Music2", 3000}, {"Music3", 3500}, {"Music4", 4000}};
    // A set drops repeats, so two tracks sharing one url would leave it smaller than the table of
    // lengths.
    std::set<std::string> files;
    for (const auto& [name, ms] : lengths) {
        SCOPED_TRACE(name);
        // Checked before the lookup below, since operator[] on the map would quietly add an empty
        // url for a missing name.
        ASSERT_TRUE(urls.count(name));
        files.insert(urls[name]);
        auto rec = mgr.PlaySound(name);
        ASSERT_TRUE(rec);
        EXPECT_NEAR(rec->sound()->durationMs(), ms, 0.5);
        bool ended = false;
        rec->addEventListener(sdk::events::SoundChannelDataEvent::PLAYBACK_COMPLETE,
                              platform::Handler::fn([&](platform::Event&) { ended = true; }));
        // The end must fall inside a two-millisecond window. For Music2, at 3000 ms, the event
        // must not have come by 2999 and must have come by 3001.
        fw.time.advance(ms - 1);
        EXPECT_FALSE(ended);
        fw.time.advance(2);
        EXPECT_TRUE(ended);
    }
    EXPECT_EQ(files.size(), lengths.size()) << "each track is a file of its own";
}
