/*
 * Packs a folder in two passes: it loads the folder as a package and tries to decode the bitmaps,
 * then collects the manifest and the files it refers to and writes them out. Nothing is written
 * while a bitmap fault stands.
 */
#include "platform/assets/PackageWriter.h"

#include <filesystem>

#include "platform/archive/ZipWriter.h"
#include "platform/assets/AssetPackage.h"
#include "platform/assets/ManifestReader.h"
#include "platform/assets/PackageError.h"
#include "platform/core/FileRead.h"
#include "platform/display/BitmapData.h"

namespace platform {

void packFolder(const std::string& sourceDir, const std::string& outZip) {
    auto pkg = AssetPackage::fromFolder(sourceDir);
    std::vector<std::string> problems;
    for (const auto& [cls, def] : pkg->manifest().symbols) {
        // The kind is the variant's index, so past this check std::get cannot throw.
        if (def.kind() != SymbolKind::Bitmap) continue;
        const std::string& file = std::get<BitmapSymbol>(def.content).file;
        const Bytes* bytes = pkg->fileBytes(file);
        if (!bytes || !BitmapData::decode(*bytes, sourceDir + ": " + file + " (bitmap \"" + cls + "\")"))
            problems.push_back(sourceDir + ": bitmap \"" + cls + "\": \"" + file + "\" is not a PNG or JPEG image");
    }
    // Raised after the loop, so one run reports every bad bitmap.
    if (!problems.empty()) throw PackageError(problems);

    std::map<std::string, Bytes> entries;
    const std::string manifestPath = (std::filesystem::path(sourceDir) / kManifestName).string();
    std::string why;
    auto manifest = readFileBytes(manifestPath, &why);
    if (!manifest) throw PackageError(manifestPath + ": " + why);
    // The manifest goes in as the bytes on disk, not rebuilt from the parsed form.
    entries[kManifestName] = std::move(*manifest);
    for (const std::string& file : pkg->manifest().referencedFiles()) entries[file] = *pkg->fileBytes(file);
    std::string error;
    if (!writeZip(outZip, entries, &error)) throw PackageError(error);
}

}  // namespace platform
