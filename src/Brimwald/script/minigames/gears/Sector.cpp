/*
 * Reads a room's colour codes into one static table, then paints clips by looking their codes up
 * in it. The table has to be filled before setColor runs, since a sector copies its value at that
 * moment and later changes to the table do not reach it.
 */
#include "Brimwald/script/minigames/gears/Sector.h"

#include <pugixml.hpp>

#include "platform/display/DisplayObject.h"
#include "platform/display/Filters.h"

namespace Brimwald::script::minigames::gears {

namespace {
std::map<std::string, std::uint32_t>& table() {
    static std::map<std::string, std::uint32_t> colors;
    return colors;
}

// "0xFF0000", "#FF0000" or decimal text; anything else is 0.
std::uint32_t parseColor(std::string text) {
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text = text.substr(2), base = 16;
    else if (!text.empty() && text[0] == '#') text = text.substr(1), base = 16;
    if (text.empty() || text.size() > 10) return 0;
    char* end = nullptr;
    const unsigned long value = std::strtoul(text.c_str(), &end, base);
    if (!end || *end != '\0') return 0;
    // Only the low 24 bits stay, so "0xFF336699" gives 0x336699.
    return static_cast<std::uint32_t>(value & 0xFFFFFFu);
}
}  // namespace

Sector::Sector(std::shared_ptr<platform::DisplayObject> clip) : clip_(std::move(clip)) {}

void Sector::setColorMatrix(const pugi::xml_node& colors) {
    size_t read = 0;
    for (pugi::xml_node x : colors.children("x")) {
        // Elements without a code count towards the limit too.
        if (++read > MAX_COLORS) break;
        const std::string code = x.attribute("code").as_string();
        if (code.empty()) continue;
        table()[code] = parseColor(x.attribute("value").as_string());
    }
}

void Sector::destroyColorMatrix() { table().clear(); }

std::uint32_t Sector::lookUp(const std::string& code) {
    const auto found = table().find(code);
    return found == table().end() ? 0 : found->second;
}

size_t Sector::tableSize() { return table().size(); }

void Sector::setColor(const std::string& code) {
    color_ = lookUp(code);
    if (!clip_) return;
    const double r = (color_ >> 16) & 255, g = (color_ >> 8) & 255, b = color_ & 255;
    platform::ColorMatrixFilter flat;
    // Zero factors drop the clip's own colour and the fifth column adds the new one: 0xFF8000 puts
    // 255, 128 and 0 there. The last row copies alpha.
    flat.matrix = {0, 0, 0, 0, r, 0, 0, 0, 0, g, 0, 0, 0, 0, b, 0, 0, 0, 1, 0};
    clip_->setFilters({flat});
}

}  // namespace Brimwald::script::minigames::gears
