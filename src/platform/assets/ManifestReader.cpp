/*
 * Turns the XML text of a package manifest into a PackageManifest of fonts and symbols, or throws
 * a PackageError. A Reader walks the elements under the root once, filling one symbol definition
 * per element and recording problems as it goes, so that one run can report many of them.
 * References between symbols wait until the walk is over, because a symbol may be used before it
 * is defined. A last pass looks for clips that contain themselves and counts display nodes. Broken
 * XML or a wrong root element ends the reading at once; other problems are thrown together at the
 * end, sorted by line.
 */
#include "platform/assets/ManifestReader.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>

#include "platform/assets/PackageError.h"

namespace platform {

const char* symbolKindName(SymbolKind kind) {
    switch (kind) {
        case SymbolKind::Clip: return "clip";
        case SymbolKind::Bitmap: return "bitmap";
        case SymbolKind::Shape: return "shape";
        case SymbolKind::Text: return "text";
        case SymbolKind::Sound: return "sound";
    }
    // Reached when the value matches none of the enumerators above, for example after a cast from
    // an integer.
    return "?";
}

// The set removes duplicates and sorts, so a file shared by two symbols is listed once and the
// order does not depend on the order of the manifest.
std::vector<std::string> PackageManifest::referencedFiles() const {
    std::set<std::string> files;
    for (const auto& [cls, def] : symbols) {
        if (auto* b = std::get_if<BitmapSymbol>(&def.content)) files.insert(b->file);
        if (auto* s = std::get_if<SoundSymbol>(&def.content)) files.insert(s->file);
    }
    for (const auto& f : fonts) files.insert(f.file);
    return {files.begin(), files.end()};
}

namespace {

// Meant for one call of read(): errors and checks pile up in the members and are not reset. The
// XML text and hasFile are held by reference, so both must outlive the object.
class Reader {
public:
    Reader(const std::string& xml, std::string origin, const std::function<bool(const std::string&)>& hasFile)
        : xml_(xml), origin_(std::move(origin)), hasFile_(hasFile) {
        for (size_t i = 0; i < xml_.size(); ++i)
            if (xml_[i] == '\n') lineBreaks_.push_back(std::ptrdiff_t(i));
    }

    PackageManifest read();

private:
    int lineOf(const pugi::xml_node& n) const {
        auto offset = n.offset_debug();
        if (offset < 0) return 0;
        // Line breaks are found once: counting them from the start for every element is quadratic.
        auto before = std::lower_bound(lineBreaks_.begin(), lineBreaks_.end(), offset);
        return 1 + int(before - lineBreaks_.begin());
    }

    void fail(const pugi::xml_node& n, const std::string& problem) {
        std::string where = origin_ + ": line " + std::to_string(lineOf(n)) + ": <" + n.name();
        if (auto cls = n.attribute("class")) where += std::string(" class=\"") + cls.value() + "\"";
        else if (auto name = n.attribute("name")) where += std::string(" name=\"") + name.value() + "\"";
        errors_.push_back({lineOf(n), where + ">: " + problem});
    }

    // Reports attributes outside the list, so a misspelt optional attribute becomes an error
    // instead of silently giving the default. An attribute newly read by one of the methods below
    // must be added to its list too.
    void allowOnly(const pugi::xml_node& n, std::initializer_list<const char*> names) {
        for (auto a : n.attributes()) {
            bool known =
                std::any_of(names.begin(), names.end(), [&](const char* k) { return std::string(k) == a.name(); });
            if (!known) fail(n, std::string("unknown attribute \"") + a.name() + "\"");
        }
    }

    // An attribute that is present but empty counts as missing. The empty result tells the caller
    // that the error has already been recorded.
    std::string required(const pugi::xml_node& n, const char* attr) {
        auto a = n.attribute(attr);
        if (!a || !*a.value()) {
            fail(n, std::string("missing attribute \"") + attr + "\"");
            return "";
        }
        return a.value();
    }

