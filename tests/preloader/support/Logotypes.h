#pragma once
// Logotype packages written for a test, loaded through the package manager, and
// a picture file for the external-picture option.

#include <filesystem>
#include <string>

#include "platform/display/BitmapData.h"
#include "platform/support/FakeTime.h"
#include "platform/support/TempDir.h"
#include "sdk/managers/LibraryMgr.h"

namespace test {

struct LogotypeLayout {
    int frames = 5;
    bool skipButton = true;
};

/// Writes package folder `dir`/`name` whose root class "<name>Logotype" is a clip of
/// `frames` frames: a 1280 × 800 backdrop, "btnSkipLogo" at (1040, 700) sized 200 × 60
/// when asked, and "finalize" on the last frame.
inline void writeLogotypePackage(const TempDir& dir, const std::string& name, LogotypeLayout layout = {}) {
    std::string frames = std::to_string(layout.frames);
    std::string m = "<package name=\"" + name + "\" root=\"" + name + "Logotype\">\n";
    m += "<shape class=\"Backdrop\"><rect x=\"0\" y=\"0\" width=\"1280\" height=\"800\" fill=\"#102030\"/></shape>\n";
    m += "<shape class=\"SkipArt\"><rect x=\"0\" y=\"0\" width=\"200\" height=\"60\" fill=\"#ffffff\"/></shape>\n";
    m += "<clip class=\"SkipButton\"><child symbol=\"SkipArt\" name=\"art\"/></clip>\n";
    m += "<clip class=\"" + name + "Logotype\" frames=\"" + frames + "\">\n";
    m += "  <child symbol=\"Backdrop\" name=\"backdrop\"/>\n";
    if (layout.skipButton) m += "  <child symbol=\"SkipButton\" name=\"btnSkipLogo\" x=\"1040\" y=\"700\"/>\n";
    m += "  <action frame=\"" + frames + "\" call=\"finalize\"/>\n</clip>\n</package>\n";
    dir.write(name + "/package.xml", m);
}

/// Loads the folders `dir`/<name> under their names and lets them arrive.
inline void loadPackages(FakeTime& time, const TempDir& dir, std::initializer_list<const char*> names) {
    auto& libs = sdk::managers::LibraryMgr::GetInstance();
    libs.setPackageRoot(dir.path().string());
    platform::Value list = platform::Value::newList();
    for (const char* n : names) list.list()->push(platform::record({{"name", n}, {"url", n}}));
    libs.Load(list);
    time.advance(10.0 * names.size() + 10);
}

/// A `width` × `height` PNG at `dir`/`name`.
inline void writePicture(const TempDir& dir, const std::string& name, int width, int height) {
    std::filesystem::create_directories((dir.path() / name).parent_path());
    platform::BitmapData(width, height, false, 0xFF336699).writePng(dir / name);
}

}  // namespace test
