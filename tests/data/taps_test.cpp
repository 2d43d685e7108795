#include "data/loot/loot_bundle.h"
#include "data/loot/loot_orb.h"
#include "data/loot/wind_loot.h"
#include "data/tables_test.h"
#include "data/taps/on_tap_behavior_definition.h"
#include "data/taps/ui_panel_drawn_object_next_recharge.h"
#include "economy/currencies.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/update_loop.h"
#include "engine/scene/world.h"
#include "garden/objects/meadow_test.h"
#include "progress/tips/tome_tip.h"
#include "services/save/level_records.h"
#include "services/save/object_part_records.h"
#include "services/save/qz_save_load.h"
#include "support/after_a_kill.h"
#include "ui/framework/ui_system.h"

class Taps : public MeadowTest {
protected:
    static constexpr auto kTwig = "Bush_2";
    static constexpr auto kBonus = "Grass_2";

    // A chest whose tap columns are these instead of its own.
    Ref<DrawnObject> PlaceChest(const std::string& tapColumns, int taps = 1) {
        const auto kind = Kind("Treasure_Chest_1");
        kind->TapBehavior =
            MakeShared<OnTapBehaviorDefinition>(ExcelRow::FromJson(engine::Json::Parse(tapColumns)), false);
        kind->NumTaps = {taps, taps};
        return Place(kind->PrefabName, {{2, 2}});
    }

    void Tap(const Ref<DrawnObject>& object) {
        object->TriggerTapBehavior();
        RunFor(2);
    }

    // Saves the level as its automatic save does and gives its record as a kill right after leaves it in the store.
    Shared<SaveData_Level> SavedAndKilled() {
        QzSaveLoad::AutoSaveLevel();
        return Killed();
    }

    // The same with the automatic save where the next frame makes it, in the level's update: by then the frame has
    // started the objects made before it, which join the board as they start.
    Shared<SaveData_Level> SavedInTheNextFrameAndKilled() {
        engine::UpdateLoop::StartNewcomers();
        return SavedAndKilled();
    }

    Shared<SaveData_Level> Killed() {
        SaveUtils::StoreHeldWrites();
        Tick(3);
        const StoredAfterAKill stored = InTheFile(device);
        return QzSaveLoad::LoadFromString([] { return Shared<ISyncObject>(MakeShared<SaveData_Level>()); },
                                          Game::CurrentLevelID(), stored.text(Game::CurrentLevelID()))
            .As<SaveData_Level>();
    }

    // Gives the stones that fill it.
    DrawnObjects FillTheBoard() {
        DrawnObjects stones;
        for (const Ref<Cell>& cell : Board::CellList(Board::Instance()->EmptyCells))
            stones.push_back(Kind("Stone_5_Root")->CreateInMetaCell(MakeShared<MetaCell>(cell)));
        Tick(2);
        return stones;
    }
};

// A row's tap sound is one of the sound manager's slots or a clip of its own name.
TEST_F(Taps, EveryTapSoundThatARowNamesPlays) {
    std::vector<std::string> heard;
    engine::AudioSource::ClipStarted().Subscribe(this, [&heard](const AudioClip& clip) { heard.push_back(clip.name); });
    int named = 0;
    for (const auto& [name, kind] : MatchObjectDefinition::Definitions) {
        if (!kind->TapBehavior || !kind->TapBehavior->HasTapAudioClip())
            continue;
        ++named;
        heard.clear();
        kind->TapBehavior->PlayTapClip({});
        RunFor(0.5);
        EXPECT_EQ(heard.size(), 1U) << name;
    }
    EXPECT_GT(named, 10);
}

TEST_F(Taps, AChestDropsItsLootAndBonusAndGoes) {
    const auto chest = PlaceChest(R"({"On Tap: Create": "Bush_2", "On Tap: Creation Count": "4", "On Tap: Die": "x",
                                      "OT: Bonus Loot": "Grass_2", "OT: Bonus Loot Count": "2"})");
    Tap(chest);
    EXPECT_EQ(Count(kTwig), 4);
    EXPECT_EQ(Count(kBonus), 2);
    EXPECT_FALSE(chest);
}