    // An absent attribute gives the fallback silently, a malformed one gives it with an error.
    // from_chars ignores the locale, so the decimal separator is a point everywhere, and it
    // accepts neither leading spaces nor a plus sign.
    double number(const pugi::xml_node& n, const char* attr, double fallback) {
        auto a = n.attribute(attr);
        if (!a) return fallback;
        std::string s = a.value();
        double v = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        // from_chars stops at the first character it can't use and still reports success.
        // Comparing end with the end of the text is what rejects "12px", where it would stop after
        // 12.
        if (s.empty() || ec != std::errc() || end != s.data() + s.size()) {
            fail(n, std::string("\"") + attr + "\" is not a number: \"" + s + "\"");
            return fallback;
        }
        return v;
    }

    // Works like number(), but "2.5" fails because parsing stops at the point, and a value too
    // large for int fails through ec.
    int integer(const pugi::xml_node& n, const char* attr, int fallback) {
        auto a = n.attribute(attr);
        if (!a) return fallback;
        std::string s = a.value();
        int v = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (s.empty() || ec != std::errc() || end != s.data() + s.size()) {
            fail(n, std::string("\"") + attr + "\" is not a whole number: \"" + s + "\"");
            return fallback;
        }
        return v;
    }

    // The match is exact and case-sensitive: "True" and "1" are errors.
    bool flag(const pugi::xml_node& n, const char* attr, bool fallback) {
        auto a = n.attribute(attr);
        if (!a) return fallback;
        std::string s = a.value();
        if (s == "true") return true;
        if (s == "false") return false;
        fail(n, std::string("\"") + attr + "\" must be \"true\" or \"false\", not \"" + s + "\"");
        return fallback;
    }

    // Accepts six hex digits after "#" or "0x". "#ff8000" leaves "ff8000", which becomes 0xff8000,
    // or 16744448.
    std::uint32_t color(const pugi::xml_node& n, const char* attr, std::uint32_t fallback) {
        auto a = n.attribute(attr);
        if (!a) return fallback;
        std::string s = a.value();
        std::string hex;
        // Text of any other form leaves hex empty, so the length test below rejects it. The short
        // form "#fff" ends there.
        if (s.size() == 7 && s[0] == '#') hex = s.substr(1);
        else if (s.size() == 8 && (s.rfind("0x", 0) == 0 || s.rfind("0X", 0) == 0)) hex = s.substr(2);
        std::uint32_t v = 0;
        auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), v, 16);
        if (hex.size() != 6 || ec != std::errc() || end != hex.data() + hex.size()) {
            fail(n, std::string("\"") + attr + "\" is not a colour (#rrggbb): \"" + s + "\"");
            return fallback;
        }
        return v;
    }

    // Returns an empty string when the name is missing or refused by isSafeEntryName. A name that
    // hasFile_ does not know is reported but still returned.
    std::string file(const pugi::xml_node& n) {
        std::string f = required(n, "file");
        if (f.empty()) return f;
        // This test comes before hasFile_, so a name that leads out of the package is not passed
        // to the callback.
        if (!isSafeEntryName(f)) {
            fail(n, "file name \"" + f + "\" leaves the package (absolute, \"..\" or backslash)");
            return "";
        }
        if (!hasFile_(f)) fail(n, "missing file \"" + f + "\"");
        return f;
    }

    void readBitmap(const pugi::xml_node& n, SymbolDefinition& def) {
        allowOnly(n, {"class", "file", "smoothing"});
        BitmapSymbol b;
        b.file = file(n);
        b.smoothing = flag(n, "smoothing", false);
        def.content = b;
    }

    void readSound(const pugi::xml_node& n, SymbolDefinition& def) {
        allowOnly(n, {"class", "file"});
        def.content = SoundSymbol{file(n)};
    }

