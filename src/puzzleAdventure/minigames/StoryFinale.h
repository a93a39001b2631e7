#pragma once
// The story location that plays the main story's end once its last puzzle is won; the bomb
// asks the room registry for it and tells it, without knowing the story room's class.

namespace puzzleAdventure::minigames {

class StoryFinale {
public:
    virtual ~StoryFinale() = default;
    /// Hides the panel and the scene, plays the outro and lets the end quiz follow.
    virtual void playVideoOnFinalGamePassed() = 0;
};

}  // namespace puzzleAdventure::minigames
