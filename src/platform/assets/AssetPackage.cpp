/*
 * Loads a folder or zip into memory as a package and builds display trees from its symbols. The
 * loaders differ in how they test for and read a file; build takes both as functions, reads the
 * manifest and keeps the bytes of the files it references, so the source is not needed afterwards.
 * instantiate goes through make, and a clip's timeline comes back through instantiateChild for its
 * children. The counters nesting and nodesLeft are shared by all packages and bound that
 * recursion. After unload, requests for new instances give null.
 */
#include "platform/assets/AssetPackage.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "platform/assets/ManifestReader.h"
#include "platform/assets/PackageError.h"
#include "platform/core/FileRead.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"

namespace fs = std::filesystem;

namespace platform {

namespace {
// Clips that reach each other through other packages are only caught here.
constexpr int kMaxNesting = 32;
// Counts the make and resolver calls now on the stack, across all packages; 0 means the next
// instantiate is an outermost one. It is a plain int without a lock, so instances must be built on
// one thread.
int nesting = 0;

// Restores the count on every way out, exceptions included; a count left too high would make later
// outermost calls look nested.
struct NestingGuard {
    NestingGuard() { ++nesting; }
    ~NestingGuard() { --nesting; }
};

// Display nodes the instance being built may still make; set when an outermost instantiation starts.
std::uint64_t nodesLeft = 0;

// UINT64_MAX is taken as a count that reached the top of its type, hence "or more".
std::string countText(std::uint64_t n) { return std::to_string(n) + (n == UINT64_MAX ? " or more" : ""); }

// Draws the primitives in list order, each with its own fill and line style, so later ones land on
// top of earlier ones.
void drawShape(Graphics& g, const ShapeSymbol& shape) {
    for (const ShapePrimitive& p : shape.primitives) {
        if (p.filled) g.beginFill(p.fillRgb, p.fillAlpha);
        g.lineStyle(p.lineThickness, p.lineRgb, p.lineAlpha);
        const auto& v = p.v;
        switch (p.kind) {
            case ShapePrimitive::Kind::Rect:
                // The manifest holds a radius while drawRoundRect takes the full corner size:
                // radius 5 is passed as 10.
                if (p.cornerRadius > 0) g.drawRoundRect(v[0], v[1], v[2], v[3], p.cornerRadius * 2);
                else g.drawRect(v[0], v[1], v[2], v[3]);
                break;
            case ShapePrimitive::Kind::Circle: g.drawCircle(v[0], v[1], v[2]); break;
            case ShapePrimitive::Kind::Ellipse: g.drawEllipse(v[0], v[1], v[2], v[3]); break;
            case ShapePrimitive::Kind::Polygon:
                g.moveTo(v[0], v[1]);
                // Coordinates are x, y pairs and the first pair was used by moveTo. For 0,0, 10,0,
                // 10,10 this draws to (10,0) and (10,10), and the line after the loop closes the
                // outline at (0,0). A leftover single value is skipped, but the first pair must
                // exist.
                for (size_t i = 2; i + 1 < v.size(); i += 2) g.lineTo(v[i], v[i + 1]);
                g.lineTo(v[0], v[1]);
                break;
        }
        if (p.filled) g.endFill();
    }
    g.lineStyle();
}

std::shared_ptr<TextField> makeTextField(const TextTemplate& t) {
    auto field = std::make_shared<TextField>();
    TextFormat format(t.font, t.size, t.color);
    format.bold = t.bold;
    format.italic = t.italic;
    format.leading = t.leading;
    format.letterSpacing = t.letterSpacing;
    // Any value other than "center" and "right", an empty one included, gives left alignment.
    format.align = t.align == "center"  ? TextFormatAlign::Center
                   : t.align == "right" ? TextFormatAlign::Right
                                        : TextFormatAlign::Left;
    field->setDefaultTextFormat(format);
    field->setMultiline(t.multiline);
    field->setWordWrap(t.wordWrap);
    field->setWidth(t.width);
    field->setHeight(t.height);
    field->setText(t.text);
    return field;
}
}  // namespace

std::shared_ptr<AssetPackage> AssetPackage::load(const std::string& path) {
    std::string file = path;
    size_t query = file.find('?');
    std::error_code ec;
    // The full path is tried first, so a file whose real name holds a "?" still opens. Otherwise
    // "ui.zip?v=3" is cut to "ui.zip".
    if (query != std::string::npos && !fs::exists(file, ec)) file.resize(query);
    if (fs::is_directory(file, ec)) return fromFolder(file);
    return fromZipFile(file);
}

std::shared_ptr<AssetPackage> AssetPackage::fromFolder(const std::string& dir) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) throw PackageError(dir + ": no such package folder");
    fs::path root(dir);
    // A folder or device under a file's name counts as there, so reading it says what it is.
    auto hasFile = [&](const std::string& name) { return isSafeEntryName(name) && fs::exists(root / name, ec); };
    // Gives none for a name that is absent or would leave the folder, but throws for a file that
    // is there and cannot be read, so the two cases get different messages.
    auto read = [&](const std::string& name) -> std::optional<Bytes> {
        if (!isSafeEntryName(name)) return std::nullopt;
        const std::string path = (root / name).string();
        if (!fs::exists(path, ec)) return std::nullopt;
        std::string why;
        auto bytes = readFileBytes(path, &why);
        if (!bytes) throw PackageError(path + ": " + why);
        return bytes;
    };
    return build(dir, hasFile, read);
}

