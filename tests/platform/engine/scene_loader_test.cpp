/*
 * Checks how screen files in JSON become scenes: fields bound to objects, widgets and components,
 * handlers bound to operations, and reusable parts merged in at their place of use. The tests
 * build the text from small helpers, pass it to SceneLoader::parse with a registry of component
 * types, and look at the scene or the error that comes back. Good input is followed through to the
 * pointers and to running a handler; bad input must give a null scene and an error naming the
 * place. The parts tests also write part files to a temporary directory, which has to happen
 * before the load that uses them.
 */
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "platform/scene/SceneLoader.h"
#include "support/TempDir.h"

namespace zuvo::testing {
namespace {

// A component with one field of every kind a screen can bind.
class Wired : public Component {
  public:
    // Bound from a path such as "Canvas/Panel"; the pointer is to an object of the scene and is
    // not owned here.
    GameObject* panel = nullptr;
    // The path still names an object, and the loader takes the widget from it. An object with
    // another kind of widget fails the load.
    Label* title = nullptr;
    Button* ok = nullptr;
    // Set through the keys "slot1" and "slot2": the keys count from 1 and the array from 0, so
    // "slot2" lands in slot[1].
    std::array<Label*, 2> slot{};
    std::vector<GameObject*> rows;
    // Here the path names an object and the loader looks for the matching component on it, which
    // may stand later in the file.
    Recorder* recorder = nullptr;
    Transform* handle = nullptr;
    // Starts at a value other than the 3 in the good screen, so a field that was not bound would
    // be noticed.
    int count = 1;
    float speed = 0;
    std::string text;
    void Go() { ++count; }
    static void describe(ClassBuilder<Wired>& c) {
        // A pointer bound with field must be set in the file, or the load fails with "not set";
        // one bound with optionalField may stay null. Numbers and texts may be left out and keep
        // their defaults: the parts test loads a Wired without count, speed or text.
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
    // Added on top of the shared test components, since the screens below name Wired by this text.
    r.add<Wired>("Wired");
    return r;
}

// Both arguments are pasted in as raw JSON: the first goes inside the braces of Wired's fields,
// the second replaces the whole widget of the OK button. The default handler calls Wired, whose
// object comes later in the file than the button.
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

// Sets what a Wired must have, and leaves out the optional recorder and handle. There is no comma
// at the end, so a test can append one more field with ", ..." and change nothing else.
const std::string kGood =
    R"("panel": "Canvas/Panel", "title": "Canvas/Panel/Title", "ok": "Canvas/OK",
    "slot1": "Canvas/S1", "slot2": "Canvas/S2", "rows": ["Canvas/S1", "Canvas/Panel"], "count": 3, "speed": 0.5, "text": "ğüş")";

TEST(SceneLoader, BindsEveryKindOfFieldAndTheHandlers) {
    auto r = registry();
    auto loaded = SceneLoader::parse(screen(kGood), r, "t", "scenes/t.json");
    // Has to stop the test on failure, because the lines below dereference the scene.
    ASSERT_TRUE(loaded.scene) << loaded.error;
    auto* wired = loaded.scene->root("Logic")->getComponent<Wired>();
    ASSERT_NE(wired, nullptr);
    GameObject* canvas = loaded.scene->root("Canvas");
    EXPECT_EQ(wired->panel, canvas->find("Panel"));
    EXPECT_EQ(wired->title, canvas->find("Panel/Title")->widgetAs<Label>());
    EXPECT_EQ(wired->slot[1], canvas->find("S2")->widgetAs<Label>());
    // One entry is an object with a label and the other a plain panel; as GameObject pointers both
    // are accepted.
    EXPECT_EQ(wired->rows.size(), 2u);
    EXPECT_EQ(wired->count, 3);
    EXPECT_FLOAT_EQ(wired->speed, 0.5f);
    EXPECT_EQ(wired->text, "ğüş");
    // The handler was bound to this very component, so one run takes count from the 3 in the file
    // to 4.
    runAll(canvas->find("OK")->widgetAs<Button>()->onClick);
    EXPECT_EQ(wired->count, 4);
}

TEST(SceneLoader, AFieldMayNameAComponentOfAnObjectFurtherDownTheFile) {
    auto r = registry();
    std::string text = screen(kGood + R"(, "recorder": "Late")");
    // The last ']' in the text closes the top-level objects list, so the new object lands after
    // Logic, which refers to it.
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
    // A whole screen file in the first table below, but only the children of Canvas in the table
    // for parts.
    std::string text;
    std::string message;  // the whole error must contain this
};

TEST(SceneLoader, ReportsFileObjectAndFieldOfEveryMismatch) {
    // Each case breaks one thing and keeps the other required references valid, so that the
    // expected error is the one reported. "Missing reference", for instance, leaves out panel but
    // still gives title, both slots and an empty rows.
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
        // The error may say more than the expected text; most cases leave out the file name, which
        // the first one includes.
        EXPECT_NE(loaded.error.find(c.message), std::string::npos)
            << c.what << ": " << loaded.error;
    }
}

// A screen file whose objects sit far deeper inside one another than any screen's (a slip of
// a generator, a damaged file) fails its load instead of taking the stack.
TEST(SceneLoader, ObjectsNestedPastASaneDepthFailTheLoad) {
    // Builds a chain of exactly the given number of objects: the loop starts at 1 because the leaf
    // is itself a level. With 3 levels it gives N, N and Leaf.
    auto nested = [](int levels) {
        std::string open, close;
        for (int i = 1; i < levels; ++i) {
            open += R"({"name": "N", "children": [)";
            close += "]}";
        }
        return R"({"objects": [)" + open + R"({"name": "Leaf"})" + close + "]}";
    };
    auto r = registry();
    // The limit itself is still allowed; the next level is the first to fail.
    EXPECT_NE(SceneLoader::parse(nested(SceneLoader::kMaxNesting), r, "t", "scenes/t.json").scene,
              nullptr);
    // One level past the limit checks the boundary, and 100000 checks that the loader gives up
    // early instead of descending to the end.
    for (int levels : {SceneLoader::kMaxNesting + 1, 100000}) {
        auto loaded = SceneLoader::parse(nested(levels), r, "t", "scenes/t.json");
        EXPECT_EQ(loaded.scene, nullptr) << levels;
        // Only the start of the path is compared, because it repeats "N/" for the levels it went
        // through. The failure output is cut to 200 characters for the same reason.
        EXPECT_NE(loaded.error.find("scenes/t.json: object 'N/N/"), std::string::npos)
            << loaded.error.substr(0, 200);
        EXPECT_TRUE(loaded.error.ends_with(": objects nested deeper than 64 levels"))
            << levels << ": " << loaded.error.substr(0, 200);
    }
}

// Every key that holds an object of its own reads only the keys it knows, as the object and
// its widget do: a misspelt one names the file, the object and the key.
TEST(SceneLoader, AMisspeltKeyAnywhereInAScreenFileFailsTheLoad) {
    struct Case {
        const char* inside;
        const char* text;
        // The complete error, compared for equality below, so nothing may be added before or after
        // it.
        const char* message;
    };
    // Keys of an object are reported with the object's path. The camera and the file's own keys
    // belong to no object, so their errors go straight from the file name to the key.
    const Case cases[] = {
        {"rect", R"({"objects": [{"name": "A", "rect": {"sise": [1, 1]}}]})",
         "scenes/t.json: object 'A': rect: unknown property 'sise'"},
        {"transform", R"({"objects": [{"name": "A", "transform": {"positon": [1, 2, 3]}}]})",
         "scenes/t.json: object 'A': transform: unknown property 'positon'"},
        {"animator", R"({"objects": [{"name": "A", "animator": {"animaton": "bob"}}]})",
         "scenes/t.json: object 'A': animator: unknown property 'animaton'"},
        {"an animator's looks",
         R"({"objects": [{"name": "A", "animator": {"looks": {"sway": "Move", "shake": "Hit"}}}]})",
         "scenes/t.json: object 'A': animator: looks: unknown property 'shake'"},
        {"audio", R"({"objects": [{"name": "A", "audio": {"clip": "pull", "volum": 0.5}}]})",
         "scenes/t.json: object 'A': audio: unknown property 'volum'"},
        {"clickArea", R"({"objects": [{"name": "A", "clickArea": {"sise": [1, 1]}}]})",
         "scenes/t.json: object 'A': clickArea: unknown property 'sise'"},
        {"camera", R"({"camera": {"positon": [0, 0, -10]}, "objects": []})",
         "scenes/t.json: camera: unknown property 'positon'"},
        {"a component entry",
         R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "feilds": {"id": "a"}}]}]})",
         "scenes/t.json: object 'A': Recorder: unknown property 'feilds'"},
        {"the screen file itself", R"({"camra": {"size": 5}, "objects": []})",
         "scenes/t.json: unknown property 'camra'"},
        {"a child's rect",
         R"({"objects": [{"name": "Canvas", "children": [{"name": "B", "rect": {"fil": true}}]}]})",
         "scenes/t.json: object 'Canvas/B': rect: unknown property 'fil'"},
        {"rect that is no object", R"({"objects": [{"name": "A", "rect": [0, 0]}]})",
         "scenes/t.json: object 'A': rect must be an object"},
    };
    auto r = registry();
    for (const auto& c : cases) {
        auto loaded = SceneLoader::parse(c.text, r, "t", "scenes/t.json");
        EXPECT_EQ(loaded.scene, nullptr) << c.inside;
        EXPECT_EQ(loaded.error, c.message) << c.inside;
    }
}

