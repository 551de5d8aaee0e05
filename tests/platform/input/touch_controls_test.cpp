/*
 * Feeds controls by name between frames and reads them back after beginFrame, which turns what was
 * fed into the state of one frame. A held control stays held until a release is fed, while the
 * pressed mark and a pad's summed moves last one frame. beginFrame also returns the axes that
 * started or stopped moving.
 */
#include <gtest/gtest.h>

#include "platform/input/TouchControls.h"

namespace zuvo {
namespace {

TEST(TouchControls, WhatWasFedBetweenFramesIsTheNextFramesState) {
    TouchControls c;
    c.press("Fire");
    EXPECT_FALSE(c.held("Fire"));  // not before the frame begins
    c.beginFrame();
    EXPECT_TRUE(c.held("Fire"));
    EXPECT_TRUE(c.pressedThisFrame("Fire"));
    c.beginFrame();
    EXPECT_TRUE(c.held("Fire"));
    EXPECT_FALSE(c.pressedThisFrame("Fire"));
    c.release("Fire");
    c.beginFrame();
    EXPECT_FALSE(c.held("Fire"));
    EXPECT_TRUE(c.releasedThisFrame("Fire"));
    EXPECT_FALSE(c.held("Jump"));  // a control nobody touched
}

TEST(TouchControls, APressAndReleaseBetweenTwoFramesIsSeenAsBoth) {
    TouchControls c;
    c.press("Jump");
    c.release("Jump");
    c.beginFrame();
    EXPECT_TRUE(c.pressedThisFrame("Jump"));
    EXPECT_TRUE(c.releasedThisFrame("Jump"));
    EXPECT_FALSE(c.held("Jump"));
}

TEST(TouchControls, JoysticksReportStartsAndStopsAndPadsAddUpTheirMoves) {
    TouchControls c;
    c.setAxis("Move", {0, 1});
    c.addDelta("Look", {3, 1});
    c.addDelta("Look", {2, -1});
    auto moves = c.beginFrame();
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0], (std::pair<std::string, bool>{"Move", true}));
    EXPECT_EQ(c.delta("Look"), (Vec2{5, 0}));
    c.setAxis("Move", {0.5f, 1});
    EXPECT_TRUE(c.beginFrame().empty());  // still moving
    EXPECT_EQ(c.delta("Look"), (Vec2{0, 0}));
    // Back at zero the axis counts as stopped, told as false; going from {0, 1} to {0.5, 1} above
    // told nothing.
    c.setAxis("Move", {0, 0});
    moves = c.beginFrame();
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_FALSE(moves[0].second);
}

}  // namespace
}  // namespace zuvo
