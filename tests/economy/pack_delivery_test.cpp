#include "data/definitions/match_object_definition.h"
#include "data/loot/loot_bundle.h"
#include "economy/billing/billing.h"
#include "economy/billing/daily_pass.h"
#include "economy/billing/delivery_rows.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "economy/currencies.h"
#include "economy/premium_shop_system.h"
#include "economy/rewards/reward_pack_system.h"
#include "economy/shop_bookkeeping.h"
#include "economy/shops/shop_requests.h"
#include "engine/scene/world.h"
#include "garden/board/board.h"
#include "garden/board/cell.h"
#include "garden/board/fog/fog_map.h"
#include "garden/board/meta_cell.h"
#include "garden/objects/drawn_object.h"
#include "host/services/store_service.h"
#include "platform/bridge/platform_sdk_listener.h"
#include "platform/storage/save_utils.h"
#include "services/module/bundle_service.h"
#include "services/module/qz_services.h"
#include "services/save/drawn_object_record.h"
#include "services/save/level_records.h"
#include "services/save/object_part_records.h"
#include "services/save/player_data_record.h"
#include "services/save/qz_save_load.h"
#include "support/after_a_kill.h"
#include "support/game_test.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/common_ui_system.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

using Pack = PremiumCurrencyPackDefinition;

class PackDelivery : public GameTest {
protected:
    PackDelivery() {
        BootToHome();
        Currencies::SetPremium(0);
    }
    // The bookkeeping of the game's purchases comes back for the tests that follow in this process, as after the tests
    // of the gem shop, where the land that one of these buys opened more cells in every later test's meadow.
    ~PackDelivery() override { ShopSaveManager::InitFromSaveData(m_bookkeeping); }

    void Deliver(const Shared<Pack>& pack) {
        Billing::Instance().postProcessPurchase(pack);
        RunFor(3);
    }
    static int Count(const std::string& name) {
        return static_cast<int>(DrawnObject::DrawnObjectLists[MatchObjectDefinition::GetDefinition(name)].size());
    }

    // Buys a catalogue pack through the sandbox store, as a player taps its card.
    void Buy(const std::string& saveID) {
        Billing::Instance().TryMakePurchase(Pack::Get(saveID));
        RunFor(0.5);
        ASSERT_EQ(engine::World::FindComponents<host::StoreCard>().size(), 1u);
        engine::World::FindComponents<host::StoreCard>()[0]->OnBuyTapped();
    }

private:
    const Shared<SaveData_Shop> m_bookkeeping = ShopSaveManager::GetSaveDataObject();
};

// An object and those in its loot, such as an orb's.
int CountIn(const SaveData_DrawnObject& object, const std::string& name) {
    int count = object.m_prefabName == name;
    if (object.HasLoot()) {
        count += static_cast<int>(std::ranges::count(object.m_customLootData->m_lootPrefabNames, name));
        for (const auto& inside : object.m_customLootData->m_instanceLoot)
            count += inside ? CountIn(*inside, name) : 0;
    }
    return count;
}

// How many of an object a start after a kill finds on the home's board, and among the rewards that wait for it.
std::pair<int, int> Kept(const StoredAfterAKill& stored, const std::string& name) {
    int onBoard = 0;
    if (const auto level =
            QzSaveLoad::LoadFromString([]() -> Shared<ISyncObject> { return MakeShared<SaveData_Level>(); },
                                       "Level_Home", stored.text("Level_Home"))
                .As<SaveData_Level>()) {
        for (const auto& object : level->m_drawnObjectsData)
            onBoard += CountIn(*object, name);
    }
    int waiting = 0;
    for (const RewardPackItem& item : RewardPackItem::StringToList(stored.text("RewardPackSave_Level_Home")))
        waiting += item.Name == name ? item.Num : 0;
    return {onBoard, waiting};
}

TEST_F(PackDelivery, ADoubledGemPackGivesTwiceItsGemsAndItsObjects) {
    const int before = Count("Bush_3");
    auto pack =
        Pack::Register("gems_double", "40", 100, std::vector<BundleItem>{{"Bush_3", BundleItemType::IN_GAME_ITEM, 2}});
    pack->isDoubleReward = true;
    const int delivered = PremiumShopSystem::Instance().OpenShopPayTimes();
    Deliver(pack);
    EXPECT_EQ(Currencies::Premium(), 200);
    EXPECT_EQ(Count("Bush_3"), before + 4);
    EXPECT_TRUE(ShopSaveManager::HardCoinEverPurchased(*pack));
    EXPECT_EQ(PremiumShopSystem::Instance().OpenShopPayTimes(), delivered + 1);
}

