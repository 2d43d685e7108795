#include "core/globals/garden_utils.h"
#include "data/loot/loot_bundle.h"
#include "data/loot/loot_orb.h"
#include "data/taps/on_tap_behavior_definition.h"
#include "economy/currencies.h"
#include "game/facts/garden_facts.h"
#include "garden/objects/component_drag_momentum.h"
#include "meadow_test.h"
#include "services/save/drawn_object_record.h"

#include <algorithm>
#include <map>

using DrawnObjectTest = MeadowTest;

TEST_F(DrawnObjectTest, EveryObjectDefinitionCanStandOnTheBoard) {
    for (const auto& [name, definition] : MatchObjectDefinition::Definitions) {
        if (definition->Type != MatchObjectDefinitionTypeID::Base || name == "WeekendFogAreaGoal")
            continue;
        const Ref<DrawnObject> obj = Place(name, {{1, 1}});
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << name;
        if (!obj)
            continue;
        EXPECT_FALSE(obj->IsTemporary) << name;
        obj->DestroyDrawnObject(DeathReasonID::CheatUsed);
    }
}

TEST_F(DrawnObjectTest, AnIdleObjectSleepsUnlessATimerRuns) {
    const auto stone = Place("Stone_1_Root", {{0, 0}});
    const auto seed = Place("Dreamflower_Seed", {{2, 2}});
    EXPECT_FALSE(stone->IsEnabled());
    EXPECT_TRUE(seed->IsEnabled());

    seed->m_deathTimer->Set(1);
    RunFor(2.5);
    EXPECT_FALSE(seed);
    EXPECT_EQ(At({2, 2})->GetPrefabName(), "Dreamflower_1");
}

// What only a busy object needs is made for the one that needs it, and the garden's idle objects hold none of it.
TEST_F(DrawnObjectTest, IdleObjectsHoldNothingOfWhatOnlyABusyOneNeeds) {
    const auto holdsExtras = [](const Ref<DrawnObject>& obj) { return &obj->ExtrasOrNone() != &DrawnObject::kNoExtra; };
    Place("Stone_1_Root", {{0, 0}, {4, 4}});
    const auto moved = Place("Stone_2_Root", {{2, 2}});
    RunFor(1);
    EXPECT_THAT(DrawnObject::GetAllDrawnObjects(), testing::Each(testing::Not(testing::Truly(holdsExtras))));

    DropAndSettle(moved, {0, 3});
    EXPECT_TRUE(holdsExtras(moved));
    EXPECT_EQ(std::ranges::count_if(DrawnObject::GetAllDrawnObjects(), holdsExtras), 1);
}

// What only a few kinds save comes back with their records, and an object loaded from any other record holds none of
// it.
TEST_F(DrawnObjectTest, WhatOnlyAFewSaveComesBackWithThemAndTheOthersLoadHoldingNoneOfIt) {
    const auto stone = Place("Stone_1_Root", {{0, 0}});
    const auto marked = Place("Stone_2_Root", {{2, 2}});
    const auto start = GardenUtils::SafeParseStringToDateTimeOffset("2026-03-04T11:00:00Z");
    marked->Extras().seasonIslandWaterOriginPrefab = "Water_3";
    marked->Extras().FogChest_StartDateTimeOffset = start;

    const auto plain = DrawnObject::LoadFromSave_Entity(stone->GetSaveDataObject());
    const auto copy = DrawnObject::LoadFromSave_Entity(marked->GetSaveDataObject());
    EXPECT_EQ(&plain->ExtrasOrNone(), &DrawnObject::kNoExtra);
    EXPECT_EQ(copy->ExtrasOrNone().seasonIslandWaterOriginPrefab, "Water_3");
    EXPECT_EQ(copy->ExtrasOrNone().FogChest_StartDateTimeOffset, start);
    EXPECT_EQ(copy->GetSaveDataObject()->fogChestStartUtc, marked->GetSaveDataObject()->fogChestStartUtc);
    EXPECT_EQ(plain->GetSaveDataObject()->fogChestStartUtc, stone->GetSaveDataObject()->fogChestStartUtc);
}

