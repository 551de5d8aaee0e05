// The one file that speaks to Bullet: a collision world (no dynamics) that mirrors the
// colliders of the shown objects.
#include "platform/physics/Physics.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <set>
#include <unordered_map>

#include "platform/engine/GameObject.h"

namespace zuvo {

namespace {

btVector3 bt(glm::vec3 v) {
    return {v.x, v.y, v.z};
}
glm::vec3 toVec(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

// The collision object points at the shape without owning it, so the two are kept and replaced
// together. The built shape and size tell sync() when a rebuild is due.
struct Body {
    std::unique_ptr<btCollisionObject> object;
    std::unique_ptr<btCollisionShape> shape;
    ColliderShape builtShape{};
    glm::vec3 builtSize{0};
    bool seen = false;
};

// Column lengths carry no sign, so a mirrored object gets the same size as an unmirrored one.
glm::vec3 scaleOf(const glm::mat4& m) {
    return {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])),
            glm::length(glm::vec3(m[2]))};
}

// Takes full sizes that already include the object's scale; Bullet wants radii and half extents.
// The small minimums keep flat or zero sizes from giving an empty shape.
std::unique_ptr<btCollisionShape> makeShape(ColliderShape shape, glm::vec3 size) {
    switch (shape) {
        case ColliderShape::Sphere:
            return std::make_unique<btSphereShape>(std::max(size.x, 1e-3f) / 2);
        case ColliderShape::Capsule: {
            float r = std::max(size.x, 1e-3f) / 2;
            // Bullet's capsule height runs between the centres of its caps. A size of 0.8 by 1.8
            // gives radius 0.4 and height 1.0.
            return std::make_unique<btCapsuleShape>(r, std::max(0.0f, size.y - 2 * r));
        }
        case ColliderShape::Box:
            break;
    }
    return std::make_unique<btBoxShape>(bt(glm::max(size, glm::vec3(1e-3f)) / 2.0f));
}

// Scale is divided out of the rotation because the shape already carries it, while the centre goes
// through the full matrix and so is scaled. The minimums avoid dividing by zero for a flattened
// object.
btTransform transformOf(const glm::mat4& m, glm::vec3 centre) {
    glm::vec3 s = scaleOf(m);
    glm::mat3 r(glm::vec3(m[0]) / std::max(s.x, 1e-6f), glm::vec3(m[1]) / std::max(s.y, 1e-6f),
                glm::vec3(m[2]) / std::max(s.z, 1e-6f));
    glm::quat q = glm::quat_cast(r);
    glm::vec3 origin(m * glm::vec4(centre, 1));
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), bt(origin));
}

GameObject* objectOf(const btCollisionObject* o) {
    return static_cast<GameObject*>(o->getUserPointer());
}

// The nearest hit of a sweep, leaving out the mover itself and surfaces it moves away from
// (a character resting on the ground must be able to step off it).
struct SweepResult : btCollisionWorld::ClosestConvexResultCallback {
    SweepResult(const btVector3& from, const btVector3& to, const btCollisionObject* self,
                glm::vec3 motion)
        : ClosestConvexResultCallback(from, to), self_(self), motion_(motion) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // A character with a collider of its own would otherwise be stopped by itself at once.
        if (static_cast<const btCollisionObject*>(proxy->m_clientObject) == self_) return false;
        return ClosestConvexResultCallback::needsCollision(proxy);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                    : r.m_hitCollisionObject->getWorldTransform().getBasis() *
                                          r.m_hitNormalLocal;
        // Leaving without calling the base class keeps the closest hit as it was. Motion parallel
        // to a surface is ignored too, which lets a character slide along a wall after move() has
        // removed the part pointing into it.
        if (glm::dot(toVec(n), motion_) >= 0) return 1;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
    }
    const btCollisionObject* self_;
    glm::vec3 motion_;
};

using Pair = std::pair<GameObject*, GameObject*>;

}  // namespace

// Members are destroyed in reverse order, so the Bullet world goes before the dispatcher,
// broadphase and configuration it points to. `contacts` holds the pairs that touched in the latest
// step.
struct Physics::World {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &config};
    std::unordered_map<GameObject*, Body> bodies;
    std::set<Pair> contacts;

    // The bodies are freed before the Bullet world, which holds plain pointers to them, so they
    // must be taken out first.
    ~World() {
        for (auto& [o, b] : bodies) world.removeCollisionObject(b.object.get());
    }
    void remove(GameObject* o) {
        auto it = bodies.find(o);
        if (it == bodies.end()) return;
        world.removeCollisionObject(it->second.object.get());
        bodies.erase(it);
    }
};