// The baby elves' pack delivered with no panel of its offer up, as at the next start after a kill, or after its days
// once the panel has shown another offer, still brings its chest and what it holds, where it brought nothing.
TEST_F(PackDelivery, TheBabyElvesPackDeliveredWithoutItsPanelBringsItsChest) {
    ASSERT_FALSE(CommonUISystem::Instance()->ModalTimedBundle);
    const int chests = Count("Chest_Baby_Dragons");
    // The catalogue's own pack, where a stand-in entered under its name would stay in the catalogue for the tests that
    // follow in this process, whose purchases would ask the store for the stand-in's.
    Deliver(Pack::Get("baby_dragons_2"));
    RunFor(2);
    ASSERT_EQ(Count("Chest_Baby_Dragons"), chests + 1);
    const auto& chestKind = MatchObjectDefinition::GetDefinition("Chest_Baby_Dragons");
    const Ref<DrawnObject> chest = DrawnObject::DrawnObjectLists[chestKind].back();
    EXPECT_EQ(chest->CustomLootBundle()->Count(), 10);
    EXPECT_TRUE(ShopSaveManager::HasPurchasedTimedBundleChest("baby_dragons_2"));
}

TEST_F(PackDelivery, AnEventPackWithNothingInItGivesNothing) {
    Deliver(Pack::Register("event_pack_empty", "41", 0, std::vector<BundleItem>()));
    EXPECT_EQ(Currencies::Premium(), 0);
}

TEST_F(PackDelivery, AMonthlyCardPaysItsDailyGemsAndABoughtLandIsNoOneTimePurchase) {
    Deliver(Pack::GetMonthlyCardDefinition());
    EXPECT_EQ(Currencies::Premium(), 100);
    ASSERT_TRUE(DailyPass::Instance());

    // While a card runs, another purchase pays that card's gems, not the pack's.
    auto bigger = Pack::Register("dailypass_big", "42", std::vector<GiftReward>(), 300, 9.99f);
    bigger->SubscriptionDays = 30;
    Deliver(bigger);
    EXPECT_EQ(Currencies::Premium(), 200);

    const auto land = Pack::GetPremiumLandDefinition();
    ASSERT_TRUE(land);
    Deliver(land);
    EXPECT_TRUE(ShopSaveManager::DidPurchasePremiumLand);
    EXPECT_FALSE(ShopSaveManager::HardCoinEverPurchased(*land));
}

// The features add their rows from their own folders; the table keeps the order of its rows whatever the order in
// which those files start.
TEST(DeliveryTable, RunsItsRowsInTheirOrder) {
    const auto names = [](delivery::Stage stage) {
        std::vector<std::string> named;
        for (const delivery::DeliveryRow& row : delivery::RowsOf(stage))
            named.push_back(std::to_string(row.place) + " " + row.name);
        return named;
    };
    EXPECT_EQ(
        names(delivery::Stage::Offer),
        (std::vector<std::string>{"1 battle pass last card, paid", "2 battle pass last card", "3 event shop lucky pack",
                                  "4 jigsaw pay pack", "5 jigsaw lucky pack", "6 battle pass last chance"}));
    EXPECT_EQ(names(delivery::Stage::Route), (std::vector<std::string>{"1 subscription",
                                                                       "2 premium lands",
                                                                       "7 starter pack",
                                                                       "8 battle pass",
                                                                       "9 treasure pass",
                                                                       "10 weekend pass",
                                                                       "11 grape pass",
                                                                       "12 mushroom pass",
                                                                       "13 event shop progress pass",
                                                                       "14 weekend land",
                                                                       "15 baby dragons",
                                                                       "16 fog chest",
                                                                       "17 daily trade pass",
                                                                       "18 general pack",
                                                                       "19 timed bundle",
                                                                       "20 event packs",
                                                                       "21 in-app message",
                                                                       "22 permanent card",
                                                                       "23 pushed pack",
                                                                       "24 gift pack",
                                                                       "25 jigsaw cycle pack",
                                                                       "26 event shop cycle pack",
                                                                       "27 weekend packs",
                                                                       "28 reward packs",
                                                                       "29 gem pack"}));
}

