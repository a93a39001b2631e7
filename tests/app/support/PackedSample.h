#pragma once
// The sample content laid out as the build lays it out, for tests that start the program on
// it: every package folder stands (as a link) for its archive at the same place, the other
// files (links too) at theirs, and what the build makes (the clips) from the build's copy. A
// test may change its copy's files before the start.

#include <filesystem>

#include "app/support/SampleStart.h"
#include "platform/support/TempDir.h"

namespace test {

struct PackedSample {
    PackedSample() {
        namespace fs = std::filesystem;
        const fs::path sample = sampleContentDir();
        for (auto it = fs::recursive_directory_iterator(sample); it != fs::recursive_directory_iterator(); ++it) {
            const fs::path rel = fs::relative(it->path(), sample);
            if (rel == "packages") {
                it.disable_recursion_pending();
                continue;
            }
            if (!it->is_regular_file()) continue;
            fs::create_directories((dir.path() / rel).parent_path());
            fs::create_symlink(fs::absolute(it->path()), dir.path() / rel);
        }
        for (const auto& entry : fs::recursive_directory_iterator(sample / "packages")) {
            if (entry.path().filename() != "package.xml") continue;
            const fs::path rel = fs::relative(entry.path().parent_path(), sample / "packages");
            fs::create_directories((dir.path() / rel).parent_path());
            fs::create_directory_symlink(fs::absolute(entry.path().parent_path()),
                                         dir.path() / (rel.string() + ".zip"));
        }
        // What the build makes beside the packages (the cutscene clips) comes from the build's copy.
        const fs::path built = HOPA_SAMPLE_CONTENT;
        for (const auto& entry : fs::recursive_directory_iterator(built)) {
            const fs::path rel = fs::relative(entry.path(), built);
            if (!entry.is_regular_file() || entry.path().extension() == ".zip" || fs::exists(dir.path() / rel))
                continue;
            fs::create_directories((dir.path() / rel).parent_path());
            fs::create_symlink(fs::absolute(entry.path()), dir.path() / rel);
        }
    }
    TempDir dir;
};

}  // namespace test
