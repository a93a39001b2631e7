/*
 * Copies an installed monospaced font, gives the copy an invented family name and checks how the
 * font registry takes it in. Whether a face is really in use is read from text widths: in the
 * monospaced face four narrow letters measure as much as four wide ones, in the fallback face they
 * don't. The registry is shared by the whole process and nothing here takes a family out again, so
 * the two tests that need an unknown name use different ones.
 */
#include "platform/text/FontRegistry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/text/TextField.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

const char* MONO = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

// A file that can't be opened gives an empty vector, not an error, so the tests assert that the
// font exists before they read it.
std::vector<unsigned char> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The monospaced DejaVu face under a family name no system has, so the test
// shows that registering is what makes it known.
std::vector<unsigned char> renamedMono(const std::string& family16) {
    auto bytes = readFile(MONO);
    const std::string from = "DejaVu Sans Mono";
    // Overwrites every match in place without moving other bytes, so both names must have the same
    // length. "DejaVu Sans Mono" and "HopaProbe Mono01" are both 16 characters; a longer name
    // would run over the bytes behind it.
    auto replace = [&](const std::string& a, const std::string& b) {
        for (size_t i = 0; i + a.size() <= bytes.size(); ++i)
            if (std::equal(a.begin(), a.end(), bytes.begin() + long(i)))
                std::copy(b.begin(), b.end(), bytes.begin() + long(i));
    };
    // Puts a zero byte before each character, the big-endian UTF-16 form of ASCII text: "De"
    // becomes 00 44 00 65. A font's name table can hold a name in either form, so both are
    // replaced.
    auto wide = [](const std::string& s) {
        std::string w;
        for (char c : s) w += '\0', w += c;
        return w;
    };
    replace(from, family16);
    replace(wide(from), wide(family16));
    return bytes;
}

// Clears what an earlier run left but doesn't create the folder. The process id keeps parallel
// runs apart, and the tests remove the parent folder, which belongs to this process alone.
fs::path scratch(const char* name) {
    fs::path p = fs::temp_directory_path() / ("hopa-fonts-" + std::to_string(::getpid())) / name;
    fs::remove_all(p);
    return p;
}

// Builds a new field for each measurement, so the width reflects what is registered at that
// moment. The format goes in before the text because new text takes the default format.
double widthOf(const std::string& font, const std::string& text) {
    auto f = DisplayObject::create<TextField>();
    TextFormat t;
    t.font = font;
    f->setDefaultTextFormat(t);
    f->setText(text);
    return f->textWidth();
}

}  // namespace

TEST(FontRegistry, DefaultFamilyIsInstalled) { EXPECT_TRUE(FontRegistry::hasFamily(FontRegistry::DEFAULT_FAMILY)); }

TEST(FontRegistry, BytesBecomeAFamilyUnderTheContentName) {
    ASSERT_TRUE(fs::exists(MONO)) << "scripts/deps.sh installs " << MONO;
    const std::string family = "HopaProbe Mono01";  // as long as the name it replaces
    ASSERT_FALSE(FontRegistry::hasFamily(family));
    double proportional = widthOf("EmbeddedMono", "iiii") / widthOf("EmbeddedMono", "WWWW");
    EXPECT_LT(proportional, 0.8);  // unknown name: the fallback face is proportional

    auto gen = FontRegistry::generation();
    fs::path dir = scratch("bytes");
    auto got = FontRegistry::registerFontBytes("EmbeddedMono", renamedMono(family), dir.string());
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, family);
    EXPECT_GT(FontRegistry::generation(), gen);
    EXPECT_TRUE(FontRegistry::hasFamily(family));
    EXPECT_EQ(FontRegistry::familyFor("EmbeddedMono"), family);
    EXPECT_TRUE(fs::exists(dir / "EmbeddedMono.ttf"));
    // The content name and the family name must both lead to the monospaced face, where the two
    // widths agree.
    EXPECT_NEAR(widthOf("EmbeddedMono", "iiii"), widthOf("EmbeddedMono", "WWWW"), 0.01);
    EXPECT_NEAR(widthOf(family, "iiii"), widthOf(family, "WWWW"), 0.01);
    fs::remove_all(dir.parent_path());
}

TEST(FontRegistry, FieldsLaidOutBeforeRegisteringRedoTheirLayout) {
    ASSERT_TRUE(fs::exists(MONO)) << "scripts/deps.sh installs " << MONO;
    const std::string family = "HopaProbe Mono02";
    auto f = DisplayObject::create<TextField>();
    TextFormat t;
    t.font = family;
    f->setDefaultTextFormat(t);
    f->setText("iiii");
    // Measured with the fallback face. No setter is called on the field after this, so only the
    // registration can change its width.
    double before = f->textWidth();
    fs::path dir = scratch("relayout");
    fs::create_directories(dir);
    auto bytes = renamedMono(family);
    std::ofstream(dir / "probe.ttf", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
    ASSERT_EQ(FontRegistry::registerFontFile((dir / "probe.ttf").string()), family);
    EXPECT_GT(f->textWidth(), before + 4);  // the monospaced i is much wider
    fs::remove_all(dir.parent_path());
}

TEST(FontRegistry, BadFontsAreRefusedAndNamesStayInTheCache) {
    fs::path dir = scratch("bad");
    EXPECT_FALSE(FontRegistry::registerFontFile((dir / "missing.ttf").string()).has_value());
    std::vector<unsigned char> junk(200, 0x42);
    EXPECT_FALSE(FontRegistry::registerFontBytes("junk", junk, dir.string()).has_value());
    EXPECT_FALSE(fs::exists(dir / "junk.ttf"));  // no useless cache file left behind
    ASSERT_TRUE(fs::exists(MONO)) << "scripts/deps.sh installs " << MONO;
    // Taken literally, this name would climb two folders from the cache folder and land in the
    // system's temporary folder, where the next check looks.
    EXPECT_TRUE(FontRegistry::registerFontBytes("../../escape", readFile(MONO), dir.string()).has_value());
    EXPECT_FALSE(fs::exists(dir.parent_path().parent_path() / "escape.ttf"));
    int files = 0;
    for (auto& e : fs::directory_iterator(dir)) files += e.is_regular_file();
    EXPECT_EQ(files, 1);  // written inside the cache folder only
    fs::remove_all(dir.parent_path());
}