std::shared_ptr<AssetPackage> AssetPackage::fromZipFile(const std::string& path) {
    std::error_code ec;
    // Tested before libzip sees the path, so that a folder gets a plain explanation.
    if (fs::is_directory(path, ec))
        throw PackageError(path + ": cannot open as a zip archive: is a folder, not a file");
    std::string error;
    auto zip = ZipArchive::fromFile(path, &error);
    if (!zip) throw PackageError(path + ": cannot open as a zip archive: " + error);
    // The archive may close on return, since build copies out the bytes it needs.
    return fromZip(*zip, path);
}

std::shared_ptr<AssetPackage> AssetPackage::fromZipBytes(Bytes bytes, const std::string& origin) {
    std::string error;
    auto zip = ZipArchive::fromBytes(std::move(bytes), &error);
    if (!zip) throw PackageError(origin + ": not a zip archive: " + error);
    return fromZip(*zip, origin);
}

std::shared_ptr<AssetPackage> AssetPackage::fromZip(const ZipArchive& zip, const std::string& origin) {
    // One entry that could land outside the package on extraction condemns the whole archive.
    std::vector<std::string> problems;
    for (const std::string& name : zip.unsafeEntryNames())
        problems.push_back(origin + ": entry \"" + name + "\" leaves the archive (absolute or \"..\")");
    if (!problems.empty()) throw PackageError(problems);
    auto read = [&](const std::string& name) -> std::optional<Bytes> {
        // Tested first because read also gives none for a missing entry; here absence is a normal
        // answer and a damaged entry is an error.
        if (!zip.has(name)) return std::nullopt;
        // The reader refuses entries above its ceiling and stops at the declared size.
        std::string error;
        auto data = zip.read(name, &error);
        if (!data) throw PackageError(origin + ": " + error);
        return Bytes(data->begin(), data->end());
    };
    return build(
        origin, [&](const std::string& n) { return zip.has(n); }, read);
}

// Returns a package with all its referenced files loaded, or throws. A missing manifest ends the
// load at once, while faults in the referenced files are collected, so one attempt reports them
// together.
std::shared_ptr<AssetPackage> AssetPackage::build(const std::string& origin,
                                                  const std::function<bool(const std::string&)>& hasFile,
                                                  const FileReader& read) {
    auto manifestBytes = read(kManifestName);
    if (!manifestBytes) throw PackageError(origin + ": no " + kManifestName);
    std::string xml(manifestBytes->begin(), manifestBytes->end());
    // The constructor is private, which rules out std::make_shared. The object must be owned by a
    // shared_ptr for weak_from_this in timelineOf to work.
    std::shared_ptr<AssetPackage> pkg(new AssetPackage());
    pkg->origin_ = origin;
    pkg->manifest_ = readManifest(xml, origin + "/" + kManifestName, hasFile);
    std::vector<std::string> problems;
    for (const std::string& file : pkg->manifest_.referencedFiles()) {
        try {
            auto bytes = read(file);
            if (!bytes) problems.push_back(origin + ": cannot read \"" + file + "\"");
            else pkg->files_[file] = std::move(*bytes);
        } catch (const PackageError& e) {
            // One unreadable file does not stop the loop; its messages join the others.
            problems.insert(problems.end(), e.problems().begin(), e.problems().end());
        }
    }
    if (!problems.empty()) throw PackageError(problems);
    return pkg;
}

AssetPackage::~AssetPackage() = default;

