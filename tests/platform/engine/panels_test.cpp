// Panels that take turns ("showOnly") and what leaving one means ("onHide").
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "platform/scene/SceneLoader.h"

namespace zuvo::testing {
namespace {

// Both arguments are pasted into the JSON unescaped. The handlers go inside the list brackets, so
// several can be passed separated by commas.
std::string button(const std::string& name, const std::string& handlers) {
    return R"({"name": ")" + name + R"(", "widget": {"type": "button", "onClick": [)" + handlers +
           "]}}";
}

// Yields a bare key and value to be placed inside an object. The handler names its object because
// the screen has three Recorders, and the id in the journal then tells whose hide list ran.
std::string leaving(const std::string& id) {
    return R"("onHide": [{"call": "Recorder.Ping", "object": "Log/)" + id + R"("}])";
}

// Three panels in a hidden container; A (with an inner page) shows, B and C do not.
std::string panelsScreen() {
    // OpenB switches to B before it shows the container. In the other order A would show for a
    // moment and its hide list would run. Quiet and C have no hide list, so they can only be seen
    // through their active state.
    return R"({"objects": [{"name": "Canvas", "children": [)" +
           button("OpenB", R"({"showOnly": "Canvas/Panels/B"}, {"show": "Canvas/Panels"})") + "," +
           button("OnlyA", R"({"showOnly": "Canvas/Panels/A"})") + "," +
           button("Close", R"({"hide": "Canvas/Panels"})") + "," +
           button("Open", R"({"show": "Canvas/Panels"})") + "," +
           button("HideA", R"({"hide": "Canvas/Panels/A"})") + "," +
           button("ShowA", R"({"show": "Canvas/Panels/A"})") + "," +
           button("HideInner", R"({"hide": "Canvas/Panels/A/Inner"})") + "," +
           R"({"name": "Panels", "active": false, "children": [
               {"name": "A", )" + leaving("A") + R"(, "children": [
                 {"name": "Inner", )" + leaving("Inner") + R"(},
                 {"name": "Quiet"}]},
               {"name": "B", "active": false, )" + leaving("B") + R"(},
               {"name": "C", "active": false}]}]},
        {"name": "Log", "children": [
          {"name": "A", "components": [{"type": "Recorder", "fields": {"id": "A"}}]},
          {"name": "B", "components": [{"type": "Recorder", "fields": {"id": "B"}}]},
          {"name": "Inner", "components": [{"type": "Recorder", "fields": {"id": "Inner"}}]}]}]})";
}

ComponentRegistry registry() {
    ComponentRegistry r;
    registerTestComponents(r);
    return r;
}

