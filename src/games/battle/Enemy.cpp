/*
 * Walks the enemy towards the player, lets it strike at a fixed pace and takes health from it when
 * a shot hits. Walking and attacking are separate components that each halt with the battle's
 * clock and keep their own target. Damage in both directions is subtracted from the shared
 * BattleState.
 */
#include "games/battle/Enemy.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "games/battle/BattleState.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/world/Space.h"

namespace zuvo {

void EnemyAI::describe(ClassBuilder<EnemyAI>& c) {
    c.optionalField("target", &EnemyAI::target)
        .field("moveSpeed", &EnemyAI::moveSpeed)
        .field("rotationSpeed", &EnemyAI::rotationSpeed)
        .field("maxdistance", &EnemyAI::maxdistance)
        .optionalField("myTransform", &EnemyAI::myTransform);
}

void EnemyAI::awake() {
    myTransform = &gameObject().transform;
}

void EnemyAI::update() {
    if (battleStopped()) return;
    // Searched anew in each running frame, so a player that is gone is not followed through an old
    // pointer. The first tagged object not about to be destroyed wins.
    target = nullptr;
    engine().forEachRoot([&](GameObject& root) {
        forEachObject(root, [&](GameObject& o) {
            if (!target && o.tag == "Player" && !o.destroyRequested()) target = &o.transform;
        });
    });
    maxdistance = kStopDistance;
    if (!target) return;
    glm::vec3 me = toGlm(myTransform->position), them = toGlm(target->position);
    // The enemy walks on the ground: it turns about the vertical only, even while the
    // player is in the air.
    glm::vec3 towards(them.x - me.x, 0, them.z - me.z);
    Vec3 look = lookRotation(fromGlm(towards));
    // Straight above or below the player there is no horizontal direction, so the enemy keeps its
    // rotation.
    if (glm::length(towards) > 1e-6f)
        myTransform->rotation =
            slerpRotation(myTransform->rotation, look, deltaTime() * rotationSpeed);
    // This distance includes height, unlike the turn. The step follows where the enemy faces after
    // this frame's turn, so it walks in a curve until it faces the player. At speed 3, a frame of
    // 0.02 s moves it 0.06.
    if (glm::distance(me, them) > static_cast<float>(maxdistance)) {
        glm::vec3 forward(rotationMatrix(myTransform->rotation) * glm::vec4(0, 0, 1, 0));
        myTransform->position =
            fromGlm(me + forward * (static_cast<float>(moveSpeed) * deltaTime()));
    }
}

void EnemyAttack::describe(ClassBuilder<EnemyAttack>& c) {
    c.field("target", &EnemyAttack::target)
        .field("attackTime", &EnemyAttack::attackTime)
        .field("coolDown", &EnemyAttack::coolDown)
        .field("enemyparticle", &EnemyAttack::enemyparticle)
        .op("Attack", &EnemyAttack::Attack);
}

void EnemyAttack::start() {
    attackTime = 0;
    coolDown = 1;
}

float EnemyAttack::distanceToTarget() const {
    return glm::distance(toGlm(worldPosition(*target)), toGlm(worldPosition(gameObject())));
}

void EnemyAttack::update() {
    if (battleStopped()) return;
    // Since start sets the timer to 0, the first attack comes in the first running frame, and the
    // next ones a coolDown apart. An attack that misses uses up the coolDown too.
    if (attackTime > 0) attackTime -= deltaTime();
    if (attackTime <= 0) {
        attackTime = 0;
        Attack();
        attackTime = coolDown;
    }
    // Between 6.5 and 6.8 the effect keeps its state, so a player moving about the edge of the
    // reach does not make it flicker.
    float distance = distanceToTarget();
    if (distance < kReach)
        enemyparticle->setActive(true);
    else if (distance > kEffectOff)
        enemyparticle->setActive(false);
}

void EnemyAttack::Attack() {
    glm::vec3 towards = toGlm(worldPosition(*target)) - toGlm(worldPosition(gameObject()));
    float distance = glm::length(towards);
    // Too close to have a direction: no direction, so not in front.
    glm::vec3 direction = distance > 1e-5f ? towards / distance : glm::vec3(0);
    // Positive while the target lies less than 90 degrees off the enemy's forward direction;
    // exactly sideways gives 0 and no hit.
    float facing = glm::dot(toGlm(worldForward(gameObject())), direction);
    if (distance < kReach && facing > 0) BattleState::Phealth -= kDamage;
}

void healthxx::onCollisionEnter(GameObject& other) {
    if (other.tag != "Mermi") return;
    BattleState::health -= kShotDamage;
    log().line("Düşman vuruldu, kalan can " + formatNumber(BattleState::health));
}

}  // namespace zuvo
