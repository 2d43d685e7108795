#include "data/definitions/match_object_definition.h"
#include "data/taps/on_tap_behavior_definition.h"
#include "engine/system/haptics.h"
#include "engine/values/json.h"
#include "events/cards/card_album_panels.h"
#include "events/cards/card_records.h"
#include "events/cards/collect_card_system.h"
#include "events/cards/collect_card_system_forest.h"
#include "game/game.h"
#include "garden/board/board.h"
#include "garden/board/cell.h"
#include "garden/board/fog/fog_map.h"
#include "garden/board/meta_cell.h"
#include "garden/objects/drawn_object.h"
#include "platform/common/event_manager.h"
#include "platform/config/config_service.h"
#include "platform/storage/save_utils.h"
#include "services/save/level_records.h"
#include "services/save/qz_save_load.h"
#include "support/after_a_kill.h"
#include "support/game_test.h"
#include "ui/framework/ui_system.h"

using engine::Json;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

// Two groups of two, and a pack whose pool names one card of each.
constexpr auto kCards = R"([
    {"Prefab": "Season1_A1", "Type": "common", "Rarity": 1, "Tag": "a1", "Group_Icon": "Season1_A"},
    {"Prefab": "Season1_A2", "Type": "common", "Rarity": 1, "Tag": "a2", "Group_Icon": "Season1_A"},
    {"Prefab": "Season1_B1", "Type": "common", "Rarity": 2, "Tag": "b1", "Group_Icon": "Season1_B"},
    {"Prefab": "Season1_B2", "Type": "common", "Rarity": 1, "Tag": "b2", "Group_Icon": "Season1_B"},
    {"Prefab": "Season_Pack1", "Type": "pond", "Rarity": 1, "CreateCount": 3, "Pond": "Lootable_Season_Pack1"}])";
constexpr auto kPools = R"([{"LootTable_Name": "Lootable_Season1_Pack1",
    "Default_Item1": "a2", "Default_Item2": "b2", "Item_1": "b1", "Chance_1": 1}])";

class CardAlbumPanels : public GameTest {
protected:
    void SetUp() override {
        BootToHome();
        ConfigService::ConfigInfo.Set("collectcard", Json::Parse(R"({"s": {"season": "Season1",
            "startTime": "2026-01-01T00:00:00Z", "lastDay": 3650}})"));
        ConfigService::ConfigInfo.Set("collectcardreward", Json::Parse(R"({"Season1_A": [{"name": "gems", "num": 1}],
                                                      "Season1_B": [{"name": "gems", "num": 2}]})"));
        album.InitSystem(1, Json::Parse(kCards), Json::Parse(kPools), {}, {}, {}, {}, {}, {}, {}, {});
        ASSERT_EQ(album.collectActivityState, ActivityModuleState::Success);
        EventManager::RegisterEvent(CollectCardSystem::Event_OpenCompelteGroup, &Heard);
        announced.clear();
        // A group is announced once a run, and an earlier test in this process may have completed these.
        album.preShowList.clear();
    }

    static void Heard(std::string group) { announced.push_back(group); }

    // The reveal of a pack, tapped open and claimed, as the player does it.
    void OpenAndClaim(std::optional<CollectCardSystem::GrantedPack> granted = {}) {
        const Ref<SceneObject> panel =
            Instantiate("UIPanel_OpenCardPakage_Season1", UISystem::Instance().ugui_popupTran());
        const auto pack = panel->GetComponent<Activity::CollectCard::UIPanel_OpenCardPakage>();
        pack->InitPanel();
        bool claimed = false;
        pack->RefreshPanel("Season_Pack1", {}, [&] { claimed = true; }, std::move(granted));
        const Task<> opening = pack->TapToOpen();
        ASSERT_TRUE(RunUntil([&] { return pack->Opened(); }));
        pack->Claim();
        ASSERT_TRUE(RunUntil([&] { return claimed; }));
    }

    CollectCardSystem& album = CollectCardSystem::Instance();
    static inline std::vector<std::string> announced;
};

