#pragma once
// Fetches XML documents as text by request: each file is looked up among the
// compiled-in resources, then in the resource archive (by exact stored name),
// then read from a local file; never from the network. Also the direct lookup
// of a parsed archive document and the conversion of value trees to and from
// the saved-record form.
//
//   xml.Load("basegame/xml/help.xml", [](auto&, const std::string& name, const Value& text) { ... });

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/archive/ZipArchive.h"
#include "platform/core/Value.h"
#include "sdk/data/Xml.h"
#include "sdk/managers/BaseMgr.h"
#include "sdk/managers/data/ContentRequests.h"
#include "sdk/managers/data/RequestData.h"

namespace sdk::managers {

class XmlMgr : public BaseMgr {
public:
    using Handler = data::RequestData::Handler;
    using Handlers = data::RequestData::Handlers;
    using Callback = data::RequestData::Callback;

    static XmlMgr& GetInstance();
    ~XmlMgr() override;

    /// Takes `params.zip` (a platform::ZipArchive) as the resource archive when set.
    void Init(const platform::Value& params) override;

    /// Starts one request and answers its number of entries. The file list is a path,
    /// a list of {name, url} records, an element (or list of elements) whose children
    /// carry name and url attributes (only this form moves string tables into the
    /// language folder), or one {name, url} record. Archive documents complete 1 ms
    /// later, never inside this call; an empty list ends (callback false) before it returns.
    /// Throws core::ArgumentError for any other file list.
    size_t Load(const platform::Value& urlList, Handlers handlers = {}, Callback callback = nullptr,
                bool abortOnError = false);
    /// The same with one handler of "complete".
    size_t Load(const platform::Value& urlList, Handler onComplete, Callback callback = nullptr,
                bool abortOnError = false);

    /// The archive entry of exactly this name, parsed; none without archive or entry.
    /// Throws std::runtime_error with the parser's message for a malformed entry.
    std::shared_ptr<sdk::data::Xml> getXMLFromZip(const std::string& path) const;

    /// True exactly for a list without members; throws core::ArgumentError for what is neither element nor list.
    static bool IsXMLEmpty(const platform::Value& xml);

    /// The element named `name` built from a record (the saved-record form).
    std::shared_ptr<sdk::data::Xml> ObjectToXML(const platform::Value& record, const std::string& name) const;
    /// Adds the entries read from an element (or the one of a list) to `target`, a new record
    /// when none; an empty list answers none. Throws core::ArgumentError for other arguments.
    platform::Value XMLToObject(const platform::Value& xml, platform::Value target = {}) const;

    /// Language folder of the string tables: "", "FR/" or "DE/"; anything else is refused and logged.
    void setLocalizationPrefix(const std::string& prefix);
    const std::string& localizationPrefix() const { return localizationPrefix_; }
    /// Folder that relative document paths are read from; "" is the working folder.
    void setDocumentRoot(const std::string& folder) { documentRoot_ = folder; }
    platform::ZipArchive* archive() const { return archive_.get(); }

    static constexpr const char* STRINGS_FOLDER = "basegame/xml/strings/";

private:
    using Request = std::shared_ptr<data::RequestData>;
    void startHead(const Request& request);
    void complete(const Request& request, const std::string& text);
    void fail(const Request& request, const std::string& kind, const std::string& why);
    void end(const Request& request);

    std::shared_ptr<platform::ZipArchive> archive_;
    std::string localizationPrefix_;
    std::string documentRoot_;
    std::set<Request> active_;
    data::ContentRequests requests_{"Document", [this](const std::string& line) { LogError(line); }};
};

}  // namespace sdk::managers