// The order is consumed at once, so every delivery saves what it granted, also those that only set a flag.
TEST_F(PackDelivery, EveryDeliverySavesThePlayersRecord) {
    // The catalogue's own, where a stand-in entered under its name would stay in the catalogue for the tests that
    // follow in this process, whose starter pack would show no price from the store.
    Deliver(Pack::GetStarterPackDefinition());
    EXPECT_TRUE(QzSaveLoad::LoadPlayerData(true)->m_shopSaveData->DidPurchaseStarterPack);
}

// A bought pack's objects come onto the board while its order is recorded and consumed at once, a pack's items one
// after another over several frames and its gifts in an orb: a kill at any of those frames finds each of them once,
// on the stored board or waiting for it, and the board's saves meanwhile let them go from the waiting rewards.
TEST_F(PackDelivery, ABoughtPacksObjectsOutliveAKillAtAnyFrameOfTheirComing) {
    Pack::Register("gifts_of_bushes", "184", std::vector<GiftReward>{{"Bush_3", 2}, {"Green_Tree_4", 1}}, 10, 1.99f);
    struct Case {
        std::string pack;
        std::pair<int, int> trees_bushes;
    };
    for (const Case& c : {Case{"pack_gardener", {2, 3}}, Case{"gifts_of_bushes", {1, 2}}}) {
        QzSaveLoad::AutoSaveLevel();
        SaveUtils::StoreHeldWrites();
        Tick(2);
        // Read anew only when the stored texts change, since the board's text is long.
        std::map<std::string, std::pair<int, int>> read;
        const auto kept = [&read](const StoredAfterAKill& stored) {
            const std::string texts = stored.text("Level_Home") + "|" + stored.text("RewardPackSave_Level_Home");
            if (const auto known = read.find(texts); known != read.end())
                return known->second;
            const auto [trees, treesWaiting] = Kept(stored, "Green_Tree_4");
            const auto [bushes, bushesWaiting] = Kept(stored, "Bush_3");
            return read[texts] = std::pair(trees + treesWaiting, bushes + bushesWaiting);
        };
        const auto before = kept(InTheFile(device));
        const auto after = std::pair(before.first + c.trees_bushes.first, before.second + c.trees_bushes.second);
        const auto recorded = [&c](const StoredAfterAKill& stored) {
            return stored.text("billings_purchase_token").find(c.pack) != std::string::npos;
        };

        Buy(c.pack);
        bool wasRecorded = false;
        for (int frame = 0; frame < 600; ++frame) {
            for (const StoredAfterAKill& stored : {InTheFile(device), OnceThisFrameCommits()}) {
                wasRecorded = wasRecorded || recorded(stored);
                EXPECT_EQ(kept(stored), recorded(stored) ? after : before) << c.pack << ", frame " << frame;
            }
            if (frame % 97 == 0)
                QzSaveLoad::AutoSaveLevel();
            Tick();
        }
        EXPECT_TRUE(wasRecorded) << c.pack;
        QzSaveLoad::AutoSaveLevel();
        SaveUtils::StoreHeldWrites();
        Tick(2);
        EXPECT_EQ(Kept(InTheFile(device), "Bush_3").second, 0) << c.pack << ": nothing waits once the board is saved";
        UISystem::Instance().CloseAllUI(false, false);
        Tick(2);
    }
}

