/*
 * Draws numbers from the generator the object holds, while systemRandomHex() uses the system's
 * device and so ignores any seed.
 */
#include "platform/core/Random.h"

#include <utility>

namespace zuvo {

int Random::rangeInclusive(int a, int b) {
    if (a > b) std::swap(a, b);
    return std::uniform_int_distribution<int>(a, b)(gen_);
}

float Random::range(float a, float b) {
    // Equal bounds return without a draw, leaving the generator's state as it was.
    if (a == b) return a;
    if (a > b) std::swap(a, b);
    return std::uniform_real_distribution<float>(a, b)(gen_);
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
