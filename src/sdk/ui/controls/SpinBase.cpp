/*
 * Steps through a list of values with two buttons, while a child spinning window can also choose
 * the position. Building takes two stages: the constructor makes the buttons and keeps the
 * parameters, then onConstructed creates the spinning window, fills the range and connects the
 * clicks. SetRange, setCurrentValue, the buttons and the spinning window all change the position
 * through setCurrentIndex, which clamps it, updates the buttons and sends VALUE_CHANGE. If the
 * spinning window can't be made, onConstructed stops early, with no range set and the clicks
 * unconnected.
 */
#include "sdk/ui/controls/SpinBase.h"

#include "sdk/data/Xml.h"
#include "sdk/events/SpinEvent.h"
#include "sdk/events/WindowSpinningEvent.h"
#include "sdk/ui/controls/ButtonEvent.h"
#include "sdk/ui/controls/ButtonReiterative.h"
#include "sdk/ui/controls/WindowClass.h"
#include "sdk/utils/CommonUtils.h"

namespace sdk::ui::controls {

using platform::Event;
using platform::Handler;
using platform::Value;
using utils::CommonUtils;

namespace {
std::string elementText(const data::Xml& element) { return element.node().text().as_string(); }
}  // namespace

SpinBase::SpinBase(Content content, const Value& params) : WindowBase(std::move(content), params), params_(params) {
    auto buttonClass = WindowClass::from(CommonUtils::getFieldSafe(params, "buttonLogicClass"));
    // Without a usable buttonLogicClass both buttons are ButtonReiterative.
    if (!buttonClass) buttonClass = WindowClass::from(WindowClass::of<ButtonReiterative>("ButtonReiterative"));
    Value buttonParams = CommonUtils::getFieldSafe(params, "buttonParams");
    auto makeButton = [&](const char* name) -> std::shared_ptr<WindowBase> {
        auto clip = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(this->content()->getChildByName(name));
        if (!clip) {
            // A missing clip is not fatal: the pointer stays null, and later uses of the buttons
            // check for that.
            LogError(std::string("Child \"") + name + "\" was not found.");
            return nullptr;
        }
        Value p = CommonUtils::copyObject(buttonParams, Value::newRecord());
        // The parameters must be a record, because parentContent is set on them next.
        if (!p.isRecord()) p = Value::newRecord();
        p.set("parentContent", this->content());
        return buttonClass->create(Value(clip), p);
    };
    btnInc = makeButton(BUTTON_INC_NAME);
    btnDec = makeButton(BUTTON_DEC_NAME);
}

// This stage can't be part of the constructor: shared_from_this() works only once a shared pointer
// owns the object.
void SpinBase::onConstructed() {
    WindowBase::onConstructed();
    // The parameters are needed just this once, so the member is emptied and whatever they hold is
    // let go when this method returns.
    Value params = params_;
    params_ = {};
    auto contentClip =
        std::dynamic_pointer_cast<platform::DisplayObjectContainer>(content()->getChildByName(SPINNING_CONTENT_NAME));
    if (!contentClip) {
        Log("Child \"spinningContent\" was not found.");
        return;
    }
    Value contentParams = CommonUtils::getFieldSafe(params, "spinningContent");
    auto contentClass = WindowClass::from(CommonUtils::getFieldSafe(contentParams, "logicClass"));
    if (!contentClass) {
        Log("Spinning content's window class is undefined.");
        return;
    }
    Value extra =
        CommonUtils::copyObject(CommonUtils::getFieldSafe(contentParams, "additionalParams"), Value::newRecord());
    if (!extra.isRecord()) extra = Value::newRecord();
    extra.set("spinAttached", Value(std::static_pointer_cast<platform::Object>(shared_from_this())));
    extra.set("createdImmediately", true);
    extra.set("parentContent", content());
    // A class that creates some other kind of window gives null here and is handled below like a
    // missing one.
    _spinningContent = std::dynamic_pointer_cast<WindowSpinningBase>(contentClass->create(Value(contentClip), extra));
    if (!_spinningContent) {
        Log("Spinning content's window class is not a spinning window.");
        return;
    }
    AddWindowEventListener(*_spinningContent, events::WindowSpinningEvent::STATE_CHANGED,
                           Handler::of(this, &SpinBase::onSpinningContentStateChanged));

    Value range = CommonUtils::getFieldSafe(params, "range");
    Value start = CommonUtils::getFieldSafe(params, "rangeStart");
    Value end = CommonUtils::getFieldSafe(params, "rangeEnd");
    // A given range wins over rangeStart and rangeEnd, which count only when both are numbers.
    // With neither, an empty list is set, which still updates the buttons and sends VALUE_CHANGE
    // with an empty value.
    if (!range.isNone()) SetRange(range);
    else if (start.isNumber() && end.isNumber()) SetRange(start.asInt(), end.asInt());
    else SetRange(Value::newList());

    if (btnInc) AddWindowEventListener(*btnInc, ButtonEvent::CLICK, Handler::of(this, &SpinBase::onIncBtnClick));
    if (btnDec) AddWindowEventListener(*btnDec, ButtonEvent::CLICK, Handler::of(this, &SpinBase::onDecBtnClick));
    // Tells Destroy that there are click listeners to remove; the early returns above leave it
    // unset.
    listeningToButtons_ = true;
}

void SpinBase::Destroy() {
    if (destroyed()) return;
    // Only the spinner's own copy is emptied: the caller's list stays as it was given.
    if (auto* list = _range.list()) list->items().clear();
    // A spinner whose building stopped early never listened to its buttons.
    if (listeningToButtons_) {
        if (btnInc) RemoveWindowEventListener(*btnInc, ButtonEvent::CLICK, Handler::of(this, &SpinBase::onIncBtnClick));
        if (btnDec) RemoveWindowEventListener(*btnDec, ButtonEvent::CLICK, Handler::of(this, &SpinBase::onDecBtnClick));
    }
    listeningToButtons_ = false;
    for (auto* button : {&btnInc, &btnDec}) {
        if (*button) (*button)->Destroy(false);
        button->reset();
    }
    if (_spinningContent) {
        RemoveWindowEventListener(*_spinningContent, events::WindowSpinningEvent::STATE_CHANGED,
                                  Handler::of(this, &SpinBase::onSpinningContentStateChanged));
        _spinningContent->Destroy(false);
        _spinningContent.reset();
    }
    WindowBase::Destroy();
}

// Builds a fresh list from the argument: XML elements in a list become their text, other list
// items go in as they are, and a single XML element supplies the text of each child element. An
// unusable argument returns before _range is touched, so the old range and position stay and no
// event is sent.
void SpinBase::SetRange(const Value& values) {
    Value copy = Value::newList();
    if (auto* list = values.list()) {
        for (const Value& v : list->items()) {
            auto element = data::Xml::from(v);
            copy.list()->push(element ? Value(elementText(*element)) : v);
        }
    } else if (auto element = data::Xml::from(values)) {
        // Comments and loose text between the child elements are skipped.
        for (pugi::xml_node child : element->node().children())
            if (child.type() == pugi::node_element) copy.list()->push(std::string(child.text().as_string()));
    } else if (values.isNumber()) {
        Log("Wrong range value supplied - an integer range needs its end as well (list, XML element list or "
            "integer expected).");
        return;
    } else {
        Log("Wrong range value supplied (list, XML element list or integer expected).");
        return;
    }
    _range = copy;
    setCurrentIndex(0);
}

void SpinBase::SetRange(int start, int end) {
    Value values = Value::newList();
    int step = start <= end ? 1 : -1;
    // The end test sits inside the loop so that both ends are included and i never steps past the
    // end, even at the limits of int. From 3 to 1 gives "3", "2", "1", and from 5 to 5 gives just
    // "5".
    for (int i = start;; i += step) {
        values.list()->push(std::to_string(i));
        if (i == end) break;
    }
    _range = values;
    setCurrentIndex(0);
}

int SpinBase::rangeLength() const {
    auto* list = _range.list();
    return list ? static_cast<int>(list->size()) : 0;
}

void SpinBase::setCurrentIndex(int index) {
    // The order of the two checks matters for an empty range: the first gives -1 and the second
    // lifts it to 0, so the index is never negative.
    if (index > rangeLength() - 1) index = rangeLength() - 1;
    if (index < 0) index = 0;
    _currentIndex = index;
    updateDisplay();
    // Sent on every call, even when the index is the same as before.
    dispatchEvent(events::SpinEvent(events::SpinEvent::VALUE_CHANGE, currentValue()));
}

Value SpinBase::currentValue() const {
    // With an empty range the index is 0 and the length 0, so the result is an empty value.
    return _currentIndex < rangeLength() ? _range.list()->at(_currentIndex) : Value();
}

void SpinBase::setCurrentValue(const Value& value) {
    // Compared as text, since an integer range is stored as strings. The first match wins among
    // duplicates; a miss leaves the position alone and sends nothing.
    std::string text = value.asString();
    for (int i = 0; i < rangeLength(); ++i) {
        if (_range.list()->at(i).asString() == text) {
            setCurrentIndex(i);
            return;
        }
    }
    Log("Wrong \"currentValue\" supplied - the one was not found in the list.");
}

void SpinBase::onIncBtnClick(Event&) {
    // Stopping here matters, because setCurrentIndex would clamp the step and still announce a
    // change. An empty range stops too, as 0 >= -1.
    if (_currentIndex >= rangeLength() - 1) return;
    setCurrentIndex(_currentIndex + 1);
}

void SpinBase::onDecBtnClick(Event&) {
    if (_currentIndex <= 0) return;
    setCurrentIndex(_currentIndex - 1);
}

void SpinBase::onSpinningContentStateChanged(Event& event) {
    auto* e = event.as<events::EventTrans>();
    // An event of another type, or data that is not in the range, gives -1.
    int index = e ? getIndexInRange(e->data()) : -1;
    // For an unknown state the current index is set again, which refreshes the buttons and repeats
    // VALUE_CHANGE with the old value.
    setCurrentIndex(index >= 0 ? index : _currentIndex);
}

// Uses the equality of Value itself, unlike setCurrentValue, which compares texts.
int SpinBase::getIndexInRange(const Value& value) const {
    for (int i = 0; i < rangeLength(); ++i)
        if (_range.list()->at(i) == value) return i;
    return -1;
}

void SpinBase::updateDisplay() {
    // With three values, index 0 enables only btnInc, 1 enables both and 2 only btnDec; an empty
    // range disables both.
    if (btnInc) btnInc->setEnabled(_currentIndex < rangeLength() - 1);
    if (btnDec) btnDec->setEnabled(_currentIndex > 0);
}

}  // namespace sdk::ui::controls
