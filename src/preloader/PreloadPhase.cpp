/*
 * Splits the configured documents by where they are found: what the archive holds is stored under
 * its name at once, and the rest goes to a ResourceLoader together with the packages. The loader's
 * package callbacks come from the LogotypeSequence, so logotypes can show while loading still
 * runs. Its completion releases the loader and passes the news on to the sequence.
 */
#include "preloader/PreloadPhase.h"

#include <stdexcept>

#include "sdk/data/Xml.h"
#include "sdk/events/ResourceLoaderEvent.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/XmlMgr.h"

namespace preloader {

using platform::Handler;
using platform::Value;
using sdk::data::Xml;
using sdk::events::ResourceLoaderEvent;
using sdk::utils::loaders::ResourceLoader;

namespace {
Value childOf(const Value& section, const char* name) {
    auto xml = Xml::from(section);
    pugi::xml_node child = xml ? xml->node().child(name) : pugi::xml_node();
    return child ? Value(xml->wrap(child)) : Value::newList();
}
}  // namespace

// The first initializer moves from `section`, so the second reads `section_`, which is declared
// ahead of `logotypes_` and is therefore already set.
PreloadPhase::PreloadPhase(const std::shared_ptr<platform::DisplayObjectContainer>& root, Value section)
    : section_(std::move(section)),
      logotypes_(std::make_unique<LogotypeSequence>(root, childOf(section_, "libraries"))) {}

PreloadPhase::~PreloadPhase() {
    if (preloader_)
        preloader_->removeEventListener(ResourceLoaderEvent::COMPLETE,
                                        Handler::of(this, &PreloadPhase::onPreloaderComplete));
}

void PreloadPhase::start() {
    if (preloader_) return;
    // Records, not elements: only elements move string tables into the language folder.
    Value documents = Value::newList();
    auto& xml = sdk::managers::XmlMgr::GetInstance();
    if (auto xmls = Xml::from(childOf(section_, "xmls"))) {
        for (pugi::xml_node entry : xmls->node().children("xml")) {
            std::string name = entry.attribute("name").value(), url = entry.attribute("url").value();
            std::shared_ptr<Xml> found;
            try {
                // An ill-formed archive document is logged and dropped without trying a file. Only
                // a null result, with no exception, sends the entry on to the loader's list.
                found = xml.getXMLFromZip(url);
            } catch (const std::runtime_error& e) {
                LogError("Archive document \"" + url + "\" is not well-formed XML: " + e.what() + ".");
                continue;
            }
            if (found) sdk::managers::DataMgr::GetInstance().SetData(name, Value(found));
            else documents.list()->push(platform::record({{"name", name}, {"url", url}}));
        }
    }
    ResourceLoader::Options options;
    options.libraryCallbacks = logotypes_->libraryCallbacks();
    preloader_ = std::make_shared<ResourceLoader>(childOf(section_, "libraries"), documents, std::move(options));
    preloader_->addEventListener(ResourceLoaderEvent::COMPLETE, Handler::of(this, &PreloadPhase::onPreloaderComplete));
}

void PreloadPhase::onPreloaderComplete(platform::Event&) {
    preloader_->removeEventListener(ResourceLoaderEvent::COMPLETE,
                                    Handler::of(this, &PreloadPhase::onPreloaderComplete));
    // Released before the sequence makes its announcement, so listeners of that announcement find
    // preloader() empty.
    preloader_.reset();
    logotypes_->onPreloadComplete();
}

}  // namespace preloader
