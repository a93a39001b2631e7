#pragma once
// A request to the message bar: the kind of remark and the keys under which the bar finds
// its text in the message table. A sender fills a fresh record and sends it as the value of
// "show_hint" on the global bus; the bar decides whether and how it shows.
//
//   auto hint = std::make_shared<HintData>();
//   hint->type = HintData::ON_NO_ITEM_USED;
//   hint->item = "door_mc";
//   hint->msgID = "m1";
//   hint->setLocation(location);
//   HintData::send(hint);

#include <memory>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Value.h"

namespace puzzleAdventure::locations {
class LocationBase;
}

namespace puzzleAdventure::data {

class HintData : public platform::Object {
public:
    static constexpr const char* SHOW_HINT = "show_hint";
    static constexpr const char* HIDE_HINT = "hide_hint";

    static constexpr int SIMPLE_MESSAGE = 0;
    static constexpr int ON_LOCATION_ENTERED = 1;
    static constexpr int ON_ALL_HIDDEN_OBJECTS_FOUND = 2;
    static constexpr int ON_CLICK_WHILE_NO_HIDDEN_OBJECTS = 3;
    static constexpr int ON_NO_ITEM_USED = 4;
    static constexpr int ON_WRONG_ITEM_USED = 5;
    static constexpr int ON_ITEM_TAKEN = 6;
    static constexpr int ON_ALL_CONTAINERS_FILLED = 7;
    static constexpr int ON_MINIGAME_RESULT_ITEM_AVAILABLE = 8;
    static constexpr int ON_MIRROR_CLICKED_ON_LOCATION = 9;
    static constexpr int ON_LOCATION_CLOSED = 10;
    static constexpr int ON_MGM_SOLVED = 11;
    static constexpr int ON_CONFIRM_TUTORIAL = 12;
    static constexpr int ON_NO_HINT = 13;
    static constexpr int CRASH_CURSOR = 14;
    static constexpr int MESSAGE_WITH_TEXT_REPLACE = 15;
    static constexpr int ON_HINT_MGM = 16;

    std::string className() const override { return "HintData"; }

    int type = SIMPLE_MESSAGE;
    /// The item's group in an item-remark path; half of the request's identity.
    std::string item;
    /// The section to look in; empty: the id of `location`.
    std::string loc;
    /// Kind 1: the visit number.
    platform::Value param;
    /// May replace a message on show (not one of the same identity).
    bool skipCurrent = false;
    /// The message id, or a whole dotted path; the other half of the identity.
    std::string msgID;
    /// Kind 15: the first `pattern` of the first line becomes `replacement`.
    std::string pattern;
    std::string replacement;

    /// The scene that asks; none when it is gone.
    std::shared_ptr<locations::LocationBase> getLocation() const { return location_.lock(); }
    void setLocation(const std::shared_ptr<locations::LocationBase>& location) { location_ = location; }
    /// Kept weakly, so a request never holds a scene alive; a location not made shared is none.
    /// A template, so that this record needs no more of the location than its name.
    template <class Location>
    void setLocation(Location* location) {
        location_.reset();
        if (!location) return;
        if (auto self = location->weak_from_this().lock()) location_ = std::static_pointer_cast<Location>(self);
    }
    bool hasLocation() const { return !location_.expired(); }

    /// The request a "show_hint" value carries; none for any other value.
    static std::shared_ptr<HintData> from(const platform::Value& value);
    /// Sends "show_hint" with this request on the global bus.
    static void send(const std::shared_ptr<HintData>& hint);

private:
    std::weak_ptr<locations::LocationBase> location_;
};

}  // namespace puzzleAdventure::data
