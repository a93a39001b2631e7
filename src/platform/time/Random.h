#pragma once
// The program's one random source; seedable so scripted runs repeat.

#include <cstdint>
#include <random>

namespace platform {

class Random {
public:
    static void seed(std::uint64_t s) { engine().seed(s); }
    /// Uniform in [0, 1).
    static double next() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine()); }
    /// Uniform integer in [lo, hi].
    static int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine()); }
    /// The engine itself, for the standard algorithms (`std::shuffle`).
    static std::mt19937_64& generator() { return engine(); }

private:
    static std::mt19937_64& engine() {
        static std::mt19937_64 e(0x5eed);
        return e;
    }
};

}  // namespace platform
