#pragma once
// A room's card holder: the case file whose taking ("act_2") plays the room's film once. Its
// page's text follows the holder's states; a film left unseen (the game was quit while it
// played) comes again at the next opening.
//
//   card_.open({.holder = "cardHolder3", .docKey = "doc4", .videoId = VIDEO_ID_1,
//               .afterFilm = [this] { steps_.remark("finishScene"); }});

#include <functional>
#include <string>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/locations/unique/StorySteps.h"

namespace puzzleAdventure::locations::unique {

class CardHolderFilm {
public:
    struct Setup {
        std::string holder{};
        /// The page's text ("Docs" key); empty for a holder without one.
        std::string docKey{};
        std::string videoId{};
        std::function<void()> afterFilm{};
        /// Runs after the page's text is written as "act_1" or "act_3" has played.
        std::function<void()> afterPageChanged{};
        /// The holder is finished before its film starts, not right after.
        bool finalBeforeFilm = false;
        /// A card left open goes back to its start as the room closes.
        bool closeOpenCard = false;
    };

    CardHolderFilm(StorySteps& steps, const platform::Trackable& owner) : steps_(steps), owner_(owner) {}

    /// Takes the holder and listens to it; with `replayUnseen`, a film left unseen plays now.
    void open(Setup setup, bool replayUnseen = true);
    /// Whether the holder is finished and its film never ended.
    bool filmDue() const;
    void playFilm();
    void writePage() const;
    /// Stops listening and forgets the holder.
    void close();
    const StorySteps::Stated& holder() const { return holder_; }

private:
    void onActivated();
    void onChanged();

    StorySteps& steps_;
    const platform::Trackable& owner_;
    Setup setup_;
    StorySteps::Stated holder_;
    platform::ListenerHandle activated_, changed_;
};

}  // namespace puzzleAdventure::locations::unique
