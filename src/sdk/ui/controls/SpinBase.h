#pragma once
// A spinner: steps through an ordered list of values with an increase
// ("btnInc") and a decrease ("btnDec") button, without wrapping, and keeps a
// content window over "spinningContent" that shows the current value. Every
// setting of the index is announced with "spin_value_changed".
//
//   auto pages = screen.CreateChildWindow<SpinBase>(Value(clip), record({
//       {"spinningContent", record({{"logicClass", WindowClass::of<WindowSpinningSequenced>()}})},
//       {"rangeStart", 1}, {"rangeEnd", 5}}));

#include <memory>
#include <string>

#include "sdk/ui/controls/WindowSpinningBase.h"

namespace sdk::ui::controls {

class SpinBase : public WindowBase {
public:
    static constexpr const char* BUTTON_INC_NAME = "btnInc";
    static constexpr const char* BUTTON_DEC_NAME = "btnDec";
    static constexpr const char* SPINNING_CONTENT_NAME = "spinningContent";

    /// params: buttonLogicClass (a WindowClass; repeating buttons by default), buttonParams,
    /// spinningContent {logicClass (required), additionalParams}, range (a list or an XML element
    /// list), rangeStart and rangeEnd. The content window and the list are set up once the spinner
    /// is built by CreateWindow (the content holds a reference to it), so that the content hears
    /// the first value; a spinner constructed otherwise has buttons only.
    SpinBase(Content content, const platform::Value& params = {});

    /// Empties the spinner's own list, destroys the buttons and the content window, then the window's teardown.
    void Destroy() override;
    using WindowBase::Destroy;

    /// A list (XML elements in it become their texts) or an XML element (its child elements'
    /// texts); the spinner keeps its own copy. Selects index 0. Anything else is logged and changes nothing.
    virtual void SetRange(const platform::Value& values);
    /// The texts of every integer from start to end, both included, counting either way. Selects index 0.
    virtual void SetRange(int start, int end);

    const std::shared_ptr<WindowSpinningBase>& spinningContent() const { return _spinningContent; }
    /// The spinner's list of values.
    const platform::Value& range() const { return _range; }
    /// Kept within the list (0 for an empty list); announced on every call.
    virtual void setCurrentIndex(int index);
    virtual int currentIndex() const { return _currentIndex; }
    /// The value at the current index, or none for an empty list.
    virtual platform::Value currentValue() const;
    /// Selects the first value whose text equals the given value's text; an unknown value is logged.
    virtual void setCurrentValue(const platform::Value& value);

    const std::shared_ptr<WindowBase>& incButton() const { return btnInc; }
    const std::shared_ptr<WindowBase>& decButton() const { return btnDec; }

protected:
    void onConstructed() override;
    virtual void onIncBtnClick(platform::Event& event);
    virtual void onDecBtnClick(platform::Event& event);
    virtual void onSpinningContentStateChanged(platform::Event& event);
    /// The first index holding exactly that value, or −1.
    virtual int getIndexInRange(const platform::Value& value) const;
    /// Each button is enabled while there is a value on its side.
    virtual void updateDisplay();

    int rangeLength() const;

    std::shared_ptr<WindowBase> btnInc, btnDec;
    std::shared_ptr<WindowSpinningBase> _spinningContent;
    platform::Value _range = platform::Value::newList();
    int _currentIndex = 0;

private:
    platform::Value params_;
    bool listeningToButtons_ = false;
};

}  // namespace sdk::ui::controls
