#include "platform/core/Random.h"

#include <cmath>
#include <utility>

namespace zuvo {

namespace {

// A 64-bit draw as a fraction of 2^64, in the precision of Real, kept below 1.
template <class Real>
Real unit(std::mt19937_64& gen) {
    const Real r = static_cast<Real>(gen()) / static_cast<Real>(18446744073709551616.0L);
    return r >= Real(1) ? std::nextafter(Real(1), Real(0)) : r;
}

}  // namespace

std::uint64_t drawBelow(std::mt19937_64& gen, std::uint64_t range) {
    // Multiply and keep the high half, drawing again in the rare case that would favour some
    // numbers (Lemire's method).
    unsigned __int128 product = static_cast<unsigned __int128>(gen()) * range;
    auto low = static_cast<std::uint64_t>(product);
    if (low < range) {
        const std::uint64_t threshold = (0 - range) % range;
        while (low < threshold) {
            product = static_cast<unsigned __int128>(gen()) * range;
            low = static_cast<std::uint64_t>(product);
        }
    }
    return static_cast<std::uint64_t>(product >> 64);
}

float drawUnitFloat(std::mt19937_64& gen) { return unit<float>(gen); }
double drawUnitDouble(std::mt19937_64& gen) { return unit<double>(gen); }

int Random::rangeInclusive(int a, int b) {
    if (a > b) std::swap(a, b);
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a) + 1;
    return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(drawBelow(gen_, span)));
}

float Random::range(float a, float b) {
    if (a == b) return a;
    if (a > b) std::swap(a, b);
    return drawUnitFloat(gen_) * (b - a) + a;
}

std::string systemRandomHex(std::size_t digits) {
    std::random_device device;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string t;
    while (t.size() < digits) {
        unsigned v = device();
        // One draw yields up to eight digits, lowest four bits first.
        for (int i = 0; i < 8 && t.size() < digits; ++i, v >>= 4) t += kHex[v & 15];
    }
    return t;
}

}  // namespace zuvo