// A tap whose drops find no room halfway is given back, and the chest owes the rest of that loot: the next tap drops
// those and then the bonus, not a new roll, whether it comes in the same launch or after a kill and the reload.
TEST_F(Taps, ATapWithoutRoomIsGivenBackAndFinishedByTheNext) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed and loaded again" : "in the same launch");
        Clear();
        auto chest = PlaceChest(R"({"On Tap: Create": "Bush_2", "On Tap: Creation Count": "5", "On Tap: Die": "x",
                                    "OT: Bonus Loot": "Grass_2", "OT: Bonus Loot Count": "1"})");
        const DrawnObjects stones = FillTheBoard();
        stones[0]->DestroyDrawnObject();
        stones[1]->DestroyDrawnObject();
        Tap(chest);
        EXPECT_EQ(Count(kTwig), 2);
        EXPECT_EQ(Count(kBonus), 0);
        ASSERT_EQ(chest->m_tapsLeft, 1);

        if (killed) {
            const Shared<SaveData_Level> level = SavedAndKilled();
            ASSERT_TRUE(level);
            const auto saved = std::ranges::find(level->m_drawnObjectsData, chest->Definition->PrefabName,
                                                 &SaveData_DrawnObject::m_prefabName);
            ASSERT_NE(saved, level->m_drawnObjectsData.end());
            Clear();
            chest = DrawnObject::LoadFromSave_Entity(*saved);
            RunFor(2);
            ASSERT_TRUE(chest);
            EXPECT_EQ(chest->m_tapsLeft, 1);
        } else {
            for (int i = 2; i < 12; ++i)
                stones[i]->DestroyDrawnObject();
        }
        const int before = Count(kTwig);
        Tap(chest);
        EXPECT_EQ(Count(kTwig) - before, 3);
        EXPECT_EQ(Count(kBonus), 1);
        EXPECT_FALSE(chest);
    }
}

// An automatic save that comes while a chest drops its loot a piece a frame holds it with its tap spent. When the board
// fills before the last piece, the tap is given back, and the next save, in a garden that has not changed since, holds
// the chest with it: killed then, the game comes back to a chest that can still be tapped, not to one emptied, which
// would die as it loaded.
TEST_F(Taps, ATapGivenBackAfterASaveMeanwhileIsInTheNextSave) {
    const auto chest = PlaceChest(R"({"On Tap: Create": "Bush_2", "On Tap: Creation Count": "5", "On Tap: Die": "x"})");
    const DrawnObjects stones = FillTheBoard();
    stones[0]->DestroyDrawnObject();
    stones[1]->DestroyDrawnObject();
    chest->TriggerTapBehavior();
    for (int frame = 0; frame < 5 && Count(kTwig) < 2; ++frame)
        Tick();
    ASSERT_EQ(Count(kTwig), 2);
    ASSERT_EQ(chest->m_tapsLeft, 0) << "the drops have filled the board, and the next finds no room";
    QzSaveLoad::AutoSaveLevel();
    RunFor(2);
    ASSERT_EQ(chest->m_tapsLeft, 1);
    const Shared<SaveData_Level> level = SavedAndKilled();
    ASSERT_TRUE(level);
    const auto saved = std::ranges::find(level->m_drawnObjectsData, chest->Definition->PrefabName,
                                         &SaveData_DrawnObject::m_prefabName);
    ASSERT_NE(saved, level->m_drawnObjectsData.end());
    EXPECT_EQ((*saved)->m_tapsLeft, 1);
    Clear();

    const auto loaded = DrawnObject::LoadFromSave_Entity(*saved);
    RunFor(2);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->m_tapsLeft, 1);
}

TEST_F(Taps, TapsInOneFrameEachDropTheirOwn) {
    const auto chest =
        PlaceChest(R"({"On Tap: Create": "Bush_2", "On Tap: Creation Count": "3", "On Tap: Die": "x"})", 2);
    chest->TriggerTapBehavior();
    Tap(chest);
    EXPECT_EQ(Count(kTwig), 6);
    EXPECT_FALSE(chest);
}

