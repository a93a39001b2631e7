#include "puzzleAdventure/tools/OnFrameFuncCaller.h"

#include <exception>
#include <utility>

#include "platform/events/Event.h"
#include "sdk/core/SingleInstance.h"

namespace puzzleAdventure::tools {

OnFrameFuncCaller& OnFrameFuncCaller::getInstance() { return sdk::core::SingleInstances::of<OnFrameFuncCaller>(); }

void OnFrameFuncCaller::registerEvents(platform::EventDispatcher& dispatcher) {
    dispatcher.addEventListener(platform::Event::ENTER_FRAME,
                                platform::Handler::of(this, &OnFrameFuncCaller::onEnterFrame));
}

void OnFrameFuncCaller::unregisterEvents(platform::EventDispatcher& dispatcher) {
    dispatcher.removeEventListener(platform::Event::ENTER_FRAME,
                                   platform::Handler::of(this, &OnFrameFuncCaller::onEnterFrame));
}

void OnFrameFuncCaller::addRequest(Request request) {
    if (nested_) nested_->push_back(std::move(request));
    else queue_.push_back(std::move(request));
}

void OnFrameFuncCaller::addRequestToPlace(int position, Request request) {
    long size = static_cast<long>(queue_.size());
    long at = position < 0 ? size + position : position;
    // The running request is the head; nothing may go before it.
    long first = nested_ ? 1 : 0;
    if (at < first) at = first;
    if (at > size) at = size;
    queue_.insert(queue_.begin() + at, std::move(request));
}

void OnFrameFuncCaller::setPause(bool paused) { pause_ += paused ? 1 : -1; }

void OnFrameFuncCaller::onEnterFrame(platform::Event&) { step(); }

void OnFrameFuncCaller::step() {
    if (queue_.empty() || pause_ != 0) return;
    nested_.emplace();
    // The head stays in place while it runs, so insertions count it as position 0.
    Request head = queue_.front();
    try {
        head();
    } catch (const std::exception& e) {
        LogError(std::string("Request failed and is dropped: ") + e.what());
    } catch (...) {
        LogError("Request failed and is dropped.");
    }
    // Work queued before a failure is kept: it was asked for and may stand on its own.
    std::vector<Request> nested = std::move(*nested_);
    nested_.reset();
    queue_.pop_front();
    queue_.insert(queue_.begin(), std::make_move_iterator(nested.begin()), std::make_move_iterator(nested.end()));
    platform::Event processed(ELEMENT_PROCESSED);
    dispatchEvent(processed);
}

}  // namespace puzzleAdventure::tools
