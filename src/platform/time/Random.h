#pragma once
// The program's one random source; seedable so scripted runs repeat.

#include <cstdint>
#include <random>

namespace platform {

class Random {
public:
    static constexpr std::uint64_t DEFAULT_SEED = 0x5eed;
    static void seed(std::uint64_t s) {
        seedValue_() = s;
        engine().seed(s);
    }
    /// The seed of the run; draws that must not depend on what else took numbers start from it.
    static std::uint64_t seedValue() { return seedValue_(); }
    /// Uniform in [0, 1).
    static double next() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine()); }
    /// Uniform integer in [lo, hi].
    static int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine()); }
    /// The engine itself, for the standard algorithms (`std::shuffle`).
    static std::mt19937_64& generator() { return engine(); }

private:
    static std::mt19937_64& engine() {
        static std::mt19937_64 e(DEFAULT_SEED);
        return e;
    }
    static std::uint64_t& seedValue_() {
        static std::uint64_t s = DEFAULT_SEED;
        return s;
    }
};

}  // namespace platform
