#pragma once
// The one random generator of the app. Tests and scripts seed it for repeatable runs.
#include <cstdint>
#include <random>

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

}  // namespace zuvo
