#pragma once
// The battle's state that outlives its screen: the enemy's health and lives and the player's
// health, held for the whole run (a lost battle hands its remaining lives to the next one).
namespace zuvo {

struct BattleState {
    static constexpr int kFirstLives = 2;  // the first battle of a run
    static constexpr int kLivesAfterWin = 5;

    static inline float health = 0;              // the enemy's
    static inline int yasamhakki = kFirstLives;  // the enemy's lives left
    static inline float Phealth = 0;             // the player's

    // As at process start (tests run several harnesses in one process).
    static void reset() {
        health = 0;
        yasamhakki = kFirstLives;
        Phealth = 0;
    }
};

}  // namespace zuvo
