#pragma once
// A particle effect of an object: bursts and streams of small world-space sprites (the muzzle
// flash's sparks, spent shells, the dust of an impact). The engine moves them every frame, the
// window draws them; headless runs move them too, so an effect ends at the same time everywhere.
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/core/Math.h"

namespace zuvo {

class Random;

struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0;
    float lifetime = 1;
};

struct ParticleSystem {
    // Settings (screen file).
    float duration = 1;     // seconds one play lasts
    float lifetime = 0.5f;  // seconds each particle lives
    float speed = 2;        // units per second along the object's forward direction
    float spread = 30;      // degrees around it
    float gravity = 0;      // units per second squared, downwards
    float size = 0.1f;      // world units
    Color color;
    Color endColor{1, 1, 1, 0};
    int burst = 0;   // particles emitted when a play starts
    float rate = 0;  // particles per second while playing
    bool playOnAwake = false;
    bool loop = false;
    // The object removes itself once its effect has played and every particle has gone.
    bool destroyWhenDone = false;

    // State.
    std::vector<Particle> particles;
    bool playing = false;
    bool played = false;  // has played at least once
    float time = 0;
    int emitted = 0;  // over the object's life

    void play();
    void stop() { playing = false; }
    // Emits n particles at the next advance, whether or not the effect plays.
    void emit(int n) { pending_ += n; }
    [[nodiscard]] bool alive() const { return playing || pending_ > 0 || !particles.empty(); }
    // Ages and moves the particles, and emits new ones from the object's world matrix.
    void advance(float dt, const glm::mat4& world, Random& random);

  private:
    int pending_ = 0;
    float carry_ = 0;  // fraction of a particle owed to the rate
};

}  // namespace zuvo
