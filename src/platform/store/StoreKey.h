#pragma once
// A preference key with the one type it is always written and read with, and what a read gets
// while it is absent. The app's keys are listed once, in names/StoreKeys.h.
#include <cstdint>
#include <string_view>

namespace zuvo {

template <class T>
struct StoreKey {
    std::string_view name;
    T absent{};
};

using IntKey = StoreKey<std::int32_t>;
using FloatKey = StoreKey<float>;
using TextKey = StoreKey<std::string_view>;

}  // namespace zuvo
