/*
 * Plays the sound attached to the component's own object, or logs an error when there is none.
 */
#include "shell/ClickSound.h"

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"

namespace zuvo {

void TiklamaSes::describe(ClassBuilder<TiklamaSes>& c) {
    c.optionalField("audioData", &TiklamaSes::audioData).op("TiklaCal", &TiklamaSes::TiklaCal);
}

void TiklamaSes::TiklaCal() {
    // Looked up again at each press, so a value given to audioData earlier is replaced.
    audioData = gameObject().audio ? &*gameObject().audio : nullptr;
    if (!audioData) {
        log().error("click sound: no sound on " + gameObject().name);
        return;
    }
    engine().playAudio(*audioData);
}

}  // namespace zuvo