// A wish-row-like part: a button that opens its own detail, with a label and a badge that is
// itself a part.
class PartsTest : public ::testing::Test {
  protected:
    PartsTest() {
        // {n} appears in a handler's path, in a text and in the vars handed to the badge, so one
        // var at the place of use reaches all three. {name} is not among the vars given by the
        // tests. The part is inactive by default, which a place of use can override.
        part("row", R"({"name": "Row", "active": false,
            "rect": {"anchor": [0, 0], "pivot": [0, 0], "pos": [0, 0], "size": [600, 80]},
            "widget": {"type": "button", "onClick": [{"show": "Canvas/Detail{n}"}]},
            "children": [
              {"name": "Wish", "widget": {"type": "label", "text": "Dear {name}, wish {n}"}},
              {"use": "parts/badge", "vars": {"n": "{n}"}}]})");
        // Even the name takes the var: with n = 2 the object is found as "Badge2".
        part("badge", R"({"name": "Badge{n}", "widget": {"type": "label", "text": "#{n}"}})");
    }
    // A file written here as "row" is placed with "use": "parts/row". Writing the same name again
    // would replace the part for later loads in that test.
    void part(const std::string& name, const std::string& text) {
        dir.write("scenes/parts/" + name + ".json", text);
    }
    // Without wiredFields the Logic object is left out altogether, because a Wired with no fields
    // would fail the load for its own missing references and hide the error under test.
    LoadedScene load(const std::string& canvasChildren, const std::string& wiredFields = "") {
        std::string logic =
            wiredFields.empty()
                ? ""
                : R"(, {"name": "Logic", "components": [{"type": "Wired", "fields": {)" +
                      wiredFields + "}}]}";
        // The Resources argument points the loader at the temporary directory, where it finds
        // scenes/parts.
        return SceneLoader::parse(R"({"objects": [{"name": "Canvas", "children": [)" +
                                      canvasChildren + "]}" + logic + "]}",
                                  components, "t", "scenes/t.json", Resources(dir.path()));
    }

