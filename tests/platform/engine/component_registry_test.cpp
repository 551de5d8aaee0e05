// Classes that describe themselves through their base: the base's fields and operations reach
// the base part of the object, wherever it sits in the derived class.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "platform/engine/ComponentRegistry.h"

namespace zuvo::testing {
namespace {

class Finish : public Component {
  public:
    int count = 0;
    std::string said;
    virtual void Say() { said = "base"; }
    void Count() { ++count; }
    static void describe(ClassBuilder<Finish>& c) {
        c.field("count", &Finish::count)
            .field("said", &Finish::said)
            .op("Say", &Finish::Say)
            .op("Count", &Finish::Count);
    }
};

// Not a component, and first among the bases: the component part of the object does not
// start where the object does.
class Extra {
  public:
    virtual ~Extra() = default;
    int padding[3] = {7, 7, 7};
};

class Game : public Extra, public Finish {
  public:
    int own = 0;
    void Say() override { said = "game"; }
    static void describe(ClassBuilder<Game>& c) { c.base<Finish>().field("own", &Game::own); }
};

class NoScreen : public BindContext {
  public:
    GameObject* object(const std::string&) const override { return nullptr; }
};

TEST(ClassBuilderBase, AddsTheBaseFieldsAndOperationsThatReachTheBasePart) {
    ComponentRegistry registry;
    registry.add<Game>("Game");
    const ComponentClass* cls = registry.find("Game");
    ASSERT_NE(cls, nullptr);
    for (const char* name : {"count", "said", "own"}) EXPECT_NE(cls->field(name), nullptr) << name;
    ASSERT_NE(cls->operation("Say"), nullptr);
    ASSERT_NE(cls->operation("Count"), nullptr);

    auto component = registry.create("Game");
    auto& game = static_cast<Game&>(*component);
    NoScreen screen;
    EXPECT_EQ(cls->field("count")->bind(*component, nlohmann::json(4), screen), "");
    EXPECT_EQ(cls->field("own")->bind(*component, nlohmann::json(2), screen), "");
    (*cls->operation("Count"))(*component);
    EXPECT_EQ(game.count, 5);
    EXPECT_EQ(game.own, 2);
    EXPECT_EQ(cls->field("count")->inspect(*component), nlohmann::json(5));
    EXPECT_EQ(game.padding[0], 7) << "the base's field was written over the other base";

    (*cls->operation("Say"))(*component);
    EXPECT_EQ(game.said, "game") << "a virtual operation of the base runs the derived version";
}

// A derived class that declares a field of its base again.
class Shadowing : public Finish {
  public:
    int again = 0;
    static void describe(ClassBuilder<Shadowing>& c) {
        c.base<Finish>().field("count", &Shadowing::again);
    }
};

TEST(ClassBuilderBase, AFieldDeclaredTwiceStopsTheRegistration) {
    ComponentRegistry registry;
    try {
        registry.add<Shadowing>("Shadowing");
        FAIL() << "registered";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Shadowing: the field 'count' is declared twice");
    }
}

}  // namespace
}  // namespace zuvo::testing
