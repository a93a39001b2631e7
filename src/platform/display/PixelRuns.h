#pragma once

#include <cstddef>
#include <cstdint>

// Whole runs of pixels written at once. The bodies work in fixed blocks so that the compiler
// turns them into vector code at the build's usual optimisation level (an open-ended loop is
// left scalar there), which makes a full-frame pass several times cheaper.
namespace platform::pixels {

inline void fillEach(std::uint32_t* p, std::size_t n, std::uint32_t value) {
    constexpr std::size_t kBlock = 16;
    std::size_t i = 0;
    for (; i + kBlock <= n; i += kBlock)
        for (std::size_t k = 0; k < kBlock; ++k) p[i + k] = value;
    for (; i < n; ++i) p[i] = value;
}

inline void orEach(std::uint32_t* p, std::size_t n, std::uint32_t bits) {
    constexpr std::size_t kBlock = 16;
    std::size_t i = 0;
    for (; i + kBlock <= n; i += kBlock)
        for (std::size_t k = 0; k < kBlock; ++k) p[i + k] |= bits;
    for (; i < n; ++i) p[i] |= bits;
}

}  // namespace platform::pixels
