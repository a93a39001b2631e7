#pragma once
// The open goals on the map's note: one text per open goal, the newest on top, 5 px apart,
// built once when the map opens from the goals the journal stored.
//
//   GoalsLogic goals(note, record->getBookGoals(), playingChapter);
//   ...
//   goals.Destroy();

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Value.h"

namespace platform {
class DisplayObjectContainer;
class MovieClip;
}  // namespace platform

namespace puzzleAdventure::minigames::book {

class GoalsLogic {
public:
    static constexpr const char* CONTAINER = "goalsContainer";
    static constexpr const char* SYMBOL = "goalsTxt";
    static constexpr const char* LIBRARY = "gameMap";
    static constexpr double GAP = 5;
    /// At most this many goals are listed.
    static constexpr size_t MAX_GOALS = 100;
    using ClipMaker = std::function<std::shared_ptr<platform::MovieClip>()>;

    /// `goals`: the stored records ("goalId", "goalState"); `chapter` reads the chapter's table.
    /// `makeClip` makes one text clip; none: the "goalsTxt" symbol of "gameMap".
    GoalsLogic(const std::shared_ptr<platform::DisplayObjectContainer>& note, const platform::Value& goals,
               bool chapter, ClipMaker makeClip = nullptr);
    ~GoalsLogic();

    void Destroy();
    const std::vector<std::shared_ptr<platform::MovieClip>>& texts() const { return texts_; }
    /// The text of a goal in the table, or empty.
    static std::string goalText(const std::string& goalId, bool chapter);

private:
    std::shared_ptr<platform::DisplayObjectContainer> container_;
    std::vector<std::shared_ptr<platform::MovieClip>> texts_;
};

}  // namespace puzzleAdventure::minigames::book
