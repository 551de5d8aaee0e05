/*
 * Exposes quitting as a handler named "Quit" and passes the request to the engine.
 */
#include "shell/QuitButton.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"

namespace zuvo {

void ApplicationManager::describe(ClassBuilder<ApplicationManager>& c) {
    c.op("Quit", &ApplicationManager::Quit);
}

void ApplicationManager::Quit() {
    engine().quit();
}

}  // namespace zuvo
