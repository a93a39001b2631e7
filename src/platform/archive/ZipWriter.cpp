/*
 * Builds the zip in a ".part" file beside the target and renames it over the target once libzip
 * has written it, so a failed write leaves the old file in place. The entries are handed to libzip
 * one by one, and zip_close then compresses and writes them. Errors met while the handle is open
 * go through abandon, which drops the handle and the temporary file; the others go straight to
 * fail.
 */
#include "platform/archive/ZipWriter.h"

#include <zip.h>

#include <cctype>
#include <filesystem>

namespace platform {

namespace {

std::string zipErrorText(int code) {
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    std::string text = zip_error_strerror(&e);
    zip_error_fini(&e);
    return text;
}

// Lowers the case of s but not of tail, so tail must be given in lower case: "Logo.PNG" matches
// ".png".
bool endsWith(const std::string& s, const char* tail) {
    std::string t(tail);
    if (s.size() < t.size()) return false;
    for (size_t i = 0; i < t.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - t.size() + i])) != t[i]) return false;
    return true;
}

}  // namespace

bool writeZip(const std::string& path, const std::map<std::string, Bytes>& entries, std::string* error) {
    // 1 January 2000, 00:00, in DOS form.
    constexpr zip_uint16_t kDosDate = ((2000 - 1980) << 9) | (1 << 5) | 1;
    constexpr zip_uint16_t kDosTime = 0;
    auto fail = [&](const std::string& problem) {
        if (error) *error = path + ": " + problem;
        return false;
    };
    std::string temp = path + ".part";
    std::error_code ec;
    std::filesystem::remove(temp, ec);
    int code = 0;
    zip_t* z = zip_open(temp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!z) return fail("cannot create: " + zipErrorText(code));
    // Callers pass zip_strerror(z) inside the argument, so the text is copied before zip_discard
    // frees z.
    auto abandon = [&](const std::string& problem) {
        zip_discard(z);
        std::filesystem::remove(temp, ec);
        return fail(problem);
    };
    for (const auto& [name, data] : entries) {  // std::map: sorted by name
        // The 0 leaves the data owned by the map; libzip reads it during zip_close, so it must
        // stay unchanged until then.
        zip_source_t* src = zip_source_buffer(z, data.data(), data.size(), 0);
        if (!src) return abandon("cannot add \"" + name + "\": " + zip_strerror(z));
        zip_int64_t index = zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            // The archive owns a source once it is added; after a failed add it is still ours to
            // free.
            zip_source_free(src);
            return abandon("cannot add \"" + name + "\": " + zip_strerror(z));
        }
        bool packed = endsWith(name, ".png") || endsWith(name, ".jpg") || endsWith(name, ".jpeg");
        zip_set_file_compression(z, zip_uint64_t(index), packed ? ZIP_CM_STORE : ZIP_CM_DEFLATE, packed ? 0 : 9);
        zip_file_set_dostime(z, zip_uint64_t(index), kDosTime, kDosDate, 0);
        zip_file_set_external_attributes(z, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, zip_uint32_t(0100644) << 16);
    }
    if (zip_close(z) != 0) return abandon(std::string("cannot write: ") + zip_strerror(z));
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        // Copied first, because the remove below overwrites ec.
        std::string why = ec.message();
        std::filesystem::remove(temp, ec);
        return fail("cannot replace: " + why);
    }
    return true;
}

}  // namespace platform
