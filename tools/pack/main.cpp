// hopa-pack SRC_DIR OUT.zip: checks an authoring folder as a package and writes its archive.

#include <cstdio>

#include "platform/assets/PackageError.h"
#include "platform/assets/PackageWriter.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: hopa-pack SRC_DIR OUT.zip\n");
        return 2;
    }
    try {
        platform::packFolder(argv[1], argv[2]);
    } catch (const platform::PackageError& e) {
        for (const auto& line : e.problems()) std::fprintf(stderr, "hopa-pack: %s\n", line.c_str());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hopa-pack: %s\n", e.what());
        return 1;
    }
    return 0;
}
