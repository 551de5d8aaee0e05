/*
 * Turns pointer events into a tint, a scale and a message. Entering sets over_, which update reads
 * to apply the highlight; leaving clears it and puts the sprite back to white. The release
 * restores the scale before it sends the message, and a message nobody takes is logged.
 */
#include "games/puzzle/UIButton.h"

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace zuvo {

void UIButton::describe(ClassBuilder<UIButton>& c) {
    c.optionalField("targetObject", &UIButton::targetObject)
        .field("targetMessage", &UIButton::targetMessage)
        .field("highlightColor", &UIButton::highlightColor);
}

void UIButton::awake() {
    // A list of another length is logged and highlight_ keeps its initial cyan, so no channel is
    // read past the end.
    if (highlightColor.size() == 4) {
        highlight_ = {highlightColor[0], highlightColor[1], highlightColor[2], highlightColor[3]};
    } else {
        log().error("UIButton on '" + gameObject().path() +
                    "': highlightColor needs 4 channels (r, g, b, a), the button keeps cyan");
    }
}

void UIButton::tint(const Color& color) {
    if (auto* sprite = gameObject().widgetAs<SpriteRenderer>()) sprite->color = color;
}

void UIButton::update() {
    if (over_) tint(highlight_);
}

void UIButton::onPointerExit() {
    over_ = false;
    tint(Color{1, 1, 1, 1});
}

void UIButton::onPointerDown() {
    // Sets the scale outright instead of multiplying, so repeated presses cannot make the button
    // grow.
    gameObject().transform.scale = {kPressedScale, kPressedScale, 1};
}

void UIButton::onPointerUp() {
    gameObject().transform.scale = {kReleasedScale, kReleasedScale, 1};
    if (targetObject && !targetObject->sendMessage(targetMessage))
        log().error("UIButton on '" + gameObject().path() + "': no component of '" +
                    targetObject->path() + "' has the operation '" + targetMessage + "'");
}

}  // namespace zuvo
