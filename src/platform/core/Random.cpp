#include "platform/core/Random.h"

#include <utility>

namespace zuvo {

int Random::rangeInclusive(int a, int b) {
    if (a > b) std::swap(a, b);
    return std::uniform_int_distribution<int>(a, b)(gen_);
}

float Random::range(float a, float b) {
    if (a == b) return a;
    if (a > b) std::swap(a, b);
    return std::uniform_real_distribution<float>(a, b)(gen_);
}

}  // namespace zuvo
