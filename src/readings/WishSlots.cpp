#include "readings/WishSlots.h"

namespace zuvo::slots {

int next(int counter) {
    // A counter that no finish could have written (a damaged store) starts the ring again
    // rather than writing keys of a slot that does not exist.
    return counter >= 1 && counter < kSlotCount ? counter + 1 : 1;
}

std::string wishKey(int slot) {
    return "di" + std::to_string(slot);
}
std::string titleKey(int slot) {
    return "dilsos" + std::to_string(slot);
}
std::string percentageKey(int slot) {
    return "yuzdeint" + std::to_string(slot);
}
std::string readingKey(int slot) {
    return "dil" + std::to_string(slot);
}

}  // namespace zuvo::slots
