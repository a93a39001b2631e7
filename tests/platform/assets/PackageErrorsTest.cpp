// Every malformed package gives a PackageError that names the package, the
// line and element, and the problem; none crashes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "platform/archive/ZipWriter.h"
#include "platform/assets/AssetPackage.h"
#include "platform/assets/PackageError.h"
#include "platform/support/TempDir.h"

using namespace platform;

namespace {
// One faulty manifest and the pieces of text its error must contain. Fragments are used instead of
// whole messages because the temporary folder's path is different from run to run.
struct BadManifest {
    const char* what;
    const char* body;                   // inside <package name="bad">…</package>, starting on line 2
    std::vector<const char*> expected;  // fragments of the message
};

// Exists in every case's folder, so a bitmap naming it has no missing-file fault on top of the one
// under test. Its content is no real image, which does not matter because loading does not decode
// it.
const char* kPng = "img.png";

const BadManifest kCases[] = {
    {"missing class", "<bitmap file=\"img.png\"/>", {"line 2", "<bitmap", "missing attribute \"class\""}},
    {"unknown symbol reference",
     "<clip class=\"C\" frames=\"2\">\n<child symbol=\"Nope\" name=\"n\"/>\n</clip>",
     {"line 3", "<child name=\"n\">", "unknown symbol \"Nope\""}},
    {"child range backwards",
     "<shape class=\"S\"><circle r=\"1\" fill=\"#000000\"/></shape>\n<clip class=\"C\" frames=\"4\"><child "
     "symbol=\"S\" from=\"3\" to=\"2\"/></clip>",
     {"line 3", "<child", "\"from\" 3 is after \"to\" 2"}},
    {"label past the last frame",
     "<clip class=\"C\" frames=\"4\">\n\n<label name=\"x\" frame=\"5\"/></clip>",
     {"line 4", "<label name=\"x\">", "frame 5 is outside frames 1..4"}},
    {"key outside its child's frames",
     "<shape class=\"S\"><circle r=\"1\" fill=\"#000000\"/></shape>\n<clip class=\"C\" frames=\"9\"><child "
     "symbol=\"S\" from=\"2\" to=\"4\"><key frame=\"6\"/></child></clip>",
     {"line 3", "<key", "key frame 6 is outside frames 2..4"}},
    {"missing file",
     "<bitmap class=\"B\" file=\"gone.png\"/>",
     {"line 2", "<bitmap class=\"B\">", "missing file \"gone.png\""}},
    {"file outside the package", "<sound class=\"S\" file=\"../secret.wav\"/>", {"line 2", "leaves the package"}},
    {"absolute file", "<sound class=\"S\" file=\"/etc/passwd\"/>", {"line 2", "leaves the package"}},
    {"broken XML", "<clip class=\"C\" frames=\"2\">\n<label name=\"x\" frame=\"1\">\n</package>", {"broken XML"}},
    {"class defined twice",
     "<bitmap class=\"B\" file=\"img.png\"/>\n<bitmap class=\"B\" file=\"img.png\"/>",
     {"line 3", "class \"B\" defined twice"}},
    {"clip inside itself",
     "<clip class=\"A\" frames=\"1\"><child symbol=\"B\"/></clip>\n<clip class=\"B\" frames=\"1\"><child "
     "symbol=\"A\"/></clip>",
     {"line 2", "clip contains itself"}},
    {"jump to an unknown label",
     "<clip class=\"C\" frames=\"3\"><action frame=\"2\" gotoAndPlay=\"nowhere\"/></clip>",
     {"line 2", "<action", "unknown label \"nowhere\""}},
    {"frame sound that is no sound",
     "<bitmap class=\"B\" file=\"img.png\"/>\n<clip class=\"C\" frames=\"3\"><sound frame=\"2\" symbol=\"B\"/></clip>",
     {"line 3", "symbol \"B\" is not a sound"}},
    {"bad number", "<clip class=\"C\" frames=\"ten\"/>", {"line 2", "\"frames\" is not a whole number: \"ten\""}},
    {"bad colour",
     "<shape class=\"S\"><rect width=\"1\" height=\"1\" fill=\"red\"/></shape>",
     {"line 2", "is not a colour"}},
    {"misspelt attribute", "<clip class=\"C\" frmaes=\"3\"/>", {"line 2", "unknown attribute \"frmaes\""}},
    {"unknown element", "<movie class=\"M\"/>", {"line 2", "unknown element"}},
    {"action with two verbs",
     "<clip class=\"C\" frames=\"2\"><action frame=\"1\" do=\"stop\" call=\"x\"/></clip>",
     {"line 2", "exactly one of"}},
};
}  // namespace