// The pointer leads into manifest_, which unload leaves alone, so definitions can still be looked
// up after the package has unloaded.
const SymbolDefinition* AssetPackage::definition(const std::string& className) const {
    auto it = manifest_.symbols.find(className);
    return it == manifest_.symbols.end() ? nullptr : &it->second;
}

std::vector<std::string> AssetPackage::classNames() const {
    std::vector<std::string> out;
    for (const auto& [cls, def] : manifest_.symbols) out.push_back(cls);
    return out;
}

std::shared_ptr<DisplayObject> AssetPackage::instantiate(const std::string& className) { return make(className, true); }

// Returns null for every refusal, and the depth and node limits also log one. The checks come
// before the guard, so a refused symbol changes neither counter.
std::shared_ptr<DisplayObject> AssetPackage::make(const std::string& className, bool countsNodes) {
    if (unloaded_) return nullptr;
    const SymbolDefinition* def = definition(className);
    if (!def) return nullptr;
    // Depths 0 to 31 pass and a call made at 32 is refused. A child fetched through the resolver
    // uses one level in instantiateChild and another if the resolver ends in make.
    if (nesting >= kMaxNesting) {
        std::fprintf(stderr, "%s: symbol \"%s\" nests too deep; left out\n", origin_.c_str(), className.c_str());
        return nullptr;
    }
    // Checked before anything is built: a symbol nesting wide and deep would otherwise
    // make millions of nodes. Own children are in the symbol's count; another package's
    // symbol placed inside draws on what the outermost instance has left.
    if (countsNodes) {
        // Only an outermost call refills the allowance. If it builds a symbol of 15000 nodes, 5000
        // remain, and a symbol of 6000 instantiated inside it is refused.
        if (nesting == 0) nodesLeft = kMaxNodesPerInstance;
        if (def->nodes > nodesLeft) {
            std::fprintf(stderr,
                         "%s: symbol \"%s\" would build %s display nodes, more than the %llu allowed; left out\n",
                         origin_.c_str(), className.c_str(), countText(def->nodes).c_str(),
                         static_cast<unsigned long long>(nodesLeft));
            return nullptr;
        }
        nodesLeft -= def->nodes;
    }
    NestingGuard guard;
    switch (def->kind()) {
        case SymbolKind::Clip: {
            // The constructor gets the shared timeline, whose factories may call back into this
            // package while the guard above still counts this level.
            auto clip = std::make_shared<MovieClip>(timelineOf(className, std::get<ClipSymbol>(def->content)));
            track(clip);
            return clip;
        }
        case SymbolKind::Bitmap:
            return std::make_shared<Bitmap>(bitmapData(className), std::get<BitmapSymbol>(def->content).smoothing);
        case SymbolKind::Shape: {
            auto shape = std::make_shared<Shape>();
            drawShape(shape->graphics(), std::get<ShapeSymbol>(def->content));
            return shape;
        }
        case SymbolKind::Text: return makeTextField(std::get<TextTemplate>(def->content));
        // A sound has nothing to display; its data is reached through soundBytes.
        case SymbolKind::Sound: return nullptr;
    }
    return nullptr;
}

// An external child goes to the resolver, and with none set it is looked up in this package.
// Children made here pass false, because their nodes were already charged with the parent's symbol
// and would be counted twice.
std::shared_ptr<DisplayObject> AssetPackage::instantiateChild(const std::string& className, bool external) {
    if (unloaded_) return nullptr;
    if (external && resolver_) {
        if (nesting >= kMaxNesting) {
            std::fprintf(stderr, "%s: symbol \"%s\" nests too deep; left out\n", origin_.c_str(), className.c_str());
            return nullptr;
        }
        NestingGuard guard;
        return resolver_(className);
    }
    return make(className, false);
}

// Builds the timeline on first use and then hands the same one to every clip of the class, so it
// must not change once it is in the cache.
std::shared_ptr<const TimelineData> AssetPackage::timelineOf(const std::string& className, const ClipSymbol& clip) {
    auto cached = timelines_.find(className);
    if (cached != timelines_.end()) return cached->second;
    auto t = std::make_shared<TimelineData>();
    t->totalFrames = clip.totalFrames;
    t->labels = clip.labels;
    t->actions = clip.actions;
    t->sounds = clip.sounds;
    // The factories hold the package weakly: instances may outlive it and then
    // simply stop getting new children.
    std::weak_ptr<AssetPackage> weak = weak_from_this();
    for (const ClipChild& c : clip.children) {
        TimelinePlacement p;
        p.name = c.name;
        p.firstFrame = c.firstFrame;
        p.lastFrame = c.lastFrame;
        p.depth = c.depth;
        p.masks = c.masks;
        p.keys = c.keys;
        // The symbol name is copied into the factory, so it does not depend on the manifest's
        // lifetime. A strong pointer here would also form a cycle, package to timeline to factory
        // to package, and the package would not be freed before unload.
        p.factory = [weak, symbol = c.symbol, external = c.external]() -> std::shared_ptr<DisplayObject> {
            auto pkg = weak.lock();
            return pkg ? pkg->instantiateChild(symbol, external) : nullptr;
        };
        t->placements.push_back(std::move(p));
    }
    // Done before the timeline is cached, as clips see it only as const from then on.
    t->normalise();
    timelines_[className] = t;
    return t;
}

