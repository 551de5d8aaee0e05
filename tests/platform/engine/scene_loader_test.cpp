#include <gtest/gtest.h>

#include "TestComponents.h"
#include "platform/scene/SceneLoader.h"

namespace zuvo::testing {
namespace {

// A component with one field of every kind a screen can bind.
class Wired : public Component {
  public:
    GameObject* panel = nullptr;
    Label* title = nullptr;
    Button* ok = nullptr;
    std::array<Label*, 2> slot{};
    std::vector<GameObject*> rows;
    Recorder* recorder = nullptr;
    Transform* handle = nullptr;
    int count = 1;
    float speed = 0;
    std::string text;
    void Go() { ++count; }
    static void describe(ClassBuilder<Wired>& c) {
        c.field("panel", &Wired::panel)
            .field("title", &Wired::title)
            .optionalField("ok", &Wired::ok)
            .numbered("slot", &Wired::slot)
            .field("rows", &Wired::rows)
            .optionalField("recorder", &Wired::recorder)
            .optionalField("handle", &Wired::handle)
            .field("count", &Wired::count)
            .field("speed", &Wired::speed)
            .field("text", &Wired::text)
            .op("Go", &Wired::Go);
    }
};

ComponentRegistry registry() {
    ComponentRegistry r;
    registerTestComponents(r);
    r.add<Wired>("Wired");
    return r;
}

std::string screen(
    const std::string& wiredFields,
    const std::string& okWidget = R"({"type": "button", "onClick": [{"call": "Wired.Go"}]})") {
    return R"({"objects": [
      {"name": "Canvas", "rect": {"fill": true}, "children": [
        {"name": "Panel", "children": [{"name": "Title", "widget": {"type": "label", "text": "Hi"}}]},
        {"name": "S1", "widget": {"type": "label"}}, {"name": "S2", "widget": {"type": "label"}},
        {"name": "OK", "widget": )" +
           okWidget + R"(}]},
      {"name": "Logic", "components": [{"type": "Wired", "fields": {)" +
           wiredFields + R"(}}]}]})";
}

const std::string kGood =
    R"("panel": "Canvas/Panel", "title": "Canvas/Panel/Title", "ok": "Canvas/OK",
    "slot1": "Canvas/S1", "slot2": "Canvas/S2", "rows": ["Canvas/S1", "Canvas/Panel"], "count": 3, "speed": 0.5, "text": "ğüş")";

TEST(SceneLoader, BindsEveryKindOfFieldAndTheHandlers) {
    auto r = registry();
    auto loaded = SceneLoader::parse(screen(kGood), r, "t", "scenes/t.json");
    ASSERT_TRUE(loaded.scene) << loaded.error;
    auto* wired = loaded.scene->root("Logic")->getComponent<Wired>();
    ASSERT_NE(wired, nullptr);
    GameObject* canvas = loaded.scene->root("Canvas");
    EXPECT_EQ(wired->panel, canvas->find("Panel"));
    EXPECT_EQ(wired->title, canvas->find("Panel/Title")->widgetAs<Label>());
    EXPECT_EQ(wired->slot[1], canvas->find("S2")->widgetAs<Label>());
    EXPECT_EQ(wired->rows.size(), 2u);
    EXPECT_EQ(wired->count, 3);
    EXPECT_FLOAT_EQ(wired->speed, 0.5f);
    EXPECT_EQ(wired->text, "ğüş");
    runAll(canvas->find("OK")->widgetAs<Button>()->onClick);
    EXPECT_EQ(wired->count, 4);
}

TEST(SceneLoader, AFieldMayNameAComponentOfAnObjectFurtherDownTheFile) {
    auto r = registry();
    std::string text = screen(kGood + R"(, "recorder": "Late")");
    text.insert(
        text.rfind(']'),
        R"(, {"name": "Late", "components": [{"type": "Recorder", "fields": {"id": "late"}}]})");
    auto loaded = SceneLoader::parse(text, r, "t", "scenes/t.json");
    ASSERT_TRUE(loaded.scene) << loaded.error;
    EXPECT_EQ(loaded.scene->root("Logic")->getComponent<Wired>()->recorder,
              loaded.scene->root("Late")->getComponent<Recorder>());
}

struct BadCase {
    const char* what;
    std::string text;
    std::string message;  // the whole error must contain this
};

TEST(SceneLoader, ReportsFileObjectAndFieldOfEveryMismatch) {
    const BadCase cases[] = {
        {"missing reference",
         screen(
             R"("title": "Canvas/Panel/Title", "slot1": "Canvas/S1", "slot2": "Canvas/S2", "rows": [])"),
         "scenes/t.json: object 'Logic': field 'Wired.panel': not set"},
        {"bad path",
         screen(
             R"("panel": "Canvas/Nope", "title": "Canvas/Panel/Title", "slot1": "Canvas/S1", "slot2": "Canvas/S2", "rows": [])"),
         "object 'Logic': field 'Wired.panel': no object at path 'Canvas/Nope'"},
        {"wrong widget",
         screen(
             R"("panel": "Canvas/Panel", "title": "Canvas/OK", "slot1": "Canvas/S1", "slot2": "Canvas/S2", "rows": [])"),
         "field 'Wired.title': object 'Canvas/OK' has a button, not a label"},
        {"unknown field", screen(kGood + R"(, "colour": 1)"),
         "field 'Wired.colour': no such field"},
        {"wrong value type",
         screen(
             R"("panel": "Canvas/Panel", "title": "Canvas/Panel/Title", "slot1": "Canvas/S1", "slot2": "Canvas/S2", "rows": [], "count": "many")"),
         "field 'Wired.count': expected a number"},
        {"missing component", screen(kGood + R"(, "recorder": "Canvas/Panel")"),
         "field 'Wired.recorder': object 'Canvas/Panel' has no such component"},
        {"unknown operation",
         screen(kGood, R"({"type": "button", "onClick": [{"call": "Wired.Fly"}]})"),
         "object 'Canvas/OK': field 'onClick': Wired.Fly: 'Wired' has no operation 'Fly'"},
        {"unknown handler target",
         screen(kGood, R"({"type": "button", "onClick": [{"show": "Canvas/Gone"}]})"),
         "field 'onClick': show: no object at path 'Canvas/Gone'"},
        {"unknown widget key", screen(kGood, R"({"type": "button", "colour": "#fff"})"),
         "button: unknown property 'colour'"},
        {"unknown component", R"({"objects": [{"name": "A", "components": [{"type": "Ghost"}]}]})",
         "object 'A': unknown component 'Ghost'"},
        {"not json", "{objects", "scenes/t.json: not a valid screen file (JSON)"},
        {"bad colour",
         R"({"objects": [{"name": "A", "widget": {"type": "image", "color": "red"}}]})",
         "object 'A': colour must be"},
    };
    auto r = registry();
    for (const auto& c : cases) {
        auto loaded = SceneLoader::parse(c.text, r, "t", "scenes/t.json");
        EXPECT_EQ(loaded.scene, nullptr) << c.what;
        EXPECT_NE(loaded.error.find(c.message), std::string::npos)
            << c.what << ": " << loaded.error;
    }
}

}  // namespace
}  // namespace zuvo::testing