// The baby elves' pack bought at the store, with its panel up or not: its chest reaches the stored board in the commit
// that records the order, so that a kill at any frame finds both or neither.
TEST_F(PackDelivery, TheBabyElvesPacksChestIsStoredWithItsOrder) {
    std::map<std::string, int> read;
    const auto chests = [&read](const StoredAfterAKill& stored) {
        const std::string board = stored.text("Level_Home");
        if (const auto known = read.find(board); known != read.end())
            return known->second;
        return read[board] = Kept(stored, "Chest_Baby_Dragons").first;
    };
    for (const bool panelUp : {false, true}) {
        QzSaveLoad::AutoSaveLevel();
        SaveUtils::StoreHeldWrites();
        Tick(2);
        const int before = chests(InTheFile(device));
        // The order's record is new, and then marked consumed.
        const std::string orders = InTheFile(device).text("billings_purchase_token");
        if (panelUp) {
            UISystem::Instance().ShowUI(
                MakeShared<UIPanelData_TimedBundle>(QzServices::GetBundleService()->GetBundle("baby_dragons_2")));
            RunFor(1);
            ASSERT_TRUE(CommonUISystem::Instance()->ModalTimedBundle);
        }
        Buy("baby_dragons_2");
        bool wasRecorded = false;
        for (int frame = 0; frame < 300; ++frame) {
            for (const StoredAfterAKill& stored : {InTheFile(device), OnceThisFrameCommits()}) {
                const bool isRecorded = stored.text("billings_purchase_token") != orders;
                wasRecorded = wasRecorded || isRecorded;
                EXPECT_EQ(chests(stored), before + (isRecorded ? 1 : 0))
                    << "panel up " << panelUp << ", frame " << frame;
            }
            Tick();
        }
        EXPECT_TRUE(wasRecorded) << panelUp;
        EXPECT_EQ(Count("Chest_Baby_Dragons"), before + 1) << panelUp;
        UISystem::Instance().CloseAllUI(false, false);
        Tick(2);
    }
}

// A delivery that writes a record in which counts of the garden's work wait for the next save, such as an event's pass
// bought with its tasks counted since the last save, carries them into its commit: the board that did the work reaches
// the file with them, where a kill after the delivery kept the counts and took back the work.
TEST_F(PackDelivery, ADeliveryCarryingCountsOfTheGardensWorkStoresTheBoardWithThem) {
    QzSaveLoad::AutoSaveLevel();
    SaveUtils::StoreHeldWrites();
    Tick(2);
    const Board& board = *Board::Instance();
    const auto clear = std::ranges::find_if(board.EmptyLivingCells, [&board](const Ref<Cell>& cell) {
        return board.m_fogMap->IsClearAt(cell->XIndex(), cell->YIndex());
    });
    ASSERT_NE(clear, board.EmptyLivingCells.end());
    const int before = Kept(InTheFile(device), "Grass_3").first;
    MatchObjectDefinition::GetDefinition("Grass_3")->CreateInMetaCell(MakeShared<MetaCell>(*clear));
    {
        const SaveUtils::WithNextSave kept;
        SaveUtils::SetString("tasks", "one made");
    }
    Billing::Instance().TryMakePurchase(Pack::Get("pack_gardener"),
                                        [](const Billing::Pack&) { SaveUtils::SetString("tasks", "one made, pass"); });
    RunFor(0.5);
    ASSERT_EQ(engine::World::FindComponents<host::StoreCard>().size(), 1u);
    engine::World::FindComponents<host::StoreCard>()[0]->OnBuyTapped();
    for (int frame = 0; frame < 600 && InTheFile(device).text("tasks").empty(); ++frame)
        Tick();
    const StoredAfterAKill stored = InTheFile(device);
    EXPECT_EQ(stored.text("tasks"), "one made, pass");
    EXPECT_EQ(Kept(stored, "Grass_3").first, before + 1);
    UISystem::Instance().CloseAllUI(false, false);
}

// The whole road through the desktop's sandbox store: pay, confirm, the paid report, delivery and consumption.
TEST_F(PackDelivery, TheSandboxStoreReportsAConfirmedPurchaseAndConsumesItOnce) {
    std::vector<std::string> consumed;
    Qelm::PlatformSdkListener::OnConsumeSuccess.Subscribe(this,
                                                          [&](const std::string& token) { consumed.push_back(token); });
    const auto pouch = Pack::Get("gems_pouch");
    ASSERT_TRUE(pouch);
    Billing::Instance().TryMakePurchase(pouch);
    RunFor(0.5);
    ASSERT_EQ(engine::World::FindComponents<host::StoreCard>().size(), 1u);
    engine::World::FindComponents<host::StoreCard>()[0]->OnBuyTapped();
    RunFor(1);
    EXPECT_EQ(Currencies::Premium(), 80);
    ASSERT_EQ(consumed.size(), 1u);
    EXPECT_TRUE(Billing::ConsumePurchaseOrders().At(consumed[0]).IsConsumed());
}

} // namespace
