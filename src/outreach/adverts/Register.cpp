/*
 * Enters five advert component types in the caller's registry under text names. Screen files refer
 * to components by these strings, so renaming a class must leave its string unchanged.
 */
#include "outreach/adverts/Register.h"

#include "platform/engine/ComponentRegistry.h"
#include "outreach/adverts/Reklam.h"
#include "outreach/adverts/Reklaminter.h"
#include "outreach/adverts/RewardedAds.h"
#include "outreach/adverts/RewardedAdsBurc.h"
#include "outreach/adverts/VideoNotice.h"

namespace zuvo {

void registerAdverts(ComponentRegistry& registry) {
    registry.add<Reklam>("Reklam")
        .add<Reklaminter>("Reklaminter")
        .add<RewardedAds>("RewardedAds")
        .add<RewardedAdsBurc>("RewardedAdsBurc")
        .add<VideoNotice>("VideoNotice");
}

}  // namespace zuvo
