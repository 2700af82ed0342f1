// Deterministic randomness for the demo site: a hash of lattice points, value noise and a small
// generator. Only +, -, * and / on integers and floats, so every machine computes the same bits.
#pragma once

#include <cstdint>

namespace demosite {

inline std::uint64_t Mix64(std::uint64_t x) {
    x ^= x >> 30;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 27;
    x *= 0x94D049BB133111EBull;
    x ^= x >> 31;
    return x;
}

// A value in [0, 1) for one lattice point of one noise layer.
inline double LatticeValue(std::int64_t i, std::int64_t j, std::uint32_t seed) {
    const std::uint64_t h = Mix64(static_cast<std::uint64_t>(i) * 0x9E3779B97F4A7C15ull ^
                                  Mix64(static_cast<std::uint64_t>(j) + 0x632BE59BD9B4E019ull * (seed + 1)));
    return static_cast<double>(h >> 11) * (1.0 / 9007199254740992.0);
}

inline double Fade(double t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

inline std::int64_t FloorToInt(double x) {
    const auto i = static_cast<std::int64_t>(x);
    return (x < static_cast<double>(i)) ? i - 1 : i;
}

// Smooth value noise in [-1, 1] with features one unit apart.
inline double ValueNoise(double x, double y, std::uint32_t seed) {
    const std::int64_t ix = FloorToInt(x), iy = FloorToInt(y);
    const double fx = Fade(x - static_cast<double>(ix)), fy = Fade(y - static_cast<double>(iy));
    const double a = LatticeValue(ix, iy, seed), b = LatticeValue(ix + 1, iy, seed);
    const double c = LatticeValue(ix, iy + 1, seed), d = LatticeValue(ix + 1, iy + 1, seed);
    const double top = a + (b - a) * fx, bottom = c + (d - c) * fx;
    return 2.0 * (top + (bottom - top) * fy) - 1.0;
}

// Fractal sum of octaves, each half the size and half the weight of the one before; about [-1, 1].
inline double Fbm(double x, double y, int octaves, std::uint32_t seed) {
    double sum = 0, weight = 1, total = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += weight * ValueNoise(x, y, seed + static_cast<std::uint32_t>(o) * 7919u);
        total += weight;
        weight *= 0.5;
        x = x * 2.0 + 17.31;
        y = y * 2.0 - 9.17;
    }
    return sum / total;
}

inline double Clamp01(double t) {
    return t < 0 ? 0 : (t > 1 ? 1 : t);
}
inline double Smoothstep(double e0, double e1, double x) {
    const double t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}
inline double Lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

// splitmix64: a small generator with a fixed seed, for jitter in shapes and dates.
class TRng {
  public:
    explicit TRng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        state_ += 0x9E3779B97F4A7C15ull;
        return Mix64(state_);
    }
    // Uniform in [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
    // Uniform integer in [lo, hi].
    int Between(int lo, int hi) {
        return lo + static_cast<int>(Next() % static_cast<std::uint64_t>(hi - lo + 1));
    }

  private:
    std::uint64_t state_;
};

} // namespace demosite
