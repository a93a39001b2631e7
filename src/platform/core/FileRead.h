#pragma once
// Reading a whole local file into memory.
// [X] regular files only: a folder, device or pipe is refused with a reason, never thrown
// [X] a size ceiling checked before anything is read
// [ ] streaming: every caller here wants the whole file at once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// Larger than any content file the game ships; a guard against a wrong or hostile path.
inline constexpr std::uint64_t kMaxFileBytes = 512ull * 1024 * 1024;

/// The file's bytes, or nothing with `why` saying what is wrong ("is a folder", "no such file", ...).
std::optional<std::vector<std::uint8_t>> readFileBytes(const std::string& path, std::string* why = nullptr,
                                                       std::uint64_t maxBytes = kMaxFileBytes);

/// The same, as text.
std::optional<std::string> readFileText(const std::string& path, std::string* why = nullptr,
                                        std::uint64_t maxBytes = kMaxFileBytes);

}  // namespace platform