TEST_F(DrawnObjectTest, AnAutomaticTapThatFellDueWhileBusyGoesOnAfterwards) {
    Def("Water_5")->TapBehavior->RechargesTaps = false;
    Def("Water_5")->TapBehavior->Has_AutoTap = true;
    Def("Water_5")->TapBehavior->AutoTap_Seconds = 1;
    const auto pond = Place("Water_5", {{0, 0}});
    pond->TryClaimForEnemyAction();
    RunFor(2);
    EXPECT_EQ(pond->m_tapsLeft, 4);

    pond->UnclaimByEnemy();
    RunFor(1.5);
    EXPECT_EQ(pond->m_tapsLeft, 2);
}

TEST_F(DrawnObjectTest, HarvestsPauseShrinkAndUseUpTheirSource) {
    Def("Dead_Tree_1")->HarvestCharges = 2;
    Def("Dead_Tree_1")->HarvestTimeoutSeconds = 1;
    const auto tree = Place("Dead_Tree_1", {{2, 2}});
    tree->Harvest();
    RunFor(0.5);
    EXPECT_FALSE(tree->Harvest_IsAvailable(AutonomyLevelID::UserDirected));
    EXPECT_FLOAT_EQ(tree->m_restingScale.x, 0.75f);
    RunFor(1);
    EXPECT_TRUE(tree->Harvest_IsAvailable(AutonomyLevelID::UserDirected));

    tree->Harvest();
    RunFor(1.5);
    EXPECT_FALSE(tree);
    EXPECT_EQ(Count("Wood_1"), 2);
}

TEST_F(DrawnObjectTest, ObjectsComingGoingAndHarvestedAreTold) {
    std::vector<std::string> told;
    facts::OnObjectsChanged.Subscribe(
        this, [&](const facts::ObjectsChanged& change) { told.push_back((change.added ? "+" : "-") + change.name); });
    facts::OnHarvested.Subscribe(this,
                                 [&](const facts::Harvested& harvest) { told.push_back("harvested " + harvest.name); });
    const auto tree = Place("Dead_Tree_1", {{2, 2}});
    tree->Harvest();
    RunFor(0.5);
    tree->DestroyDrawnObject(DeathReasonID::CheatUsed);
    Tick();
    EXPECT_THAT(told, testing::IsSupersetOf({"+Dead_Tree_1", "harvested Dead_Tree_1", "+Wood_1", "-Dead_Tree_1"}));
    EXPECT_EQ(std::ranges::count(told, "harvested Dead_Tree_1"), 1);
}

TEST_F(DrawnObjectTest, DamageBreaksAnObjectOnce) {
    const auto flower = Place("Dreamflower_1", {{2, 2}});
    EXPECT_FALSE(flower->DoDamage(0.0005f));
    EXPECT_FALSE(flower->HasProgressMeter());
    EXPECT_FALSE(flower->DoDamage(9.9f));
    EXPECT_TRUE(flower->DoDamage(0.095f));
    EXPECT_FALSE(flower->DoDamage(5));
    RunFor(1);
    EXPECT_FALSE(flower);
    EXPECT_GT(Count("Dead_Plant_1"), 0);
}

TEST_F(DrawnObjectTest, PowerIsTakenOffOnlyWhenItWasAddedAndOnlyOnce) {
    Def("Stone_1_Root")->DragonPower = 7;
    const int before = DrawnObject::TotalDragonPower;
    DrawnObject::Create("Stone_1_Root")->DestroyDrawnObject(DeathReasonID::Error);
    EXPECT_EQ(DrawnObject::TotalDragonPower, before);

    const auto stone = Place("Stone_1_Root", {{0, 0}});
    EXPECT_EQ(DrawnObject::TotalDragonPower, before + 7);
    stone->DestroyDrawnObject(DeathReasonID::Sold);
    stone->DestroyDrawnObject(DeathReasonID::Sold);
    EXPECT_EQ(DrawnObject::TotalDragonPower, before);
}