// A save made while a chest's loot falls, a piece or an orb a frame, holds the chest with that tap not taken and owing
// what has not dropped yet, beside what has; a tap that waits for it is not taken either. Killed at any of those
// frames, the game comes back to a chest whose taps drop the rest and the bonus: the loot in all is the taps', none
// lost and none paid twice.
TEST_F(Taps, AChestKilledWhileItsLootFallsComesBackToTheRest) {
    struct Case {
        const char* what;
        const char* columns;
        int taps;
        int twigs;
    };
    const Case cases[] = {
        {"onto the board", R"({"On Tap: Create": "Bush_2", "On Tap: Creation Count": "4", "On Tap: Die": "x",
                               "OT: Bonus Loot": "Grass_2", "OT: Bonus Loot Count": "1"})",
         1, 4},
        {"two taps at once", R"({"On Tap: Create": "Bush_2", "On Tap: Creation Count": "3", "On Tap: Die": "x",
                                 "OT: Bonus Loot": "Grass_2", "OT: Bonus Loot Count": "1"})",
         2, 6},
        {"in orbs", R"({"On Tap: Create": "Bush_2", "On Tap: Creation Count": "12", "On Tap: Use Loot Orb": "x",
                        "On Tap: Die": "x", "OT: Bonus Loot": "Grass_2", "OT: Bonus Loot Count": "1"})",
         1, 12},
    };
    // What lies on the board and what the orbs there hold.
    const auto savedLoot = [](const SaveData_Level& level, std::string_view name) {
        int count = 0;
        for (const auto& record : level.m_drawnObjectsData) {
            count += record->m_prefabName == name;
            if (record->HasLoot())
                count += static_cast<int>(std::ranges::count(record->m_customLootData->m_lootPrefabNames, name));
        }
        return count;
    };
    const auto liveLoot = [](std::string_view name) {
        int count = Count(name);
        for (const Ref<DrawnObject>& orb : DrawnObject::DrawnObjectLists[Def("Loot_Orb_1_Root")])
            count += static_cast<int>(std::ranges::count(orb->CustomLootBundle()->PrefabLoot, name));
        return count;
    };
    for (const Case& chestCase : cases) {
        for (int frames = 0; frames < 7; ++frames) {
            SCOPED_TRACE(testing::Message() << chestCase.what << ", saved in the frame " << frames << " after");
            Clear();
            const auto chest = PlaceChest(chestCase.columns, chestCase.taps);
            const std::string name = chest->Definition->PrefabName;
            for (int tap = 0; tap < chestCase.taps; ++tap)
                chest->TriggerTapBehavior();
            Tick(frames);
            const Shared<SaveData_Level> level = SavedInTheNextFrameAndKilled();
            ASSERT_TRUE(level);
            const auto saved = std::ranges::find(level->m_drawnObjectsData, name, &SaveData_DrawnObject::m_prefabName);
            Clear();

            int twigs = savedLoot(*level, kTwig);
            int bonus = savedLoot(*level, kBonus);
            if (twigs < chestCase.twigs || bonus < chestCase.taps) {
                ASSERT_NE(saved, level->m_drawnObjectsData.end()) << "the chest is saved while it owes loot";
                const auto loaded = DrawnObject::LoadFromSave_Entity(*saved);
                RunFor(2);
                ASSERT_TRUE(loaded);
                EXPECT_GE(loaded->m_tapsLeft, 1);
                for (int tap = 0; tap < chestCase.taps && loaded; ++tap)
                    Tap(loaded);
                EXPECT_FALSE(loaded);
                twigs += liveLoot(kTwig);
                bonus += liveLoot(kBonus);
            } else if (saved != level->m_drawnObjectsData.end()) {
                EXPECT_EQ((*saved)->m_tapsLeft, 0);
                EXPECT_EQ((*saved)->m_tapDropsOwed, 0);
            }
            EXPECT_EQ(twigs, chestCase.twigs);
            EXPECT_EQ(bonus, chestCase.taps);
        }
    }
}

