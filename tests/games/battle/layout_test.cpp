#include <gtest/gtest.h>

#include <algorithm>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>
#include <limits>

#include "BattleRun.h"
#include "platform/engine/GameObject.h"
#include "platform/layout/SceneLayout.h"
#include "platform/layout/WorldView.h"
#include "platform/world/Space.h"

namespace zuvo::testing {
namespace {

constexpr float kBannerTop = 1280 - 100;  // the advert banner's strip along the bottom

// Where a solid of the world shows on the canvas: the box around its projected corners.
Rect onCanvas(const GameObject& solid, const WorldView& view) {
    glm::mat4 world = worldMatrix(solid);
    float left = std::numeric_limits<float>::max(), top = left, right = -left, bottom = -left;
    for (int i = 0; i < 8; ++i) {
        glm::vec4 corner(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f, 1);
        Projected p = view.project(glm::vec3(world * corner));
        left = std::min(left, p.canvas.x), right = std::max(right, p.canvas.x);
        top = std::min(top, p.canvas.y), bottom = std::max(bottom, p.canvas.y);
    }
    return {left, top, right - left, bottom - top};
}

bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The gun in the player's hand lies under no control of the play screen (the kit's buttons,
// the stick, the ammo and health read-outs) and ends above the advert banner.
TEST(BattleLayout, TheGunLiesUnderNoControlAndAboveTheBanner) {
    BattleRun run;
    run.enter();
    run.frames(1);
    WorldView view(run.harness().engine().camera());
    SceneLayout layout = SceneLayout::build(run.harness().engine());
    std::vector<const Placed*> controls;
    for (const Placed& p : layout.items()) {
        if (p.world || !p.object->widget() || p.object->name == "FreeLookTouchPad") continue;
        if (p.object->path().starts_with("Canvas/Play/") && p.rect.y > 700) controls.push_back(&p);
    }
    ASSERT_GE(controls.size(), 6u);
    int solids = 0;
    forEachObject(run.object("Player/Eyes/Gun"), [&](GameObject& o) {
        if (!o.mesh || !o.activeInHierarchy()) return;
        ++solids;
        Rect r = onCanvas(o, view);
        EXPECT_LE(r.y + r.h, kBannerTop) << o.path() << " reaches under the banner";
        for (const Placed* c : controls)
            EXPECT_FALSE(overlap(r, c->rect)) << o.path() << " lies under " << c->object->path();
    });
    EXPECT_GE(solids, 5);
}

}  // namespace
}  // namespace zuvo::testing
