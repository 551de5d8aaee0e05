#pragma once
// The preference keys of wish slot N (1 to 6): the slot number is the last character.
#include <string>

namespace zuvo::slotkeys {

inline std::string wish(int n) {
    return "di" + std::to_string(n);
}
inline std::string title(int n) {
    return "dilsos" + std::to_string(n);
}
inline std::string percentage(int n) {
    return "yuzdeint" + std::to_string(n);
}
inline std::string reading(int n) {
    return "dil" + std::to_string(n);
}

}  // namespace zuvo::slotkeys
