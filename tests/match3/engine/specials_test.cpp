// What special pieces hit. Waffles stand still and go with one hit, so they show a blast's shape.

#include "engine/audio/audio_source.h"
#include "match3/engine/running.h"
#include "match3/engine/specials/elim_square_striped_cmd.h"
#include "match3/engine/unjudged_board_test.h"
#include "match3/model/config/game_config.h"
#include "settings/audio/audio_manager.h"

namespace match3::test {
namespace {

class Match3Specials : public UnjudgedBoardTest {
protected:
    // Drags a piece onto the one in the middle of a board of waffles.
    void Combine(const std::string& dragged, const std::string& other) {
        Open(Filled(7, 7, "waffle", {{{3, 2}, dragged}, {{3, 3}, other}}));
        Swap({3, 2}, {3, 3});
        Settle();
    }
    void SetOff(int row, int col) {
        Rules().EliminateCell(CellAt(row, col), ElimSource::Undefined);
        Rules().Unsettle();
    }
    int Gone() const { return static_cast<int>(std::ranges::count(Shape(), '.')); }
    static bool IsHeld(int row, int col) { return Rules().Commander_.IsContainDelayRecvs(CellAt(row, col).Get()); }
};

// No piece of the game's own stops a line blast: a test marks one that does.
struct BlockingMark : ItemModel {
    static void Mark(ItemModel& item) { item.*(&BlockingMark::m_flags) |= kBlockStripedBomb; }
};

TEST_F(Match3Specials, BlastsHaveTheirShapes) {
    const char* const cases[][3] = {
        {"H", "cupcake", "####### ####### ####### ....... ####### ####### #######"},
        {"B", "cupcake", "####### ##...## #.....# #.....# #.....# ##...## #######"},
        {"H", "V", "###.### ###.### ###.### ....... ###.### ###.### ###.###"},
        {"B", "V", "##...## ##...## ....... ....... ....... ##...## ##...##"},
        {"B", "B", "##...## #.....# ....... ....... ....... #.....# ##...##"},
        {"C", "C", "....... ....... ....... ....... ....... ....... ......."},
        {"bomb:vertandbomb", "cupcake", "###.### ##...## #.....# ....... #.....# ##...## ###.###"},
    };
    for (const auto& [dragged, other, shape] : cases) {
        Combine(dragged, other);
        EXPECT_EQ(Shape(), shape) << dragged << " with " << other;
        EXPECT_EQ(Level().Moves(), 19);
    }
}

TEST_F(Match3Specials, PlanesBlastAPlusAndFlyOn) {
    Combine("P", "cupcake");
    EXPECT_EQ(Gone(), 5 + 1);
    Combine("P", "P");
    EXPECT_EQ(Gone(), 5 + 3);

    Open("H P waffle - waffle waffle waffle");
    Swap({0, 0}, {0, 1});
    Settle();
    EXPECT_EQ(Shape(), ".......") << "the striped piece goes off where the plane lands";

    Open("B P");
    Swap({0, 0}, {0, 1});
    Settle();
    EXPECT_EQ(Controller().levelLog.bombExplode, 1) << "with nowhere to fly, the cargo is lost";
}

TEST_F(Match3Specials, ALineBlastWearsWallsAndSetsOffBombs) {
    Open("- - - - waffle; H+wall:right:2 waffle+wall:right:1 - waffle:2 V");
    ASSERT_TRUE(Rules().TriggerBombByClick(CellAt(0, 0)));
    EXPECT_TRUE(CellAt(0, 3)->IsCellLockedThisFrameByBomb());
    Settle();
    EXPECT_EQ(Shape(), "..... ...#.");
    EXPECT_EQ(Rules().Grid->GetBorder(0, 0, Direction::Right)->Hp, 1);
    EXPECT_FALSE(Rules().Grid->GetBorder(0, 1, Direction::Right));
    EXPECT_EQ(Level().Moves(), 19);
}

TEST_F(Match3Specials, AColourBombTakesItsPartnersColour) {
    Open("C r b r g r", "generators manual; goal red 9");
    EXPECT_FALSE(Rules().TriggerBombByClick(CellAt(0, 0)));
    Swap({0, 0}, {0, 1});
    Settle();
    EXPECT_EQ(Picture(), "_ _ b _ g _");
    EXPECT_EQ(Level().targets[0]->NumElim, 3);

    Open("- - r - -; r r C r b");
    Swap({1, 2}, {0, 2});
    Settle();
    EXPECT_EQ(Picture(), "- - _ - -; _ _ V _ b") << "the swap's own match still forms its piece";
}

TEST_F(Match3Specials, ColourlessBombsShareOutTheColoursOfThisLevel) {
    const char* const board = "C C r b r g r b y";
    Open(board, "generators manual; goal red 9");
    SetOff(0, 0);
    Settle();
    EXPECT_EQ(Picture(), "_ C r _ r g r _ y") << "a goal's colour is spared";

    Open(board);
    SetOff(0, 0);
    SetOff(0, 1);
    Settle();
    EXPECT_EQ(Picture(), "_ _ _ _ _ g _ _ y");
}

TEST_F(Match3Specials, WhatAColourBombConvertsOrNotCountsOnce) {
    Open("C P - r - clock:red:sub9 - r", "generators manual; goal clock:red 5");
    Swap({0, 0}, {0, 1});
    Settle();
    EXPECT_EQ(Shape(), "........");
    EXPECT_EQ(Level().targets[0]->NumElim, 1);

    Open("C B - r waffle - r", "generators manual; goal red 5");
    Swap({0, 0}, {0, 1});
    Settle();
    EXPECT_EQ(Shape(), ".......");
    EXPECT_EQ(Level().targets[0]->NumElim, 2);
}

TEST_F(Match3Specials, FourMirrorsGoOffInPlaceOfForming) {
    Open("waffle waffle magicmirror waffle waffle; magicmirror magicmirror r magicmirror waffle");
    Swap({1, 2}, {0, 2});
    Settle();
    EXPECT_EQ(Shape(), "....# .....");
}

// The lanes along the rows all meet blockers within a step, and the sweep across reaches the middle's cells after that:
// the rows' sweep still runs on to the edges, so those cells are held as long as the ones that it reached itself.
TEST_F(Match3Specials, ABlockedCrossSweepsOnToTheEdges) {
    const std::vector<GridPosition> blockers{{2, 3}, {3, 3}, {4, 3}, {2, 4}, {3, 4}, {4, 4}};
    std::map<GridPosition, std::string> others;
    for (const GridPosition pos : blockers) {
        others[pos] = "waffle:3";
    }
    Open(Filled(7, 7, "waffle", others));
    for (const GridPosition pos : blockers) {
        BlockingMark::Mark(*CellAt(pos.row, pos.col)->Element);
    }
    Rules().Commander_.Run<ElimSquareStripedCmd>(GridPosition{3, 3});
    Rules().Unsettle();
    RunFor(0.8);
    EXPECT_TRUE(IsHeld(2, 2) && IsHeld(4, 2)) << "the middle of the cross waits longer for its refill";
    EXPECT_FALSE(IsHeld(1, 2)) << "beyond the middle, it does not";
    Settle();
    EXPECT_EQ(Shape(), "##.#### ##.#### ##.#### ##.#### ##.#### ##.#### ##.####");
}

// The row's arm meets the blocker at the centre first; the column's arm finds the centre hit already, and goes on.
TEST_F(Match3Specials, ACrossPassesTheCentreThatItHasHit) {
    Open(Filled(5, 5, "waffle", {{{2, 2}, "waffle:3"}}));
    BlockingMark::Mark(*CellAt(2, 2)->Element);
    Rules().TriggerProp(CellAt(2, 2), PropsType::Brush);
    Settle();
    EXPECT_EQ(Shape(), "##.## ##.## ###.. ##.## ##.##");
}

// A match reaches a mirror under ice that it has made a line piece, as a match of mirrors does: the piece fires
// without being used up, and stays as a mirror.
TEST_F(Match3Specials, ACoveredMirrorLinePieceStaysAsAJelly) {
    Open("waffle magicmirror+iceblock:2 waffle");
    CellAt(0, 1)->Element->Type = ElementType::Bomb;
    CellAt(0, 1)->Element->SubType = ToInt(BombType::Horizontal);
    Rules().EliminateCell(CellAt(0, 1), ElimSource::Match);
    Rules().Unsettle();
    Settle();
    EXPECT_EQ(Shape(), ".#.");
    const Shared<ElementModel>& mirror = CellAt(0, 1)->Element;
    EXPECT_EQ(mirror->Type, ElementType::Jelly);
    EXPECT_EQ(mirror->Color(), ElementColor::MagicMirror);
    EXPECT_TRUE(mirror->IsMatchElement() && mirror->IsElimByMatch()) << "it matches as a jelly does";
    EXPECT_TRUE(Running::ViewOf(mirror));
    EXPECT_EQ(CellAt(0, 1)->Obstacle->Hp(), 1);
}

int rocketsHeard = 0;
void HearRocket(const engine::AudioClip& clip) {
    if (&clip == AudioManager::rocket.Clip().Get())
        ++rocketsHeard;
}

// The three lines along the rows ask for the rocket at one moment, and those across stay silent; the limiter of
// starts lets one of the three be heard.
TEST_F(Match3Specials, ASquareAndALinePieceSoundTheRocketOnce) {
    engine::AudioSource::ClipStarted().Subscribe(HearRocket);
    Combine("B", "V");
    engine::AudioSource::ClipStarted().Unsubscribe(HearRocket);
    EXPECT_EQ(rocketsHeard, 1);
}

TEST_F(Match3Specials, TheOlderSquareBombGoesOffTwice) {
    // The older rules are this test's alone: those in force come back as it ends, where in a process shared with
    // later tests every later board, the shipped levels' robots among them, played by these.
    struct RulesAside {
        bool planes = std::exchange(GameConfig::UsePlaneReplaceSquareBomb, false);
        int hops = std::exchange(GameConfig::HOP_TYPE, 1);
        ~RulesAside() {
            GameConfig::UsePlaneReplaceSquareBomb = planes;
            GameConfig::HOP_TYPE = hops;
        }
    } const olderRules;
    Open("waffle:3 waffle:2 bomb:square waffle:3 waffle");
    SetOff(0, 2);
    Settle();
    EXPECT_EQ(Shape(), "#..##");
    EXPECT_EQ(CellAt(0, 3)->Element->Hp(), 1);
}

} // namespace
} // namespace match3::test
