#pragma once
// The row the player selected in a list; data: its index.

#include "sdk/events/EventTrans.h"

namespace sdk::events {

class ListWindowEvent : public EventTrans {
public:
    static constexpr const char* LIST_ITEM_SELECTED = "list_window_item_selected";

    using EventTrans::EventTrans;
    std::unique_ptr<platform::Event> clone() const override { return std::make_unique<ListWindowEvent>(*this); }
};

}  // namespace sdk::events
