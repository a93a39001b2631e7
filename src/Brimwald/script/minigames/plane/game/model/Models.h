#pragma once
// The two models of the slider kit: the game's slider table and one slider's position.

#include <optional>

#include "Brimwald/script/minigames/plane/core/ReusableObject.h"
#include "platform/core/Value.h"

namespace Brimwald::script::minigames::plane {

/// A table's position as the whole number it stands for (a restored table holds decimal text);
/// none when it is neither.
std::optional<long> wholePosition(const platform::Value& position);

class GameLogicModel : public ReusableObject, public IUpdatable {
public:
    void destroy() override;
    /// The table itself, not a copy: records "s0".."s7" of "position" and "enabled".
    const platform::Value& sliderStates() const;
    void setSliderStates(platform::Value table);
    unsigned numSliders() const;
    void setNumSliders(unsigned n);
    unsigned maxPos() const;
    void setMaxPos(unsigned n);
    void update() override;
    void replay() override {}

private:
    platform::Value sliderStates_;
    unsigned numSliders_ = 0;
    unsigned maxPos_ = 0;
};

class SliderModel : public ReusableObject, public ISliderModel {
public:
    unsigned maxPos() const override;
    void setMaxPos(unsigned v) override;
    unsigned position() const override;
    void setPosition(unsigned v) override;
    bool enabled() const;
    void setEnabled(bool v);
    void update() override;
    void replay() override {}
    /// The activation notification: the player's move on this slider is done.
    void updateByClick();

private:
    unsigned maxPos_ = 0;
    unsigned position_ = 0;
    bool enabled_ = false;
};

}  // namespace Brimwald::script::minigames::plane
