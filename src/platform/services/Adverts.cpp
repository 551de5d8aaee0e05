/*
 * Checks the form of an ad unit identifier by splitting it at the first slash and testing both
 * halves alike.
 */
#include "platform/services/Adverts.h"

namespace zuvo {

namespace {
bool isUnitPart(std::string_view part) {
    if (part.empty()) return false;
    for (unsigned char c : part) {
        bool letterOrDigit =
            (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letterOrDigit && c != '-' && c != '_' && c != '.') return false;
    }
    return true;
}
}  // namespace

bool isAdUnit(std::string_view text) {
    auto slash = text.find('/');
    if (slash == std::string_view::npos) return false;
    // Further slashes land in the second half and are refused there: "a/b/c" fails, as does "a/"
    // with its empty half.
    return isUnitPart(text.substr(0, slash)) && isUnitPart(text.substr(slash + 1));
}

}  // namespace zuvo
