#include <gtest/gtest.h>

#include <cctype>

#include "BattleRun.h"
#include "games/battle/BattleControls.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Widgets.h"

namespace zuvo::testing {
namespace {

// How the help names a key that the screen binds.
std::string spoken(const std::string& key) {
    if (key == "space") return "Space";
    if (key == "up" || key == "down" || key == "left" || key == "right") return "arrow keys";
    if (key == "mouse") return "left mouse button";
    std::string upper = key;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

// The help of --help and the manual page names every key the battle's kit binds, on the row of
// its control, and every control of the kit has a row.
TEST(BattleControlsHelp, NamesEveryControlAndKeyTheScreenBinds) {
    BattleRun run;
    run.enter();
    int controls = 0;
    run.harness().engine().forEachRoot([&](GameObject& root) {
        forEachObject(root, [&](GameObject& o) {
            auto* t = o.widgetAs<TouchControl>();
            if (!t) return;
            ++controls;
            const battle::ControlHelp* row = nullptr;
            for (const auto& r : battle::kControlHelp)
                if (t->name == r.control) row = &r;
            ASSERT_NE(row, nullptr) << t->name << " has no line in the help";
            std::string keys = std::string(" ") + row->keys + " ";
            for (const std::string& key : t->keys)
                EXPECT_NE(keys.find(" " + spoken(key) + " "), std::string::npos)
                    << t->name << ": " << key << " is not in \"" << row->keys << "\"";
        });
    });
    EXPECT_GE(controls, 6);
}

}  // namespace
}  // namespace zuvo::testing
