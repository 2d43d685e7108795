/*
 * Opens small boards from picture strings, hits single cells and checks what the devices on them
 * do, read from the board's shape, the goal counts and the views. A picture lists its rows from
 * the top down, so the last one is row 0 and (2, 0) is the left end of the top row of three. A hit
 * unsettles the board, eliminates the cell and starts the side elimination. The board must then
 * settle before its end state can be read; tests that look at the middle of an action run the
 * clock themselves first.
 */
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "match3/engine/running.h"
#include "match3/engine/unjudged_board_test.h"
#include "match3/mechanics/views/blocker_views.h"
#include "match3/mechanics/views/element_door.h"
#include "match3/mechanics/views/red_carpet_addition.h"
#include "match3/view/elements/fly_mob_platform.h"
#include "match3/view/grid.h"

namespace match3::test {
namespace {

class Devices : public UnjudgedBoardTest {
protected:
    // One that the level sends in from beside the board waits on a perch out of sight, and flies from there. The
    // jelly at (0, 4) is its target.
    void AFlyMobWaitsBesideTheViewAndFliesIn() {
        Level().flyMobCreateList = {ElementColor::Red};
        ASSERT_TRUE(Rules().CreateAlternateFlyMobs(true));
        const Shared<ElementModel> mob = Rules().AlternateFlyMobs.back();
        const Ref<Element> view = Running::ViewOf(mob);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->Object()->Parent(), Controller().alternateFlyMobPlatform->GetMobByIndex(0));
        // The viewport's width runs from 0 to 1, so an x above 1 lies past the right edge.
        const Vector3 seen = engine::Camera::Main()->WorldToViewportPoint(view->Object()->Position());
        EXPECT_GT(seen.x, 1) << seen.x << "," << seen.y;

        Engine::FlyMobTargets targets{{ElementColor::Red, {{ElementType::Jelly, {CellAt(0, 4)}}}}};
        Rules().Unsettle();
        // The last argument is the cell that the mob leaves. This one stands on none and passes
        // null, where a mob on the board passes its own cell.
        ASSERT_TRUE(Rules().TryFlyMobAction(mob, targets, nullptr));
        Settle();
        EXPECT_EQ(CellAt(0, 4)->Element, mob);
        // The view is kept through the flight and changes its parent from the platform to the
        // grid's holder.
        EXPECT_EQ(Running::ViewOf(mob), view);
        EXPECT_EQ(view->Object()->Parent(), Grid::Current()->GetHolder(GridHolderType::Elements));
    }

    void OpenWith(std::string_view picture, std::string_view goals) {
        Open(picture, fmt::format("{}; {}", kNoRefill, goals));
    }

    // As a blast does.
    static void Hit(int row, int col) {
        // Nothing here waits, so several hits can be given before one Settle and their effects
        // overlap.
        Rules().Unsettle();
        Rules().EliminateCell(CellAt(row, col), ElimSource::Bomb);
        Rules().StartSideEliminate();
    }
    void HitAndSettle(int row, int col) {
        Hit(row, col);
        Settle();
    }

