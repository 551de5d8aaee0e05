#pragma once
// The components `LangDropDown`, `LangDropDown_giris` and `RichTextLangDropDown`.
// The language choosers: a dropdown whose option i names the table myLangs[i]. A change stores
// the choice and reloads a screen, so that every text of it is built again in the new language.
// They differ only in the screen they reload.
#include <string>
#include <vector>

#include "names/Screens.h"
#include "platform/engine/Component.h"
#include "platform/widgets/Widgets.h"

namespace zuvo {

class LanguageChooser : public Component {
  public:
    // Option 0 must be English and option 1 Turkish: language number 0 means English and 1
    // Turkish everywhere in the app.
    std::vector<std::string> myLangs{"en", "tr"};
    Dropdown* drp = nullptr;
    int index = 0;

    void awake() override;
    void ApplyLanguageChanges();

    static void describe(ClassBuilder<LanguageChooser>& c);

  protected:
    explicit LanguageChooser(int reloadPosition) : reloadPosition_(reloadPosition) {}

  private:
    void changed();
    int reloadPosition_;
    Connection choiceHeard_;
};

// On the main menu: reloads the main menu.
class LangDropDown_giris : public LanguageChooser {
  public:
    LangDropDown_giris() : LanguageChooser(screens::kMainMenuPosition) {}
    static void describe(ClassBuilder<LangDropDown_giris>& c);
};

// Reloads the start screen.
class LangDropDown : public LanguageChooser {
  public:
    LangDropDown() : LanguageChooser(screens::kStartPosition) {}
    static void describe(ClassBuilder<LangDropDown>& c);
};

// The rich-text dropdown's chooser; reloads the start screen.
class RichTextLangDropDown : public LanguageChooser {
  public:
    RichTextLangDropDown() : LanguageChooser(screens::kStartPosition) {}
    static void describe(ClassBuilder<RichTextLangDropDown>& c);
};

}  // namespace zuvo