    // Reads one primitive per child element, in document order. A primitive with a faulty value is
    // still added, so the shape is not reported as empty as well; an unknown element is skipped.
    void readShape(const pugi::xml_node& n, SymbolDefinition& def) {
        allowOnly(n, {"class"});
        ShapeSymbol shape;
        for (auto p : n.children()) {
            if (p.type() != pugi::node_element) continue;
            std::string tag = p.name();
            ShapePrimitive prim;
            if (tag == "rect") {
                allowOnly(p,
                          {"x", "y", "width", "height", "radius", "fill", "alpha", "line", "thickness", "lineAlpha"});
                prim.kind = ShapePrimitive::Kind::Rect;
                // The meaning of v depends on kind: x, y, width, height for a rect or ellipse; x,
                // y, r for a circle; x,y pairs in a row for a polygon.
                prim.v = {number(p, "x", 0), number(p, "y", 0), number(p, "width", 0), number(p, "height", 0)};
                prim.cornerRadius = number(p, "radius", 0);
                // number() falls back to 0 without an error when the attribute is absent, so
                // presence has to be checked separately.
                if (!p.attribute("width") || !p.attribute("height")) fail(p, "needs \"width\" and \"height\"");
            } else if (tag == "circle") {
                allowOnly(p, {"x", "y", "r", "fill", "alpha", "line", "thickness", "lineAlpha"});
                prim.kind = ShapePrimitive::Kind::Circle;
                prim.v = {number(p, "x", 0), number(p, "y", 0), number(p, "r", 0)};
                if (!p.attribute("r")) fail(p, "needs \"r\"");
            } else if (tag == "ellipse") {
                allowOnly(p, {"x", "y", "width", "height", "fill", "alpha", "line", "thickness", "lineAlpha"});
                prim.kind = ShapePrimitive::Kind::Ellipse;
                prim.v = {number(p, "x", 0), number(p, "y", 0), number(p, "width", 0), number(p, "height", 0)};
                if (!p.attribute("width") || !p.attribute("height")) fail(p, "needs \"width\" and \"height\"");
            } else if (tag == "polygon") {
                allowOnly(p, {"points", "fill", "alpha", "line", "thickness", "lineAlpha"});
                prim.kind = ShapePrimitive::Kind::Polygon;
                std::string pts = required(p, "points");
                // Commas become spaces, so "0,0 10,0 5,8" and "0 0 10 0 5 8" both give the same
                // six numbers. Tabs and line breaks need no handling here, because pugixml's
                // default parsing turns them into spaces inside attribute values.
                for (char& c : pts)
                    if (c == ',') c = ' ';
                const char* s = pts.data();
                const char* e = pts.data() + pts.size();
                bool bad = false;
                // Each round skips spaces and reads one number. from_chars moves past at least one
                // character on success and any failure leaves the loop, so it ends on bad input
                // too.
                while (s < e) {
                    while (s < e && *s == ' ') ++s;
                    if (s >= e) break;
                    double v = 0;
                    auto [next, ec] = std::from_chars(s, e, v);
                    if (ec != std::errc()) {
                        bad = true;
                        break;
                    }
                    prim.v.push_back(v);
                    s = next;
                }
                // Three pairs make six numbers, hence the minimum; an odd count means that an x
                // has no y.
                if (bad || prim.v.size() < 6 || prim.v.size() % 2)
                    fail(p, "\"points\" must list at least three x,y pairs");
            } else {
                fail(p, "unknown shape element (rect, circle, ellipse, polygon)");
                continue;
            }
            // Presence decides, not the value: fill="#000000" is a black fill, whereas no "fill"
            // also leaves fillRgb at 0 but with filled false.
            prim.filled = bool(p.attribute("fill"));
            prim.fillRgb = color(p, "fill", 0);
            prim.fillAlpha = number(p, "alpha", 1);
            // "thickness" and "lineAlpha" are read only together with "line"; without it the line
            // fields keep the values ShapePrimitive starts with.
            if (p.attribute("line")) {
                prim.lineRgb = color(p, "line", 0);
                prim.lineThickness = number(p, "thickness", 1);
                prim.lineAlpha = number(p, "lineAlpha", 1);
            }
            // A negative thickness stands for no outline, so a primitive with neither fill nor
            // outline is reported here.
            if (!prim.filled && prim.lineThickness < 0) fail(p, "draws nothing: give \"fill\" or \"line\"");
            shape.primitives.push_back(std::move(prim));
        }
        if (shape.primitives.empty()) fail(n, "shape without primitives");
        def.content = std::move(shape);
    }

