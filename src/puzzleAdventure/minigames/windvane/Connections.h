#pragma once
// The windvane ring's pieces. A `Line` and a `Rod` are art symbols stretched between two points:
// the symbol is drawn from its origin along its x axis, its width set to the segment's length and
// its clip turned towards the far end. `Connections` draws the ring's lines between the vanes,
// tests two segments for crossing and tells when every vane is lit; `Connections2` draws the rods
// from every vane to the one point below the field and fades them. Redrawing only moves, turns
// and stretches what was made when they were built.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/display/Shape.h"
#include "platform/events/EventDispatcher.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
}  // namespace platform
namespace puzzleAdventure::tools {
class PropertyChanger;
}

namespace puzzleAdventure::minigames::windvane {

/// Makes an instance of an art symbol of the field's package; none when it has none.
using SymbolMaker = std::function<std::shared_ptr<platform::DisplayObject>(const std::string& symbol)>;
using Vanes = std::vector<std::shared_ptr<platform::MovieClip>>;

/// The clockwise rotation in degrees (screen y down) of a clip at p that points at q, from their
/// coordinates with the fractions dropped; p and q on one point keep `previous`.
double stretchRotation(platform::Point p, platform::Point q, double previous);

/// A clip holding one stretched symbol.
class Stretched : public platform::Sprite {
public:
    Stretched(const SymbolMaker& make, const std::string& symbol);
    /// Sets the symbol's width to the distance from p to q.
    void resize(platform::Point p, platform::Point q);
    /// Puts the clip at p and turns it towards q.
    void place(platform::Point p, platform::Point q);
    const std::shared_ptr<platform::DisplayObject>& symbol() const { return symbol_; }

private:
    std::shared_ptr<platform::DisplayObject> symbol_;
    double natural_ = 0;
};

/// One ring line, the symbol "milkyWay" from its start vane to its end vane.
class Line : public Stretched {
public:
    Line(std::shared_ptr<platform::MovieClip> start, std::shared_ptr<platform::MovieClip> end, const SymbolMaker& make);
    std::shared_ptr<platform::MovieClip> startVane, endVane;
};

/// One rod, the symbol "rod" from its vane to the fixed point below the field; it fades out once.
class Rod : public Stretched {
public:
    Rod(std::shared_ptr<platform::MovieClip> vane, const SymbolMaker& make, tools::PropertyChanger* tweens);
    bool isAlpha() const { return isAlpha_; }
    /// Records the flag and fades the symbol to transparent over a second, whatever the flag.
    void setIsAlpha(bool flag);
    std::shared_ptr<platform::MovieClip> vane;

private:
    tools::PropertyChanger* tweens_;
    bool isAlpha_ = false;
};

class Connections : public platform::EventDispatcher {
public:
    static constexpr const char* ALL_ACTIVATED = "allActivated";
    static constexpr const char* LINES_CONTENT = "linesContent";
    static constexpr const char* LINES_CONTENT2 = "linesContent2";

    Connections(Vanes vanes, std::shared_ptr<platform::DisplayObjectContainer> field, std::vector<int> links,
                SymbolMaker make, bool second = false);
    ~Connections() override;

    void onRedraw();
    /// Whether segment a1-a2 and segment b1-b2 cross; touching and lying on one line count.
    static bool lineIntersectLine(platform::Point a1, platform::Point a2, platform::Point b1, platform::Point b2);
    /// Sends one "allActivated" when every vane shows frame 2.
    void isWin();
    void clear();
    const std::vector<std::shared_ptr<Line>>& lines() const { return lines_; }

private:
    Vanes vanes_;
    std::shared_ptr<platform::DisplayObjectContainer> container_;
    std::vector<int> links_;
    std::vector<std::shared_ptr<Line>> lines_;
};

class Connections2 {
public:
    Connections2(Vanes vanes, std::shared_ptr<platform::DisplayObjectContainer> field, SymbolMaker make,
                 tools::PropertyChanger* tweens, bool second = false);
    ~Connections2();

    void updateLine(size_t i, bool flag);
    void onRedraw();
    void clear();
    const std::vector<std::shared_ptr<Rod>>& rods() const { return rods_; }

private:
    Vanes vanes_;
    std::shared_ptr<platform::DisplayObjectContainer> container_;
    std::vector<std::shared_ptr<Rod>> rods_;
};

/// The container of the lines and the rods: "linesContent" (or "linesContent2") beside the field.
std::shared_ptr<platform::DisplayObjectContainer> linesContainer(const platform::DisplayObjectContainer& field,
                                                                 bool second);

}  // namespace puzzleAdventure::minigames::windvane
