/*
 * Ties a dropdown to the stored language: awake shows the stored choice, then listens, and a
 * change is stored before a screen is reloaded. The derived choosers differ in the screen position
 * they pass to the base.
 */
#include "localization/LanguageChooser.h"

#include "names/StoreKeys.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/store/PreferenceStore.h"

namespace zuvo {

void LanguageChooser::describe(ClassBuilder<LanguageChooser>& c) {
    c.field("myLangs", &LanguageChooser::myLangs)
        .field("index", &LanguageChooser::index)
        .op("ApplyLanguageChanges", &LanguageChooser::ApplyLanguageChanges);
}
void LangDropDown_giris::describe(ClassBuilder<LangDropDown_giris>& c) {
    c.base<LanguageChooser>();
}
void LangDropDown::describe(ClassBuilder<LangDropDown>& c) {
    c.base<LanguageChooser>();
}
void RichTextLangDropDown::describe(ClassBuilder<RichTextLangDropDown>& c) {
    c.base<LanguageChooser>();
}

void LanguageChooser::awake() {
    drp = gameObject().widgetAs<Dropdown>();
    if (!drp) {
        log().error(className() + " on '" + gameObject().path() + "' has no dropdown");
        // Nothing is connected on this path, so changed() can use drp without a null test.
        return;
    }
    // Restoring the stored choice is not a change: the listener comes after it.
    drp->setValueWithoutNotify(prefs().get(pref::languageIndex, 0));
    choiceHeard_ = drp->listeners.connect([this](int) { changed(); });
}

void LanguageChooser::changed() {
    index = drp->value();
    // An option without a table would name no language at all; such a choice is not stored.
    if (index < 0 || index >= static_cast<int>(myLangs.size())) {
        // With the two default tables, option 2 ends here: index already holds 2, but the stored
        // choice stays and no screen reloads.
        log().error("language option " + std::to_string(index) + " has no table");
        return;
    }
    // Number and table name must change together, and before the reload, because the new screen's
    // components read them while being created.
    prefs().set(pref::languageIndex, index);
    prefs().set(pref::language, myLangs[index]);
    log().line("language changed to " + myLangs[index]);
    ApplyLanguageChanges();
}

void LanguageChooser::ApplyLanguageChanges() {
    engine().loadScreen(reloadPosition_);
}

}  // namespace zuvo