TEST(PackageErrorsTest, MalformedManifestsAreRefusedWithAClearMessage) {
    for (const BadManifest& c : kCases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case keeps files of an earlier one from hiding a fault.
        test::TempDir dir;
        dir.write(kPng, "png");
        dir.write("package.xml", std::string("<package name=\"bad\">\n") + c.body + "\n</package>\n");
        try {
            AssetPackage::fromFolder(dir.path().string());
            // Reached only when nothing was thrown. ADD_FAILURE records the failure without
            // leaving the function, so the remaining cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const PackageError& e) {
            std::string message = e.what();
            // The message has to give the full path of the manifest, not just the package's name.
            EXPECT_NE(message.find(dir.path().string() + "/package.xml"), std::string::npos) << message;
            for (const char* fragment : c.expected) EXPECT_NE(message.find(fragment), std::string::npos) << message;
        }
    }
}

// Loading collects faults instead of stopping at the first. The bitmap alone gives two, and the
// clip's label on frame 9 of 2 gives the third.
TEST(PackageErrorsTest, AllFaultsOfAManifestAreListed) {
    test::TempDir dir;
    dir.write("package.xml",
              "<package name=\"bad\">\n<bitmap file=\"a.png\"/>\n<clip class=\"C\" frames=\"2\"><label name=\"l\" "
              "frame=\"9\"/></clip>\n</package>");
    try {
        AssetPackage::fromFolder(dir.path().string());
        FAIL() << "loaded";
    } catch (const PackageError& e) {
        EXPECT_EQ(e.problems().size(), 3u) << e.what();  // no class, missing a.png, label out of range
    }
}

TEST(PackageErrorsTest, BadArchivesAreRefused) {
    test::TempDir dir;
    const std::string manifest = "<package name=\"p\"/>";
    // writeZip accepts the name with "../" without complaint, so the refusal has to come from
    // loading the package.
    ASSERT_TRUE(writeZip(dir / "escape.zip",
                         {{"package.xml", Bytes(manifest.begin(), manifest.end())}, {"../evil.txt", Bytes{'x'}}}));
    // The content is a valid manifest under another name, which shows that the file is found by
    // name and not by what it holds.
    ASSERT_TRUE(writeZip(dir / "nomanifest.zip", {{"other.xml", Bytes(manifest.begin(), manifest.end())}}));
    dir.write("garbage.zip", "this is not a zip archive");
    // Each message must contain the path given to load() as well as the reason, so a user can tell
    // which package failed.
    struct Case {
        std::string what, path, fragment;
    } cases[] = {
        {"entry leaving the archive", dir / "escape.zip", "entry \"../evil.txt\" leaves the archive"},
        {"no manifest", dir / "nomanifest.zip", "no package.xml"},
        {"not a zip", dir / "garbage.zip", "cannot open as a zip archive"},
        {"no such file", dir / "missing.zip", "cannot open"},
        {"no such folder", dir / "missing", "cannot open"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            AssetPackage::load(c.path);
            ADD_FAILURE() << "loaded";
        } catch (const PackageError& e) {
            std::string message = e.what();
            EXPECT_NE(message.find(c.path), std::string::npos) << message;
            EXPECT_NE(message.find(c.fragment), std::string::npos) << message;
        }
    }
    try {
        // These six bytes begin like a zip entry but have no directory behind them. Bytes have no
        // path of their own, so the name passed along with them opens the message.
        AssetPackage::fromZipBytes(Bytes{'P', 'K', 3, 4, 0, 0}, "bytes.zip");
        ADD_FAILURE() << "loaded";
    } catch (const PackageError& e) {
        EXPECT_NE(std::string(e.what()).find("bytes.zip: not a zip archive"), std::string::npos) << e.what();
    }
}