    void readText(const pugi::xml_node& n, SymbolDefinition& def) {
        allowOnly(n, {"class", "font", "size", "color", "width", "height", "align", "multiline", "wordWrap", "bold",
                      "italic", "leading", "letterSpacing"});
        TextTemplate t;
        if (auto f = n.attribute("font")) t.font = f.value();
        // Passing the field itself as the fallback keeps the defaults of TextTemplate in one
        // place. The same goes for color, width and height.
        t.size = number(n, "size", t.size);
        t.color = color(n, "color", t.color);
        t.width = number(n, "width", t.width);
        t.height = number(n, "height", t.height);
        if (auto a = n.attribute("align")) {
            t.align = a.value();
            if (t.align != "left" && t.align != "center" && t.align != "right")
                fail(n, "\"align\" must be left, center or right, not \"" + t.align + "\"");
        }
        t.multiline = flag(n, "multiline", false);
        t.wordWrap = flag(n, "wordWrap", false);
        t.bold = flag(n, "bold", false);
        t.italic = flag(n, "italic", false);
        t.leading = number(n, "leading", 0);
        t.letterSpacing = number(n, "letterSpacing", 0);
        if (t.size <= 0) fail(n, "\"size\" must be positive");
        t.text = n.text().get();
        for (auto c : n.children())
            if (c.type() == pugi::node_element) fail(c, "a text template holds text only");
        def.content = std::move(t);
    }

    // Both ends are inclusive. It records the error itself, so callers only need to skip the
    // element on false.
    bool inRange(const pugi::xml_node& n, const char* what, int frame, int first, int last) {
        if (frame >= first && frame <= last) return true;
        fail(n, std::string(what) + " " + std::to_string(frame) + " is outside frames " + std::to_string(first) + ".." +
                    std::to_string(last));
        return false;
    }

    // The caller supplies the frame: a <key> has its own, while a transform written on <child>
    // uses the child's first frame. Absent attributes give the identity transform with full alpha,
    // not the values of the previous key.
    TimelineKey readKey(const pugi::xml_node& n, int frame) {
        TimelineKey k;
        k.frame = frame;
        k.x = number(n, "x", 0);
        k.y = number(n, "y", 0);
        k.scaleX = number(n, "scaleX", 1);
        k.scaleY = number(n, "scaleY", 1);
        k.rotation = number(n, "rotation", 0);
        k.alpha = number(n, "alpha", 1);
        if (auto t = n.attribute("tween")) {
            std::string s = t.value();
            if (s == "linear") k.tween = true;
            else if (s != "none") fail(n, "\"tween\" must be \"linear\" or \"none\", not \"" + s + "\"");
        }
        return k;
    }

