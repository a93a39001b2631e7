/*
 * Works through a queue of package names held in the data store: completed packages join at the
 * back, and the front one is turned into a logotype or dropped. The name of the logotype on screen
 * stays at the front until that logotype completes, so later arrivals only queue up. The closing
 * announcement can be reached from an emptied queue or from the loader's completion, and
 * `displayEnded_` lets it through once.
 */
#include "preloader/LogotypeSequence.h"

#include "sdk/data/Xml.h"
#include "sdk/events/ContainerEvent.h"
#include "sdk/events/LoadEvent.h"
#include "sdk/events/LogotypeEvent.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/managers/XmlMgr.h"

namespace preloader {

using platform::Event;
using platform::Handler;
using platform::Value;
using sdk::events::ContainerEvent;
using sdk::events::LogotypeEvent;
using sdk::managers::DataMgr;
using ui::logotype::LogotypeBase;

LogotypeSequence::LogotypeSequence(const std::shared_ptr<platform::DisplayObjectContainer>& holder, Value libraries)
    : holder_(holder), libraries_(std::move(libraries)) {}

LogotypeSequence::~LogotypeSequence() {
    if (logotype_)
        logotype_->removeEventListener(LogotypeEvent::COMPLETE,
                                       Handler::of(this, &LogotypeSequence::onLogotypeComplete));
}

sdk::managers::data::RequestData::Handlers LogotypeSequence::libraryCallbacks() {
    sdk::managers::data::RequestData::Handlers handlers;
    // The loader may keep these handlers longer than this object lives, so the weak watch is
    // tested before `this` is touched.
    handlers[sdk::events::LoadEvent::COMPLETE].push_back(
        [alive = lifetime().watch(), this](Event&, const std::string& name, const Value&) {
            if (!alive.expired()) onLibraryLoaded(name);
        });
    return handlers;
}

void LogotypeSequence::onLibraryLoaded(const std::string& name) {
    if (name == LOADING_LIBRARY_NAME) return;
    DataMgr& data = DataMgr::GetInstance();
    Value names = data.GetData(PRELOADED_LIBRARIES_STORAGE_NAME);
    // True for the first package and again after showNextLogotype has emptied the queue. The push
    // below follows SetData, so it counts on the stored value sharing this list.
    if (!names.isList()) {
        names = Value::newList();
        data.SetData(PRELOADED_LIBRARIES_STORAGE_NAME, names);
    }
    names.list()->push(Value(name));
    if (!logotype_) showNextLogotype();
}

void LogotypeSequence::showNextLogotype() {
    DataMgr& data = DataMgr::GetInstance();
    Value names = data.GetData(PRELOADED_LIBRARIES_STORAGE_NAME);
    std::shared_ptr<LogotypeBase> found;
    std::string name;
    auto* list = names.list();
    // With a, b and c queued and a no logotype, a is erased, b is shown and stays at the front,
    // and c waits.
    while (list && list->size() > 0) {
        name = list->at(0).asString();
        if ((found = LogotypeBase::fromLibrary(name))) break;
        list->items().erase(list->items().begin());
    }
    if (!found) {
        data.SetData(PRELOADED_LIBRARIES_STORAGE_NAME, Value());
        if (preloadCompleted_) announceDisplayEnd();
        return;
    }
    auto holder = holder_.lock();
    if (!holder) return;
    holder->addChild(found);
    logotype_ = found;
    // The field and the listener are set before init, so a completion sent from inside init would
    // already be handled.
    found->addEventListener(LogotypeEvent::COMPLETE, Handler::of(this, &LogotypeSequence::onLogotypeComplete));
    Log("Logotype \"" + name + "\" shows.");
    found->init(optionsOf(name));
}

Value LogotypeSequence::optionsOf(const std::string& name) const {
    auto libraries = sdk::data::Xml::from(libraries_);
    if (!libraries) return Value::newRecord();
    for (pugi::xml_node entry : libraries->node().children("library"))
        if (name == entry.attribute("name").value())
            return sdk::managers::XmlMgr::GetInstance().XMLToObject(Value(libraries->wrap(entry)));
    return Value::newRecord();
}

void LogotypeSequence::onLogotypeComplete(Event&) {
    // Moving the pointer out keeps the logotype alive through its teardown and makes a nested call
    // return at the null test.
    std::shared_ptr<LogotypeBase> done = std::move(logotype_);
    logotype_.reset();
    if (!done) return;
    std::string name = done->name();
    if (auto* list = DataMgr::GetInstance().GetData(PRELOADED_LIBRARIES_STORAGE_NAME).list(); list && list->size() > 0)
        list->items().erase(list->items().begin());
    // stopLogo runs finalize, which sends COMPLETE again, so the listener has to go first.
    done->removeEventListener(LogotypeEvent::COMPLETE, Handler::of(this, &LogotypeSequence::onLogotypeComplete));
    done->stopLogo();
    if (auto* parent = done->parent()) parent->removeChild(done.get());
    sdk::managers::LibraryMgr::GetInstance().Unload(Value(name));
    showNextLogotype();
}

void LogotypeSequence::onPreloadComplete() {
    if (preloadCompleted_) return;
    preloadCompleted_ = true;
    auto holder = holder_.lock();
    if (!holder) return;
    ContainerEvent completed(ContainerEvent::PRELOAD_COMPLETE);
    holder->dispatchEvent(completed);
    if (!logotype_) announceDisplayEnd();
}

void LogotypeSequence::announceDisplayEnd() {
    if (displayEnded_) return;
    // Set before the send, so a listener that leads back here cannot cause a second announcement.
    displayEnded_ = true;
    if (auto holder = holder_.lock()) {
        ContainerEvent ended(ContainerEvent::LOGOTYPES_DISPLAY_END);
        holder->dispatchEvent(ended);
    }
}

}  // namespace preloader
