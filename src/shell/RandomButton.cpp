#include "shell/RandomButton.h"

#include "localization/GameMultiLang.h"
#include "localization/Keys.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"

namespace zuvo {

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
