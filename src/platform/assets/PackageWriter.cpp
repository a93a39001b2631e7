#include "platform/assets/PackageWriter.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/archive/ZipWriter.h"
#include "platform/assets/AssetPackage.h"
#include "platform/assets/ManifestReader.h"
#include "platform/assets/PackageError.h"
#include "platform/display/BitmapData.h"

namespace platform {

void packFolder(const std::string& sourceDir, const std::string& outZip) {
    auto pkg = AssetPackage::fromFolder(sourceDir);
    std::vector<std::string> problems;
    for (const auto& [cls, def] : pkg->manifest().symbols) {
        if (def.kind() != SymbolKind::Bitmap) continue;
        const Bytes* bytes = pkg->fileBytes(std::get<BitmapSymbol>(def.content).file);
        if (!bytes || !BitmapData::decode(*bytes))
            problems.push_back(sourceDir + ": bitmap \"" + cls + "\": \"" + std::get<BitmapSymbol>(def.content).file +
                               "\" is not a PNG or JPEG image");
    }
    if (!problems.empty()) throw PackageError(problems);

    std::map<std::string, Bytes> entries;
    std::ifstream manifest(std::filesystem::path(sourceDir) / kManifestName, std::ios::binary);
    entries[kManifestName] = Bytes(std::istreambuf_iterator<char>(manifest), std::istreambuf_iterator<char>());
    for (const std::string& file : pkg->manifest().referencedFiles()) entries[file] = *pkg->fileBytes(file);
    std::string error;
    if (!writeZip(outZip, entries, &error)) throw PackageError(error);
}

}  // namespace platform
