#pragma once
// The identikit's option panels. `AbstractClass` is their base, an event source never shown
// itself; `OptionPanel` binds a panel clip of "controlPanel" and its buttons "btn0", "btn1", ...
// (frame 1 plain, 2 highlighted); the six panels differ only in their clip, count and part name.
// A click moves the highlight and sends "clickPartPanel" with the option (from 1) as its value.

#include <memory>
#include <string>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "sdk/core/BaseObject.h"

namespace platform {
class DisplayObjectContainer;
class MovieClip;
}  // namespace platform

namespace Brimwald::script::minigames::faces {

using Buttons = std::vector<std::shared_ptr<platform::MovieClip>>;

class AbstractClass : public sdk::core::BaseObject {
public:
    static constexpr const char* CLICK_PART_PANEL = "clickPartPanel";
    static constexpr int PARTS_VALUE = 8;
    static constexpr int FIRST_FRAME = 1;
    static constexpr int SECOND_FRAME = 2;

    virtual void initPartPanel(platform::DisplayObjectContainer& controlPanel, bool selectFirst) {
        (void)controlPanel, (void)selectFirst;
    }
    virtual void onClick(size_t index) { (void)index; }
    virtual void clean() {}
    virtual void loadParametres(int index) { (void)index; }
    virtual void updateLight(const Buttons& list);
    virtual void onOver();
    virtual void onOut();
    virtual std::string getId() const { return ""; }
    /// The options it offers.
    virtual int optionCount() const { return 0; }
    const Buttons& buttons() const { return buttons_; }

protected:
    Buttons buttons_;
};

class OptionPanel : public AbstractClass {
public:
    OptionPanel(std::string clipName, int options, std::string partName);

    void initPartPanel(platform::DisplayObjectContainer& controlPanel, bool selectFirst) override;
    void onClick(size_t index) override;
    void clean() override;
    void loadParametres(int index) override;
    /// Always its own buttons, whatever list it is given.
    void updateLight(const Buttons& list) override;
    std::string getId() const override { return partName_; }
    int optionCount() const override { return options_; }

private:
    std::string clipName_;
    int options_;
    std::string partName_;
    std::vector<platform::ListenerHandle> listeners_;
};

class Hair : public OptionPanel {
public:
    Hair() : OptionPanel("hairPanel", PARTS_VALUE - 2, "hair") {}
    const Buttons& getHair() const { return buttons_; }
};
class Eyes : public OptionPanel {
public:
    Eyes() : OptionPanel("eyesPanel", PARTS_VALUE, "eyes") {}
};
class Ears : public OptionPanel {
public:
    Ears() : OptionPanel("earsPanel", PARTS_VALUE - 2, "ears") {}
};
class Beard : public OptionPanel {
public:
    Beard() : OptionPanel("beardPanel", PARTS_VALUE, "beard") {}
};
class Nose : public OptionPanel {
public:
    Nose() : OptionPanel("nosePanel", PARTS_VALUE, "nose") {}
};
class Head : public OptionPanel {
public:
    Head() : OptionPanel("headPanel", PARTS_VALUE, "head") {}
};

}  // namespace Brimwald::script::minigames::faces