// Sweeps out expired clips only when the list is about to grow and holds at least 64. If 40 of 64
// are gone, 24 stay and the freed room is reused; if none are, the vector grows and the next sweep
// waits until the new capacity is full. This keeps the list bounded without a scan for each clip.
void AssetPackage::track(const std::shared_ptr<MovieClip>& clip) {
    if (clips_.size() >= 64 && clips_.size() == clips_.capacity()) {
        std::erase_if(clips_, [](const std::weak_ptr<MovieClip>& w) { return w.expired(); });
    }
    clips_.push_back(clip);
}

std::shared_ptr<BitmapData> AssetPackage::bitmapData(const std::string& className) {
    // Only successes are cached, so a bitmap that fails to decode is tried and reported again on
    // the next call.
    auto cached = bitmaps_.find(className);
    if (cached != bitmaps_.end()) return cached->second;
    const SymbolDefinition* def = definition(className);
    if (unloaded_ || !def || def->kind() != SymbolKind::Bitmap) return nullptr;
    const std::string& file = std::get<BitmapSymbol>(def->content).file;
    const Bytes* bytes = fileBytes(file);
    // The decoder's refusal names the package, the file and the symbol in its one line.
    auto data = bytes ? BitmapData::decode(*bytes, origin_ + ": " + file + " (bitmap \"" + className + "\")") : nullptr;
    if (!data) {
        // Only the missing file is logged here, since the decoder reports its own refusals.
        if (!bytes)
            std::fprintf(stderr, "%s: bitmap \"%s\" has no file \"%s\"\n", origin_.c_str(), className.c_str(),
                         file.c_str());
        return nullptr;
    }
    bitmaps_[className] = data;
    return data;
}

// The pointer leads into files_ and is valid until unload clears that map; callers that need the
// bytes longer must copy them.
const Bytes* AssetPackage::soundBytes(const std::string& className) const {
    const SymbolDefinition* def = definition(className);
    if (!def || def->kind() != SymbolKind::Sound) return nullptr;
    return fileBytes(std::get<SoundSymbol>(def->content).file);
}

const Bytes* AssetPackage::fileBytes(const std::string& file) const {
    auto it = files_.find(file);
    return it == files_.end() ? nullptr : &it->second;
}

std::shared_ptr<DisplayObject> AssetPackage::content() {
    if (!content_ && !unloaded_) {
        // An unknown, refused or non-display root class gives null, and the empty Sprite below
        // then takes its place. After unload nothing is made and the result is null.
        if (!manifest_.rootClass.empty()) content_ = instantiate(manifest_.rootClass);
        if (!content_) content_ = std::make_shared<Sprite>();
    }
    return content_;
}

void AssetPackage::addUnloadListener(std::function<void()> listener) {
    // An empty function is dropped, as calling it in unload would throw. Listeners must be added
    // before unload, which runs them once.
    if (listener) unloadListeners_.push_back(std::move(listener));
}

void AssetPackage::unload() {
    if (unloaded_) return;
    // Set before anything else runs, so a listener that calls unload again returns at once and no
    // new instances are made meanwhile.
    unloaded_ = true;
    for (const auto& w : clips_)
        if (auto clip = w.lock()) clip->stop();
    clips_.clear();
    // Moved to a local list so that a listener may add another without disturbing the loop. The
    // files and bitmaps are cleared after the loop, so listeners can still use them.
    auto listeners = std::move(unloadListeners_);
    unloadListeners_.clear();
    for (auto& l : listeners) l();
    // Drops only the package's own references; display trees and bitmaps held elsewhere live on,
    // with their clips stopped.
    content_.reset();
    bitmaps_.clear();
    timelines_.clear();
    files_.clear();
}

}  // namespace platform
