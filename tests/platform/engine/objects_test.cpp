/*
 * Exercises engine objects through small JSON screens, and widgets and sibling order on bare
 * objects without an engine. The fixture tests load a screen, run a frame, look objects up by path
 * and then act on them. Two ways of listening are set side by side: Listener subscribes to one
 * static event shared by its instances, while ChoiceListener holds a Connection to a single
 * dropdown. Results are read back from counters or from the shared journal, so the journal and the
 * static event are both emptied before each fixture test.
 */
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "platform/core/Utf8.h"
#include "platform/engine/Event.h"
#include "platform/engine/Interaction.h"
#include "support/EngineFixture.h"

namespace zuvo::testing {
namespace {

class Listener : public Component {
  public:
    // Being static, the event outlives screens and fixtures, so without the clear in SetUp the
    // subscriptions of one test would be counted in the next.
    static inline Event pulled;
    int heard = 0;
    GameObject* target = nullptr;
    // Nothing in this class unsubscribes when the component ends; the first test uses that to see
    // how the event treats a subscriber that is gone.
    void awake() override { pulled.subscribe(this, &Listener::Hear); }
    void Hear() { ++heard; }
    // Never subscribed: it gives a test a handler on the same object that does not equal Hear.
    void Other() {}
    static void describe(ClassBuilder<Listener>& c) {
        c.optionalField("target", &Listener::target).op("Hear", &Listener::Hear);
    }
};

// Hears a dropdown for as long as it lives, as the app's choosers do.
class ChoiceListener : public Component {
  public:
    std::string id;
    // Must be bound before awake runs, because awake dereferences it at once.
    Dropdown* choice = nullptr;
    void awake() override {
        // The handler captures this, so it must not outlive the component. Keeping the returned
        // Connection as a member ties the two lifetimes together.
        heard_ = choice->listeners.connect([this](int v) {
            journal().push_back(id + ":" + std::to_string(v));
        });
    }
    static void describe(ClassBuilder<ChoiceListener>& c) {
        c.field("id", &ChoiceListener::id).field("choice", &ChoiceListener::choice);
    }

  private:
    // Destroyed along with the component, which ends the subscription without an explicit
    // disconnect.
    Connection heard_;
};

class Objects : public ::testing::Test {
  protected:
    void SetUp() override {
        journal().clear();
        Listener::pulled.clear();
        // Screens name component types as text, so the types have to be registered before a test
        // loads one.
        registerTestComponents(fx.registry);
        fx.registry.add<Listener>("Listener");
        fx.registry.add<ChoiceListener>("ChoiceListener");
    }
    EngineFixture fx;
};

TEST_F(Objects, AClassWideEventReachesSubscribersAndDropsThoseThatAreGone) {
    Event empty;
    empty.raise();  // no subscribers: nothing happens
    fx.screen(
        "e",
        R"({"objects": [{"name": "A", "components": [{"type": "Listener"}]}, {"name": "B", "components": [{"type": "Listener"}]}]})");
    fx.engine().loadScreenNow("e");
    fx.frames(1);
    auto* a = fx.engine().findObject("A")->getComponent<Listener>();
    auto* b = fx.engine().findObject("B")->getComponent<Listener>();
    Listener::pulled.raise();
    EXPECT_EQ(a->heard + b->heard, 2);
    Listener::pulled.unsubscribe(a, &Listener::Other);  // not an equal handler: stays
    Listener::pulled.unsubscribe(a, &Listener::Hear);
    Listener::pulled.raise();
    // The first raise reached both listeners, the second only b, so a stays at 1 while b goes to
    // 2.
    EXPECT_EQ(a->heard, 1);
    EXPECT_EQ(b->heard, 2);
    fx.engine().loadScreenNow("e");  // the old listeners end without unsubscribing
    fx.frames(1);
    Listener::pulled.raise();
    // The old b was still subscribed when its screen went. Had its entry been kept, the size would
    // be 3: one stale and two new.
    EXPECT_EQ(Listener::pulled.size(), 2u);  // only the new screen's two
}

TEST_F(Objects, AListenerGoesWithItsOwnerAndOutlivesItsControlHarmlessly) {
    fx.screen("c", R"({"objects": [
      {"name": "L", "components": [{"type": "ChoiceListener", "fields": {"id": "L", "choice": "Choice"}}]},
      {"name": "Choice", "widget": {"type": "dropdown", "options": ["a", "b", "c"]}},
      {"name": "M", "components": [{"type": "ChoiceListener", "fields": {"id": "M", "choice": "Choice"}}]}]})");
    fx.engine().loadScreenNow("c");
    fx.frames(1);
    auto* choice = fx.engine().findObject("Choice")->widgetAs<Dropdown>();
    choice->select(1);
    // Handlers run in the order they connected, and the value passed on is the index of the
    // option, not its text.
    EXPECT_EQ(journal(), (std::vector<std::string>{"L:1", "M:1"}));

