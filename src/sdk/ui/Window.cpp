/*
 * Hides the content at construction and schedules `completeCreation`, which fills the texts first
 * and then applies the visibility asked for in the meantime. `Destroy` cancels that call if it is
 * still pending.
 */
#include "sdk/ui/Window.h"

#include "platform/time/TimeSource.h"
#include "sdk/data/Xml.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/ui/WindowUtils.h"

namespace sdk::ui {

using platform::Value;

Window::Window(Content content, const Value& params) : WindowBase(std::move(content), params) {
    this->content()->setVisible(false);
    creationTimerId = platform::callLater(
        1, [this] { completeCreation(); }, lifetime());
}

void Window::Destroy() {
    if (creationTimerId) platform::cancelCall(creationTimerId);
    creationTimerId = 0;
    WindowBase::Destroy();
}

void Window::setVisible(bool value) {
    stateVisible = value;
    WindowBase::setVisible(value);
}

void Window::completeCreation() {
    // Zero means nothing is pending, so a later `Destroy` has no call to cancel.
    creationTimerId = 0;
    if (!content()) return;
    setWindowTexts(content());
    WindowBase::setVisible(stateVisible);
}

void Window::setWindowTexts(const Content& container) {
    if (!container) return;
    auto strings = ::sdk::data::Xml::from(managers::DataMgr::GetInstance().GetData("strings"));
    if (!strings) return;
    Value elements = Value::newList();
    // Several elements may share the container's name; their wrapped nodes all go into one list.
    for (pugi::xml_node child : strings->node().children(container->name().c_str()))
        elements.list()->push(strings->wrap(child));
    WindowUtils::setChildrenTexts(container, elements);
}

}  // namespace sdk::ui
