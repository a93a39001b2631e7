#pragma once
// A data-only asset package: a manifest ("package.xml") and the files it names,
// from a zip archive (a file or bytes in memory) or an authoring folder.
// [X] symbols by class name: clips, bitmaps, vector shapes, text templates, sounds; fonts
// [X] instantiation gives a fresh node tree; clip instances share one timeline
// [X] nested symbols of this package, or of any loaded package through a resolver
// [X] bitmaps decoded once and shared; raw sound and font bytes for their layers
// [X] text templates become text fields
// [X] unload stops the package's clips, tells listeners (sounds), releases content
// [ ] fonts are handed out as bytes; registering them is the caller's
// Packages never carry code.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/archive/ZipArchive.h"
#include "platform/assets/SymbolDefinition.h"

namespace platform {

class BitmapData;
class DisplayObject;
class MovieClip;

/// Makes an instance of a class defined by some loaded package; none when no package defines it.
using SymbolResolver = std::function<std::shared_ptr<DisplayObject>(const std::string& className)>;

class AssetPackage : public std::enable_shared_from_this<AssetPackage> {
public:
    /// A folder or a zip file; a trailing "?query" (cache breaking) is ignored.
    /// All loaders raise PackageError with every fault found.
    static std::shared_ptr<AssetPackage> load(const std::string& path);
    static std::shared_ptr<AssetPackage> fromFolder(const std::string& dir);
    static std::shared_ptr<AssetPackage> fromZipFile(const std::string& path);
    static std::shared_ptr<AssetPackage> fromZipBytes(Bytes bytes, const std::string& origin = "<memory>");
    ~AssetPackage();

    /// The name the manifest gives.
    const std::string& name() const { return manifest_.name; }
    /// Where it was loaded from, for messages.
    const std::string& origin() const { return origin_; }
    const PackageManifest& manifest() const { return manifest_; }

    bool hasSymbol(const std::string& className) const { return manifest_.symbols.count(className) != 0; }
    /// None when the package does not define the class.
    const SymbolDefinition* definition(const std::string& className) const;
    /// Sorted.
    std::vector<std::string> classNames() const;

    /// Most display nodes one instance may build, children from other packages included;
    /// far above what a screen of the game needs.
    static constexpr std::uint64_t kMaxNodesPerInstance = 20000;

    /// A fresh node tree for a clip, bitmap, shape or text symbol; none for an
    /// unknown class, a sound, a symbol over kMaxNodesPerInstance (logged), or after unload.
    std::shared_ptr<DisplayObject> instantiate(const std::string& className);
    /// The decoded pixels of a bitmap symbol, shared by every caller; none when not a decodable bitmap.
    std::shared_ptr<BitmapData> bitmapData(const std::string& className);
    /// The file bytes of a sound symbol; none when not a sound or after unload.
    const Bytes* soundBytes(const std::string& className) const;
    const std::vector<FontEntry>& fonts() const { return manifest_.fonts; }
    /// Bytes of a file the manifest names (fonts, sounds, bitmaps); none otherwise.
    const Bytes* fileBytes(const std::string& file) const;
    /// The package's root display object, made once: the manifest's root class or an empty container.
    std::shared_ptr<DisplayObject> content();

    /// Finds symbols marked extern="true"; without one they are looked up here.
    void setResolver(SymbolResolver resolver) { resolver_ = std::move(resolver); }
    /// Called once when the package unloads (the sound layer stops its sounds here).
    void addUnloadListener(std::function<void()> listener);
    /// A clip made elsewhere from one of this package's timelines (a subclass of MovieClip);
    /// unload stops it like the package's own.
    void adoptClip(const std::shared_ptr<MovieClip>& clip) { track(clip); }
    /// Stops every clip made from this package, runs the unload listeners and releases content.
    void unload();
    bool unloaded() const { return unloaded_; }

private:
    AssetPackage() = default;
    using FileReader = std::function<std::optional<Bytes>(const std::string&)>;
    static std::shared_ptr<AssetPackage> build(const std::string& origin,
                                               const std::function<bool(const std::string&)>& hasFile,
                                               const FileReader& read);
    static std::shared_ptr<AssetPackage> fromZip(const ZipArchive& zip, const std::string& origin);
    /// `countsNodes`: an instance of its own, charged against the node bound (not a child
    /// already counted in its parent's symbol).
    std::shared_ptr<DisplayObject> make(const std::string& className, bool countsNodes);
    std::shared_ptr<DisplayObject> instantiateChild(const std::string& className, bool external);
    std::shared_ptr<const TimelineData> timelineOf(const std::string& className, const ClipSymbol& clip);
    void track(const std::shared_ptr<MovieClip>& clip);

    std::string origin_;
    PackageManifest manifest_;
    std::map<std::string, Bytes> files_;
    std::map<std::string, std::shared_ptr<BitmapData>> bitmaps_;
    std::map<std::string, std::shared_ptr<const TimelineData>> timelines_;
    std::vector<std::weak_ptr<MovieClip>> clips_;
    std::vector<std::function<void()>> unloadListeners_;
    std::shared_ptr<DisplayObject> content_;
    SymbolResolver resolver_;
    bool unloaded_ = false;
};

}  // namespace platform