// The steps share one scene and each starts from the state the last one left, so their order
// matters and a step cannot be moved or removed alone.
TEST(Panels, ShowOnlyShowsOnePanelAndAHideListRunsOnceWhenItsPanelStopsShowing) {
    auto r = registry();
    auto loaded = SceneLoader::parse(panelsScreen(), r, "t", "scenes/t.json");
    ASSERT_TRUE(loaded.scene) << loaded.error;
    GameObject* canvas = loaded.scene->root("Canvas");
    // Asks about the whole chain of parents, not the panel's own flag: B keeps its flag while the
    // container is hidden, yet does not count as shown.
    auto shown = [&](const char* path) { return canvas->find(path)->activeInHierarchy(); };
    journal().clear();

    const struct {
        const char* click;
        std::vector<std::string> left;  // the hide lists that ran, in order
        std::vector<const char*> showing;
    } steps[] = {
        // Panels left while their container was hidden were not showing: nothing to leave.
        {"OpenB", {}, {"Panels/B"}},
        // Hiding the container leaves the panel that showed in it, and only that one.
        {"Close", {"B:ping"}, {}},
        {"Close", {}, {}},
        // Back in, the panel left last time shows again until another one takes its turn.
        {"Open", {}, {"Panels/B"}},
        {"OnlyA", {"B:ping"}, {"Panels/A", "Panels/A/Inner", "Panels/A/Quiet"}},
        {"OnlyA", {}, {"Panels/A", "Panels/A/Inner", "Panels/A/Quiet"}},
        // A panel's pages are left with it, the panel first.
        {"HideA", {"A:ping", "Inner:ping"}, {}},
        {"HideA", {}, {}},
        {"ShowA", {}, {"Panels/A", "Panels/A/Inner", "Panels/A/Quiet"}},
        {"HideInner", {"Inner:ping"}, {"Panels/A", "Panels/A/Quiet"}},
        {"HideA", {"A:ping"}, {}},
    };
    // Holds each path the steps can expect to show. A path listed here but absent from a step's
    // showing list must be hidden, as Panels/C is throughout.
    const char* all[] = {"Panels/A", "Panels/A/Inner", "Panels/A/Quiet", "Panels/B", "Panels/C"};
    int n = 0;
    for (const auto& step : steps) {
        // Numbers the steps from 1 in failure messages, since the same button is clicked in
        // several of them.
        SCOPED_TRACE(std::to_string(++n) + ": " + step.click);
        // Cleared per step, so the comparison below sees only the hide lists of this click.
        journal().clear();
        // Runs the handlers directly, without asking whether the button could be clicked.
        runAll(canvas->find(step.click)->widgetAs<Button>()->onClick);
        EXPECT_EQ(journal(), step.left);
        for (const char* path : all) {
            // Compared as strings, because == on two const char* would compare addresses.
            bool want = std::find_if(step.showing.begin(), step.showing.end(), [&](const char* p) {
                            return std::string(p) == path;
                        }) != step.showing.end();
            EXPECT_EQ(shown(path), want) << path;
        }
    }
}

TEST(Panels, ABadHandlerOrHideListFailsTheLoad) {
    // Each entry is the content of the objects list with one mistake in it. The showOnly of a root
    // fails because the verb hides the panel's siblings under a common parent, and a root has no
    // parent.
    const struct {
        const char* what;
        std::string objects;
        std::string message;
    } cases[] = {
        {"showOnly of nothing", button("B", R"({"showOnly": "Gone/Panel"})"),
         "object 'B': field 'onClick': showOnly: no object at path 'Gone/Panel'"},
        {"showOnly of a root", button("B", R"({"showOnly": "B"})"),
         "object 'B': field 'onClick': showOnly: 'B' is a root"},
        {"two verbs in one handler", button("B", R"({"show": "B", "hide": "B"})"),
         "field 'onClick': show: a handler does one thing"},
        {"a path that is no text", button("B", R"({"hide": 3})"),
         "field 'onClick': hide: expected a path"},
        {"a misspelt key beside a call",
         button("B", R"({"call": "Recorder.Ping", "objekt": "B"})") +
             R"(, {"name": "R", "components": [{"type": "Recorder"}]})",
         "field 'onClick': handler: unknown property 'objekt'"},
        {"a hide list that is no list", R"({"name": "P", "onHide": {"hide": "P"}})",
         "object 'P': field 'onHide': expected a list of handlers"},
        {"a bad handler in a hide list", R"({"name": "P", "onHide": [{"showOnly": "Q"}]})",
         "object 'P': field 'onHide': showOnly: no object at path 'Q'"},
        {"a misspelt hide list", R"({"name": "P", "onHid": []})",
         "object 'P': unknown property 'onHid'"},
    };
    auto r = registry();
    for (const auto& c : cases) {
        auto loaded =
            SceneLoader::parse(R"({"objects": [)" + c.objects + "]}", r, "t", "scenes/t.json");
        // A failed load gives no scene at all, not one with the bad handler left out.
        EXPECT_EQ(loaded.scene, nullptr) << c.what;
        // Searched for as a part of the error, so an entry may leave out the file name and the
        // object where they are not the point.
        EXPECT_NE(loaded.error.find(c.message), std::string::npos)
            << c.what << ": " << loaded.error;
    }
}

}  // namespace
}  // namespace zuvo::testing