    // Goals are numbered from 0 in the order in which the settings name them; at() throws for an
    // index beyond them.
    static int Collected(int goal = 0) { return Level().targets.at(goal)->NumElim; }
    static int CountJellies(ElementColor color) {
        return engine::CountOf(Engine::GetActiveCells(*Rules().Grid, ElementType::Jelly, color));
    }
    template <class View>
    static Ref<View> ViewAt(int row, int col) {
        return Running::ViewOf(CellAt(row, col)->Element).template As<View>();
    }
    // "=" for each cell of the row whose carpet lies flat.
    static std::string Carpet(int row) {
        std::string line;
        for (int col = 0; col < Rules().Grid->colSpan(); ++col) {
            const auto view = Running::Board().GetAddition(CellAt(row, col)->Addition()).As<RedCarpetAddition>();
            // A cell without a carpet gives an empty view and a carpet on the move has another
            // state, so both show as a dot.
            line += view && view->state() == RedCarpetAddition::State::Still ? '=' : '.';
        }
        return line;
    }
};

TEST_F(Devices, AFullLawnmowerClearsItsLineAndLeaves) {
    OpenWith("r - r - - -; - - - - - -; lawnmower:red:2:right b waffle:3 - g+tiles -", "goal lawnmower 1");
    HitAndSettle(2, 0);
    EXPECT_EQ(Shape(), "..#... ...... ###.#.");
    // The second red fills the mower, which asks for two. It drives right along row 0 and takes
    // the waffle of 3 and the tiles in the same pass, then is gone itself.
    HitAndSettle(2, 2);
    EXPECT_EQ(Shape(), "...... ...... ......");
    EXPECT_FALSE(CellAt(0, 4)->HasAddition());
    EXPECT_EQ(Collected(), 1);
}

TEST_F(Devices, LawnmowersFillInTurnAndCountEvenWithNowhereToGo) {
    OpenWith("lawnmower:red:1:up:sub2 lawnmower:red:1:up:sub1 - r - b - r", "goal lawnmower 2");
    HitAndSettle(0, 3);
    HitAndSettle(0, 5);
    // The red at column 3 went to the mower marked sub1, at column 1, which left although there is
    // no row above it. The blue at column 5 fills nothing, so the mower marked sub2 still waits
    // for the red at column 7.
    EXPECT_EQ(Shape(), "#......#");
    HitAndSettle(0, 7);
    EXPECT_EQ(Collected(), 2);
}

TEST_F(Devices, ALawnmowerSetsOffOneInItsWay) {
    OpenWith("- - b - -; r - g - -; lawnmower:red:1:right - lawnmower:blue:9:up - y", "goal lawnmower 2");
    // The red mower drives along row 0 and meets the blue one, which has none of its nine. That
    // one goes up column 2 all the same, while the red one carries on to the yellow at column 4.
    HitAndSettle(1, 0);
    EXPECT_EQ(Shape(), "..... ..... .....");
    EXPECT_EQ(Collected(), 2);
}

TEST_F(Devices, EveryThirdHitOnABucketTurnsThreeJelliesPurple) {
    Open("popcornbucket - r - g - markedjelly:red - b - p");
    // One jelly is purple from the start, and the third hit turns the red, the green and the blue,
    // which makes 4. The marked jelly is passed over until the sixth hit, when no plain one is
    // left to turn.
    for (const int purple : {1, 1, 4, 4, 4}) {
        HitAndSettle(0, 0);
        EXPECT_EQ(CountJellies(ElementColor::Purple), purple);
    }
    EXPECT_EQ(CellAt(0, 6)->Element->Color(), ElementColor::Red);
    HitAndSettle(0, 0);
    EXPECT_EQ(CellAt(0, 6)->Element->Name(), "MarkedJellyPurple");
}

// While a bucket throws its popcorn, or a full lawnmower waits to set off, a swap elsewhere waits too.
TEST_F(Devices, TheBoardTakesNoSwapWhileABucketThrowsOrAMowerWaitsToGo) {
    const std::tuple<const char*, const char*, GridPosition, std::string_view> cases[] = {
        {"- - - - cupcake; popcornbucket:101 - r - g", "goal pink 9", {0, 0}, "TriggerPopcornBucketCmd"},
        {"- - - - cupcake; lawnmower:red:1:right - r - -", "goal lawnmower 1", {0, 2}, "DelayElimLawnmower"},
    };
    for (const auto& [picture, goals, hit, command] : cases) {
        SCOPED_TRACE(command);
        OpenWith(picture, goals);
        Hit(hit.row, hit.col);
        // The commander's text names the commands in hand, so this stops the clock while the
        // device is still at work. The cell at (1, 4) lies away from the device and must be locked
        // then, and free again after settling.
        ASSERT_TRUE(RunUntil([&] { return engine::Contains(Rules().Commander_.ToString(), command); }, 3));
        EXPECT_TRUE(CellAt(1, 4)->IsCellLockedPlayerSwapThisFrame());
        Settle();
        EXPECT_FALSE(CellAt(1, 4)->IsCellLockedPlayerSwapThisFrame());
    }
}

TEST_F(Devices, ARollCarpetsItsRowUntilSomethingStopsIt) {
    OpenWith("r b+tiles g waffle redcarpetrolls y+redcarpet r endlesswell b", "goal redcarpet 9");
    // The carpet runs both ways from column 4: left over the waffle's cell as far as the tiles at
    // column 1, right as far as the well at column 7. Hitting column 6 takes one piece of it up,
    // and that is what the goal counts.
    HitAndSettle(0, 4);
    EXPECT_EQ(Carpet(0), "..=====..");
    HitAndSettle(0, 6);
    EXPECT_EQ(Carpet(0), "..====...");
    EXPECT_EQ(Collected(), 1);
}

TEST_F(Devices, ABrokenButtonTakesItsGroupAlongInWaves) {
    OpenWith("button:2:sub1 button:4:sub1 button:sub1 button:sub2 button:sub1+pretzel button:sub1", "goal button 9");
    HitAndSettle(0, 0);
    EXPECT_EQ(Shape(), "######");
    // The first hit left the button of 2 standing. The second breaks it, and after a quarter of a
    // second the wave has reached column 1, which goes despite its 4. Column 3 belongs to another
    // group and column 4 is held by its pretzel, so four are collected.
    Hit(0, 0);
    RunFor(0.25);
    EXPECT_EQ(Shape(), "..####");
    Settle();
    EXPECT_EQ(Shape(), "...##.");
    EXPECT_EQ(Collected(), 4);
}

TEST_F(Devices, AChainFallsWithItsLastLock) {
    Open("lock:red b+chain:red _+chain:red lock:red g+chain:blue lock:blue");
    HitAndSettle(0, 0);
    EXPECT_TRUE(CellAt(0, 1)->HasChain());
    // The second red lock was the last of its colour, so both red chains fall, the one on the
    // empty cell too. The blue chain still has its lock.
    HitAndSettle(0, 3);
    EXPECT_FALSE(CellAt(0, 1)->HasChain() || CellAt(0, 2)->HasChain());
    EXPECT_TRUE(CellAt(0, 4)->HasChain());
}

TEST_F(Devices, KeysOpenTheDoorsInTurn) {
    OpenWith("_ _ _ _ - - - - - -; door:2:sub2 _ door:1:sub1 _ - key:red key:blue key:green key:red -", "goal door 2");
    // A direct hit does nothing to a door. The first key then goes to the door marked sub1, and
    // the other keeps its 2.
    HitAndSettle(0, 0);
    HitAndSettle(0, 5);
    EXPECT_EQ(CellAt(0, 0)->Element->Hp(), 2);
    EXPECT_EQ(Collected(), 1);
    // Three keys fly at once to a door that needs two; the spare one leaves the board as well.
    for (const int col : {6, 7, 8})
        Hit(0, col);
    Settle();
    EXPECT_EQ(Shape(), ".......... ..........");
    EXPECT_EQ(Collected(), 2);
}

TEST_F(Devices, KeysReachTheDoorFromAnyKindOfMatch) {
    Open("_ _ - - - key:red - - - - - - -; door:5 _ - key:red key:red b key:red - C key:green - key:green -");
    // The red key comes down between the others and makes a match of four, at columns 3 to 6,
    // which takes the door from 5 to 1.
    Swap({1, 5}, {0, 5});
    Settle();
    EXPECT_EQ(CellAt(0, 0)->Element->Hp(), 1);
    // Swapped with a green key, the piece drawn as C takes both green ones, though they do not
    // touch.
    Swap({0, 8}, {0, 9});
    Settle();
    EXPECT_EQ(Count(ElementType::Door) + Count(ElementType::Key), 0);
}

TEST_F(Devices, KeysArriveApartAndAlwaysFlyForAWhile) {
    Open("_ _; door:5 _");
    const auto door = ViewAt<ElementDoor>(0, 0);
    EXPECT_FLOAT_EQ(door->CorrectFlyTime(1.8f), 1.8f);
    EXPECT_GT(door->CorrectFlyTime(1), 0.1f);
    RunFor(2);
    // An arrival asked for at 1.25, just 0.05 after the one at 1.2, is put off to 1.5, so that 0.3
    // lies between them. The two seconds run before let the earlier arrivals pass.
    door->CorrectFlyTime(1.2f);
    EXPECT_NEAR(door->CorrectFlyTime(1.25f), 1.5f, 1e-4);
}

TEST_F(Devices, LampsGoOutOnlyWhenAllAreLit) {
    OpenWith("lamp:2 lamp:2 lamp:2", "goal lamp");
    // One hit lights a lamp of 2, and further hits on a lit lamp change nothing while another is
    // dark.
    for (const int col : {0, 0, 0, 1})
        HitAndSettle(0, col);
    EXPECT_EQ(Shape(), "###");
    HitAndSettle(0, 2);
    EXPECT_EQ(Shape(), "...");
    EXPECT_EQ(Collected(), 3);
}

TEST_F(Devices, AWellGivesAtEveryHitAndOtherBlockersAtTheirLast) {
    OpenWith("_ _ - -; table:3 _ statue:2 endlesswell", "goal endlesswell 9; goal table 1; goal statue 1");
    const auto table = ViewAt<ElementTable>(0, 0);
    const Vector3 scale = table->Object()->LocalScale();
    // The jump is still playing when the hits come, and the table must end at the scale it had
    // before.
    table->ShowJump(false, 1);
    for (const int col : {0, 2, 3, 3})
        HitAndSettle(0, col);
    RunFor(1);
    EXPECT_EQ(std::ranges::count_if(table->plates, std::mem_fn(&ElementTable::Plate::IsSeated)), 2);
    EXPECT_FLOAT_EQ(table->Object()->LocalScale().x, scale.x);
    EXPECT_EQ(std::vector({Collected(0), Collected(1), Collected(2)}), std::vector({2, 0, 0}));
    // Column 1 is the table's other half, so the hits on 0 and 1 take its last two plates.
    for (const int col : {0, 1, 2})
        HitAndSettle(0, col);
    EXPECT_EQ(Shape(), ".... ...#");
    EXPECT_EQ(Collected(1) + Collected(2), 2);
}

TEST_F(Devices, AFlyMobTakesThePlaceOfAJellyOfItsColour) {
    Open("flymob:red - b - r");
    const Shared<ElementModel> mob = CellAt(0, 0)->Element;
    Engine::FlyMobTargets targets{{ElementColor::Red, {{ElementType::Jelly, {CellAt(0, 4)}}}}};
    Rules().Unsettle();
    ASSERT_TRUE(Rules().TryFlyMobAction(mob, targets, CellAt(0, 0)));
    Settle();
    EXPECT_EQ(Shape(), "..#.#");
    EXPECT_EQ(CellAt(0, 4)->Element, mob);
    // The jelly is gone and the mob itself stands on the listed cell, so no target is left.
    EXPECT_FALSE(Rules().TryFlyMobAction(mob, targets, CellAt(0, 4)));
}

TEST_F(Devices, AFlyMobFromBesideAWideBoardFliesInWithAView) {
    Open("r r b r r b r r b r r b; b - b - r b g r b y r g");
    AFlyMobWaitsBesideTheViewAndFliesIn();
}

TEST_F(Devices, AFlyMobWaitsBesideAnUprightView) {
    // Set before the board opens, so that the view is laid out for it. A failed ASSERT in the
    // helper returns from the helper alone, so the size is still put back.
    engine::Screen::SetSize(1080, 1920);
    Open("r - b - r");
    AFlyMobWaitsBesideTheViewAndFliesIn();
    engine::Screen::SetSize(1920, 1080);
}

TEST_F(Devices, ABulbLightsOnceClearedCellsLinkItToPower) {
    OpenWith("powersupply r b lampe g lampe", "goal lampe 2");
    HitAndSettle(0, 4);
    HitAndSettle(0, 1);
    EXPECT_EQ(Collected(), 0);
    // Power now runs from column 0 over the cleared 1 and 2 to the bulb at 3. The bulb at 5 stays
    // dark although column 4 is clear, and hitting the first bulb does not change that.
    HitAndSettle(0, 2);
    EXPECT_EQ(Collected(), 1);
    HitAndSettle(0, 3);
    EXPECT_EQ(Collected(), 1);
}

// Two carriages head right, then up and round to the left, where the station is. Tickets lie ready beside the track.
class Train : public Devices {
protected:
    // The track runs (0, 0), (0, 1), (0, 2), (1, 2) and ends in the station at (1, 1). The head
    // starts at (0, 1), with the given piece right in front of it at the corner.
    void OpenTrack(std::string_view inTheWay) {
        OpenWith(
            fmt::format(
                "- trainstation+road:right:left _+road:down:left - trainticket trainticket trainticket trainticket; "
                "traincarriage+road:left:right traincarriage+road:left:right {}+road:left:up - - - - -",
                inTheWay),
            "goal traincarriage 1");
    }
};

TEST_F(Train, RollsACellForEachTicketAndIsCollectedInTheStation) {
    OpenTrack("r");
    const Ref<Element> pushed = ViewAt<Element>(0, 2);
    HitAndSettle(1, 4);
    EXPECT_EQ(CellAt(0, 2)->Element, Rules().Grid->trainModel->GetTrainHead());
    // The jelly in the way changes to the cell that the last carriage has left. That cell is at
    // the origin, hence the zero position below.
    EXPECT_EQ(CellAt(0, 0)->Element, pushed->element());
    EXPECT_EQ(Vector2(pushed->Object()->LocalPosition()), Vector2(0));
    EXPECT_EQ(pushed->childNode->LocalScale(), pushed->childNOdeInitLocalScale);
    EXPECT_EQ(Collected(), 0);

    // Two tickets without a pause take the head over (1, 2) into the station, and the carriage
    // behind it leaves the board too. The train counts once, and the fourth ticket adds nothing.
    Hit(1, 5);
    HitAndSettle(1, 6);
    EXPECT_EQ(Count(ElementType::TrainCarriage), 0);
    HitAndSettle(1, 7);
    EXPECT_EQ(Collected(), 1);
}

TEST_F(Train, LosesItsTicketsAtABlockerAndGoesWholeToTheSpoon) {
    OpenTrack("waffle");
    HitAndSettle(1, 4);
    HitAndSettle(0, 2);
    // The ticket was spent against the waffle, so clearing the way afterwards does not move the
    // head.
    EXPECT_EQ(CellAt(0, 1)->Element, Rules().Grid->trainModel->GetTrainHead());

    Rules().UseProps(PropsType::Spoon, CellAt(0, 0));
    Settle();
    EXPECT_EQ(Count(ElementType::TrainCarriage), 0);
    EXPECT_EQ(Collected(), 1);
}

} // namespace
} // namespace match3::test
