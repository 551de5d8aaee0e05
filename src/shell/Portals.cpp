// The main menu's way to the games: continuing against a continue or a payment opens the game
// list, and each portal of the list starts its game (its row of names/Games.h). The continue itself
// is spent by the game when the user enters its analysis, not here; a payment buys one and stores
// it, so that a list closed without playing keeps it for the next continue.
#include <algorithm>

#include "names/StoreKeys.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Analytics.h"
#include "platform/store/PreferenceStore.h"
#include "shell/Control.h"

namespace zuvo {

void control::ScroolView() {
    if (devamsayi >= 1) {
        Scrool->setActive(true);
        girisobj->setActive(false);
        altmenuobj->setActive(false);
        analytics().designEvent("Wish : " + globalHyl);
        analytics().designEvent("Click Continue", static_cast<float>(elmassayi));
        log().line("GA_CNT");
    } else {
        dbittitext->setActive(true);
        girispanel->setActive(false);
        tellShort(nullptr);
        analytics().designEvent("Click Continue - Not Enought DT", static_cast<float>(elmassayi));
    }
}

void control::buyContinue() {
    devamsayi = std::max(devamsayi, 0) + 1;
    prefs().set(pref::devamsayi, devamsayi);
    openGameList();
}

void control::openGameList() {
    dbittitext->setActive(false);
    panel->setActive(true);
    girisobj->setActive(false);
    altmenuobj->setActive(false);
    Scrool->setActive(true);
}

void control::tellShort(GameObject* message) {
    noGold->setActive(message == noGold);
    noDiamonds->setActive(message == noDiamonds);
    toWallet->setActive(message != nullptr);
}

void control::DevamAltin() {
    if (altinsayi >= kContinueGold) {
        altinsayi -= kContinueGold;
        prefs().set(pref::altinsayi, altinsayi);
        buyContinue();
        analytics().designEvent("Click Continue Gold", static_cast<float>(altinsayi));
    } else {
        analytics().designEvent("Click Continue Gold - Not Enought Gold",
                                static_cast<float>(altinsayi));
        tellShort(noGold);
    }
}

void control::DevamElmas() {
    if (elmassayi >= kContinueDiamonds) {
        elmassayi -= kContinueDiamonds;
        prefs().set(pref::elmassayi, elmassayi);
        buyContinue();
        analytics().designEvent("Click Continue DT", static_cast<float>(elmassayi));
    } else {
        analytics().designEvent("Click Continue DT - Not Enought DT",
                                static_cast<float>(elmassayi));
        tellShort(noDiamonds);
    }
}

void control::launch(const games::Game& game) {
    if (game.launchEvent) analytics().designEvent(game.launchEvent, static_cast<float>(elmassayi));
    // A game that is not there yet logs "Screen not found" and the menu stays.
    engine().loadScreen(game.screen);
}

}  // namespace zuvo