TEST_F(DrawnObjectTest, ASaleIsPaidOnce) {
    std::vector<int> toldCoins;
    facts::OnSold.Subscribe(this, [&](const facts::Sold& sold) { toldCoins.push_back(sold.coins); });
    const auto stone = Place("Stone_1_Root", {{0, 0}});
    stone->SetDynamicSellValue(5);
    const int before = Currencies::GetCurrencyAmount(CurrencyID::Emblems);
    stone->TrySell(true);
    stone->Event_TrySellConfirmed();
    RunFor(1);
    EXPECT_FALSE(stone);
    EXPECT_EQ(Currencies::GetCurrencyAmount(CurrencyID::Emblems), before + 5);
    EXPECT_EQ(toldCoins, std::vector{5});
}

TEST_F(DrawnObjectTest, OverlappingCreationsTakeDifferentFootprints) {
    const Vector3 center(FootprintAt({2, 2})->Center, 0);
    const auto first = DrawnObject::CreateInFreeCell("Wood_1", nullptr, false, true, true, center);
    const auto second = DrawnObject::CreateInFreeCell("Wood_2", nullptr, false, true, true, center);
    ASSERT_TRUE(RunUntil([&] { return first.IsDone() && second.IsDone(); }));
    for (const Ref<DrawnObject>& wood : {first.Result(), second.Result()})
        EXPECT_TRUE(wood->m_metaCell->IsFullyOccupiedBy(wood));
}

TEST_F(DrawnObjectTest, ALifeParticleGoesBackToItsPool) {
    const auto particle = DrawnObject::Create("Life_Particle_1_Root");
    Tick();
    particle->DestroyDrawnObject(DeathReasonID::ReachedTarget);
    Tick(2);
    EXPECT_EQ(Count("Life_Particle_1_Root"), 0);

    EXPECT_EQ(DrawnObject::Create("Life_Particle_1_Root"), particle);
    EXPECT_EQ(Count("Life_Particle_1_Root"), 1);
    EXPECT_EQ(DrawnObject::TryGetFromGuidMap(particle->GUID()), particle);
}

TEST_F(DrawnObjectTest, AReleasedObjectGlidesOnAndStops) {
    const auto seed = Place("FloatingSeed_Flying_Root", {{2, 2}});
    const auto momentum = seed->Object()->GetOrAddComponent<Component_DragMomentum>();
    const float start = seed->X();
    for (const float step : {5.0f, 0.3f, 0.3f, 0.6f})
        momentum->OnDrag({step, 0});
    momentum->DragReleased();
    Tick();
    EXPECT_NEAR(seed->X() - start, 0.4f * 0.9f, 1e-4);
    RunFor(1);
    EXPECT_FALSE(momentum->MomentumActive());
}

TEST_F(DrawnObjectTest, ARecordRestoresWhatTheObjectHeld) {
    const auto pond = Place("Water_3", {{1, 1}});
    pond->m_tapsLeft = 1;
    pond->m_tapRechargeTimer->TimeTravelTo(100);
    pond->CustomLootBundle()->AddLoot("Wood_1");
    const auto record = pond->GetSaveDataObject();

    // Its identifier is still taken.
    const auto copy = DrawnObject::LoadFromSave_Entity(record);
    EXPECT_NE(copy->GUID(), pond->GUID());
    EXPECT_EQ(copy->Position2D(), pond->Position2D());
    EXPECT_EQ(copy->m_tapsLeft, 1);
    EXPECT_EQ(copy->m_startingTaps, 2);
    EXPECT_NEAR(copy->m_tapRechargeTimer->TimeLeft(), 100, 1);
    EXPECT_THAT(copy->CustomLootBundle()->PrefabLoot, testing::ElementsAre("Wood_1"));
}