    // Reads the timeline of one clip. Whatever can be decided inside the element is checked here;
    // symbol names and goto targets go to the pending lists, since symbols and labels may come
    // later in the document.
    void readClip(const pugi::xml_node& n, SymbolDefinition& def) {
        allowOnly(n, {"class", "frames"});
        ClipSymbol clip;
        clip.totalFrames = integer(n, "frames", 1);
        if (clip.totalFrames < 1) {
            fail(n, "\"frames\" must be at least 1");
            // Going on with one frame keeps the range checks below meaningful, so the rest of the
            // clip is still examined.
            clip.totalFrames = 1;
        }
        const int total = clip.totalFrames;
        int order = 0;
        for (auto e : n.children()) {
            if (e.type() != pugi::node_element) continue;
            std::string tag = e.name();
            if (tag == "label") {
                allowOnly(e, {"name", "frame"});
                std::string name = required(e, "name");
                int frame = integer(e, "frame", 0);
                // A label without a frame is reported but kept with frame 0, so gotos that name it
                // are not reported as unknown too.
                if (!e.attribute("frame")) fail(e, "missing attribute \"frame\"");
                else if (!inRange(e, "frame", frame, 1, total)) continue;
                if (name.empty()) continue;
                if (clip.labels.end() != std::find_if(clip.labels.begin(), clip.labels.end(),
                                                      [&](const FrameLabel& l) { return l.name == name; })) {
                    fail(e, "label \"" + name + "\" given twice");
                    continue;
                }
                clip.labels.push_back({name, frame});
            } else if (tag == "child") {
                allowOnly(e, {"symbol", "name", "from", "to", "depth", "extern", "masks", "x", "y", "scaleX", "scaleY",
                              "rotation", "alpha"});
                ClipChild c;
                c.symbol = required(e, "symbol");
                c.name = e.attribute("name").value();
                c.external = flag(e, "extern", false);
                c.masks = e.attribute("masks").value();
                c.firstFrame = integer(e, "from", 1);
                c.lastFrame = integer(e, "to", total);
                // ++order is evaluated even when "depth" is given, so the default is the child's
                // position among the <child> elements. Three children of which only the second
                // says depth="10" get 1, 10 and 3.
                c.depth = integer(e, "depth", ++order);
                const bool fromOk = inRange(e, "from", c.firstFrame, 1, total);  // both reported
                const bool toOk = inRange(e, "to", c.lastFrame, 1, total);
                // Once the child's own range is wrong, its keys are not tested against it, which
                // avoids a string of follow-up errors.
                bool rangeOk = fromOk && toOk;
                if (rangeOk && c.firstFrame > c.lastFrame) {
                    fail(e, "\"from\" " + std::to_string(c.firstFrame) + " is after \"to\" " +
                                std::to_string(c.lastFrame));
                    rangeOk = false;
                }
                // One transform attribute on <child> is enough to make it inline. It then gets a
                // single key on its first frame, and any <key> elements are refused, so the
                // transform has one source.
                bool placedInline = false;
                for (const char* a : {"x", "y", "scaleX", "scaleY", "rotation", "alpha"})
                    placedInline = placedInline || bool(e.attribute(a));
                if (placedInline) c.keys.push_back(readKey(e, c.firstFrame));
                std::set<int> keyFrames;
                for (auto k : e.children()) {
                    if (k.type() != pugi::node_element) continue;
                    if (std::string(k.name()) != "key") {
                        fail(k, "unknown element inside <child> (key)");
                        continue;
                    }
                    if (placedInline) {
                        fail(k, "give the transform either on <child> or in <key> elements, not both");
                        continue;
                    }
                    allowOnly(k, {"frame", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "tween"});
                    int frame = integer(k, "frame", 0);
                    if (!k.attribute("frame")) {
                        fail(k, "missing attribute \"frame\"");
                        continue;
                    }
                    if (rangeOk && !inRange(k, "key frame", frame, c.firstFrame, c.lastFrame)) continue;
                    // insert() returns false in second when the frame is already in the set. The
                    // first key on a frame wins and the second is reported.
                    if (!keyFrames.insert(frame).second) {
                        fail(k, "two keys on frame " + std::to_string(frame));
                        continue;
                    }
                    c.keys.push_back(readKey(k, frame));
                }
                // Keys may be written in any order; after this they ascend by frame, without
                // duplicates.
                std::stable_sort(c.keys.begin(), c.keys.end(),
                                 [](const TimelineKey& a, const TimelineKey& b) { return a.frame < b.frame; });
                // Both lists must grow together: checkReferences finds the element of children[i]
                // at index i of the saved nodes. Adding to one list without the other would attach
                // errors to the wrong element or read past the end.
                if (rangeOk && !c.symbol.empty()) {
                    pendingChildren_.push_back(e);
                    clip.children.push_back(std::move(c));
                }
            } else if (tag == "action") {
                allowOnly(e, {"frame", "do", "call", "gotoAndPlay", "gotoAndStop"});
                int frame = integer(e, "frame", 0);
                if (!e.attribute("frame")) {
                    fail(e, "missing attribute \"frame\"");
                    continue;
                }
                if (!inRange(e, "frame", frame, 1, total)) continue;
                // Counts how many of the four attributes are present. Later ones overwrite kind
                // and argument, which does no harm because any count other than 1 rejects the
                // action.
                int given = 0;
                FrameAction a;
                if (auto d = e.attribute("do")) {
                    ++given;
                    std::string s = d.value();
                    if (s == "stop") a.kind = FrameAction::Kind::Stop;
                    else if (s == "play") a.kind = FrameAction::Kind::Play;
                    else {
                        fail(e, "\"do\" must be \"stop\" or \"play\", not \"" + s + "\"");
                        continue;
                    }
                }
                if (auto c = e.attribute("call")) ++given, a.kind = FrameAction::Kind::Call, a.argument = c.value();
                if (auto g = e.attribute("gotoAndPlay"))
                    ++given, a.kind = FrameAction::Kind::GotoAndPlay, a.argument = g.value();
                if (auto g = e.attribute("gotoAndStop"))
                    ++given, a.kind = FrameAction::Kind::GotoAndStop, a.argument = g.value();
                if (given != 1) {
                    fail(e, "give exactly one of \"do\", \"call\", \"gotoAndPlay\", \"gotoAndStop\"");
                    continue;
                }
                if (a.argument.empty() && a.kind != FrameAction::Kind::Stop && a.kind != FrameAction::Kind::Play) {
                    fail(e, "empty action argument");
                    continue;
                }
                // A frame can hold several actions, kept in document order. Sounds differ: a
                // second one on the same frame is an error.
                clip.actions[frame].push_back(a);
                if (a.kind == FrameAction::Kind::GotoAndPlay || a.kind == FrameAction::Kind::GotoAndStop)
                    pendingGotos_.push_back({"", e, a.argument});
            } else if (tag == "sound") {
                allowOnly(e, {"frame", "symbol", "extern"});
                int frame = integer(e, "frame", 0);
                std::string symbol = required(e, "symbol");
                bool external = flag(e, "extern", false);
                if (!e.attribute("frame")) {
                    fail(e, "missing attribute \"frame\"");
                    continue;
                }
                if (!inRange(e, "frame", frame, 1, total) || symbol.empty()) continue;
                if (clip.sounds.count(frame)) {
                    fail(e, "two sounds on frame " + std::to_string(frame));
                    continue;
                }
                clip.sounds[frame] = symbol;
                // A sound marked extern belongs to another package, so it is not looked up in this
                // manifest.
                if (!external) pendingSounds_.push_back({"", e, symbol});
            } else {
                fail(e, "unknown element inside <clip> (label, child, action, sound)");
            }
        }
        // Labels on the same frame are allowed and keep their document order.
        std::stable_sort(clip.labels.begin(), clip.labels.end(),
                         [](const FrameLabel& a, const FrameLabel& b) { return a.frame < b.frame; });
        def.content = std::move(clip);
    }

