#pragma once
// The six wish slots: each is four preference keys whose last digit is the slot number, 1 to 6.
// The slot counter is pref::tmm.
#include <string>
#include <string_view>

namespace zuvo::wishslots {

inline constexpr int kSlotCount = 6;

[[nodiscard]] constexpr bool valid(int slot) {
    return slot >= 1 && slot <= kSlotCount;
}

// A family of keys, one per slot.
struct SlotKeyFamily {
    std::string_view prefix;
    [[nodiscard]] std::string key(int slot) const {
        return std::string(prefix) + std::to_string(slot);
    }
};

inline constexpr SlotKeyFamily kWish{"di"};              // text: the wish
inline constexpr SlotKeyFamily kTitle{"dilsos"};         // text: the result title
inline constexpr SlotKeyFamily kPercentage{"yuzdeint"};  // float: 0 to 100
inline constexpr SlotKeyFamily kReading{"dil"};          // text: the fortune text

}  // namespace zuvo::wishslots