TEST_F(DrawnObjectTest, TheLevelsSaveReusesTheRecordsOfObjectsThatStoodStill) {
    const auto stone = Place("Stone_1_Root", {{0, 0}});
    const auto counted = Place("Stone_1_Root", {{2, 2}});
    const auto tapped = Place("Stone_2_Root", {{4, 2}});
    const auto before = DrawnObject::GetSaveDataForAllDrawnObjects();
    const auto first = stone->GetLevelSaveDataObject();
    const auto countedFirst = counted->GetLevelSaveDataObject();
    const auto tappedFirst = tapped->GetLevelSaveDataObject();

    ++counted->dupeADCount;
    tapped->m_tapsLeft = tappedFirst->m_tapsLeft + 1;
    EXPECT_EQ(stone->GetLevelSaveDataObject().Get(), first.Get());
    EXPECT_NE(counted->GetLevelSaveDataObject().Get(), countedFirst.Get());
    EXPECT_EQ(counted->GetLevelSaveDataObject()->dupeADCount, counted->dupeADCount);
    EXPECT_NE(tapped->GetLevelSaveDataObject().Get(), tappedFirst.Get());
    EXPECT_EQ(tapped->GetLevelSaveDataObject()->m_tapsLeft, tappedFirst->m_tapsLeft + 1);
    // A reused record is never changed: what the last save holds stays as it was stored.
    EXPECT_EQ(countedFirst->dupeADCount, counted->dupeADCount - 1);
    EXPECT_EQ(before.size(), DrawnObject::GetSaveDataForAllDrawnObjects().size());
}

// What a pass over the objects gives, by identifier, and what records made afresh of the objects that a save holds
// would give.
static std::map<std::uint64_t, std::string> ThePass() {
    std::map<std::uint64_t, std::string> texts;
    for (const auto& record : DrawnObject::GetSaveDataForAllDrawnObjects())
        texts[record->m_guid] = record->ExportText();
    return texts;
}

static std::map<std::uint64_t, std::string> AFreshPass() {
    std::map<std::uint64_t, std::string> texts;
    for (const Ref<DrawnObject>& obj : DrawnObject::GetSaveList())
        texts[obj->GUID()] = obj->GetSaveDataObject()->ExportText();
    return texts;
}

// The pass takes an object that nothing has changed as the last pass left it, without looking at it; one changed in
// any way that its record holds, or that decides whether it is saved, is saved as it is now, and the others keep
// their records.
TEST_F(DrawnObjectTest, ThePassOverTheObjectsTakesAsTheyStoodOnlyThoseThatNothingChanged) {
    Def("Dead_Tree_1")->HarvestCharges = 3;
    Def("Dead_Tree_1")->HarvestTimeoutSeconds = 0;
    struct Change {
        const char* what;
        std::string placed;
        std::function<void(const Ref<DrawnObject>&)> change;
    };
    const std::vector<Change> changes{
        {"dropped on another cell", "Stone_1_Root", [&](const auto& obj) { DropAndSettle(obj, {1, 1}); }},
        {"merged", "Stone_1_Root",
         [&](const auto& obj) {
             Place("Stone_1_Root", {{2, 1}, {3, 1}});
             DropAndSettle(obj, {4, 1});
         }},
        {"harvested", "Dead_Tree_1",
         [&](const auto& obj) {
             const Task<Ref<DrawnObject>> dropped = obj->Harvest();
             RunFor(1);
         }},
        {"sold", "Stone_2_Root",
         [&](const auto& obj) {
             obj->TrySell(true);
             obj->Event_TrySellConfirmed();
             RunFor(1);
         }},
        {"hit", "Stone_2_Root", [](const auto& obj) { obj->UpdateHP(-0.5f * obj->HP); }},
        {"labelled", "Stone_2_Root", [](const auto& obj) { obj->SetLabel("Tut/Header/Tome_Rewards_1", true); }},
        {"given loot", "Stone_2_Root", [](const auto& obj) { obj->CustomLootBundle()->AddLoot("Wood_1"); }},
        {"counting down", "Dreamflower_Seed", [&](const auto&) { RunFor(1); }},
    };
    for (const auto& [what, placed, change] : changes) {
        const Ref<DrawnObject> bystander = Place("Stone_3_Root", {{5, 4}});
        const Ref<DrawnObject> obj = Place(placed, {{0, 0}});
        ThePass();
        const auto before = ThePass();
        const auto kept = bystander->GetLevelSaveDataObject();
        change(obj);
        const auto after = ThePass();
        EXPECT_NE(after, before) << what << " shows in the save";
        EXPECT_EQ(after, AFreshPass()) << what;
        EXPECT_EQ(bystander->GetLevelSaveDataObject().Get(), kept.Get()) << what;
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << what;
        Clear();
    }
}