    journal().clear();
    fx.engine().destroy(*fx.engine().findObject("L"));
    // The frame lets the destruction take effect before the dropdown changes again.
    fx.frames(1);
    // A different index is needed here, since selecting the current one notifies nobody.
    choice->select(2);
    EXPECT_EQ(journal(), (std::vector<std::string>{"M:2"}));

    // The control goes first; its last listener ends later, with the screen.
    fx.engine().destroy(*fx.engine().findObject("Choice"));
    fx.frames(1);
    EXPECT_EQ(fx.engine().findObject("Choice"), nullptr);
    // Replacing the screen ends M, whose Connection still refers to a dropdown that no longer
    // exists; the load has to get through that.
    EXPECT_TRUE(fx.engine().loadScreenNow("c"));
}

TEST_F(Objects, ACopyGetsItsOwnComponentsAndReferencesInsideTheCopy) {
    fx.screen(
        "c",
        R"({"objects": [{"name": "Card", "children": [{"name": "Face", "widget": {"type": "label", "text": "7"}}],
        "components": [{"type": "Listener", "fields": {"target": "Card/Face"}}]}]})");
    fx.engine().loadScreenNow("c");
    fx.frames(1);
    GameObject* original = fx.engine().findObject("Card");
    // The path "Card/Face" was resolved when the screen loaded, so the copy starts from a pointer
    // to the original's child, which has to be redirected to its own.
    GameObject* copy = fx.engine().instantiate(*original);
    fx.frames(1);
    auto* copied = copy->getComponent<Listener>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->target, copy->child("Face"));
    EXPECT_NE(copied->target, original->child("Face"));
    EXPECT_EQ(Listener::pulled.size(), 2u);  // the copy was created (awake) too
}

TEST_F(Objects, SendMessageCallsTheOperationOnEveryComponentThatHasIt) {
    fx.screen(
        "m",
        R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "fields": {"id": "r"}}, {"type": "Listener"}]}]})");
    fx.engine().loadScreenNow("m");
    fx.frames(1);
    GameObject* a = fx.engine().findObject("A");
    EXPECT_TRUE(a->sendMessage("Ping"));
    EXPECT_TRUE(a->sendMessage("Hear"));
    EXPECT_FALSE(a->sendMessage("Nothing"));
    // Hear writes nothing to the journal, so the entry from Ping is still the last one.
    EXPECT_EQ(journal().back(), "r:ping");
    EXPECT_EQ(a->getComponent<Listener>()->heard, 1);
}

TEST_F(Objects, OnlyActiveInteractableThingsAreClickable) {
    // The onClick of "On" names a component type but no object. The one Recorder in this screen
    // sits on Lever, so that is where the call goes. Lever has no widget and is clickable through
    // its clickArea.
    fx.screen("i", R"({"objects": [{"name": "Canvas", "children": [
        {"name": "On", "widget": {"type": "button", "onClick": [{"call": "Recorder.Ping"}]}},
        {"name": "Off", "widget": {"type": "button", "interactable": false}},
        {"name": "Hidden", "active": false, "widget": {"type": "button"}},
        {"name": "Text", "widget": {"type": "label"}}]},
        {"name": "Lever", "clickArea": {"size": [1, 2]}, "components": [{"type": "Recorder", "fields": {"id": "lever"}}]}]})");
    fx.engine().loadScreenNow("i");
    fx.frames(1);
    // An empty answer means clickable; otherwise the text gives the reason.
    auto why = [&](const char* path) { return whyNotClickable(*fx.engine().findObject(path)); };
    EXPECT_EQ(why("Canvas/On"), "");
    EXPECT_EQ(why("Lever"), "");
    EXPECT_NE(why("Canvas/Off").find("not clickable"), std::string::npos);
    EXPECT_NE(why("Canvas/Hidden").find("not active in the hierarchy"), std::string::npos);
    EXPECT_NE(why("Canvas/Text").find("no button"), std::string::npos);
    click(*fx.engine().findObject("Canvas/On"));
    EXPECT_EQ(journal().back(), "lever:ping");
}

TEST(Siblings, OneMovedLastKeepsItsPlaceInPathsAndTheOthersTheirOrder) {
    GameObject root("Root");
    for (const char* name : {"A", "B", "C"}) root.addChild(std::make_unique<GameObject>(name));
    GameObject* a = root.child("A");
    // ABC becomes BCA here, and moving C afterwards gives BAC.
    a->setAsLastSibling();
    root.child("C")->setAsLastSibling();
    std::string order;
    for (const auto& c : root.children()) order += c->name;
    EXPECT_EQ(order, "BAC");
    EXPECT_EQ(root.find("A"), a);
    EXPECT_EQ(a->parent(), &root);
    root.setAsLastSibling();  // no parent: nothing to do
}

