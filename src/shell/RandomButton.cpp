/*
 * Turns a press on a numbered button into text in the wish field. The handlers take no argument,
 * so each number is built into its own instance of b, which passes it on to suggest.
 */
#include "shell/RandomButton.h"

#include <utility>

#include "localization/GameMultiLang.h"
#include "localization/Keys.h"
#include "platform/core/Random.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace zuvo {

namespace {

// Expands to one registration per index and shifts from 0-based to 1-based: index 0 registers "b1"
// with b<1>, index 47 registers "b48" with b<48>. Raising kButtons adds handlers without further
// edits here.
template <int... I>
void describeButtons(ClassBuilder<RandomButton>& c, std::integer_sequence<int, I...>) {
    (c.op(("b" + std::to_string(I + 1)).c_str(), &RandomButton::b<I + 1>), ...);
}

}  // namespace

void RandomButton::describe(ClassBuilder<RandomButton>& c) {
    c.field("dilekinput", &RandomButton::dilekinput)
        .field("Buttonsrandom", &RandomButton::Buttonsrandom)
        .field("buttonlist1", &RandomButton::buttonlist1)
        .field("buttonlist2", &RandomButton::buttonlist2);
    describeButtons(c, std::make_integer_sequence<int, kButtons>{});
}

void RandomButton::awake() {
    Buttonsrandom = random().rangeInclusive(1, 2);
    buttonlist1->setActive(Buttonsrandom == 1);
    buttonlist2->setActive(Buttonsrandom == 2);
}

// The main menu takes the text from the field on its next frame, as if it had been typed.
void RandomButton::suggest(int button) {
    dilekinput->setText(GameMultiLang::GetTraduction(keys::suggestion(button)));
}

}  // namespace zuvo
