/*
 * Plays out merges, drops and swaps in the meadow, then reads the board, the reported events and
 * the labels to see what came of them. Most tests place pieces, drop a leader from the far corner
 * onto one of them, and let the game run until the merge and its chain are over. Tests that need
 * special pieces alter the shared definitions. They do so through Def, which copies a definition
 * the first time it is taken, so a change must come after that call for TearDown to undo it.
 * Whatever else a test alters, such as the language or the table of definitions, it puts back
 * itself.
 */
#include "data/definitions/match_recipe.h"
#include "data/loot/loot_bundle.h"
#include "fx/components/component_object_label.h"
#include "game/facts/garden_facts.h"
#include "meadow_test.h"
#include "progress/goals/game_action_handler.h"
#include "services/analytics/level_utils.h"
#include "services/save/drawn_object_record.h"
#include "settings/text/language_manager.h"

using MergingTest = MeadowTest;

TEST_F(MergingTest, InputsAreTalliedIntoOutputsAndLeftovers) {
    // The outputs must not merge on.
    Def("Stone_2_Root")->MatchRecipe_ = nullptr;
    // The leader is one of the inputs, so a case places one fewer beforehand.
    struct Case {
        int inputs, outputs, leftovers;
    };
    // Five inputs give two outputs and three give one, with fives taken first. Eight is 5 + 3 and
    // gives 2 + 1 = 3; thirteen is 5 + 5 + 3 and gives 5. Seven makes one five, and the two that
    // remain are too few to merge, so they stay as they were.
    for (const auto [inputs, outputs, leftovers] :
         {Case{3, 1, 0}, {4, 1, 1}, {5, 2, 0}, {7, 2, 2}, {8, 3, 0}, {9, 3, 1}, {10, 4, 0}, {13, 5, 0}, {15, 6, 0}}) {
        SCOPED_TRACE(inputs);
        // Fills rows from the lower left, which keeps the pieces in one connected group. The
        // fourteenth piece of the largest case has i = 13 and stands at {1, 2}, well short of the
        // leader's corner at {5, 4}.
        for (int i = 0; i < inputs - 1; ++i)
            Place("Stone_1_Root", {{i % kWidth, i / kWidth}});
        DropAndSettle(Place("Stone_1_Root", {{5, 4}}), {0, 0});
        EXPECT_EQ(Count("Stone_2_Root"), outputs);
        EXPECT_EQ(Count("Stone_1_Root"), leftovers);
        Clear();
    }
}

