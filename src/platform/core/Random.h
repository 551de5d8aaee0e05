#pragma once
// The one random generator of the app. Tests and scripts seed it for repeatable runs.
#include <cstdint>
#include <random>
#include <string>

namespace zuvo {

class Random {
  public:
    explicit Random(std::uint64_t seed = std::random_device{}()) : gen_(seed) {}
    void seed(std::uint64_t seed) { gen_.seed(seed); }

    // Uniform whole number with both bounds included; a > b swaps them.
    int rangeInclusive(int a, int b);
    // Uniform float in [a, b).
    float range(float a, float b);

  private:
    std::mt19937_64 gen_;
};

// The draws themselves, written out rather than left to the standard library's
// distributions, whose numbers differ from one library to another (the desktop's libstdc++,
// the browser build's libc++): these are the ones libstdc++ makes, so that a seed gives the
// same game everywhere.
// A whole number in [0, range), range > 0.
std::uint64_t drawBelow(std::mt19937_64& gen, std::uint64_t range);
// A number in [0, 1).
float drawUnitFloat(std::mt19937_64& gen);
double drawUnitDouble(std::mt19937_64& gen);

// Lower-case hexadecimal digits from the system's random source, never from a seeded
// generator: for names that must not repeat across runs or installs (tokens, batch ids).
std::string systemRandomHex(std::size_t digits);

}  // namespace zuvo
