#pragma once
// A postcard, one per room: the first tap opens it ("act_1") over the scene, labelled with the
// profile's count, "of" and the room's cane, and counts it; while it is open it takes every
// tap and the room's other items are off; the next tap closes it ("act_2"), which finds it and
// gives the items back. The profile keeps the count and the rooms where postcards were read.
//
//   <item name="postcard" class="puzzleAdventure.items.unique.Postcard">
//     <state label="initial"/><state label="act_1"/>
//     <state label="act_2" executeAutomatical="true"/><state label="final"/>
//   </item>

#include <array>
#include <string>

#include "puzzleAdventure/items/StatedItemWithMessages.h"

namespace puzzleAdventure::items::unique {

class Postcard : public StatedItemWithMessages {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.items.unique.Postcard";
    static constexpr int POSTCARDS_COUNT = 31;
    static constexpr int CANE_KEEPER = 2;
    /// The rooms in the order of their canes ("cane0" ...).
    static constexpr std::array<const char*, POSTCARDS_COUNT> LOCATIONS = {
        "agentsWard",   "diningRoom",      "hallway",          "tycoonsWard",   "tycoonsMind", "tycoonsMind2",
        "porch",        "kitchen",         "livingRoom",       "actressesWard", "balcony",     "garden",
        "gardenCliff",  "actressesMind",   "actressesMind2",   "office",        "boysWard",    "backyard",
        "swimmingPool", "secondFloor",     "boysMind",         "boysMind2",     "loft",        "bridge",
        "meadow",       "pharmacistsMind", "pharmacistsMind2", "river",         "cave",        "laboratory",
        "pit"};

    /// The cane number of a room: its place in LOCATIONS, POSTCARDS_COUNT when it is not there.
    static int caneIndex(const std::string& roomId);

    /// While open, every point hits.
    bool checkHitTest(platform::Point globalPoint) override;
    /// Left open (neither "initial" nor "final") when its room closes, it is read to its end.
    bool finishOpenView() override;
    /// The hint button closes an open postcard ("act_1" goes on to "act_2").
    void onHintRequested() override;

protected:
    void onLabelActivated(platform::Event& event) override;
    void onItemFind() override;

private:
    void writeText();
    void count();
};

}  // namespace puzzleAdventure::items::unique
