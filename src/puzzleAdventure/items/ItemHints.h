#pragma once
// The hint bar's answers as scene items ask them: which panel shows a hint, whether the
// mirror's hint shows, and its events as a hint shows and hides.

namespace platform {
class EventDispatcher;
}

namespace puzzleAdventure::items {

class ItemHints {
public:
    /// Sent on `hintEvents()`.
    static constexpr const char* HINT_WAS_SHOWED = "hintShowed";
    static constexpr const char* HINT_WAS_HIDED = "hintHided";

    virtual ~ItemHints() = default;

    virtual int currentPanelID() const = 0;
    virtual bool isHintFromMirrorShowed() const = 0;
    virtual platform::EventDispatcher& hintEvents() = 0;
};

}  // namespace puzzleAdventure::items