TEST(Widgets, ATextFieldCountsItsLimitInCharacters) {
    TextField f;
    int changes = 0;
    f.onChange.push_back({"count", [&] { ++changes; }});
    f.setCharacterLimit(4);
    // Five letters of two bytes each in UTF-8. Four of them fit, which is eight bytes, so a limit
    // counted in bytes would cut the text after two letters.
    f.type("ğüşıö");
    EXPECT_EQ(f.text(), "ğüşı");
    // One call to type makes one notification, however many characters it adds.
    EXPECT_EQ(changes, 1);
    f.type("x");  // full: nothing changes, no handler
    EXPECT_EQ(changes, 1);
    // Removes a whole character, both of its bytes, and notifies: this is the second of the two
    // changes expected at the end.
    f.erase();
    EXPECT_EQ(f.text(), "ğüş");
    f.setText("abcdefg");
    EXPECT_EQ(f.text(), "abcd");
    EXPECT_EQ(changes, 2);  // code setting the text is not the user typing
}

// Whoever types (the window's paste, the phone's keyboard, a script), a field holds one line.
TEST(Widgets, ATextFieldTurnsLineBreaksAndTabsIntoSpaces) {
    TextField f;
    // Each control character becomes one space, so the \r\n pair leaves two.
    f.type("a new\njob\r\nby\tJune");
    EXPECT_EQ(f.text(), "a new job  by June");
}

TEST(Widgets, ATextFieldShowsItsCountNearTheLimitAndARefusedCharacter) {
    TextField f;
    f.setCharacterLimit(32);
    f.type(std::string(23, 'a'));
    // The last quarter of 32 starts at 24, so 23 is just short of it.
    EXPECT_FALSE(f.nearLimit());
    f.type("ş");  // the last quarter: 24 of 32
    EXPECT_TRUE(f.nearLimit());
    EXPECT_EQ(f.countText(), "24/32");
    f.type(std::string(8, 'b'));
    EXPECT_EQ(f.countText(), "32/32");
    EXPECT_FALSE(f.refused()) << "the 32nd character fits";
    f.type("c");
    EXPECT_TRUE(f.refused()) << "the 33rd is refused, visibly";
    EXPECT_EQ(utf8::length(f.text()), 32u);
    f.erase();
    EXPECT_FALSE(f.refused());
    // After the erase there is room for one: "d" becomes the 32nd character and "e" is refused.
    f.type("de");
    EXPECT_TRUE(f.refused()) << "a paste that does not fit whole";
    EXPECT_EQ(f.countText(), "32/32");
    f.setText("");
    EXPECT_FALSE(f.refused());
    TextField unlimited;
    unlimited.type(std::string(100, 'x'));
    EXPECT_FALSE(unlimited.nearLimit());
    EXPECT_FALSE(unlimited.refused());
}

TEST(Widgets, InvalidBytesCountAsOneCharacterEachAgainstTheLimit) {
    // A run of continuation bytes, pasted after one letter, is 10,000 broken characters.
    TextField f;
    f.setCharacterLimit(32);
    f.type("b" + std::string(10000, '\x80'));
    EXPECT_EQ(
        f.text(), "b" + [] {
            std::string r;
            // The "b" takes one of the 32 places, which leaves 31 for replacement characters.
            for (int i = 0; i < 31; ++i) r += "\uFFFD";
            return r;
        }());
    // Setting the text from code goes through the same repair and limit as typing: 40 bad bytes
    // end as 32 valid characters.
    f.setText(std::string(40, '\xFF'));
    EXPECT_EQ(utf8::length(f.text()), 32u);
    EXPECT_TRUE(utf8::valid(f.text()));
}

TEST(Widgets, ImageFillIsClampedAndFadesFollowGameTime) {
    Image img;
    img.setFillAmount(1.5f);
    EXPECT_EQ(img.fillAmount(), 1.0f);
    img.setFillAmount(-2);
    EXPECT_EQ(img.fillAmount(), 0.0f);
    img.crossFadeAlpha(0, 0);
    EXPECT_EQ(img.fadeAlpha(), 0.0f);
    // Fades from the current 0 to 1 over one second, so a quarter of a second gives 0.25;
    // advancing well past the end stops at the target.
    img.crossFadeAlpha(1, 1);
    img.advanceFade(0.25f);
    EXPECT_FLOAT_EQ(img.fadeAlpha(), 0.25f);
    img.advanceFade(2);
    EXPECT_EQ(img.fadeAlpha(), 1.0f);
}

TEST(Widgets, ChangesNotifyOnlyWhenTheUserChangesSomething) {
    Dropdown d;
    d.options = {"en", "tr"};
    std::vector<int> heard;
    Connection listening = d.listeners.connect([&](int v) { heard.push_back(v); });
    d.setValueWithoutNotify(1);
    d.select(1);  // already selected
    d.select(0);
    Dropdown copy = d;  // a copy has listeners of its own: none yet
    copy.select(1);
    listening.disconnect();
    d.select(1);
    // Only select(0) changed the value while the listener was connected to that dropdown.
    EXPECT_EQ(heard, (std::vector<int>{0}));
}

}  // namespace
}  // namespace zuvo::testing