TEST_F(CardAlbumPanels, APackAnnouncesEveryGroupThatItsNewCardsComplete) {
    album.AddCardByList({"Season1_A1", "Season1_B1"});
    OpenAndClaim();
    EXPECT_THAT(announced, UnorderedElementsAre("Season1_A", "Season1_B"));
}

TEST_F(CardAlbumPanels, ACopyTurnsIntoCreditsOfItsRarity) {
    album.AddCardByList({"Season1_A2", "Season1_B2", "Season1_B1"});
    const int credits = album.GetCreditCoins();
    OpenAndClaim();
    EXPECT_EQ(album.GetCreditCoins(), credits + 1 + 1 + 2);
    EXPECT_EQ(album.saveCardDic.Get("Season1_A2"), 1) << "a copy is paid for, not kept";
}

// A pack that the card shop sells is the album's in the frame that buys it, so that it reaches the store with the
// credits that paid for it; its panel then only shows it.
TEST_F(CardAlbumPanels, ABoughtPackIsTheAlbumsAsItIsBoughtAndItsPanelGivesItNoMore) {
    album.AddCardByList({"Season1_B2"});
    const int credits = album.GetCreditCoins();
    const auto granted = album.GrantCards(album.OpenCardPackage("Season_Pack1"));
    EXPECT_THAT(granted.cards, UnorderedElementsAre("Season1_A2", "Season1_B2", "Season1_B1"));
    ASSERT_EQ(granted.credited.size(), 1U);
    EXPECT_EQ(album.GetCreditCoins(), credits + 1);
    EXPECT_TRUE(album.IsOwned("Season1_A2") && album.IsOwned("Season1_B1"));

    OpenAndClaim(granted);
    EXPECT_EQ(album.GetCreditCoins(), credits + 1);
    EXPECT_EQ(album.saveCardDic.Get("Season1_A2"), 1);
    EXPECT_EQ(album.saveCardDic.Get("Season1_B1"), 1);
    EXPECT_THAT(announced, ElementsAre("Season1_B")) << "the group that the pack completed is announced as it lands";
}

// The pack's taps are felt as every other haptic of the game is: only while vibration is switched on.
TEST_F(CardAlbumPanels, APackIsFeltOnlyWhileVibrationIsOn) {
    std::vector<engine::HapticType> felt;
    engine::Haptics::Played().Subscribe(this, [&felt](engine::HapticType type) { felt.push_back(type); });
    Game::ShakeOn = false;
    OpenAndClaim();
    EXPECT_THAT(felt, testing::IsEmpty());

    Game::ShakeOn = true;
    OpenAndClaim();
    EXPECT_THAT(felt, testing::Contains(engine::HapticType::RigidImpact).Times(2));
    EXPECT_THAT(felt, testing::Contains(engine::HapticType::Selection));
    EXPECT_THAT(felt, testing::Contains(engine::HapticType::LightImpact));
}

// What a launch after a kill finds: how many chests with a tap left and how many packs lie on the home's board, how
// many cards the album owns and whether the guide has given its pack.
struct FoundAfterAKill {
    int chests = 0;
    int packs = 0;
    int cards = 0;
    bool guided = false;
    bool operator==(const FoundAfterAKill&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const FoundAfterAKill& found) {
        return out << "{chests " << found.chests << ", packs " << found.packs << ", cards " << found.cards
                   << (found.guided ? ", guided}" : "}");
    }
};

FoundAfterAKill Found(const StoredAfterAKill& stored) {
    FoundAfterAKill found;
    if (const auto level =
            QzSaveLoad::LoadFromString([]() -> Shared<ISyncObject> { return MakeShared<SaveData_Level>(); },
                                       "Level_Home", stored.text("Level_Home"))
                .As<SaveData_Level>()) {
        for (const auto& object : level->m_drawnObjectsData) {
            const bool tappable = !object->m_exists_tapsLeft || object->m_tapsLeft > 0;
            found.chests += object->m_prefabName == "Treasure_Chest_1" && tappable ? 1 : 0;
            found.packs += object->m_prefabName == "Season_Pack1" ? 1 : 0;
        }
    }
    if (const auto album = Json::TryParse(stored.text(CardAlbumRecord::CollectCard.Name())); album && album->IsObject())
        if (const auto cards = Json::TryParse(album->Find("totalCards")->AsString()))
            found.cards = static_cast<int>(cards->Members().size());
    found.guided = stored.number(CardAlbumRecord::FirstCardGuide.Name()) > 0;
    return found;
}

