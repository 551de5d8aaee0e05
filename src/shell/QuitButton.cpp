#include "shell/QuitButton.h"

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"

namespace zuvo {

void ApplicationManager::describe(ClassBuilder<ApplicationManager>& c) {
    c.op("Quit", &ApplicationManager::Quit);
}

// Ends the run after this frame, as the back key on the main menu does: the run's end writes
// the store out and leaves the backup copy, as when the window is closed.
void ApplicationManager::Quit() {
    engine().quit();
    log().line("Oyundan Çıktın");
}

}  // namespace zuvo
