#include "shell/EntryGuard.h"

#include "names/Screens.h"
#include "names/StoreKeys.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/store/PreferenceStore.h"

namespace zuvo {

void ilk_giris::describe(ClassBuilder<ilk_giris>& c) {
    c.field("ilkgiris", &ilk_giris::ilkgiris);
}

void ilk_giris::awake() {
    ilkgiris = prefs().get(pref::ilkk);
    if (ilkgiris != 0) return;
    // The switch happens at the end of the frame; hiding the guarded object keeps that one
    // frame from being drawn and from running the screen's per-frame updates.
    if (engine().loadScreen(screens::kIntro)) gameObject().setActive(false);
}

}  // namespace zuvo
