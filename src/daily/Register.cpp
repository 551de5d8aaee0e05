/*
 * Makes the daily components known to the engine's registry, each under a text name.
 */
#include "daily/Register.h"

#include "daily/CardFan.h"
#include "daily/CardToTop.h"
#include "daily/DailyReward.h"
#include "daily/DailyRewardZamanli.h"
#include "daily/Gunlukburc.h"
#include "daily/KaderCark.h"
#include "daily/Kaderimg.h"
#include "daily/MelekKarti.h"
#include "daily/RowKdr.h"
#include "daily/SignBadge.h"
#include "daily/TimeManager.h"
#include "platform/engine/ComponentRegistry.h"

namespace zuvo {

void registerDaily(ComponentRegistry& registry) {
    // Each add hands back something to add to, so the list is one chain. The names match the class
    // names letter for letter, lower-case first letters included; a new daily component needs its
    // own entry here.
    registry.add<TimeManager>("TimeManager")
        .add<CardFan>("CardFan")
        .add<CardToTop>("CardToTop")
        .add<DailyRewardZamanli>("DailyRewardZamanli")
        .add<DailyReward>("DailyReward")
        .add<gunlukburc>("gunlukburc")
        .add<kaderCark>("kaderCark")
        .add<RowKdr>("RowKdr")
        .add<SignBadge>("SignBadge")
        .add<kaderimg>("kaderimg")
        .add<MelekKarti>("MelekKarti");
}

}  // namespace zuvo
