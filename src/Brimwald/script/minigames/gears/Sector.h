#pragma once
// One coloured quadrant of a gear. The colour table is shared by every sector: the room file
// fills it once (code letter -> 24-bit RGB) and the gears' fills look their letters up in it.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace pugi {
class xml_node;
}
namespace platform {
class DisplayObject;
}

namespace Brimwald::script::minigames::gears {

class Sector {
public:
    /// At most this many colours are read from a file.
    static constexpr size_t MAX_COLORS = 64;

    explicit Sector(std::shared_ptr<platform::DisplayObject> clip);

    /// Fills the table from the `<x code=".." value="0x..."/>` children of `colors`; a later
    /// code replaces an earlier one.
    static void setColorMatrix(const pugi::xml_node& colors);
    static void destroyColorMatrix();
    /// The table's value of a code; 0 for one it does not hold.
    static std::uint32_t lookUp(const std::string& code);
    static size_t tableSize();

    /// Takes the code's colour and paints the clip flat in it, each pixel keeping its alpha.
    void setColor(const std::string& code);
    std::uint32_t getColor() const { return color_; }
    const std::shared_ptr<platform::DisplayObject>& clip() const { return clip_; }
    void destroy() { clip_.reset(); }

private:
    std::shared_ptr<platform::DisplayObject> clip_;
    std::uint32_t color_ = 0;
};

}  // namespace Brimwald::script::minigames::gears