// A folder where a file belongs is refused like a missing package, with the file named.
TEST(PackageErrorsTest, FoldersWhereFilesBelongAreNamed) {
    test::TempDir dir;
    // A folder with the name of an archive. load() treats it as a package folder without a
    // manifest, while fromZipFile() insists on an archive and says that it found a folder.
    std::filesystem::create_directories(dir / "empty.zip");
    std::filesystem::create_directories(dir / "manifest/package.xml");
    // The manifest itself is valid. Its two files are created as folders below, so both faults
    // come from what is on disk.
    dir.write("art/package.xml",
              "<package name=\"art\">\n<bitmap class=\"A\" file=\"a.png\"/>\n"
              "<sound class=\"S\" file=\"s.wav\"/>\n</package>\n");
    std::filesystem::create_directories(dir / "art/a.png");
    std::filesystem::create_directories(dir / "art/s.wav");
    struct Case {
        std::string what;
        // A function instead of a path, because the cases use different entry points. The lambdas
        // refer to dir, which outlives them.
        std::function<void()> load;
        std::vector<std::string> expected;  // one per fault
    } cases[] = {
        {"package path", [&] { AssetPackage::load(dir / "empty.zip"); }, {dir / "empty.zip" + ": no package.xml"}},
        {"archive path",
         [&] { AssetPackage::fromZipFile(dir / "empty.zip"); },
         {dir / "empty.zip" + ": cannot open as a zip archive: is a folder, not a file"}},
        {"manifest",
         [&] { AssetPackage::load(dir / "manifest"); },
         {dir / "manifest/package.xml: is a folder, not a file"}},
        {"files the manifest names",
         [&] { AssetPackage::load(dir / "art"); },
         {dir / "art/a.png: is a folder, not a file", dir / "art/s.wav: is a folder, not a file"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.load();
            ADD_FAILURE() << "loaded";
        } catch (const PackageError& e) {
            // Compares the whole list, so the wording, the number of faults and their order must
            // all match. The art package has to report its picture before its sound, as in the
            // manifest.
            EXPECT_EQ(e.problems(), c.expected);
        }
    }
}

// Damaged input of any length either loads or raises PackageError; nothing else.
TEST(PackageErrorsTest, TruncatedManifestsAndArchivesNeverCrash) {
    const std::string basic = std::string(HOPA_TEST_DATA) + "/assets/basic";
    auto slurp = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    test::TempDir dir;
    std::map<std::string, Bytes> files;
    // The other files of the package are written whole, so a failure in the first loop can come
    // only from the shortened manifest.
    for (const char* f : {"img/dot.png", "beep.wav", "mono.ttf"}) {
        files[f] = slurp(basic + "/" + f);
        dir.write(f, std::string(files[f].begin(), files[f].end()));
    }
    const Bytes manifest = slurp(basic + "/package.xml");
    const std::string text(manifest.begin(), manifest.end());
    // The position just after the closing tag. Cutting later would lose nothing but trailing text
    // and leave a valid manifest, so the loop stays below this length.
    const size_t complete = text.rfind("</package>") + std::string("</package>").size();
    // Starts with an empty file and grows by 7 bytes at a time, which puts cuts inside tags, names
    // and values. An exception of another type fails the check just as a successful load does.
    for (size_t cut = 0; cut < complete; cut += 7) {
        dir.write("package.xml", std::string(manifest.begin(), manifest.begin() + cut));
        EXPECT_THROW(AssetPackage::fromFolder(dir.path().string()), PackageError) << cut;
    }

    files["package.xml"] = manifest;
    ASSERT_TRUE(writeZip(dir / "whole.zip", files));
    const Bytes zip = slurp(dir / "whole.zip");
    // The uncut archive loads, so the refusals below are due to the cuts alone.
    EXPECT_TRUE(AssetPackage::fromZipBytes(zip, "whole.zip"));
    // The record that leads to a zip's directory comes last in the file, so even the longest of
    // these cuts damages it and none may load.
    for (size_t cut = 0; cut < zip.size(); cut += 5) {
        Bytes part(zip.begin(), zip.begin() + cut);
        EXPECT_THROW(AssetPackage::fromZipBytes(part, "cut.zip"), PackageError) << cut;
    }
}
