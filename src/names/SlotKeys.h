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

// The ring: results fill the six slots in turn, the oldest one first once all six are in use.
// The slot the next result goes to, after the counter: 1 after 6, and after the fresh-install
// 0. A counter that no finish could have written (a damaged store) starts the ring again
// rather than naming a slot that does not exist.
[[nodiscard]] constexpr int next(int counter) {
    return counter >= 1 && counter < kSlotCount ? counter + 1 : 1;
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
