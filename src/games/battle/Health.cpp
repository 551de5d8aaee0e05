/*
 * Runs the two health bars of the battle and decides when it is won or lost. The components do not
 * call each other: they meet in the static values of BattleState, where health is the enemy's,
 * Phealth the player's and yasamhakki the enemy's remaining lives. A life count of zero is the
 * signal for the win, and a Phealth of zero or less is the signal for the loss.
 */
#include "games/battle/Health.h"

#include "games/battle/BattleState.h"
#include "names/Screens.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"

namespace zuvo {

void HealthBarScript::describe(ClassBuilder<HealthBarScript>& c) {
    c.optionalField("healthBar", &HealthBarScript::healthBar)
        .field("maxHealth", &HealthBarScript::maxHealth)
        .field("tx", &HealthBarScript::tx)
        .field("ty", &HealthBarScript::ty)
        .field("enemy", &HealthBarScript::enemy)
        .field("wincanvas", &HealthBarScript::wincanvas);
}

void HealthBarScript::start() {
    // A bar bound by the screen wins over the Image on this object. The bar is optional, so update
    // tests it before drawing.
    if (!healthBar) healthBar = gameObject().widgetAs<Image>();
    BattleState::health = maxHealth;
}

void HealthBarScript::update() {
    if (BattleState::yasamhakki == 0) {
        // Destroyed once: the reference would outlive the object.
        if (enemy) engine().destroy(*enemy);
        enemy = nullptr;
        wincanvas->setActive(true);
    }
    BattleState::health += battleTime();
    // The fill is a share of the whole: 25 of 100 gives 0.25. maxHealth must therefore not be
    // zero.
    if (healthBar) healthBar->setFillAmount(BattleState::health / maxHealth);
    if (BattleState::health <= 0) {
        // Both ends of the range count, so each coordinate is a whole number from 0 to 49, and the
        // enemy lands at height 0.
        tx = static_cast<float>(random().rangeInclusive(0, kField - 1));
        ty = static_cast<float>(random().rangeInclusive(0, kField - 1));
        if (enemy) enemy->transform.position = {tx, 0, ty};
        --BattleState::yasamhakki;
        log().line("Kalan Yaşam Hakkı" + std::to_string(BattleState::yasamhakki));
        // Without this refill the next update could find the health still at or below zero and
        // take another life for the same defeat.
        BattleState::health = 100;
    }
}

void PlayerUIHealth::describe(ClassBuilder<PlayerUIHealth>& c) {
    c.optionalField("healthBar", &PlayerUIHealth::healthBar)
        .field("maxHealth", &PlayerUIHealth::maxHealth)
        .field("GOCanvas", &PlayerUIHealth::GOCanvas)
        .field("WinCanvas", &PlayerUIHealth::WinCanvas)
        .field("uicanvas", &PlayerUIHealth::uicanvas)
        .field("Enemy", &PlayerUIHealth::Enemy)
        .field("canbar", &PlayerUIHealth::canbar)
        .field("silah", &PlayerUIHealth::silah)
        .op("menuyegit", &PlayerUIHealth::menuyegit);
}

void PlayerUIHealth::start() {
    if (!healthBar) healthBar = gameObject().widgetAs<Image>();
    BattleState::Phealth = maxHealth;
}

// Nothing latches the end: while a condition holds, its line is logged and endWith runs again on
// each update, which repeats the same switches.
void PlayerUIHealth::update() {
    if (healthBar) healthBar->setFillAmount(BattleState::Phealth / maxHealth);
    if (BattleState::Phealth <= 0) {
        log().line("Canım Tükendiiiii milader");
        endWith(GOCanvas);
    }
    if (BattleState::yasamhakki == 0) {
        log().line("Kazandım Looooo");
        endWith(WinCanvas);
    }
}

void PlayerUIHealth::endWith(GameObject* panel) {
    panel->setActive(true);
    // A null field or an object already marked for destruction is passed over, so the panel opens
    // even when some of the four are missing.
    for (GameObject* o : {uicanvas, Enemy, canbar, silah})
        if (o && !o->destroyRequested()) o->setActive(false);
}

void PlayerUIHealth::menuyegit() {
    engine().loadScreen(screens::kMainMenuPosition);
}

void PlayerHealth::describe(ClassBuilder<PlayerHealth>& c) {
    c.field("GOCanvas", &PlayerHealth::GOCanvas);
}

void PlayerHealth::start() {
    // Hidden here so that the panel stays out of sight until the player's health runs out.
    GOCanvas->setActive(false);
}

void PlayerHealth::update() {
    // Replacing the zero ends the win signal, so a component that has to see it must read it
    // before this update.
    if (BattleState::yasamhakki == 0) BattleState::yasamhakki = BattleState::kLivesAfterWin;
}

}  // namespace zuvo