class CardPacksGiven : public CardAlbumPanels {
protected:
    // Runs the frames until the file holds `after`: at every frame a launch after a kill, now or once the frame has
    // committed, finds either `before` or `after`. Gives how many frames the file held `before`.
    int KillableUntil(const FoundAfterAKill& before, const FoundAfterAKill& after) {
        int frames = 0;
        for (; frames < 600 && Found(InTheFile(device)) != after; ++frames) {
            for (const FoundAfterAKill& found : {Found(InTheFile(device)), Found(OnceThisFrameCommits())})
                EXPECT_TRUE(found == before || found == after) << found << " in frame " << frames;
            Tick();
        }
        EXPECT_EQ(Found(InTheFile(device)), after);
        return frames;
    }

    FoundAfterAKill StoredNow() {
        QzSaveLoad::AutoSaveLevel();
        SaveUtils::StoreHeldWrites();
        Tick(2);
        return Found(InTheFile(device));
    }
};

// A chest's pack is the album's in the commit that spends the chest's tap: never both, never neither, and before its
// panel is touched. The pack ends the tap, though the chest had more to drop.
TEST_F(CardPacksGiven, APackThatATapDropsIsTheAlbumsInOneCommitWithTheTap) {
    const auto chest = MatchObjectDefinition::GetDefinition("Treasure_Chest_1");
    chest->TapBehavior = MakeShared<OnTapBehaviorDefinition>(
        ExcelRow::FromJson(Json::Parse(R"({"On Tap: Create": "Season_Pack1", "On Tap: Creation Count": "3",
                                           "On Tap: Die": "x"})")),
        false);
    chest->NumTaps = {1, 1};
    const Board& board = *Board::Instance();
    const auto open = std::ranges::find_if(board.EmptyLivingCells, [&](const Ref<Cell>& cell) {
        return board.m_fogMap->IsClearAt(cell->XIndex(), cell->YIndex());
    });
    ASSERT_NE(open, board.EmptyLivingCells.end());
    const Ref<DrawnObject> tapped = chest->CreateInMetaCell(MakeShared<MetaCell>(*open));
    Tick(2);
    const FoundAfterAKill before = StoredNow();
    ASSERT_EQ(before.chests, 1);

    tapped->TriggerTapBehavior();
    const FoundAfterAKill after{0, 0, 3, before.guided};
    EXPECT_GE(KillableUntil(before, after), 2) << "the board's text was made while the game went on";
    EXPECT_EQ(album.saveCardDic.Count(), 3);
    EXPECT_TRUE(UISystem::Instance().ContainesUI(album.UIPanel_OpenCardPakage()));
}

// The guide's free pack and the mark that it was given: a kill between them would give it again, or lose it.
TEST_F(CardPacksGiven, TheGuidesPackAndItsMarkReachTheStoreTogether) {
    const FoundAfterAKill before = StoredNow();
    ASSERT_FALSE(before.guided);
    CollectCardSystem_Forest::Instance().TryStartCollectGuide();
    const std::string help = "UIPanel_CollectCard_Help_" + album.curSeason;
    ASSERT_TRUE(RunUntil([&] { return UISystem::Instance().ContainesUI(help); }));
    UISystem::Instance().HideUI(help);
    FoundAfterAKill after = before;
    after.cards = 3;
    after.guided = true;
    KillableUntil(before, after);
}

TEST(CardAlbumPack, LaysTheCardsOutLeftRightThenCentre) {
    using Pack = Activity::CollectCard::UIPanel_OpenCardPakage;
    EXPECT_THAT(Pack::CardPlaces(3, {0, 360}, 280),
                ElementsAre(Vector2(-280, 360), Vector2(280, 360), Vector2(0, 360)));
    EXPECT_THAT(Pack::CardPlaces(4, {0, 0}, 100),
                ElementsAre(Vector2(-150, 0), Vector2(-50, 0), Vector2(50, 0), Vector2(150, 0)));
}

} // namespace