// The collision world is made when the first collider shows, so that screens without any (the
// menus) pay neither its memory nor a collision pass every frame.
Physics::Physics(Roots roots, Contact contact)
    : roots_(std::move(roots)), contact_(std::move(contact)) {}
Physics::~Physics() = default;

std::size_t Physics::colliderCount() const {
    return world_ ? world_->bodies.size() : 0;
}

// Mark and sweep: every body is unmarked, each shown collider marks or creates its own, and bodies
// left unmarked are dropped. Rays, moves and steps call this first, so they see objects where they
// stand now.
void Physics::sync() {
    if (world_)
        for (auto& [o, b] : world_->bodies) b.seen = false;
    roots_([&](GameObject& root) {
        if (!root.activeSelf()) return;
        forEachObject(root, [&](GameObject& o) {
            if (!o.collider || o.destroyRequested() || !o.activeInHierarchy()) return;
            if (!world_) world_ = std::make_unique<World>();
            World& w = *world_;
            glm::mat4 m = worldMatrix(o);
            glm::vec3 size = toGlm(o.collider->size) * scaleOf(m);
            Body& b = w.bodies[&o];
            b.seen = true;
            // A new shape or scaled size needs a fresh body, taken out of the world before its old
            // shape is freed. An object that only moved or turned gets a new transform.
            if (!b.object || b.builtShape != o.collider->shape || b.builtSize != size) {
                if (b.object) w.world.removeCollisionObject(b.object.get());
                b.shape = makeShape(o.collider->shape, size);
                b.object = std::make_unique<btCollisionObject>();
                b.object->setCollisionShape(b.shape.get());
                b.object->setUserPointer(&o);
                b.builtShape = o.collider->shape;
                b.builtSize = size;
                b.object->setWorldTransform(transformOf(m, toGlm(o.collider->center)));
                w.world.addCollisionObject(b.object.get());
            } else {
                b.object->setWorldTransform(transformOf(m, toGlm(o.collider->center)));
            }
        });
    });
    if (!world_) return;
    World& w = *world_;
    for (auto it = w.bodies.begin(); it != w.bodies.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        w.world.removeCollisionObject(it->second.object.get());
        // The object may already be destroyed, so its address is only compared, not followed.
        // Forgetting its contacts means that, if it shows again while touching, the touch is
        // reported as new.
        GameObject* gone = it->first;
        std::erase_if(w.contacts,
                      [gone](const Pair& p) { return p.first == gone || p.second == gone; });
        it = w.bodies.erase(it);
    }
    // New transforms reach the broadphase only here; without it rays and sweeps would search by
    // the old bounds.
    w.world.updateAabbs();
}

