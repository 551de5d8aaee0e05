#pragma once
// Collision queries over the colliders of the shown objects: ray casts that return every hit,
// contacts between colliders (onCollisionEnter of both objects' components) and character
// moves. The engine runs step() once a frame (see the frame order in engine/Engine.h); the
// queries may be made at any time and see the objects where they are at that moment. Physics
// knows the engine only by what it is given: the roots to look through and whom to tell of
// a contact.
#include <functional>
#include <memory>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/world/Space.h"

namespace zuvo {

class GameObject;

class Physics {
  public:
    // Calls its argument with every root object of what is shown (the screen, the kept ones).
    using Roots = std::function<void(const std::function<void(GameObject&)>&)>;
    // Told once per new contact and side: `self`'s collider touched `other`'s.
    using Contact = std::function<void(GameObject& self, GameObject& other)>;

    Physics(Roots roots, Contact contact);
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    // Characters that did not rise fall; colliders that came into contact since the last step
    // are told, once per contact.
    void step(float dt);

    // Every collider the ray passes through within `maxDistance`, nearest first, with the
    // point where it enters and the surface's normal there.
    [[nodiscard]] std::vector<RayHit> rayCastAll(const Ray& ray, float maxDistance = 1000);

    struct MoveResult {
        bool hitBelow = false;  // stopped by something under the character
        bool hitAny = false;
    };
    // Moves an object with a character controller by `delta` (world units), stopping at
    // colliders and sliding along them, then keeps it inside its bounds. An upward move marks
    // the character as rising for this frame (it does not fall in this frame's step).
    MoveResult move(GameObject& character, Vec3 delta);

    // The number of colliders in the last synchronised world (for tests and benchmarks).
    [[nodiscard]] std::size_t colliderCount() const;

  private:
    void sync();
    struct World;
    Roots roots_;
    Contact contact_;
    std::unique_ptr<World> world_;
};

}  // namespace zuvo
