#pragma once
// The physical side of an object: a collider that rays hit and other colliders touch, and a
// character controller that walks, rises and falls against the colliders.
#include "platform/core/Math.h"

namespace zuvo {

class GameObject;

enum class ColliderShape { Box, Sphere, Capsule };

// Sizes are in the object's units before its scale: a box's full extents, a sphere's diameter
// (size.x), a capsule's diameter (size.x) and full height along y (size.y).
struct Collider {
    ColliderShape shape = ColliderShape::Box;
    Vec3 size{1, 1, 1};
    Vec3 center;
    // False for colliders that only touch (a shot's impact): rays pass through them.
    bool hitByRays = true;
};

// An upright capsule whose bottom is the object's position. Moves stop at colliders and slide
// along them; a character that did not rise in a frame falls with `gravity` until it lands.
struct CharacterController {
    float radius = 0.4f;
    float height = 1.8f;
    float gravity = 20;  // units per second squared
    // When set, x and z stay within these corners (the battlefield's edges).
    bool bounded = false;
    Vec2 boundsMin, boundsMax;

    // State.
    float fallSpeed = 0;
    bool grounded = false;
    bool roseThisFrame = false;
};

struct RayHit {
    GameObject* object = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

}  // namespace zuvo