// Returns every ray-hittable collider along the ray, nearest first. The direction is normalised,
// so its length does not matter, but it must not be zero.
std::vector<RayHit> Physics::rayCastAll(const Ray& ray, float maxDistance) {
    sync();
    glm::vec3 from = toGlm(ray.origin);
    glm::vec3 dir = glm::normalize(toGlm(ray.direction));
    glm::vec3 to = from + dir * maxDistance;
    std::vector<RayHit> hits;
    if (!world_) return hits;
    btCollisionWorld::AllHitsRayResultCallback result(bt(from), bt(to));
    world_->world.rayTest(bt(from), bt(to), result);
    for (int i = 0; i < result.m_collisionObjects.size(); ++i) {
        RayHit h;
        h.object = objectOf(result.m_collisionObjects[i]);
        if (!h.object->collider->hitByRays) continue;
        h.point = fromGlm(toVec(result.m_hitPointWorld[i]));
        glm::vec3 n = toVec(result.m_hitNormalWorld[i]);
        h.normal = fromGlm(glm::length(n) > 0 ? glm::normalize(n) : n);
        // Bullet gives the hit as a fraction of the ray: 0.25 of a 40 unit ray is 10 units.
        h.distance = result.m_hitFractions[i] * maxDistance;
        hits.push_back(h);
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
    return hits;
}

// Sweeps the character's capsule along `delta`, sliding on what it meets, and writes the new
// position straight to the transform. Without a controller nothing moves; without colliders the
// full move is made.
Physics::MoveResult Physics::move(GameObject& character, Vec3 delta) {
    MoveResult result;
    if (!character.controller) return result;
    CharacterController& c = *character.controller;
    // Tells the next step() to leave out gravity once, so a climbing character is not pulled back
    // in the same frame.
    if (delta.y > 0) c.roseThisFrame = true;
    sync();
    float radius = std::max(c.radius, 0.01f);
    btCapsuleShape shape(radius, std::max(0.0f, c.height - 2 * radius));
    const btCollisionObject* own = nullptr;
    if (world_)
        if (auto self = world_->bodies.find(&character); self != world_->bodies.end())
            own = self->second.object.get();
    // The position is at the feet, while Bullet places a capsule by its middle.
    glm::vec3 centre = toGlm(character.transform.position) + glm::vec3(0, c.height / 2, 0);
    glm::vec3 rest = toGlm(delta);
    constexpr float kSkin = 0.01f;
    // Each pass goes as far as the first obstacle and keeps the rest for the next. Four passes
    // handle corners where one slide runs into another surface; what remains after them is
    // dropped.
    for (int i = 0; i < 4 && glm::length(rest) > 1e-6f; ++i) {
        btTransform from(btQuaternion::getIdentity(), bt(centre));
        btTransform to(btQuaternion::getIdentity(), bt(centre + rest));
        SweepResult sweep(from.getOrigin(), to.getOrigin(), own, rest);
        if (world_) world_->world.convexSweepTest(&shape, from, to, sweep);
        if (!sweep.hasHit()) {
            centre += rest;
            break;
        }
        float length = glm::length(rest);
        // Stops 0.01 short of the surface so the next sweep does not start inside it. With 2 units
        // to go and a hit at 0.5, the part is 0.495: 0.99 is travelled and 1.01 is left to slide.
        float part = std::max(0.0f, sweep.m_closestHitFraction - kSkin / length);
        centre += rest * part;
        glm::vec3 n = glm::normalize(toVec(sweep.m_hitNormalWorld));
        result.hitAny = true;
        // Surfaces tilted less than 60 degrees from level count as ground.
        if (n.y > 0.5f) result.hitBelow = true;
        rest *= 1 - part;
        rest -= n * glm::dot(rest, n);  // slide along what stopped us
    }
    Vec3 p = fromGlm(centre - glm::vec3(0, c.height / 2, 0));
    // The limits apply after the sweep, to the feet; the y of each corner bounds z.
    if (c.bounded) {
        p.x = std::clamp(p.x, c.boundsMin.x, c.boundsMax.x);
        p.z = std::clamp(p.z, c.boundsMin.y, c.boundsMax.y);
    }
    character.transform.position = p;
    return result;
}

// Characters fall first, so the contacts found afterwards belong to their final positions.
void Physics::step(float dt) {
    roots_([&](GameObject& root) {
        forEachObject(root, [&](GameObject& o) {
            if (!o.controller || o.destroyRequested() || !o.activeInHierarchy()) return;
            CharacterController& c = *o.controller;
            // Reads and clears the flag in one go, so a rise suspends gravity for one step and the
            // fall then starts from zero.
            if (std::exchange(c.roseThisFrame, false)) {
                c.fallSpeed = 0;
                c.grounded = false;
                return;
            }
            // Speed grows before the move: from rest, gravity 20 and dt 0.05 give speed 1 and a
            // drop of 0.05. On landing it returns to zero, so standing still builds up no speed.
            c.fallSpeed += c.gravity * dt;
            MoveResult r = move(o, {0, -c.fallSpeed * dt, 0});
            c.roseThisFrame = false;
            c.grounded = r.hitBelow;
            if (r.hitBelow) c.fallSpeed = 0;
        });
    });

    // Takes in the last character's move, made after that move's own sync.
    sync();
    if (!world_) return;
    World& w = *world_;
    w.world.performDiscreteCollisionDetection();
    std::set<Pair> now;
    for (int i = 0; i < w.dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold* m = w.dispatcher.getManifoldByIndexInternal(i);
        bool touching = false;
        // Bullet can keep contact points for shapes that are merely close, so only a distance of
        // zero or less counts as touching.
        for (int j = 0; j < m->getNumContacts() && !touching; ++j)
            touching = m->getContactPoint(j).getDistance() <= 0;
        if (!touching) continue;
        GameObject* a = objectOf(m->getBody0());
        GameObject* b = objectOf(m->getBody1());
        // Ordering by address makes one pair of A with B and B with A, whichever body Bullet lists
        // first.
        now.insert(a < b ? Pair{a, b} : Pair{b, a});
    }
    std::vector<Pair> entered;
    // Only pairs absent from the last step are reported. If A-B touched before and A-B and B-C
    // touch now, B-C alone is new; parting is not reported.
    std::set_difference(now.begin(), now.end(), w.contacts.begin(), w.contacts.end(),
                        std::back_inserter(entered));
    // Stored before the callbacks run, which go through their own list of pairs.
    w.contacts = std::move(now);
    for (auto [a, b] : entered) {
        // Both sides are told, each once as the first argument.
        contact_(*a, *b);
        contact_(*b, *a);
    }
}

}  // namespace zuvo
