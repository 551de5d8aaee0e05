/*
 * Names the badge's sprite after the stored sign number at each update, so a changed profile needs
 * no event to show: sign 3 gives "zodiac3".
 */
#include "daily/SignBadge.h"

#include <string>

#include "names/StoreKeys.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/store/PreferenceStore.h"
#include "platform/widgets/Widgets.h"

namespace zuvo {

namespace {
constexpr int kSigns = 12;
}  // namespace

void SignBadge::describe(ClassBuilder<SignBadge>&) {}

void SignBadge::update() {
    auto* badge = gameObject().widgetAs<Image>();
    const int sign = prefs().get(pref::burcsayi);
    // Signs count from 0, so 12 is already outside.
    if (badge && sign >= 0 && sign < kSigns) badge->sprite = "zodiac" + std::to_string(sign);
}

}  // namespace zuvo