    /// References between symbols, once every symbol is known.
    void checkReferences(PackageManifest& m) {
        for (auto& [cls, def] : m.symbols) {
            auto* clip = std::get_if<ClipSymbol>(&def.content);
            if (!clip) continue;
            for (size_t i = 0; i < clip->children.size(); ++i) {
                const ClipChild& c = clip->children[i];
                const pugi::xml_node& node = childNodes_[cls][i];
                // This comes before the extern test because a mask is a sibling in the same clip,
                // wherever its symbol is defined. A child can't mask itself.
                if (!c.masks.empty() &&
                    (c.masks == c.name || std::none_of(clip->children.begin(), clip->children.end(),
                                                       [&](const ClipChild& o) { return o.name == c.masks; })))
                    fail(node, "\"masks\" names \"" + c.masks + "\", no other child of this clip");
                if (c.external) continue;
                auto it = m.symbols.find(c.symbol);
                if (it == m.symbols.end())
                    fail(node, "unknown symbol \"" + c.symbol + "\" (mark extern=\"true\" for another package's)");
                else if (it->second.kind() == SymbolKind::Sound)
                    fail(node, "symbol \"" + c.symbol + "\" is a sound, not a display symbol");
            }
        }
        for (const auto& g : gotoChecks_) {
            // Neither at() nor get() can throw here: gotos are recorded in readClip alone and
            // reach gotoChecks_ after their clip has entered m.symbols.
            const auto& clip = std::get<ClipSymbol>(m.symbols.at(g.cls).content);
            int frame = 0;
            auto [end, ec] = std::from_chars(g.target.data(), g.target.data() + g.target.size(), frame);
            // A target is a frame number only if the whole text is one: "12" is checked against
            // the frame range, "12a" is looked up as a label. A label named "12" is therefore not
            // considered.
            bool numeric = ec == std::errc() && end == g.target.data() + g.target.size();
            if (numeric) inRange(g.node, "target frame", frame, 1, clip.totalFrames);
            else if (std::none_of(clip.labels.begin(), clip.labels.end(),
                                  [&](const FrameLabel& l) { return l.name == g.target; }))
                fail(g.node, "unknown label \"" + g.target + "\"");
        }
        for (const auto& s : soundChecks_) {
            auto it = m.symbols.find(s.target);
            if (it == m.symbols.end()) fail(s.node, "unknown sound \"" + s.target + "\"");
            else if (it->second.kind() != SymbolKind::Sound) fail(s.node, "symbol \"" + s.target + "\" is not a sound");
        }
        checkCyclesAndCountNodes(m);
    }

