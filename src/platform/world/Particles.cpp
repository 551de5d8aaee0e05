/*
 * Runs a particle effect one frame at a time. Bursts, the steady rate and direct requests all add
 * to one pending count, which advance() turns into particles at the end of the frame. Existing
 * particles move and expire first, so new ones start at the object's origin with age 0.
 */
#include "platform/world/Particles.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/core/Random.h"

namespace zuvo {

void ParticleSystem::play() {
    playing = true;
    played = true;
    time = 0;
    pending_ += burst;
}

void ParticleSystem::advance(float dt, const glm::mat4& world, Random& random) {
    for (auto& p : particles) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position.x += p.velocity.x * dt;
        p.position.y += p.velocity.y * dt;
        p.position.z += p.velocity.z * dt;
    }
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (playing) {
        time += dt;
        // The fraction is carried over, so low rates still emit: at 30 per second and 0.016 s
        // frames it grows 0.48, 0.96, 1.44, which gives one particle and leaves 0.44.
        carry_ += rate * dt;
        int owed = static_cast<int>(carry_);
        carry_ -= static_cast<float>(owed);
        pending_ += owed;
        if (time >= duration) {
            if (loop) {
                // Keeps the overshoot, so 1.02 s of a 1 s loop restarts at 0.02; the lower bound
                // avoids fmod by zero.
                time = std::fmod(time, std::max(duration, 1e-3f));
                pending_ += burst;
            } else {
                playing = false;
            }
        }
    }
    if (pending_ <= 0) return;
    glm::vec3 origin(world[3]);
    // The tiny offset keeps normalize from dividing by zero when the object is scaled to nothing.
    glm::vec3 forward = glm::normalize(glm::vec3(world[2]) + glm::vec3(0, 0, 1e-6f));
    glm::vec3 right = glm::normalize(glm::vec3(world[0]) + glm::vec3(1e-6f, 0, 0));
    glm::vec3 up = glm::cross(forward, right);
    for (; pending_ > 0; --pending_) {
        // Tilt leans away from forward and turn goes round it, so spread is the cone's half angle.
        float tilt = glm::radians(random.range(0, spread));
        float turn = glm::radians(random.range(0, 360));
        glm::vec3 dir = forward * std::cos(tilt) +
                        (right * std::cos(turn) + up * std::sin(turn)) * std::sin(tilt);
        glm::vec3 v = dir * speed * random.range(0.6f, 1.0f);
        Particle p;
        p.position = {origin.x, origin.y, origin.z};
        p.velocity = {v.x, v.y, v.z};
        p.lifetime = lifetime * random.range(0.7f, 1.0f);
        particles.push_back(p);
        ++emitted;
    }
}

}  // namespace zuvo