// A save made before the loot that falls was saved with its chest, or one made between the chest's last piece and its
// death, holds it emptied: loaded, it dies as it would have, with nothing of its loot paid again. One with a tap left
// stays.
TEST_F(Taps, AChestSavedEmptiedDiesWhenLoaded) {
    const auto chest = PlaceChest(R"({"On Tap: Create": "Bush_2", "On Tap: Creation Count": "4", "On Tap: Die": "x"})");
    const auto untapped = Place(chest->Definition->PrefabName, {{4, 2}});
    const auto emptied = untapped->GetSaveDataObject();
    emptied->m_tapsLeft = 0;
    ASSERT_EQ(emptied->m_tapDropsOwed, 0);
    const auto spare = untapped->GetSaveDataObject();
    Clear();

    const auto fromEmptied = DrawnObject::LoadFromSave_Entity(emptied);
    const auto fromSpare = DrawnObject::LoadFromSave_Entity(spare);
    RunFor(2);
    EXPECT_FALSE(fromEmptied) << "nothing else would ever take the emptied chest away";
    EXPECT_TRUE(fromSpare);
    EXPECT_EQ(Count(kTwig), 0);
}

TEST_F(Taps, ALockedChestOpensOnlyOnceItIsPaidFor) {
    Currencies::SetPremium(50);
    const auto chest = Place("Locked_Egg_Chest", {{2, 2}});
    Tap(chest);
    EXPECT_EQ(chest->m_tapsLeft, 1);
    chest->TapPaymentConfirmed();
    Tap(chest);
    EXPECT_FALSE(chest);
    EXPECT_EQ(Currencies::Premium(), 5);
}

TEST_F(Taps, PackedLootComesInOrbsWithTheBonusInTheLast) {
    Tap(PlaceChest(R"({"On Tap: Create": "Bush_2", "On Tap: Creation Count": "8", "On Tap: Use Loot Orb": "x",
                       "OT: BL2": "Grass_2", "OT: BL2 Count": "1"})"));
    const DrawnObjects orbs = *DrawnObject::GetDefObject("Loot_Orb_1_Root");
    EXPECT_GE(orbs.size(), 2u);
    EXPECT_EQ(orbs.back()->CustomLootBundle()->PrefabLoot.back(), kBonus);
    EXPECT_EQ(Count(kTwig), 0);

    for (const auto& orb : orbs)
        Tap(orb);
    EXPECT_EQ(Count(kTwig), 8);
    EXPECT_EQ(Count("Loot_Orb_1_Root"), 0);
}

TEST_F(Taps, AnOrbKeepsAnObjectAsItWasAndLooksItsWorth) {
    const auto star = Place("Fallen_Star_3", {{1, 1}});
    star->m_tapsLeft = 2;
    const auto orb = LootOrb::CreateFromInstance(star);
    star->DestroyDrawnObject_Immediate();
    orb->GetComponent<LootOrb>()->AddTreasure("Magic_Coin_2_Root");
    RunFor(1);
    EXPECT_EQ(orb->SellValue(), 35 + 4);
    EXPECT_EQ(orb->GetComponent<LootOrb>()->GetDesiredOrbSpritePrefabNameAndSetTapAudioOverrideIfNeeded(),
              "Loot_Orb_3_Root");

    Tap(orb);
    ASSERT_EQ(Count("Fallen_Star_3"), 1);
    EXPECT_EQ(DrawnObject::GetDefObject("Fallen_Star_3")->back()->m_tapsLeft, 2);
}

TEST_F(Taps, PouringOutEndsWithSavedItemsAndEmptyNames) {
    const auto chest = PlaceChest(R"({"On Tap: Custom Script": "Drop_Loot_CustomLootOnly"})");
    chest->CustomLootBundle()->PrefabLoot = {"", kTwig};
    chest->CustomLootBundle()->AddLoot(DrawnObject::Create_SaveData(Kind(kBonus)));
    Tap(chest);
    EXPECT_EQ(Count(kTwig) + Count(kBonus), 2);
    EXPECT_FALSE(chest);
}