    TempDir dir;
    // Initialised before the constructor body runs; this calls the free function above, which
    // includes Wired.
    ComponentRegistry components = registry();
};

TEST_F(PartsTest, APlacedPartTakesItsVarsAndTheKeysOfThePlaceOfUse) {
    auto loaded = load(
        R"({"name": "Detail1", "active": false}, {"name": "Detail2", "active": false},
           {"use": "parts/row", "name": "Row1", "vars": {"n": 1}},
           {"use": "parts/row", "name": "Row2", "vars": {"n": 2}, "active": true,
            "rect": {"pos": [20, 134]}})",
        R"("panel": "Canvas/Row2", "title": "Canvas/Row2/Wish", "slot1": "Canvas/Row1/Badge1",
           "slot2": "Canvas/Row2/Badge2", "rows": [])");
    // Also proves that both rows' onClick paths were filled in before they were resolved, since a
    // handler with a path to no object fails the load.
    ASSERT_TRUE(loaded.scene) << loaded.error;
    GameObject* canvas = loaded.scene->root("Canvas");
    GameObject* row2 = canvas->find("Row2");
    ASSERT_NE(row2, nullptr);
    // Row2 overrides the part's "active": false, while Row1 says nothing and keeps it.
    EXPECT_TRUE(row2->activeSelf());
    EXPECT_FALSE(canvas->find("Row1")->activeSelf());
    // The place of use changes the position only; the rest of the part's layout stays.
    EXPECT_EQ(row2->rect->position, (Vec2{20, 134}));
    // The rect is merged key by key: only "pos" is given at the place of use, so the size comes
    // from the part.
    EXPECT_EQ(row2->rect->size, (Vec2{600, 80}));
    // Only the part's own vars are filled in, so a text keeps the placeholders of its own.
    EXPECT_EQ(canvas->find("Row2/Wish")->widgetAs<Label>()->text, "Dear {name}, wish 2");
    // The number 1 passes through two levels: the row turns the badge's "{n}" into 1, and the
    // badge then uses that for its own name and text.
    EXPECT_EQ(canvas->find("Row1/Badge1")->widgetAs<Label>()->text, "#1");
    // Runs the handler of the second row, so Detail2 opens and Detail1 must stay closed.
    runAll(row2->widgetAs<Button>()->onClick);
    EXPECT_TRUE(canvas->find("Detail2")->activeSelf());
    EXPECT_FALSE(canvas->find("Detail1")->activeSelf());
}