    /// A clip that contains itself, directly or not, would never finish instantiating.
    /// One depth-first walk over every symbol on an explicit stack, so the check is linear
    /// and a chain thousands of clips deep cannot overflow the call stack. On the way back
    /// it counts the display nodes one instance of each symbol builds.
    void checkCyclesAndCountNodes(PackageManifest& m) {
        // New is not visited yet, Open is on the stack with children still to follow, Done has its
        // final count. Meeting an Open symbol again means the path has come back to itself.
        enum class Mark { New, Open, Done };
        // Symbols get dense indexes so that marks can live in vectors. The pointers stay valid
        // because nothing is added to or removed from the map during the walk.
        std::vector<SymbolDefinition*> defs;
        std::map<std::string, size_t> index;
        for (auto& [cls, def] : m.symbols) {
            index.emplace(cls, defs.size());
            defs.push_back(&def);
        }
        // An empty result means there is nothing to follow inside this package: the child is
        // external, or its symbol is unknown.
        auto target = [&](const ClipChild& c) -> std::optional<size_t> {
            if (c.external) return std::nullopt;
            auto it = index.find(c.symbol);
            if (it == index.end()) return std::nullopt;  // reported as unknown
            return it->second;
        };
        std::vector<Mark> mark(defs.size(), Mark::New);
        std::vector<bool> reported(defs.size(), false);
        struct Step {
            size_t symbol;
            size_t nextChild;
        };
        std::vector<Step> stack;
        for (size_t start = 0; start < defs.size(); ++start) {
            if (mark[start] != Mark::New) continue;
            mark[start] = Mark::Open;
            stack.push_back({start, 0});
            while (!stack.empty()) {
                // Copied rather than held as a reference, because push_back below may move the
                // elements of the stack.
                const size_t at = stack.back().symbol;
                const auto* clip = std::get_if<ClipSymbol>(&defs[at]->content);
                if (clip && stack.back().nextChild < clip->children.size()) {
                    // nextChild advances before the child is pushed, so when the child is popped
                    // its parent resumes with the following one.
                    auto to = target(clip->children[stack.back().nextChild++]);
                    if (!to) continue;
                    if (mark[*to] == Mark::New) {
                        mark[*to] = Mark::Open;
                        stack.push_back({*to, 0});
                    } else if (mark[*to] == Mark::Open && !reported[*to]) {
                        reported[*to] = true;
                        fail(symbolNodes_[defs[*to]->className],
                             "clip contains itself (directly or through other clips)");
                    }
                    continue;
                }
                // Every child is done: its count is final. Another package's symbol counts
                // as one node here; that package bounds its own instance.
                std::uint64_t nodes = 1;
                if (clip) {
                    for (const ClipChild& c : clip->children) {
                        auto to = target(c);
                        std::uint64_t more = to ? defs[*to]->nodes : (c.external ? 1 : 0);
                        // Stops at the maximum instead of wrapping round to a small number. Counts
                        // can grow that fast: where each clip places the previous one twice they
                        // more than double per level, so some 64 levels exceed 64 bits.
                        nodes = more > UINT64_MAX - nodes ? UINT64_MAX : nodes + more;
                    }
                }
                defs[at]->nodes = nodes;
                mark[at] = Mark::Done;
                stack.pop_back();
            }
        }
    }