TEST_F(Taps, ARestoredBundleKeepsTheNamesThatBecomeSavedItems) {
    const auto record = MakeShared<SaveData_LootBundle>();
    record->m_lootPrefabNames = {"Magic_Coin_Overflow", kTwig};
    record->m_instanceLoot = {DrawnObject::Create_SaveData(Kind(kBonus))};
    const LootBundle bundle(record);
    EXPECT_EQ(bundle.Count(), 3);
    EXPECT_EQ(bundle.GetPrefabAtIndex(1), "Magic_Coin_Overflow");
}

TEST_F(Taps, CoinsThatDoNotFitComeBackAndThenStay) {
    Currencies::SetEmblems(Currencies::GetCurrencyCaps(CurrencyID::Emblems) - 5);
    Tap(Place("Magic_Coin_3_Root", {{2, 2}}));
    RunFor(2);
    ASSERT_EQ(Count("Magic_Coin_Overflow"), 1);
    const auto rest = DrawnObject::GetDefObject("Magic_Coin_Overflow")->back();
    EXPECT_EQ(rest->Strength(), 9);
    Tap(rest);
    EXPECT_TRUE(rest && rest->Idle());
}

TEST_F(Taps, AStorageCountsOnceAndTakesItsCoinsWithIt) {
    const int cap = Currencies::GetCurrencyCaps(CurrencyID::Emblems);
    const auto storage = Place("GoldStorage_1", {{2, 2}});
    const int raised = cap + static_cast<int>(storage->Strength());
    EXPECT_EQ(Currencies::GetCurrencyCaps(CurrencyID::Emblems), raised);

    // As when the level is loaded again.
    const auto record = storage->GetSaveDataObject();
    storage->VacateMetaCell();
    DrawnObject::LoadFromSave_Entity(record);
    Tick(2);
    EXPECT_EQ(Currencies::GetCurrencyCaps(CurrencyID::Emblems), raised);

    Currencies::SetEmblems(raised);
    storage->DestroyDrawnObject(DeathReasonID::Sold);
    EXPECT_EQ(Currencies::Emblems(), cap);
}

TEST_F(Taps, SkippingAWaitCostsLessAsItRunsDownAndNothingOnceItIsOver) {
    const auto well = PlaceChest(
        R"({"On Tap: Die": "0", "On Tap: Recharge Every N Seconds": "100", "On Tap: Clear Cdtimes/Gems": "10"})");
    Currencies::SetPremium(20);
    const auto openPanel = [&] {
        Tap(well);
        UISystem::Instance().ShowUI(
            MakeShared<UIPanelData_DrawnObjectNextRecharge>(well, "UIPanel_DrawnObjectNextRecharge"));
        RunFor(1);
        return engine::World::FindComponent<UIPanel_DrawnObjectNextRecharge>();
    };

    auto panel = openPanel();
    well->m_tapRechargeTimer->TimeTravelTo(75);
    panel->OnBtnBuyClick();
    EXPECT_EQ(Currencies::Premium(), 12);
    EXPECT_EQ(well->m_tapsLeft, 1);
    RunFor(1);

    panel = openPanel();
    well->m_tapRechargeTimer->TimeTravelTo(0);
    Tick(2);
    panel->OnBtnBuyClick();
    EXPECT_EQ(Currencies::Premium(), 12);
}

TEST_F(Taps, TheWindComesInWaves) {
    EnterLevel("Level_1_1");
    TomeTip::HideShowingTmomTip(); // the level's opening tip holds the garden still
    RunFor(0.5);
    const auto wind = MakeShared<WindLoot>(ExcelRow::FromJson(engine::Json::Parse(R"({
        "Wind Loot": "Loot_Orb_2_Root", "Wind Loot Spawn Delay Range Seconds": "2", "Wind Loot Count per Wave Range": "2",
        "Wind Loot Wave Delay Range Seconds": "5"})")));
    wind->InitForNewLevel();

    std::vector<int> secondsOfItems;
    for (int frame = 0; frame < 12 * 60; ++frame) {
        wind->Update();
        Tick();
        if (Count("Loot_Orb_2_Root") > engine::CountOf(secondsOfItems))
            secondsOfItems.push_back((frame + 30) / 60);
    }
    EXPECT_EQ(secondsOfItems, (std::vector{2, 4, 9, 11}));
}