TEST_F(PartsTest, ABrokenPartOrPlaceOfUseFailsTheLoadWithTheFileAndThePath) {
    // The mistake sits in a child of the part, so the error has to give both the path in the
    // screen and the part file it came from.
    part("bad_key", R"({"name": "Row", "children": [
        {"name": "Wish", "widget": {"type": "label", "colour": "#fff"}}]})");
    // Placing itself directly is the shortest loop, from the file back to the same file.
    part("loop", R"({"name": "Loop", "children": [{"use": "parts/loop"}]})");
    // Loops through a second file: ping places pong, which places ping again. The error lists the
    // whole chain, so the place to break it can be seen.
    part("ping", R"({"name": "Ping", "children": [{"use": "parts/pong"}]})");
    part("pong", R"({"use": "parts/ping"})");
    // Cut off after a key, so it does not parse; the error names the part file, not only the
    // screen.
    part("not_json", R"({"name": )");
    // The var is used in the name and in a reference that leads nowhere, so with n = 7 the error
    // must show the filled-in "Logic7" and "Gone7", not the placeholders.
    part("bad_field", R"({"name": "Logic{n}", "components": [
        {"type": "Recorder", "fields": {"other": "Canvas/Gone{n}"}}]})");
    // A wrong key at the place of use is reported with the part's file name too, because the keys
    // are merged into the part's object before they are checked. That is also why a bad widget key
    // is reported against "button", the type given by the part.
    const BadCase cases[] = {
        {"unknown key in the part", R"({"use": "parts/bad_key", "name": "Row1"})",
         "scenes/t.json: object 'Canvas/Row1/Wish' (from scenes/parts/bad_key.json): label: "
         "unknown property 'colour'"},
        {"unknown key at the place of use", R"({"use": "parts/row", "name": "Row1", "colour": 1})",
         "object 'Canvas/Row1' (from scenes/parts/row.json): unknown property 'colour'"},
        {"unknown key under a merged key",
         R"({"use": "parts/row", "name": "Row1", "vars": {"n": 1}, "widget": {"colour": 1}})",
         "object 'Canvas/Row1' (from scenes/parts/row.json): button: unknown property 'colour'"},
        {"missing part file", R"({"use": "parts/nope", "name": "Row1"})",
         "scenes/t.json: object 'Canvas/Row1': part not found: scenes/parts/nope.json"},
        {"part that places itself", R"({"use": "parts/loop"})",
         "object 'Canvas/Loop' (from scenes/parts/loop.json): part scenes/parts/loop.json places "
         "itself (scenes/parts/loop.json -> scenes/parts/loop.json)"},
        {"part that places itself through another", R"({"use": "parts/ping"})",
         "part scenes/parts/ping.json places itself (scenes/parts/ping.json -> "
         "scenes/parts/pong.json -> scenes/parts/ping.json)"},
        {"not a part name", R"({"use": "row", "name": "Row1"})",
         "object 'Canvas/Row1': use: expected \"parts/<name>\", not \"row\""},
        {"part not JSON", R"({"use": "parts/not_json"})",
         "scenes/parts/not_json.json: not a valid part file (JSON)"},
        {"var the part never uses", R"({"use": "parts/badge", "vars": {"n": 1, "m": 2}})",
         "vars: scenes/parts/badge.json has no {m}"},
        {"var that is not a text or number", R"({"use": "parts/badge", "vars": {"n": [1]}})",
         "vars: 'n' must be a text or a number"},
        {"bad field inside a part", R"({"use": "parts/bad_field", "vars": {"n": 7}})",
         "object 'Canvas/Logic7' (from scenes/parts/bad_field.json): field 'Recorder.other': no "
         "object at path 'Canvas/Gone7'"},
    };
    for (const auto& c : cases) {
        // No wiredFields, so the screen holds nothing but Canvas and the placed part.
        auto loaded = load(c.text);
        EXPECT_EQ(loaded.scene, nullptr) << c.what;
        EXPECT_NE(loaded.error.find(c.message), std::string::npos)
            << c.what << ": " << loaded.error;
    }
}

}  // namespace
}  // namespace zuvo::testing
