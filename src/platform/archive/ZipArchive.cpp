#include "platform/archive/ZipArchive.h"

#include <zip.h>

namespace platform {

struct ZipArchive::Impl {
    std::vector<std::uint8_t> bytes;  // the archive reads from this block; it must outlive the handle
    zip_t* handle = nullptr;
    ~Impl() {
        if (handle) zip_discard(handle);
    }
};

namespace {

std::string describe(zip_error_t* err) {
    std::string s = zip_error_strerror(err);
    zip_error_fini(err);
    return s;
}

// Stored name lookup without libzip's name normalisation flags: exact match only.
zip_int64_t locate(zip_t* z, const std::string& name) {
    return zip_name_locate(z, name.c_str(), ZIP_FL_ENC_RAW);
}

}  // namespace

bool isSafeEntryName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    if (name.size() >= 2 && name[1] == ':') return false;  // drive letter
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

ZipArchive::ZipArchive(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
ZipArchive::~ZipArchive() = default;

std::unique_ptr<ZipArchive> ZipArchive::fromBytes(const std::string& bytes, std::string* error) {
    return fromBytes(Bytes(bytes.begin(), bytes.end()), error);
}

std::unique_ptr<ZipArchive> ZipArchive::fromBytes(Bytes bytes, std::string* error) {
    auto impl = std::make_unique<Impl>();
    impl->bytes = std::move(bytes);
    zip_error_t err;
    zip_error_init(&err);
    // An empty block would make libzip treat the source as a new archive; refuse it.
    if (impl->bytes.empty()) {
        if (error) *error = "empty archive data";
        zip_error_fini(&err);
        return nullptr;
    }
    zip_source_t* src = zip_source_buffer_create(impl->bytes.data(), impl->bytes.size(), 0, &err);
    if (!src) {
        if (error) *error = describe(&err);
        return nullptr;
    }
    // No ZIP_CHECKCONS: it refuses valid archives written as a stream (local header
    // and directory differ in their extra fields); damaged entries fail their CRC on read.
    zip_t* z = zip_open_from_source(src, ZIP_RDONLY, &err);
    if (!z) {
        zip_source_free(src);
        if (error) *error = describe(&err);
        return nullptr;
    }
    zip_error_fini(&err);
    impl->handle = z;
    return std::unique_ptr<ZipArchive>(new ZipArchive(std::move(impl)));
}

std::unique_ptr<ZipArchive> ZipArchive::fromFile(const std::string& path, std::string* error) {
    int code = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (!z) {
        if (error) {
            zip_error_t err;
            zip_error_init_with_code(&err, code);
            *error = describe(&err);
        }
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->handle = z;
    return std::unique_ptr<ZipArchive>(new ZipArchive(std::move(impl)));
}

bool ZipArchive::has(const std::string& name) const { return locate(impl_->handle, name) >= 0; }

std::optional<std::uint64_t> ZipArchive::size(const std::string& name) const {
    zip_int64_t index = locate(impl_->handle, name);
    if (index < 0) return std::nullopt;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(impl_->handle, static_cast<zip_uint64_t>(index), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
        return std::nullopt;
    return st.size;
}

std::optional<std::string> ZipArchive::read(const std::string& name, std::string* error) const {
    zip_int64_t index = locate(impl_->handle, name);
    if (index < 0) {
        if (error) *error = "no such entry";
        return std::nullopt;
    }
    zip_file_t* f = zip_fopen_index(impl_->handle, static_cast<zip_uint64_t>(index), 0);
    if (!f) {
        if (error) *error = zip_strerror(impl_->handle);
        return std::nullopt;
    }
    // Read to the end rather than trusting the stored size; libzip checks the CRC at the end.
    std::string out;
    char buf[16384];
    for (;;) {
        zip_int64_t n = zip_fread(f, buf, sizeof buf);
        if (n < 0) {
            if (error) *error = zip_file_strerror(f);
            zip_fclose(f);
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    int rc = zip_fclose(f);
    if (rc != 0) {
        if (error) *error = "entry is damaged";
        return std::nullopt;
    }
    return out;
}

std::vector<std::string> ZipArchive::names() const {
    std::vector<std::string> out;
    zip_int64_t n = zip_get_num_entries(impl_->handle, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        const char* nm = zip_get_name(impl_->handle, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        if (nm) out.emplace_back(nm);
    }
    return out;
}

std::vector<std::string> ZipArchive::unsafeEntryNames() const {
    std::vector<std::string> out;
    for (const std::string& name : names()) {
        // A folder entry is judged without its trailing "/".
        std::string path = name;
        if (!path.empty() && path.back() == '/') path.pop_back();
        if (!isSafeEntryName(path)) out.push_back(name);
    }
    return out;
}

}  // namespace platform
