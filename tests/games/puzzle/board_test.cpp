// The board on its real screen: the deal from the template, the shuffle, pairs and mismatches,
// the clicks it refuses, the end of the board and the clearing of the cards.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "games/puzzle/PuzzleSteps.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"

namespace zuvo::testing {
namespace {

constexpr float kTemplateX = -18, kTemplateY = -32;  // where the screen places the template

// The face-down cards as column * 10 + row, so 21 is column 2, row 1. It looks up all 16 cards, so
// it needs a board whose cards are still there.
std::vector<int> faceDown(AppRun& s) {
    std::vector<int> down;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (card(s, c, r).faceDown()) down.push_back(c * 10 + r);
    return down;
}

// One app opens the screen again for each seed, so score and cards must also start afresh after an
// earlier board.
TEST(Deal, EveryIdLiesOnTwoCardsOfTheGridAndTheTemplateIsTheFirst) {
    AppRun s;
    for (std::uint64_t seed : {1u, 2u, 99u}) {
        s.seed(seed);
        s.open(screens::kPuzzle);
        SceneController& b = board(s);
        EXPECT_EQ(&card(s, 0, 0), b.originalCard) << "the template is the card at (0, 0)";
        std::map<int, int> cardsOfId;
        for (int c = 0; c < 4; ++c) {
            for (int r = 0; r < 4; ++r) {
                MainCard& m = card(s, c, r);
                ++cardsOfId[m.id()];
                const Vec3 at = m.gameObject().transform.position;
                // Columns stand 12 apart and rows 17: the card at column 3, row 3 lies at (18,
                // 19).
                EXPECT_FLOAT_EQ(at.x, kTemplateX + 12.0f * c) << c << r;
                EXPECT_FLOAT_EQ(at.y, kTemplateY + 17.0f * r) << c << r;
                EXPECT_EQ(m.gameObject().widgetAs<SpriteRenderer>()->sprite,
                          "card" + std::to_string(m.id() + 1));
                EXPECT_TRUE(m.faceDown());
            }
        }
        // Eight different ids with two cards each fill the 16 places, so no id is missing or dealt
        // too often.
        ASSERT_EQ(cardsOfId.size(), 8u) << "seed " << seed;
        for (auto [id, n] : cardsOfId) EXPECT_EQ(n, 2) << "id " << id << ", seed " << seed;
        EXPECT_EQ(b._score, 0);
        EXPECT_EQ(s.text("Score"), "Score: 0");
    }
}

// The ids by column (outer) and row (inner, row 0 at the bottom) that seed 1 deals.
TEST(Deal, IsPinnedByTheSeedAndReadsTheShuffleRowByRow) {
    // No seed is set here, so the run uses its default, which must deal like Random(1) below. A
    // change to the number or order of draws before the deal would alter this board.
    AppRun s;
    s.open(screens::kPuzzle);
    const int dealt[4][4] = {{1, 0, 6, 2}, {1, 7, 6, 5}, {4, 5, 3, 7}, {0, 3, 4, 2}};
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_EQ(card(s, c, r).id(), dealt[c][r]) << c << r;

    // The same deal from the shuffle as written: j from i to the end, entry r * 4 + c.
    Random random(1);
    std::vector<int> ids{0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7};
    for (int i = 0; i < 16; ++i) std::swap(ids[i], ids[random.rangeInclusive(i, 15)]);
    // The shuffled list is read row by row: column 1, row 2 takes ids[9], a 6 in the table above.
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_EQ(dealt[c][r], ids[r * 4 + c]) << c << r;
}

// Three numbers have six orders, so 60000 draws give about 10000 each, and chance moves a count by
// only about 90. The bounds of 9500 and 10500 are wide for that, yet narrow enough for the uneven
// shuffle, whose counts would lie near 8900 and 11100.
TEST(ShuffleArray, LeavesItsArgumentAndDrawsEveryOrderAlike) {
    AppRun s;
    s.open(screens::kPuzzle);
    const std::vector<int> numbers{1, 2, 3};
    std::map<std::vector<int>, int> orders;
    const int draws = 60000;
    for (int i = 0; i < draws; ++i) ++orders[board(s).ShuffleArray(numbers)];
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(orders.size(), 6u);
    // A shuffle that picks j from the whole array favours some orders by about a tenth.
    for (const auto& [order, n] : orders) {
        EXPECT_GT(n, draws / 6 * 0.95);
        EXPECT_LT(n, draws / 6 * 1.05);
    }
}

TEST(Pair, ScoresAtOnceAndStaysUp) {
    AppRun s;
    enterPuzzle(s);
    auto both = pairs(s)[3];
    turn(s, both[0].c, both[0].r);
    EXPECT_FALSE(card(s, both[0].c, both[0].r).faceDown());
    EXPECT_EQ(board(s)._firstRevealed, &card(s, both[0].c, both[0].r));
    turn(s, both[1].c, both[1].r);
    EXPECT_EQ(board(s)._score, 1);
    EXPECT_EQ(s.text("Score"), "Score: 1") << "in the frame of the second click";
    EXPECT_TRUE(board(s).canReveal());
    // Longer than the half second after which a mismatch turns back, so a matched pair that was
    // wrongly queued for turning would show.
    s.wait(2);
    EXPECT_FALSE(card(s, both[0].c, both[0].r).faceDown());
    EXPECT_FALSE(card(s, both[1].c, both[1].r).faceDown());
    EXPECT_EQ(faceDown(s).size(), 14u);
}

// Ids 0, 1 and 2 give three cards that cannot match. While two are up, canReveal is false and the
// third click is dropped, not kept for later.
TEST(Mismatch, StaysUpHalfASecondThenTurnsBackAndBlocksAThirdCard) {
    AppRun s;
    enterPuzzle(s);
    auto p = pairs(s);
    Place a = p[0][0], b = p[1][0], third = p[2][0];
    turn(s, a.c, a.r);
    turn(s, b.c, b.r);
    EXPECT_FALSE(board(s).canReveal());
    turn(s, third.c, third.r);
    EXPECT_TRUE(card(s, third.c, third.r).faceDown()) << "two cards are up";
    s.wait(0.4f);
    EXPECT_FALSE(card(s, a.c, a.r).faceDown());
    EXPECT_FALSE(card(s, b.c, b.r).faceDown());
    // Together with the frames the clicks took, this passes the half second.
    s.wait(0.1f);
    EXPECT_TRUE(card(s, a.c, a.r).faceDown());
    EXPECT_TRUE(card(s, b.c, b.r).faceDown());
    EXPECT_EQ(board(s)._score, 0);
    EXPECT_EQ(s.text("Score"), "Score: 0");
    EXPECT_TRUE(board(s).canReveal());
    turn(s, third.c, third.r);
    EXPECT_FALSE(card(s, third.c, third.r).faceDown()) << "the board takes cards again";
}

// A second click that counted would compare the card with itself, find equal ids and score a pair
// out of one card.
TEST(Click, OnAFaceUpCardDoesNothing) {
    AppRun s;
    enterPuzzle(s);
    auto first = pairs(s)[5][0];
    turn(s, first.c, first.r);
    turn(s, first.c, first.r);
    EXPECT_EQ(board(s)._secondRevealed, nullptr) << "the card was not turned a second time";
    EXPECT_EQ(board(s)._score, 0);
    EXPECT_EQ(faceDown(s).size(), 15u);
}

// Seven pairs leave the board running; the eighth shows the solved panel, stops the countdown and
// takes down the banner.
TEST(EndOfBoard, TheEighthPairFreezesTheTimeShowsContinueAndEndsTheBoardOnce) {
    AppRun s;
    enterPuzzle(s);
    s.wait(1.1f);  // the banner loads
    EXPECT_TRUE(s.services().adverts.bannerShown());
    for (int id = 0; id < 7; ++id) matchPair(s, id);
    EXPECT_FALSE(s.shown("Canvas/Solved"));
    matchPair(s, 7);
    EXPECT_EQ(s.text("Score"), "Score: 8");
    EXPECT_TRUE(s.shown("Canvas/Solved"));
    s.frames(1);  // each card shows the continue control in its update after the label's
    EXPECT_TRUE(s.shown("Canvas/Solved/Continue"));
    EXPECT_EQ(s.engine().findObject("Board"), nullptr) << "the board's own object is gone";
    EXPECT_FALSE(s.services().adverts.bannerShown());
    EXPECT_EQ(s.timesLogged("Banner Kapatıldı"), 1);

    // Compared for exact equality after five more seconds, as a stopped countdown subtracts
    // nothing at all.
    const float frozen = countdown(s).zaman;
    s.wait(5);
    EXPECT_EQ(countdown(s).zaman, frozen);
    EXPECT_EQ(countdown(s).zamantext->style.color, (Color{0, 1, 0, 1}));
    // Still one, although five seconds of updates have run since: the ending does not repeat
    // itself.
    EXPECT_EQ(s.timesLogged("Banner Kapatıldı"), 1);
    EXPECT_TRUE(faceDown(s).empty());
}

TEST(Devam, ClearsEveryCardAndOpensTheAnalysis) {
    AppRun s;
    enterPuzzle(s);
    solveBoard(s);
    // The continue control appears in a card's update, one frame after the last pair, so clicking
    // without this frame would come too early.
    s.frames(1);
    s.click("Canvas/Solved/Continue");
    EXPECT_TRUE(s.shown("Canvas/Analysis"));
    EXPECT_FALSE(s.shown("Canvas/Solved"));
    // The parent "Game" stays and only its children go. The score text is untouched by the
    // clearing.
    EXPECT_TRUE(s.object("Game").children().empty()) << "every card removed itself";
    EXPECT_EQ(s.text("Score"), "Score: 8");
}

}  // namespace
}  // namespace zuvo::testing
