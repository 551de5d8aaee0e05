/*
 * Fills the dropdown with the translation of each sign key, in list order, appending after
 * whatever options it already has.
 */
#include "games/love/BurcDropAsk.h"

#include "localization/GameMultiLang.h"
#include "platform/engine/ComponentRegistry.h"

namespace zuvo {

void BurcDrop_Ask::describe(ClassBuilder<BurcDrop_Ask>& c) {
    c.field("names", &BurcDrop_Ask::names).field("burcdrop", &BurcDrop_Ask::burcdrop);
}

void BurcDrop_Ask::start() {
    for (const std::string& sign : names)
        burcdrop->options.push_back(GameMultiLang::GetTraduction(sign));
}

}  // namespace zuvo
