/*
 * Registers the four advert components under the names by which the registry knows them, chaining
 * each add onto the result of the one before.
 */
#include "services/adverts/Register.h"

#include "platform/engine/ComponentRegistry.h"
#include "services/adverts/Reklam.h"
#include "services/adverts/Reklaminter.h"
#include "services/adverts/RewardedAds.h"
#include "services/adverts/RewardedAdsBurc.h"

namespace zuvo {

void registerAdverts(ComponentRegistry& registry) {
    registry.add<Reklam>("Reklam")
        .add<Reklaminter>("Reklaminter")
        .add<RewardedAds>("RewardedAds")
        .add<RewardedAdsBurc>("RewardedAdsBurc");
}

}  // namespace zuvo