    // Reference errors are found after the walk, so sorting brings them back among the others;
    // errors on one line keep the order in which they were found. The messages are moved out, so
    // call this once, right before throwing.
    std::vector<std::string> sortedErrors() {
        std::stable_sort(errors_.begin(), errors_.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<std::string> out;
        for (auto& e : errors_) out.push_back(std::move(e.second));
        return out;
    }

    // A reference to verify later: the class of the clip that holds it, the element to blame and
    // the name to look up. The node is only a handle into the document local to read(), so it must
    // not be used after read() returns.
    struct Check {
        std::string cls;
        pugi::xml_node node;
        std::string target;
    };

    const std::string& xml_;
    std::vector<std::ptrdiff_t> lineBreaks_;  // offsets of '\n', ascending
    std::string origin_;
    const std::function<bool(const std::string&)>& hasFile_;
    std::vector<std::pair<int, std::string>> errors_;  // line, message
    // Checks of the symbol being read, kept only once the symbol is accepted.
    std::vector<pugi::xml_node> pendingChildren_;
    std::vector<Check> pendingGotos_, pendingSounds_;
    std::map<std::string, std::vector<pugi::xml_node>> childNodes_;
    std::vector<Check> gotoChecks_, soundChecks_;
    std::map<std::string, pugi::xml_node> symbolNodes_;
};

PackageManifest Reader::read() {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(xml_.data(), xml_.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        // The tree can't be used, so the line is counted from the parser's offset; lineOf() needs
        // a node. The min keeps the offset within the text.
        int line = 1 + int(std::count(xml_.begin(), xml_.begin() + std::min<std::ptrdiff_t>(parsed.offset, xml_.size()),
                                      '\n'));
        throw PackageError(origin_ + ": line " + std::to_string(line) + ": broken XML: " + parsed.description());
    }
    PackageManifest m;
    pugi::xml_node root = doc.document_element();
    if (std::string(root.name()) != "package") {
        fail(root, "the manifest's root element must be <package>");
        throw PackageError(sortedErrors());
    }
    allowOnly(root, {"name", "root"});
    m.name = required(root, "name");
    m.rootClass = root.attribute("root").value();

    for (auto n : root.children()) {
        if (n.type() != pugi::node_element) continue;
        std::string tag = n.name();
        if (tag == "font") {
            allowOnly(n, {"name", "file"});
            // Braced initialisation evaluates from left to right, so a missing name is reported
            // before a problem with the file.
            FontEntry f{required(n, "name"), file(n)};
            if (!f.name.empty() && !f.file.empty()) m.fonts.push_back(f);
            continue;
        }
        SymbolDefinition def;
        // Starts the symbol with empty lists; otherwise leftovers from a rejected symbol would be
        // credited to this one and upset the index match with its children.
        pendingChildren_.clear();
        pendingGotos_.clear();
        pendingSounds_.clear();
        def.line = lineOf(n);
        def.className = required(n, "class");
        if (tag == "bitmap") readBitmap(n, def);
        else if (tag == "sound") readSound(n, def);
        else if (tag == "shape") readShape(n, def);
        else if (tag == "text") readText(n, def);
        else if (tag == "clip") readClip(n, def);
        else {
            fail(n, "unknown element (bitmap, shape, clip, text, sound, font)");
            continue;
        }
        // The content was read even though the class is missing, so its own errors are reported in
        // the same run. The symbol can't be stored without a key.
        if (def.className.empty()) continue;
        if (m.symbols.count(def.className)) {
            fail(n, "class \"" + def.className + "\" defined twice");
            continue;
        }
        // The name is copied because def is moved from on the next line.
        std::string cls = def.className;
        m.symbols.emplace(cls, std::move(def));
        symbolNodes_[cls] = n;
        // From here on the symbol is accepted and its pending checks become permanent. A duplicate
        // class leaves above, so it can't replace the nodes of the first definition.
        childNodes_[cls] = pendingChildren_;
        for (auto& c : pendingGotos_) gotoChecks_.push_back({cls, c.node, c.target});
        for (auto& c : pendingSounds_) soundChecks_.push_back({cls, c.node, c.target});
    }
    // Runs even if errors were already recorded, so that bad references show up in the same
    // report.
    checkReferences(m);
    if (!m.rootClass.empty()) {
        auto it = m.symbols.find(m.rootClass);
        if (it == m.symbols.end()) fail(root, "unknown root class \"" + m.rootClass + "\"");
        else if (it->second.kind() == SymbolKind::Sound) fail(root, "root class \"" + m.rootClass + "\" is a sound");
    }
    // No partly valid manifest is returned: a single recorded error is enough to throw.
    if (!errors_.empty()) throw PackageError(sortedErrors());
    return m;
}

}  // namespace

// The Reader lives no longer than this call, so its references to xml and hasFile stay valid and
// hasFile is not kept. origin serves only as the prefix of error messages.
PackageManifest readManifest(const std::string& xml, const std::string& origin,
                             const std::function<bool(const std::string&)>& hasFile) {
    Reader reader(xml, origin, hasFile);
    return reader.read();
}

}  // namespace platform