// A change that nothing tells of, such as one that a test makes by hand, is found by the check of reused records, and
// saved within so many passes by those that look at the objects that stood still all the same, a few of them each,
// where every tenth pass looked at the whole garden.
TEST_F(DrawnObjectTest, AChangeThatNothingToldIsSavedWithinABoundedNumberOfPassesAFewObjectsAtATime) {
    std::vector<Ref<DrawnObject>> stones;
    for (int x = 0; x < kWidth; ++x)
        for (int y = 0; y < kHeight; ++y)
            stones.push_back(Place("Stone_1_Root", {{x, y}}));
    ThePass();
    ThePass();
    for (const Ref<DrawnObject>& stone : stones)
        ++stone->dupeADCount;
    std::size_t found = 0;
    for (unsigned pass = 0; pass < DrawnObject::kSavesToLookAtEveryObject; ++pass) {
        ThePass();
        const auto errors = TakeErrors();
        const auto foundNow = static_cast<std::size_t>(std::ranges::count_if(
            errors, [](const std::string& error) { return error.find("which nothing told") != std::string::npos; }));
        EXPECT_LE(foundNow, stones.size() / 4) << "pass " << pass;
        found += foundNow;
        EXPECT_THAT(errors, testing::Each(testing::AnyOf(testing::HasSubstr("has changed since"),
                                                         testing::HasSubstr("which nothing told"))));
    }
    EXPECT_EQ(found, stones.size());
    EXPECT_EQ(ThePass(), AFreshPass());
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// Objects that came into the garden are looked at a few a frame while it plays, once they have settled, as the save's
// pass would: the first pass after them takes each as it stood, where it looked at every one in its frame. A change
// made by hand since, which nothing tells, is then what the check of objects taken as they stood finds.
TEST_F(DrawnObjectTest, ObjectsThatCameAreLookedAtAheadAndTheFirstPassTakesThemAsTheyStood) {
    ThePass();
    std::vector<Ref<DrawnObject>> stones;
    for (int x = 0; x < kWidth; ++x)
        for (int y = 0; y < kHeight; ++y)
            stones.push_back(Place("Stone_1_Root", {{x, y}}));
    RunFor(2);
    for (const Ref<DrawnObject>& stone : stones)
        ++stone->dupeADCount;
    ThePass();
    const auto errors = TakeErrors();
    const auto takenAsTheyStood = static_cast<std::size_t>(std::ranges::count_if(
        errors, [](const std::string& error) { return error.find("has changed since") != std::string::npos; }));
    EXPECT_GE(takenAsTheyStood, stones.size() / 2);
    EXPECT_THAT(errors, testing::Each(testing::AnyOf(testing::HasSubstr("has changed since"),
                                                     testing::HasSubstr("which nothing told"))));
}

// An orb found beyond the board's bounds is saved at a point drawn on the board, and the check of the record that the
// level's save keeps compares it with one filled at that same point, where it drew a second point and logged an error.
TEST_F(DrawnObjectTest, AnOrbBeyondTheBoardIsSavedAtAPointOnItWithoutAnError) {
    const Board& board = *Board::Instance();
    const Ref<DrawnObject> orb = LootOrb::Create("Dreamflower_2");
    for (int save = 0; save < 5; ++save) {
        orb->SetRootPosition(Vector2(board.m_bounds.Max()) + Vector2(5));
        const auto record = orb->GetLevelSaveDataObject();
        EXPECT_TRUE(board.InWideBounds_WorldSpace(record->m_position)) << save;
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << save;
    }
}

// The level's save fills every object into one record: nothing of one with parts may stay for the next.
TEST_F(DrawnObjectTest, ALevelRecordHoldsNothingOfTheObjectSavedBeforeIt) {
    const auto pond = Place("Water_3", {{1, 1}});
    pond->CustomLootBundle()->AddLoot("Wood_1");
    pond->SetLabel("Tut/Header/Tome_Rewards_1", true);
    const auto stone = Place("Stone_1_Root", {{4, 2}});
    const auto first = stone->GetLevelSaveDataObject();
    ++stone->dupeADCount;
    ASSERT_TRUE(pond->GetLevelSaveDataObject()->HasParts());

    const auto changed = stone->GetLevelSaveDataObject();
    EXPECT_NE(changed.Get(), first.Get());
    EXPECT_FALSE(changed->HasParts());
    EXPECT_EQ(changed->ExportText(), stone->GetSaveDataObject()->ExportText());
    EXPECT_EQ(pond->GetLevelSaveDataObject()->ExportText(), pond->GetSaveDataObject()->ExportText());
}

TEST_F(DrawnObjectTest, ADamagedRecordIsLoggedAndLeavesNothingBehind) {
    const auto record = DrawnObject::Create_SaveData(Def("Stone_1_Root"));
    record->m_exists_objectLabelComponent = true;
    EXPECT_FALSE(DrawnObject::LoadFromSave_Entity(record));
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(Count("Stone_1_Root"), 0);
    EXPECT_FALSE(DrawnObject::GuidMap.ContainsKey(record->m_guid));
}

TEST_F(DrawnObjectTest, AnUnknownObjectIsKeptAsAPlaceholderUnderItsOwnName) {
    const auto record = DrawnObject::Create_SaveData(Def("Stone_1_Root"));
    record->SetDefinition(nullptr);
    record->m_prefabName = "From_A_Later_Version";
    const auto placeholder = DrawnObject::LoadFromSave_Entity(record);
    EXPECT_EQ(placeholder->Definition, Def("Temporary_Object_1x1"));
    EXPECT_EQ(placeholder->GetSaveDataObject()->m_prefabName, "From_A_Later_Version");
    EXPECT_TRUE(placeholder->ShouldSaveToLevelFile());
}

TEST_F(DrawnObjectTest, TheOthersOfAKindLoseTheirMarksOnlyWithTheSelectedOne) {
    const auto marked = [](const Ref<DrawnObject>& obj) {
        return static_cast<bool>(obj->Root()->Find("SelectEffect_W_1_1"));
    };
    Game::SetIsHideWhiteHighLight(false); // they are hidden on a new device
    const auto chosen = Place("Stone_1_Root", {{0, 0}});
    const auto other = Place("Stone_1_Root", {{3, 3}});
    const auto leaving = Place("Stone_1_Root", {{5, 1}});
    chosen->Select();
    Tick();
    ASSERT_TRUE(marked(other));
    leaving->DestroyDrawnObject(DeathReasonID::Sold);
    Tick();
    EXPECT_TRUE(marked(other));
    chosen->DestroyDrawnObject(DeathReasonID::Sold);
    Tick();
    EXPECT_FALSE(marked(other));
}

// The others of a kind, lit as one of them is selected, let go of what their lights took once they lose them, and save
// as they did before; what an object holds for more than a light stays.
TEST_F(DrawnObjectTest, TheOthersOfAKindLetGoOfWhatTheirMarksTookAsTheyLoseThem) {
    const auto holdsExtras = [](const Ref<DrawnObject>& obj) { return &obj->ExtrasOrNone() != &DrawnObject::kNoExtra; };
    const auto marked = [](const Ref<DrawnObject>& obj) {
        return static_cast<bool>(obj->Root()->Find("SelectEffect_W_1_1"));
    };
    Game::SetIsHideWhiteHighLight(false); // they are hidden on a new device
    const auto chosen = Place("Stone_1_Root", {{0, 0}});
    const auto other = Place("Stone_1_Root", {{3, 3}});
    const auto bundled = Place("Stone_1_Root", {{5, 1}});
    bundled->Extras().AssignedBundleID = "Bundle_1";
    const std::string saved = other->GetSaveDataObject()->GetMessage().Dump();

    for (int round = 0; round < 2; ++round) {
        chosen->Select();
        Tick();
        ASSERT_TRUE(marked(other) && marked(bundled)) << round;
        EXPECT_TRUE(holdsExtras(other));
        chosen->Deselect();
        Tick();
        EXPECT_FALSE(marked(other) || marked(bundled));
        EXPECT_FALSE(holdsExtras(other)) << round;
        EXPECT_EQ(bundled->ExtrasOrNone().AssignedBundleID, "Bundle_1");
        // The selected one keeps when it was selected.
        EXPECT_TRUE(holdsExtras(chosen));
    }
    EXPECT_EQ(other->GetSaveDataObject()->GetMessage().Dump(), saved);
}

TEST_F(DrawnObjectTest, ALoadedObjectKeepsAFreeIdentifierAndTheCounterPassesIt) {
    const auto record = DrawnObject::Create_SaveData(Def("Stone_1_Root"));
    record->m_exists_position = false;
    const uint64_t next = DrawnObject::s_guidCounter;
    // The highest found is this test's: a garden that an earlier test in this process loaded may have held objects
    // whose identifiers lie above this device's counter.
    DrawnObject::s_highestGuidFound = 0;
    const auto load = [&](uint64_t guid) {
        record->m_guid = guid;
        return DrawnObject::LoadFromSave_Entity(record);
    };
    EXPECT_EQ(load(next + 2)->GUID(), next + 2);
    EXPECT_EQ(load(next + 6)->GUID(), next + 6);
    EXPECT_EQ(DrawnObject::s_highestGuidFound, next + 6);
    EXPECT_EQ(DrawnObject::s_guidCounter, next + 7);

    // One that is the counter leaves it, and the next new object steps over it.
    EXPECT_EQ(load(next + 7)->GUID(), next + 7);
    EXPECT_EQ(DrawnObject::s_guidCounter, next + 7);
    EXPECT_EQ(Place("Stone_1_Root", {{0, 0}})->GUID(), next + 8);
}

TEST_F(DrawnObjectTest, AnObjectThatIsHeldOrOnlyAPictureDoesNotDie) {
    const auto stone = Place("Stone_1_Root", {{0, 0}});
    for (const MatchStateID held :
         {MatchStateID::BeingCarried, MatchStateID::ReservedForMatch, MatchStateID::ReservedByEnemy,
          MatchStateID::Matching, MatchStateID::Icon, MatchStateID::Keyhole, MatchStateID::DrawOnly}) {
        stone->SetMatchState(held);
        EXPECT_FALSE(stone->TrySetToSetToDying(DeathReasonID::LifeTimedOut)) << EnumName(held);
    }
    for (const MatchStateID free :
         {MatchStateID::SwoopingToCell, MatchStateID::FlyingToUI, MatchStateID::ForSaveData}) {
        stone->SetMatchState(free);
        EXPECT_TRUE(stone->TrySetToSetToDying(DeathReasonID::LifeTimedOut, true)) << EnumName(free);
        EXPECT_TRUE(stone->IsDying());
    }
}

TEST_F(DrawnObjectTest, TheCreatureBookCountsTheMergesOfEggsThatCanBeMade) {
    Place("GardenElf_008_Egg", {{0, 0}, {0, 2}, {0, 4}, {2, 0}, {2, 2}, {2, 4}, {4, 0}});
    EXPECT_EQ(DrawnObject::CountMergesForDragonBookPIP(), 2);
    Game::PreferDragonMerge5 = true;
    EXPECT_EQ(DrawnObject::CountMergesForDragonBookPIP(), 1);
    Game::PreferDragonMerge5 = false;

    // Only those that could be picked up count.
    const DrawnObjects eggs = DrawnObject::DrawnObjectLists[Def("GardenElf_008_Egg")];
    for (int i = 0; i < 3; ++i)
        eggs.at(i)->SetMatchState(MatchStateID::BeingCarried);
    EXPECT_EQ(DrawnObject::CountMergesForDragonBookPIP(), 1);
}
