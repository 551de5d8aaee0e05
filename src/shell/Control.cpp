#include "shell/Control.h"

#include "localization/ByLanguage.h"
#include "platform/content/Template.h"
#include "localization/GameMultiLang.h"
#include "localization/Keys.h"
#include "names/Screens.h"
#include "names/SlotKeys.h"
#include "names/StoreKeys.h"
#include "platform/core/Log.h"
#include "platform/core/Utf8.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Analytics.h"
#include "platform/store/PreferenceStore.h"

namespace zuvo {

void control::describe(ClassBuilder<control>& c) {
    c.field("Scrool", &control::Scrool)
        .field("tmmbtn", &control::tmmbtn)
        .field("mainInputField", &control::mainInputField)
        .field("mainInputField2", &control::mainInputField2)
        .field("playerName", &control::playerName)
        .field("hylblmtext", &control::hylblmtext)
        .field("hylblmtextBilgi", &control::hylblmtextBilgi)
        .field("blm", &control::blm)
        .field("giris", &control::giris)
        .field("ayar", &control::ayar)
        .numbered("di", &control::di)
        .field("tamamint", &control::tamamint)
        .field("devamsayi", &control::devamsayi)
        .field("devamtext", &control::devamtext)
        .field("girisobj", &control::girisobj)
        .field("altmenuobj", &control::altmenuobj)
        .field("dbittitext", &control::dbittitext)
        .field("girispanel", &control::girispanel)
        .field("isimmanual", &control::isimmanual)
        .field("isimmanualtext", &control::isimmanualtext)
        .field("dileginne", &control::dileginne)
        .field("profilisim", &control::profilisim)
        .numbered("sos", &control::sos)
        .numbered("puan", &control::puan)
        .numbered("puandetay", &control::puandetay)
        .numbered("prdilek", &control::prdilek)
        .numbered("dilsos", &control::dilsos)
        .field("prdilekyok", &control::prdilekyok)
        .field("burcsayi", &control::burcsayi)
        .field("burclar", &control::burclar)
        .field("burclarg", &control::burclarg)
        .field("burclark", &control::burclark)
        .field("cinssayi", &control::cinssayi)
        .field("cinse", &control::cinse)
        .field("cinsk", &control::cinsk)
        .field("panel", &control::panel)
        .numbered("yuzdetext", &control::yuzdetext)
        .numbered("puanfloat", &control::puanfloat)
        .field("kayitlidilek", &control::kayitlidilek)
        .field("altinsayi", &control::altinsayi)
        .field("elmassayi", &control::elmassayi)
        .field("dileksil", &control::dileksil)
        .field("noGold", &control::noGold)
        .field("noDiamonds", &control::noDiamonds)
        .field("toWallet", &control::toWallet)
        .field("oldestNote", &control::oldestNote)
        .op("ImageColor", &control::ImageColor)
        .op("PrDilekler", &control::PrDilekler)
        .op("ScroolView", &control::ScroolView)
        .op("DevamAltin", &control::DevamAltin)
        .op("DevamElmas", &control::DevamElmas)
        .op("zuvosayisi", &control::zuvosayisi)
        .op("StoreDell", &control::StoreDell)
        .op("DilekSill", &control::DilekSill)
        .op("WishOk", &control::WishOk);
    // Each game's portal, by the operation its row names.
    for (const games::Game& game : games::kGames)
        c.op(game.portal, [&game](control& menu) { menu.launch(game); });
}

void control::awake() {
    fillSlots();
    auto limit = static_cast<int>(utf8::length(playerName));
    mainInputField->setCharacterLimit(limit);
    mainInputField2->setCharacterLimit(limit);
    tamamint = prefs().get(pref::tmm);
    markNewest();
    fillProfile();
    analytics().designEvent("BURCLAR", static_cast<float>(burcsayi));
}

// The stored name must be in the field before the first update, because update writes the field
// back to the store and an empty field would wipe the name.
void control::fillProfile() {
    isimmanual->setText(prefs().get(pref::name));
    showProfile();
}

// The card follows the profile section as the user edits it: the name and greeting as they are
// typed, the sign as it is chosen.
void control::showProfile() {
    // Spaces typed at the ends of the name are not part of it on the card or in the greeting.
    if (const std::string& name = isimmanual->text(); shownName_ != name) {
        shownName_ = name;
        const std::string shown{utf8::trimmed(name)};
        profilisim->text = shown;
        dileginne->text = GameMultiLang::GetTraduction("dilekne") + shown + "?";
    }
    burcsayi = prefs().get(pref::burcsayi);
    if (shownSign_ == burcsayi) return;
    shownSign_ = burcsayi;
    if (burcsayi >= 0 && burcsayi < static_cast<int>(keys::kSigns.size()))
        burclar->text = GameMultiLang::GetTraduction(keys::kSigns[burcsayi]);
    burclarg->text = burclar->text;
    burclark->text = burclar->text;
}

void control::update() {
    kayitlidilek->setActive(!tmmbtn->activeInHierarchy());
    ImageColor();
    PrDilekler();

    devamsayi = prefs().get(pref::devamsayi);
    // An analysis entered on a paid continue leaves -1 behind.
    if (devamsayi < 0) {
        devamsayi = 0;
        prefs().set(pref::devamsayi, 0);
    }
    devamtext->text = "x" + std::to_string(devamsayi);

    globalHyl = mainInputField->text();
    globalEng = mainInputField2->text();
    prefs().set(pref::globalHyl, globalHyl);

    // Spaces at the ends do not count: a wish of only spaces is no wish.
    std::size_t wishLength = utf8::length(utf8::trimmed(globalHyl));
    if (wishLength < 2) {
        tmmbtn->setActive(false);
    } else {
        tmmbtn->setActive(true);
        dileksil->enabled = true;
    }
    if (wishLength <= 1) dileksil->enabled = false;

    if (engine().backPressed()) backKey();
    buildInstructions();

    for (int n = 0; n < kSlots; ++n) di[n]->text = prefs().getText(wishslots::kWish.key(n + 1));

    isimmanualtext = isimmanual->text();
    prefs().set(pref::name, isimmanualtext);
    prefs().set(pref::devamsayi, devamsayi);
    showProfile();

    cinssayi = prefs().get(pref::cinssayi);
    if (cinssayi == 0 || cinssayi == 1) {
        cinse->setActive(cinssayi == 0);
        cinsk->setActive(cinssayi == 1);
    }

    altinsayi = prefs().get(pref::altinsayi);
    elmassayi = prefs().get(pref::elmassayi);
}

// Works in two levels: while blm is visible, back closes it and brings giris and ayar back; a
// further press, with blm hidden, quits the app.
void control::backKey() {
    if (blm->activeInHierarchy()) {
        blm->setActive(false);
        giris->setActive(true);
        ayar->setActive(true);
    } else {
        engine().quit();
        log().line("Oyundan Çıktın");
    }
}

// The instruction lines are composed in code for both languages; `isimmanualtext` is still
// the copy of the previous frame here.
void control::buildInstructions() {
    const int language = prefs().get(pref::languageIndex);
    const TemplateValues values{{"wish", globalHyl}, {"name", utf8::trimmed(isimmanualtext)}};
    setByLanguage(hylblmtext->text, language,
                  fillTemplate("What is required for your wish, \u201C{wish}\u201D?", values),
                  fillTemplate("\u201C{wish}\u201D dileğin için ne gerekli?", values));
    setByLanguage(hylblmtextBilgi->text, language,
                  fillTemplate("You should choose the most suitable one for your wish, "
                               "\u201C{wish}\u201D, from the portals I have shown above, {name}.",
                               values),
                  fillTemplate("Yukarıda gösterdiğim portallardan \u201C{wish}\u201D dileğin "
                               "için en uygun olan birisini seçmelisin, {name}.",
                               values));
}

void control::zuvosayisi() {
    devamsayi = 2;
}

void control::StoreDell() {
    // The menu copies its fields into the store on every frame; emptied fields keep the erased
    // name and wish from coming back, and a restart from the start screen lets every screen
    // begin as on a fresh install (splash, then the intro).
    mainInputField->setText("");
    mainInputField2->setText("");
    isimmanual->setText("");
    engine().loadScreen(screens::kStartPosition);
    startRoutine(eraseWhenTheFrameEnds());
}

// The rest of the leaving menu's frame still runs: erased first, its daily check-in would
// grant the first day's reward to the emptied store before the intro sets the continues.
Routine control::eraseWhenTheFrameEnds() {
    co_await EndOfFrame{};
    prefs().eraseAll();
}

void control::WishOk() {
    if (!tmmbtn->activeInHierarchy()) return;
    if (auto* ok = tmmbtn->widgetAs<Button>(); ok && ok->interactable) runAll(ok->onClick);
}

// Empties the field only. The next update then copies the empty wish to globalHyl and the store,
// hides tmmbtn and disables dileksil. The obstacle in mainInputField2 stays.
void control::DilekSill() {
    mainInputField->setText("");
}

}  // namespace zuvo