TEST_F(MergingTest, AMergeOfFiveIsReportedInOrder) {
    Place("Stone_1_Root", {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    const auto leader = Place("Stone_1_Root", {{5, 4}});
    // Subscribed after all five pieces are placed, so nothing reported while they were made can be
    // heard. With an empty label, each text is a space and the action's name.
    GameActionHandler::OnAction.Subscribe(
        this, [this](GameActionTypeID action, const Ref<DrawnObject>&) { Note("")(action); });
    DropAndSettle(leader, {1, 0});
    // There is one Create for each of the two outputs. Their recipe can stay in place here, as two
    // pieces are one short of a further merge.
    EXPECT_EQ(Heard(), (Texts{" Merge5", " Merge3Or5", " Match5Plus", " Match", " Create", " Create"}));
}

TEST_F(MergingTest, AMergeIsToldOnceWhenItsOutputsStand) {
    Def("Stone_2_Root")->MatchRecipe_ = nullptr;
    Place("Stone_1_Root", {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    const auto leader = Place("Stone_1_Root", {{5, 4}});
    // Read before the drop, because the merge consumes the leader and its handle is empty
    // afterwards.
    const uint64_t leaderGuid = leader->GUID();
    std::vector<facts::Merged> told;
    facts::OnMerged.Subscribe(facts::MergedStep::Count, this,
                              [&](const facts::Merged& merged) { told.push_back(merged); });
    DropAndSettle(leader, {1, 0});
    ASSERT_EQ(told.size(), 1u);
    const facts::Merged& merged = told.front();
    EXPECT_EQ(merged.input, "Stone_1_Root");
    EXPECT_EQ(merged.mainOutput, "Stone_2_Root");
    EXPECT_EQ(merged.inputs, 5);
    EXPECT_TRUE(merged.fiveOrMore);
    EXPECT_EQ(merged.chainDepth, 0);
    EXPECT_EQ(merged.originator, leaderGuid);
    // The handle is tested first, so a missing output fails the check instead of being
    // dereferenced.
    EXPECT_TRUE(merged.output && merged.output->WasTheMasterMatchOutput);
}

TEST_F(MergingTest, APlayersMergeNeedsAnOverlapButAChainDoesNot) {
    Place("Stone_1_Root", {{1, 1}, {2, 1}});
    Place("Stone_2_Root", {{0, 1}, {0, 2}});
    const auto leader = Place("Stone_1_Root", {{5, 4}});
    // {3, 1} is free and touches the pair only from the side, so all three pieces remain.
    DropAndSettle(leader, {3, 1});
    EXPECT_EQ(Count("Stone_1_Root"), 3);

    // Dropped on a piece, the three become one Stone_2_Root. It lands by the two waiting at {0, 1}
    // and {0, 2} and merges with them without another drop, which leaves no second stone, one
    // third, and a combo of one.
    DropAndSettle(leader, {1, 1});
    EXPECT_EQ(Count("Stone_2_Root"), 0);
    EXPECT_EQ(Count("Stone_3_Root"), 1);
    EXPECT_EQ(LevelUtils::Stats().comboCount, 1);
}

// Even when merges need no piece dropped on another, a piece that comes out of a chest or a shop and lands beside two
// of its kind merges only when the player moves one of them.
TEST_F(MergingTest, WhatLandsBesideTwoOfItsKindWaitsForThePlayer) {
    Game::CampMergeRequiresOverlapToInitiate = false;
    Place("Stone_1_Root", {{1, 1}, {2, 1}});
    const auto made = DrawnObject::CreateAtPointAndSwoopToFreeCell("Stone_1_Root", FootprintAt({0, 1})->Center);
    RunFor(2);
    EXPECT_EQ(At({0, 1}), made);
    EXPECT_EQ(Count("Stone_1_Root"), 3);

    // {0, 2} touches the pair only at a corner, so this move must leave the piece whole. Moving it
    // back to {0, 1} is then the player's own move beside the pair, and it merges.
    DropAndSettle(made, {0, 2});
    DropAndSettle(made, {0, 1});
    EXPECT_EQ(Count("Stone_1_Root"), 0);
    EXPECT_EQ(Count("Stone_2_Root"), 1);
}

TEST_F(MergingTest, EachWildcardMergesOnlyWithItsOwnSort) {
    // With the stone's recipe the egg also turns into Stone_3_Root, so one count tells for either
    // partner whether a merge took place.
    Def("GardenElf_008_Egg")->MatchRecipe_ = Def("Stone_2_Root")->MatchRecipe_;
    struct Case {
        const char *wildcard, *partners;
        bool merges;
    };
    for (const auto [wildcard, partners, merges] : {Case{"Wildcard_4", "Stone_2_Root", true},
                                                    {"Wildcard_4", "GardenElf_008_Egg", false},
                                                    {"Universal_Egg", "GardenElf_008_Egg", true},
                                                    {"Universal_Egg", "Stone_2_Root", false},
                                                    {"Universal_Egg", "Universal_Egg", false}}) {
        SCOPED_TRACE(fmt::format("{} on {}", wildcard, partners));
        Place(partners, {{1, 1}, {2, 1}});
        const auto leader = Place(wildcard, {{5, 4}});
        DropAndSettle(leader, {1, 1});
        EXPECT_EQ(Count("Stone_3_Root"), merges ? 1 : 0);
        // A consumed leader's handle becomes empty; one that was refused still stands.
        EXPECT_EQ(!leader, merges);
        Clear();
    }
}

TEST_F(MergingTest, EggsCanBeSetToWaitForFive) {
    Game::PreferDragonMerge5 = true;
    Place("GardenElf_008_Egg", {{0, 0}, {1, 0}, {2, 0}});
    const auto leader = Place("GardenElf_008_Egg", {{5, 4}});
    // The leader is only dragged over the eggs, never dropped. Three eggs and the leader make
    // four, one short of five, so the eggs below must not stir.
    leader->UpdateDragOnClickTargetCellWhenDragging(FootprintAt({1, 0}));
    EXPECT_FALSE(leader->EnoughMatchPartners());
    EXPECT_TRUE(At({0, 0})->Idle());

    Place("GardenElf_008_Egg", {{3, 0}});
    leader->UpdateDragOnClickTargetCellWhenDragging(FootprintAt({2, 0}));
    // The partners do not include the leader: four of them and the leader make the five.
    EXPECT_EQ(leader->MatchPartners().size(), 4u);
}

TEST_F(MergingTest, AFaultyRecipeKeepsEveryInput) {
    Def("Stone_1_Root")->MatchRecipe_ = Def("Stone_2_Root")->MatchRecipe_;
    // Taken before the removal, so that the definition stays alive and can be put back at the end.
    const Shared<MatchObjectDefinition> unknown = Def("Stone_3_Root");
    MatchObjectDefinition::Definitions.Remove("Stone_3_Root");
    Place("Stone_1_Root", {{1, 1}, {2, 1}});
    DropAndSettle(Place("Stone_1_Root", {{5, 4}}), {1, 1});

    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(Count("Stone_1_Root"), 3);
    // The merge must be undone entirely: each stone is idle again, holds its cell alone and stands
    // at its centre.
    for (const Ref<DrawnObject>& stone : DrawnObject::DrawnObjectLists[Def("Stone_1_Root")]) {
        EXPECT_TRUE(stone->Idle());
        EXPECT_TRUE(stone->m_metaCell->IsFullyOccupiedBy(stone));
        EXPECT_EQ(stone->Position2D(), stone->m_metaCell->Center);
    }
    // TearDown restores what definitions contain, not which ones the table lists. The checks above
    // are EXPECTs, which carry on after a failure, so this line is still reached.
    MatchObjectDefinition::Definitions.Add("Stone_3_Root", unknown); // for the tests that follow in this process
}

TEST_F(MergingTest, APartnerThatLeavesCancelsTheMerge) {
    const auto partner = Place("Stone_1_Root", {{1, 1}, {2, 1}});
    const auto leader = Place("Stone_1_Root", {{5, 4}});
    // Drop is used without settling, as the partner has to be caught while the merge is still
    // under way.
    Drop(leader, {1, 1});
    ASSERT_TRUE(RunUntil([&] { return partner->State() == MatchStateID::Matching; }));
    partner->UnclaimByEnemy();
    RunFor(1);
    EXPECT_EQ(Count("Stone_1_Root"), 3);
    EXPECT_TRUE(leader->Idle());
}

TEST_F(MergingTest, ADropPushesOccupantsAsideAndIsRefusedByFixtures) {
    const auto pushed = Place("Wood_1", {{2, 2}});
    const auto tree = Place("Green_Tree_6", {{4, 3}});
    DropAndSettle(tree, {1, 1});
    // The tree covers more than one cell: dropped at {1, 1}, it reaches {2, 2}, where the wood
    // stood.
    EXPECT_EQ(At({2, 2}), tree);
    EXPECT_TRUE(pushed->m_metaCell->IsFullyOccupiedBy(pushed));
    EXPECT_EQ(pushed->Position2D(), pushed->m_metaCell->Center);
    EXPECT_TRUE(pushed->AtOriginalLocalTransform());
    Clear();

    Def("Wood_2")->Draggable = false;
    const auto fixture = Place("Wood_2", {{1, 1}});
    const auto stone = Place("Stone_1_Root", {{5, 4}});
    DropAndSettle(stone, {1, 1});
    EXPECT_EQ(At({1, 1}), fixture);
    // The fixture keeps its cell, and the stone comes to rest one ring away from it.
    EXPECT_NEAR(stone->m_metaCell->GetCellSeparationInCellRings(*fixture->m_metaCell), 1, 0.01);
}

TEST_F(MergingTest, TwoObjectsSwapPlaces) {
    const auto wood = Place("Wood_1", {{0, 0}});
    const auto stone = Place("Stone_1_Root", {{3, 3}});
    EXPECT_TRUE(wood->TrySwapObjectWith_OrMatchOverlap(stone));
    RunFor(1);
    EXPECT_EQ(At({3, 3}), wood);
    EXPECT_EQ(At({0, 0}), stone);
}

TEST_F(MergingTest, WhatFindsNoFootprintGoesIntoAnOrb) {
    // Plenty of free cells, but no two rows of them together.
    for (const Ref<Cell>& cell : Board::CellList(Board::Instance()->EmptyLivingCells)) {
        // Rows are chosen by the board's index, while Place counts from the meadow's corner, hence
        // the subtraction. Meadow rows 0 to 4 are board rows 15 to 19, so rows 1 and 3 are filled
        // and rows 0, 2 and 4 stay free, each on its own.
        if (cell->YIndex() % 2 == 0)
            Place("Wood_1", {cell->Index() - Vector2Int(7, 15)});
    }
    const auto made = DrawnObject::CreateAtPointAndSwoopToFreeCell("Green_Tree_6", FootprintAt({2, 2})->Center);
    ASSERT_TRUE(made->IsLoot());
    EXPECT_THAT(made->CustomLootBundle()->PrefabLoot, testing::ElementsAre("Green_Tree_6"));
}

TEST_F(MergingTest, AComboBonusKeepsItsLabelUntilItIsOpened) {
    Board::Instance()->GetCell(7 + 5, 15 + 4)->MakeDead(1); // the bonus comes only while land is dead
    Place("Stone_1_Root", {{1, 1}, {2, 1}});
    Place("Stone_2_Root", {{0, 1}, {0, 2}});
    // The leader starts at {5, 3} because {5, 4} is now dead. The merge and its chain make the
    // combo that earns the bonus.
    DropAndSettle(Place("Stone_1_Root", {{5, 3}}), {1, 1});
    ASSERT_EQ(Count("Stone_3_Root"), 1);
    // Searches afresh at each call, so the later checks look at the orb that stands then.
    const auto orbs = [] {
        std::vector<Ref<DrawnObject>> found;
        for (const Ref<DrawnObject>& obj : DrawnObject::GetAllDrawnObjects()) {
            if (obj->IsLoot())
                found.push_back(obj);
        }
        return found;
    };
    ASSERT_EQ(orbs().size(), 1u);
    EXPECT_TRUE(orbs().front()->HasLabel());
    RunFor(5);
    ASSERT_EQ(orbs().size(), 1u);
    EXPECT_TRUE(orbs().front()->HasLabel());
    EXPECT_TRUE(orbs().front()->GetSaveDataObject()->m_exists_objectLabelComponent);

    // The label is kept with the garden, and speaks the language chosen afterwards.
    EXPECT_EQ(orbs().front()->ObjectLabel->Text(), "Combo bonus");
    LanguageManager::PlayerSelectedNewLanguage("de");
    RunFor(0.1f);
    EXPECT_EQ(orbs().front()->ObjectLabel->Text(), "Kombo-Bonus");
    // TearDown does not reset the language, so the test does.
    LanguageManager::PlayerSelectedNewLanguage("en");
}

// A tier-2 nest made by a merge is celebrated with its name over it, which speaks the language chosen afterwards, and
// is kept with the garden as its term.
TEST_F(MergingTest, ATier2NestsNameSpeaksTheLanguageChosenSince) {
    const auto nest = Def("Stone_2_Root");
    nest->Categories.push_back(CategoryID::Nests);
    nest->ItemLevel = 6;
    nest->MatchRecipe_ = nullptr;
    Place("Stone_1_Root", {{1, 1}, {2, 1}});
    DropAndSettle(Place("Stone_1_Root", {{5, 3}}), {1, 1});
    ASSERT_EQ(Count("Stone_2_Root"), 1);
    const Ref<DrawnObject> made = DrawnObject::DrawnObjectLists[nest].front();
    ASSERT_TRUE(made->HasLabel());
    EXPECT_EQ(made->ObjectLabel->Text(), "Pair of Bricks");

    LanguageManager::PlayerSelectedNewLanguage("de");
    RunFor(0.1f);
    EXPECT_EQ(made->ObjectLabel->Text(), "Ziegelpaar");
    const auto record = made->GetSaveDataObject();
    // Switched back before the ASSERT below, which would leave the test on failure. The record was
    // taken while German was chosen, yet it must hold the term and not the German words.
    LanguageManager::PlayerSelectedNewLanguage("en");
    ASSERT_TRUE(record->m_exists_objectLabelComponent);
    EXPECT_EQ(record->m_objectLabelComponent->m_labelText, "Obj/Name/Stone_2_Root");
    EXPECT_TRUE(record->m_objectLabelComponent->isLockey);
}
