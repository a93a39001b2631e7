#pragma once
// The game panel's control layer ("hidingContent") and its input, as the story's films and
// interludes hide them and give them back. Nothing happens without a panel (free mode).

#include <memory>

namespace platform {
class DisplayObject;
}

namespace puzzleAdventure::locations {
class LocationBase;
}

namespace puzzleAdventure::locations::unique {

class PanelControls {
public:
    explicit PanelControls(LocationBase& location) : location_(location) {}

    /// The control layer; none without a panel.
    std::shared_ptr<platform::DisplayObject> layer() const;
    /// The layer at full opacity or none, at once (a fade under way stops).
    void setShown(bool shown) const;
    /// Fades the layer to `alpha` over `ms`.
    void fade(double alpha, double ms) const;
    /// The panel's input on or off.
    void setInput(bool on) const;
    bool hasPanel() const;

private:
    LocationBase& location_;
};

}  // namespace puzzleAdventure::locations::unique
