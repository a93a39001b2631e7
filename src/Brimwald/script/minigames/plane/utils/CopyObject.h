#pragma once
// A deep copy of a plain data value (records, lists, numbers, texts, flags), made by writing it
// into a byte buffer and reading that back, so the copy shares nothing with the original.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Value.h"

namespace Brimwald::script::minigames::plane {

/// Deeper values than this are cut off: what lies below comes back as null.
constexpr int MAX_COPY_DEPTH = 32;

std::vector<std::uint8_t> writeObject(const platform::Value& value);
/// None when the buffer is not one whole value.
std::optional<platform::Value> readObject(const std::vector<std::uint8_t>& bytes);
platform::Value copyObject(const platform::Value& value);

}  // namespace Brimwald::script::minigames::plane
