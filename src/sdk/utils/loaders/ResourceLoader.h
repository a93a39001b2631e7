#pragma once
// One loading phase: a list of asset packages and a list of XML documents
// loaded as one job with one progress value and one "complete". Every loaded
// document is parsed and kept in the named data store under its name.
//
//   loader_ = std::make_unique<ResourceLoader>(phase.child("libraries"), phase.child("xmls"));
//   loader_->addEventListener(ResourceLoaderEvent::COMPLETE, Handler::of(this, &Screen::onLoaded));
//
// "complete" comes even when some files failed; failedEntries() tells which,
// so a caller can check for the documents it cannot do without.

#include <map>
#include <string>
#include <vector>

#include "platform/core/Value.h"
#include "sdk/core/BaseObject.h"
#include "sdk/managers/data/RequestData.h"

namespace sdk::utils::loaders {

class ResourceLoader : public core::BaseObject {
public:
    using Handlers = managers::data::RequestData::Handlers;

    struct Options {
        /// Extra handlers of the package request.
        Handlers libraryCallbacks;
        /// Extra handlers of the document request; its "complete" handlers run before the store.
        Handlers xmlCallbacks;
    };
    struct FailedEntry {
        std::string name;
        /// "binary" for a package, "text" for a document.
        std::string dataType;
        /// The file as the list names it, for the line that says which one stopped a phase.
        std::string url;
        bool operator==(const FailedEntry&) const = default;
    };

    /// Starts both requests at once; listeners attach after construction.
    /// Throws core::ArgumentError for a file list neither loader takes.
    ResourceLoader(const platform::Value& libraries, const platform::Value& xmls, Options options = {});
    ~ResourceLoader() override;

    /// Sum of the last reported fractions over the number of files; 0 without files.
    double getProgress() const;
    size_t totalFilesCount() const { return filesCount_; }
    /// Files that failed to load or to parse, in the order they failed.
    const std::vector<FailedEntry>& failedEntries() const { return failed_; }
    bool failed(const std::string& name) const;
    bool completed() const { return completed_; }

private:
    void progressStep(platform::Event& event, const std::string& name, const platform::Value& payload);
    void storeStep(const std::string& name, const platform::Value& text);
    void failStep(const std::string& name, const std::string& dataType);
    void endStep();

    std::map<std::string, double> fileLoadingProgress_;
    double progressSum_ = 0;  // of fileLoadingProgress_, kept so each report costs the same
    size_t filesCount_ = 0;
    int fileTypesCountLeft_ = 2;
    std::vector<FailedEntry> failed_;
    std::map<std::string, std::string> urls_[2];  // by name: the packages', the documents'
    bool completed_ = false;
};

}  // namespace sdk::utils::loaders
