/*
 * Checks how paths are cut into names, which ones count as relative, which are accepted for
 * reading resources, and how a path becomes an embedded resource name. The tables list a path
 * beside its expected answers, and a failing row prints its path. Relativity and acceptance are
 * separate rules: "/rooted/x.xml" counts as relative, while "/etc/passwd" is refused for reading.
 */
#include <gtest/gtest.h>

#include "sdk/managers/EmbeddedResourcesMgr.h"
#include "sdk/utils/FilePathUtils.h"

using sdk::utils::FilePathUtils;

// A backslash takes precedence over a slash as the cutting point, so "a\b/c.xml" gives "b/c.xml".
// The name then loses its last extension, turning "archive.tar.gz" into "archive.tar".
TEST(FilePathUtilsTest, namesAndRelativityFollowTheLoaderRules) {
    struct Case {
        const char* path;
        const char* fullName;
        const char* name;
        bool relative;
    } cases[] = {
        {"basegame/xml/rooms/lab.xml", "lab.xml", "lab", true},
        {"a\\b/c.xml", "b/c.xml", "b/c", true},
        {"readme", "readme", "readme", true},
        {"archive.tar.gz", "archive.tar.gz", "archive.tar", true},
        {"http://host/x.xml", "x.xml", "x", false},
        {"\\\\share\\dir\\x.xml", "x.xml", "x", false},
        {"/rooted/x.xml", "x.xml", "x", true},
        {"C:\\dir\\x.xml", "x.xml", "x", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FilePathUtils::getFullFileName(c.path), c.fullName) << c.path;
        EXPECT_EQ(FilePathUtils::getFileName(c.path), c.name) << c.path;
        EXPECT_EQ(FilePathUtils::isPathRelative(c.path), c.relative) << c.path;
    }
}

// A ".." is refused as a whole path part, with either separator, but allowed inside a name such as
// "a..b".
TEST(FilePathUtilsTest, onlyPlainRelativePathsAreSafeToRead) {
    struct Case {
        const char* path;
        bool safe;
    } cases[] = {
        {"basegame/xml/help.xml", true},
        {"res/", true},
        {"a..b/x.xml", true},
        {"..x/y", true},
        {"", false},
        {"/etc/passwd", false},
        {"\\\\share\\x", false},
        {"\\x", false},
        {"../x.xml", false},
        {"res/../../x", false},
        {"res\\..\\x", false},
        {"res/..", false},
        {"http://host/x.xml", false},
        {"file:x.xml", false},
        {"C:\\x.xml", false},
        {"C:x", false},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(FilePathUtils::isSafeResourcePath(c.path, &why), c.safe) << c.path;
        // The reason must be filled exactly when the path is refused.
        EXPECT_EQ(why.empty(), c.safe) << c.path;
    }
    // The third argument admits the empty path, and the reason pointer may be null.
    EXPECT_TRUE(FilePathUtils::isSafeResourcePath("", nullptr, true));
}

TEST(EmbeddedResourcesMgrTest, resourceNamesJoinThePartsOfThePath) {
    using sdk::managers::EmbeddedResourcesMgr;
    EXPECT_EQ(EmbeddedResourcesMgr::resourceName("basegame/xml/help.xml"), "basegame_xml_help");
    // Empty parts vanish and both separators count: a, b and c.d.xml are joined, then the last
    // extension goes, giving "a_b_c.d".
    EXPECT_EQ(EmbeddedResourcesMgr::resourceName("/a//b\\c.d.xml"), "a_b_c.d");
    EXPECT_EQ(EmbeddedResourcesMgr::resourceName("plain"), "plain");
}
