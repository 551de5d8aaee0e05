/*
 * Runs the physics of a small field and checks ray casts, contacts, character movement and the
 * rotation helpers. The fixture registers ContactCounter, loads the field and runs one frame
 * before each of its tests; they then change transforms or activity directly and either query
 * physics at once or let frames or steps run. Contacts come back through the counters on the
 * ground and the ball, while a character's result is read from its transform.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/physics/Physics.h"
#include "platform/world/Space.h"
#include "support/EngineFixture.h"

namespace zuvo::testing {
namespace {

// Counts the contacts its object has with objects of each tag.
class ContactCounter : public Component {
  public:
    int mermi = 0, other = 0;
    void onCollisionEnter(GameObject& with) override { ++(with.tag == "Mermi" ? mermi : other); }
    static void describe(ClassBuilder<ContactCounter>& c) {
        c.field("mermi", &ContactCounter::mermi).field("other", &ContactCounter::other);
    }
};

// Ground 50 x 50 with its top at y = 0, a ball on the z axis and a wall behind it.
const char* kField = R"({"objects": [
  {"name": "Ground", "transform": {"position": [0, -0.5, 0]},
   "collider": {"shape": "box", "size": [50, 1, 50]},
   "components": [{"type": "ContactCounter"}]},
  {"name": "Ball", "transform": {"position": [0, 1, 5]}, "collider": {"shape": "sphere"},
   "components": [{"type": "ContactCounter"}]},
  {"name": "Wall", "transform": {"position": [0, 1, 10], "scale": [4, 2, 1]},
   "collider": {"shape": "box"}},
  {"name": "Hidden", "active": false, "transform": {"position": [0, 1, 7]},
   "collider": {"shape": "box"}},
  {"name": "Shot", "tag": "Mermi", "active": false, "collider": {"shape": "sphere", "size": [0.4, 0.4, 0.4]}},
  {"name": "Walker", "transform": {"position": [0, 3, -5]},
   "controller": {"radius": 0.4, "height": 1.8, "bounds": [[-20, -20], [20, 20]]}}
]})";

class PhysicsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The field names this component type, so it is registered before the screen loads.
        fixture.registry.add<ContactCounter>("ContactCounter");
        fixture.screen("field", kField);
        ASSERT_TRUE(engine().loadScreenNow("field"));
        fixture.frames(1);
    }
    Engine& engine() { return fixture.engine(); }
    GameObject& object(const char* path) { return *engine().findObject(path); }
    // Only Ground and Ball carry a counter; the result is dereferenced unchecked, so the path must
    // be one of them.
    ContactCounter& counter(const char* path) {
        return *object(path).getComponent<ContactCounter>();
    }
    EngineFixture fixture;
};

void expectNear(Vec3 a, Vec3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(PhysicsTest, ARayReturnsEveryHitNearestFirstWithPointsAndNormals) {
    auto hits = engine().physics().rayCastAll({{0, 1, 0}, {0, 0, 1}});
    ASSERT_EQ(hits.size(), 2u);  // the hidden box is not in the world
    EXPECT_EQ(hits[0].object, &object("Ball"));
    // The ball's radius is 0.5, so the ray enters it at z = 5 - 0.5; its far side gives no second
    // hit.
    expectNear(hits[0].point, {0, 1, 4.5f});
    expectNear(hits[0].normal, {0, 0, -1});
    EXPECT_NEAR(hits[0].distance, 4.5f, 1e-3f);
    EXPECT_EQ(hits[1].object, &object("Wall"));
    expectNear(hits[1].point, {0, 1, 9.5f});
    expectNear(hits[1].normal, {0, 0, -1});

    auto down = engine().physics().rayCastAll({{3, 5, 3}, {0, -1, 0}});
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0].object, &object("Ground"));
    expectNear(down[0].point, {3, 0, 3});
    expectNear(down[0].normal, {0, 1, 0});

    // At y = 1 this ray passes below the walker, which has had one frame to fall from y = 3.
    EXPECT_TRUE(engine().physics().rayCastAll({{0, 1, 0}, {0, 0, -1}}, 20).empty());
}

TEST_F(PhysicsTest, RaysFollowObjectsThatMoveOrAreShown) {
    // No frame runs between these changes and the ray, so the query itself has to take up the new
    // position and the newly shown box.
    object("Ball").transform.position = {0, 1, 2};
    object("Hidden").setActive(true);
    auto hits = engine().physics().rayCastAll({{0, 1, 0}, {0, 0, 1}});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_NEAR(hits[0].distance, 1.5f, 1e-3f);
    EXPECT_EQ(hits[1].object, &object("Hidden"));
}

TEST_F(PhysicsTest, AContactIsToldOnceToBothObjects) {
    // A copy of the shot placed against the ball; a second against the ground only.
    GameObject* onBall = engine().instantiate(object("Shot"));
    // Radii 0.5 and 0.2 touch within 0.7; the centres are 0.6 apart. The shot's lowest point is y
    // = 0.8, clear of the ground.
    onBall->transform.position = {0, 1, 4.4f};
    onBall->setActive(true);
    GameObject* onGround = engine().instantiate(object("Shot"));
    onGround->transform.position = {5, 0.1f, 5};
    onGround->setActive(true);
    // Both overlaps last through all ten frames, yet each may count only once.
    fixture.frames(10);
    EXPECT_EQ(counter("Ball").mermi, 1);
    EXPECT_EQ(counter("Ground").mermi, 1);
    EXPECT_EQ(counter("Ball").other, 0);

    // Gone and placed again: a new contact.
    engine().destroy(*onBall);
    fixture.frames(1);
    GameObject* again = engine().instantiate(object("Shot"));
    again->transform.position = {0, 1, 4.4f};
    again->setActive(true);
    fixture.frames(2);
    EXPECT_EQ(counter("Ball").mermi, 2);
}

TEST_F(PhysicsTest, ACharacterFallsToTheGroundStopsAtWallsAndStaysInBounds) {
    GameObject& walker = object("Walker");
    fixture.frames(90);
    EXPECT_NEAR(walker.transform.position.y, 0, 0.05f);
    EXPECT_TRUE(walker.controller->grounded);

    walker.transform.position = {0, 0.05f, 8};
    engine().physics().move(walker, {0, 0, 5});  // into the wall, whose face is at z = 9.5
    // Unhindered, the walker would reach z = 13; its radius of 0.4 stops its centre at 9.1.
    EXPECT_NEAR(walker.transform.position.z, 9.5f - 0.4f, 0.05f);

    engine().physics().move(walker, {100, 0, 0});
    EXPECT_FLOAT_EQ(walker.transform.position.x, 20);
}

TEST_F(PhysicsTest, ACharacterThatRisesDoesNotFallInThatFrame) {
    GameObject& walker = object("Walker");
    fixture.frames(90);
    engine().physics().move(walker, {0, 0.5f, 0});
    float risen = walker.transform.position.y;
    // Stepped directly, so that exactly one step follows the rise: that one keeps the height, the
    // next one lets the walker fall.
    engine().physics().step(1.0f / 60);
    EXPECT_FLOAT_EQ(walker.transform.position.y, risen);
    engine().physics().step(1.0f / 60);
    EXPECT_LT(walker.transform.position.y, risen);
}

TEST(Space, LookingAndTurning) {
    Vec3 r = lookRotation({1, 0, 0});
    // Angles are in degrees and an unturned object faces +z, so facing +x is a turn of 90 about y.
    EXPECT_NEAR(r.y, 90, 1e-3f);
    GameObject o("o");
    o.transform.rotation = r;
    expectNear(worldForward(o), {1, 0, 0});
    Vec3 half = slerpRotation({0, 0, 0}, {0, 90, 0}, 0.5f);
    EXPECT_NEAR(half.y, 45, 1e-3f);
    // A zero direction has no heading and gives no rotation.
    EXPECT_EQ(lookRotation({0, 0, 0}), (Vec3{0, 0, 0}));
}

}  // namespace
}  // namespace zuvo::testing
