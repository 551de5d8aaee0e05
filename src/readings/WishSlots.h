#pragma once
// The six wish slots: a ring of numbered result places, each four preference keys whose last
// digit is the slot number. "tmm" holds the slot the latest finished analysis filled.
#include <string>
#include <string_view>

namespace zuvo::slots {

inline constexpr int kSlotCount = 6;
inline constexpr std::string_view kCounterKey = "tmm";

// The slot the next result goes to: 1 after 6, and after the fresh-install 0.
int next(int counter);
[[nodiscard]] constexpr bool valid(int slot) {
    return slot >= 1 && slot <= kSlotCount;
}

std::string wishKey(int slot);        // "di1" ... "di6"
std::string titleKey(int slot);       // "dilsos1" ... "dilsos6"
std::string percentageKey(int slot);  // "yuzdeint1" ... "yuzdeint6"
std::string readingKey(int slot);     // "dil1" ... "dil6"

}  // namespace zuvo::slots
