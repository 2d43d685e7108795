#include "economy/currencies.h"
#include "engine/values/json.h"
#include "events/daily_trade/ui_panel_vuzi_ship_battle_pass_panel.h"
#include "events/daily_trade/vuzi_ship_battle_pass_manager.h"
#include "game/game.h"
#include "game/quests/daily_quest_manager.h"
#include "garden/objects/drawn_object.h"
#include "platform/storage/save_utils.h"
#include "services/module/time_system.h"
#include "support/after_a_kill.h"
#include "support/game_test.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/common_ui_system.h"

#include <stdexcept>

using engine::DateTimeOffset, engine::Json;

namespace {

using Pass = VuziShipBattlePassManager;
using PassData = VuziShipBattlePassManager::VuziShipBattlePassData;

// Fourteen slots whose free reward is one coin times the slot's number and whose gold reward the pattern
// "Elf1_Egg" or "Elf2_Egg", in turn, standing for an egg of one of five creatures.
std::string Deals(const std::string& start, const std::string& end, int cycle) {
    Json rewards = Json::Array();
    for (int slot = 1; slot <= Pass::kSlotCount; ++slot)
        rewards.Add(Json::Object({{"point", slot},
                                  {"item", "Coin"},
                                  {"num", slot},
                                  {"buy_item", "Gems"},
                                  {"buy_num", slot},
                                  {"buy_item_v2", slot % 2 ? "Elf1_Egg" : "Elf2_Egg"},
                                  {"buy_num_v2", 1},
                                  {"gems", 10 + slot}}));
    return Json::Object({{"payid", 0}, {"start", start}, {"end", end}, {"cycle", cycle}, {"rewards", rewards}}).Dump();
}

const char* kElves = R"(["GardenElf_005","GardenElf_006","GardenElf_007","GardenElf_008","GardenElf_009"])";

std::string Days(int days) {
    return TimeSystem::ServerDateTimeOffsetNow().AddDays(days).ToIsoString();
}

Pass& ThePass() {
    return Pass::Instance();
}

std::vector<GiftItem> Gems(int count, int each) {
    return std::vector<GiftItem>(static_cast<size_t>(count), GiftItem{"Gems", each, {}});
}

class DailyTradeTest : public GameTest {
protected:
    // A window that began two days ago and ends in twelve.
    void Boot(const std::string& deals = {}) {
        device->SetRemoteConfig("daily_deals_elf", kElves);
        device->SetRemoteConfig("daily_deals", deals.empty() ? Deals(Days(-2), Days(12), 14) : deals);
        BootToHome();
        ASSERT_TRUE(RunUntil([] { return ThePass().isInit; }));
    }
    static Shared<DailyQuestManager> Quests() { return Game::Instance()->DailyQuestManager_; }
    void Finish(const Task<>& task) {
        ASSERT_TRUE(RunUntil(
            [&] {
                UISystem::Instance().HideAllUI();
                return task.IsDone();
            },
            30));
    }
    // Starts a trade pass afresh on the remote settings as they are.
    static void Restart() {
        ThePass().isInit = false;
        ThePass().isInitSuccess = true;
        ThePass().startIdFromJson.clear();
        ThePass().Init();
    }
};

} // namespace

TEST_F(DailyTradeTest, TheRunningWindowIsFoundByStepsOfItsCycleAndAStandingCycleDoesNotRun) {
    Boot();
    struct Case {
        int startDay, endDay, cycle;
        bool runs;
        int runningStartDay;
    };
    const Case cases[] = {
        {-19, -5, 14, true, -5}, // ended windows step on to the one running now
        {-2, 12, 14, true, -2},  // the first window is still running
        {-19, -5, 0, false, 0},  // a cycle of none can never reach now
        {-19, -5, -3, false, 0}, // nor can one that goes back
        {3, 17, 14, false, 0},   // a first window that begins later
    };
    for (const Case& c : cases) {
        Pass& pass = ThePass();
        pass.isInitSuccess = true;
        pass.isReloadJson = true;
        const DateTimeOffset now = TimeSystem::ServerDateTimeOffsetNow();
        pass.RefreshTime(now.AddDays(c.startDay), now.AddDays(c.endDay), c.cycle);
        EXPECT_EQ(pass.isInitSuccess, c.runs) << c.startDay << " " << c.cycle;
        if (c.runs)
            EXPECT_EQ(pass.startIdFromJson, now.AddDays(c.runningStartDay).ToString()) << c.startDay;
    }
}

TEST_F(DailyTradeTest, TheGoldCreaturesRotateByTwoAndAFirstStartAlreadyRotates) {
    Boot();
    Pass& pass = ThePass();
    // The very first start applies position 0: the first name for "Elf1", the second for "Elf2".
    EXPECT_EQ(pass.battlePassData.golds.at(0).name, "GardenElf_005_Egg");
    EXPECT_EQ(pass.battlePassData.golds.at(1).name, "GardenElf_006_Egg");

    // Every read of the deals starts the patterns again.
    pass.UpdateJson();
    pass.UpdateJson();
    EXPECT_EQ(pass.dailyElfItem_v2.size(), 14u);
    EXPECT_EQ(pass.dailyElfNum_v2.size(), 14u);

    std::vector<int> positions;
    for (const char* window : {"b", "c", "d", "e", "f"}) {
        pass.TryRefrehElfReward(window);
        positions.push_back(pass.elfReplaceTimes);
    }
    EXPECT_EQ(positions, (std::vector<int>{2, 4, 1, 3, 0}));
    pass.TryRefrehElfReward("f"); // the same window again changes nothing
    EXPECT_EQ(pass.elfReplaceTimes, 0);
    pass.elfReplaceTimes = 4;
    EXPECT_EQ(pass.GetElfReward_NO1(), "GardenElf_009");
    EXPECT_EQ(pass.GetElfReward_NO2(), "GardenElf_005");
}

TEST_F(DailyTradeTest, TheStoredPassComesBackWithItsWindowSlotsAndQuests) {
    Boot();
    Pass& pass = ThePass();
    pass.battlePassData.unLockCount = 5;
    pass.battlePassData.isPay = true;
    pass.battlePassData.lastCompletedTime = TimeSystem::ServerDateTimeOffsetNow();
    pass.SaveData();
    const std::string stored = SaveUtils::GetString("vuzi_data3");

    PassData read;
    std::vector<Shared<DailyQuestData>> pool;
    read.ReadJson(Json::Parse(stored), pool);
    EXPECT_EQ(read.startId, pass.battlePassData.startId);
    EXPECT_EQ(read.unLockCount, 5);
    EXPECT_TRUE(read.isPay);
    EXPECT_EQ(read.lastCompletedTime.ToUnixTimeSeconds(), pass.battlePassData.lastCompletedTime.ToUnixTimeSeconds());
    EXPECT_EQ(read._endTime, pass.battlePassData._endTime);
    EXPECT_EQ(read.gems.size(), 14u);
    EXPECT_EQ(read.golds.at(0).name, pass.battlePassData.golds.at(0).name);
    EXPECT_EQ(pool.size(), Quests()->GetAllData().size());
    EXPECT_FALSE(pool.empty());
}

// The ship takes only what its request still lacks, each object once however often the player gives, and closes the
// request once.
TEST_F(DailyTradeTest, AHandOverReservesWhatFliesAndTheExchangeIsClosedOnce) {
    Boot();
    const Shared<DailyQuestManager> quests = Quests();
    Pass& pass = ThePass();
    const int requested = quests->GetRequestItemCount();
    ASSERT_GT(requested, 0);
    const std::string kind = quests->GetRequestItemPrefab();
    ASSERT_FALSE(kind.empty());
    for (int i = 0; i < requested + 2; ++i)
        DrawnObject::CreateInFreeCell(kind);
    RunFor(1);
    const auto living = [&] { return static_cast<int>(DrawnObject::GetDefObject(kind)->size()); };
    const int before = living();

    quests->CollectAvailableItemsFromCamp(nullptr);
    RunFor(0.1);
    EXPECT_EQ(quests->GetCountOfRequestedItemAvailableInCamp(), 0) << "what flies is no longer there to give";
    quests->CollectAvailableItemsFromCamp(nullptr); // a second tap while they fly
    const int coins = Currencies::Emblems();
    ASSERT_TRUE(RunUntil(
        [&] {
            UISystem::Instance().HideAllUI();
            return pass.battlePassData.unLockCount == 1 && !quests->IsCompleted();
        },
        30));
    RunFor(2);
    EXPECT_EQ(before - living(), requested);
    EXPECT_EQ(pass.battlePassData.unLockCount, 1);
    EXPECT_EQ(Currencies::Emblems(), coins + 1); // the free reward of slot 1, once
    // What arrived together and the exchange that it closed are stored as the pass stands after them.
    EXPECT_EQ(SaveUtils::GetString("vuzi_data3"), pass.battlePassData.ToJson().Dump());

    // The ship rests for nine hours. One left without a request meanwhile shows its new-request mark at the end of
    // the rest, and is not given a request by it: the exchange chose the next one.
    quests->CompleteQuest();
    pass.battlePassData.isnewQuestIndicator = false;
    EXPECT_FALSE(pass.isAllowed());
    TestHost::RunFrames(1, 9 * 3600 - 60);
    EXPECT_FALSE(pass.isAllowed());
    EXPECT_FALSE(pass.battlePassData.isnewQuestIndicator);
    TestHost::RunFrames(1, 120);
    EXPECT_TRUE(pass.isAllowed());
    EXPECT_TRUE(pass.battlePassData.isnewQuestIndicator);
    EXPECT_FALSE(quests->HasQuest());
}

TEST_F(DailyTradeTest, ABoughtPassPaysItsOwnGoldRewardsForItsOwnSlots) {
    Boot();
    Pass& pass = ThePass();
    Currencies::SetPremium(0);

    // An ended pass shown in its end panel: 3 slots unlocked, 2 more bought for gems.
    PassData ended = pass.battlePassData;
    ended.unLockCount = 3;
    ended.golds = Gems(14, 1);
    pass.battlePassEndata = ended;
    pass.isShowEndPanel = true;
    pass.end_Index = 5;
    pass.battlePassData.golds = Gems(14, 100);
    pass.battlePassData.unLockCount = 2;
    Finish(pass.PaySucessAction(pass.PremiumPackDef()));
    EXPECT_EQ(Currencies::Premium(), 5);
    EXPECT_TRUE(pass.battlePassEndata->isPay);
    EXPECT_FALSE(pass.battlePassData.isPay);

    // The end panel has been seen: the current pass pays its 2 unlocked slots, not the 5 handled of the other.
    pass.isShowEndPanel = false;
    pass.end_Index = 5;
    Currencies::SetPremium(0);
    Finish(pass.PaySucessAction(pass.PremiumPackDef()));
    EXPECT_EQ(Currencies::Premium(), 200);
    EXPECT_TRUE(pass.battlePassData.isPay);

    // Twelve slots come in two presentations of 10 and 2, every one of them paid.
    pass.battlePassData.unLockCount = 12;
    Currencies::SetPremium(0);
    Finish(pass.PaySucessAction(pass.PremiumPackDef()));
    EXPECT_EQ(Currencies::Premium(), 1200);
}

TEST_F(DailyTradeTest, AnEndedPassWithEverySlotBoughtSellsNoFurtherSlot) {
    Boot();
    Pass& pass = ThePass();
    PassData ended = pass.battlePassData;
    ended.unLockCount = 6;
    pass.battlePassEndata = ended;
    pass.isShowEndPanel = true;
    pass.end_Index = Pass::kSlotCount;
    UISystem::Instance().ShowUI(MakeShared<UIPanelDataBase>(std::string(Pass::kPanelName), UIShowLayer::Popup));
    Ref<UIPanel_VuziShipBattlePassPanel> panel;
    ASSERT_TRUE(RunUntil([&] {
        panel = UISystem::Instance().TryGetUI<UIPanel_VuziShipBattlePassPanel>(Pass::kPanelName);
        return panel && panel->IsShowing == false && panel->IsEndState();
    }));
    RunFor(1);
    EXPECT_EQ(panel->NowIndex(), Pass::kSlotCount);
    EXPECT_FALSE(panel->Object()->Find("Main/Body/PayLast")->IsActive());
    EXPECT_TRUE(panel->Object()->Find("Main/Body/Pay")->IsActive());
    Currencies::SetPremium(500);
    panel->Pay_LastEvent();
    RunFor(0.5);
    EXPECT_EQ(Currencies::Premium(), 500);

    // Leaving the end panel ends the end state and forgets what was handled of the ended pass.
    panel->Close();
    ASSERT_TRUE(RunUntil([&] { return !panel; }));
    EXPECT_FALSE(pass.isShowEndPanel);
    EXPECT_EQ(pass.end_Index, 0);
}

TEST_F(DailyTradeTest, ANewWindowSetsAnUnfinishedPassAsideAndAFinishedOneGoes) {
    Boot();
    Pass& pass = ThePass();
    pass.battlePassData.unLockCount = 6;
    pass.battlePassData.startId = TimeSystem::ServerDateTimeOffsetNow().AddDays(-20).ToString();
    pass.SaveData();
    Restart();
    ASSERT_TRUE(pass.battlePassEndata);
    EXPECT_EQ(pass.battlePassEndata->unLockCount, 6);
    EXPECT_TRUE(pass.isShowEndPanel);
    EXPECT_EQ(pass.battlePassData.unLockCount, 0);
    EXPECT_EQ(pass.battlePassData.startId, pass.startIdFromJson);

    pass.battlePassEndata.reset();
    pass.isShowEndPanel = false;
    pass.battlePassData.unLockCount = 14;
    pass.battlePassData.isPay = true;
    pass.battlePassData.startId = TimeSystem::ServerDateTimeOffsetNow().AddDays(-20).ToString();
    pass.SaveData();
    Restart();
    EXPECT_FALSE(pass.battlePassEndata);
    EXPECT_FALSE(pass.battlePassData.isPay);
}

// The end panel opens by itself at home as the window ends, once: the panels of the next return do not bring it back.
TEST_F(DailyTradeTest, AnEndPanelOpensByItselfAtHomeOnce) {
    Boot();
    Pass& pass = ThePass();
    CommonUISystem& hud = *CommonUISystem::Instance();
    const auto endWindow = [&] {
        pass.battlePassData.unLockCount = 6;
        pass.battlePassData.startId = TimeSystem::ServerDateTimeOffsetNow().AddDays(-20).ToString();
        pass.SaveData();
        Restart();
        ASSERT_TRUE(pass.isShowEndPanel);
    };
    const auto panelOpen = [] {
        return static_cast<bool>(UISystem::Instance().TryGetUI<UIPanel_VuziShipBattlePassPanel>(Pass::kPanelName));
    };
    const auto endPanelComes = [&] { return RunUntil(panelOpen, 3); };
    const auto closePanels = [&] {
        return RunUntil([&] {
            UISystem::Instance().HideAllUI();
            return !UISystem::Instance().HasUIShow();
        });
    };

    for (int window = 0; window < 2; ++window) {
        ASSERT_TRUE(closePanels());
        endWindow();
        EXPECT_TRUE(endPanelComes()) << window;
        ASSERT_TRUE(closePanels());
        hud.AutoShowActivityUI();
        EXPECT_FALSE(endPanelComes()) << window;
    }
}

// A first start and a new window alike take the running window, mark the ship's new quest and store the pass.
TEST_F(DailyTradeTest, AWindowIsOpenedWithANewQuestAndStored) {
    Boot();
    Pass& pass = ThePass();
    for (const std::string& stored : {std::string(), TimeSystem::ServerDateTimeOffsetNow().AddDays(-20).ToString()}) {
        pass.battlePassData.startId = stored;
        pass.battlePassData.isnewQuestIndicator = false;
        pass.SaveData();
        Restart();
        EXPECT_FALSE(pass.startIdFromJson.empty());
        EXPECT_EQ(pass.battlePassData.startId, pass.startIdFromJson) << stored;
        EXPECT_TRUE(pass.battlePassData.isnewQuestIndicator) << stored;
        PassData read;
        std::vector<Shared<DailyQuestData>> pool;
        read.ReadJson(Json::Parse(SaveUtils::GetString("vuzi_data3")), pool);
        EXPECT_EQ(read.startId, pass.startIdFromJson) << stored;
    }
}

namespace {

// The ended pass and what its panel has handled, as a launch would find them.
struct EndedFound {
    int unlocked = -1; // of the ended pass; -1 for none stored
    int endIndex = -1;
    bool opensItself = false;
    int gems = -1;
};

EndedFound EndedIn(const StoredAfterAKill& stored) {
    EndedFound found;
    found.gems = stored.number("play_base_premium");
    const std::string text = stored.text(std::string(Pass::SaveID_Ended));
    if (text.empty())
        return found;
    const Json ended = Json::Parse(text);
    PassData read;
    std::vector<Shared<DailyQuestData>> pool;
    read.ReadJson(ended["pass"], pool);
    found.unlocked = read.unLockCount;
    found.endIndex = ended.GetInt("endIndex");
    found.opensItself = ended["opensItself"].AsBool();
    return found;
}

} // namespace

// A quit or a kill loses neither the ended pass nor its panel: they reach the store with the new window, the panel
// opens on the next start, a slot bought for gems is stored as handled with the gems that paid it, and once the panel
// has been seen and closed nothing of it is left.
TEST_F(DailyTradeTest, AnEndedPassAndItsPanelOutlastAKill) {
    Boot();
    Pass& pass = ThePass();
    const auto panelShown = [] {
        const auto panel = UISystem::Instance().TryGetUI<UIPanel_VuziShipBattlePassPanel>(Pass::kPanelName);
        return panel && !panel->IsShowing && panel->IsEndState() ? panel : Ref<UIPanel_VuziShipBattlePassPanel>();
    };
    const auto closePanels = [&] {
        return RunUntil([&] {
            UISystem::Instance().HideAllUI();
            return !UISystem::Instance().HasUIShow();
        });
    };
    ASSERT_TRUE(closePanels());
    pass.battlePassData.unLockCount = 2;
    pass.battlePassData.startId = TimeSystem::ServerDateTimeOffsetNow().AddDays(-20).ToString();
    pass.SaveData();
    Restart();
    const EndedFound atTheEnd = EndedIn(OnceThisFrameCommits());
    EXPECT_EQ(std::tuple(atTheEnd.unlocked, atTheEnd.endIndex, atTheEnd.opensItself), std::tuple(2, 0, true));
    PassData current;
    std::vector<Shared<DailyQuestData>> pool;
    current.ReadJson(Json::Parse(OnceThisFrameCommits().text("vuzi_data3")), pool);
    EXPECT_EQ(current.unLockCount, 0) << "the new window is stored in the same commit";

    // The game is killed before the panel that it queued has been seen; the next start has only what the kill left.
    const std::string leftByTheKill = OnceThisFrameCommits().text(std::string(Pass::SaveID_Ended));
    ASSERT_TRUE(closePanels());
    pass.battlePassEndata.reset();
    pass.isShowEndPanel = pass.isEndPanelOwed = pass.endPanelOpensItself = false;
    pass.end_Index = 0;
    SaveUtils::SetString(std::string(Pass::SaveID_Ended), leftByTheKill);
    pass.LoadEndedData();
    ASSERT_TRUE(pass.battlePassEndata);
    EXPECT_EQ(pass.battlePassEndata->unLockCount, 2);
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(panelShown()); }));
    const Ref<UIPanel_VuziShipBattlePassPanel> panel = panelShown();
    EXPECT_EQ(panel->NowIndex(), 2);

    // The third slot for 13 gems: at every moment the store holds both the gems and the slot, or neither.
    Currencies::SetPremium(100);
    SaveUtils::StoreHeldWrites();
    Tick(2);
    ASSERT_EQ(EndedIn(InTheFile(device)).gems, 100);
    panel->Pay_LastEvent();
    bool stored = false;
    for (int frame = 0; frame < 300 && !stored; ++frame) {
        for (const EndedFound& found : {EndedIn(InTheFile(device)), EndedIn(OnceThisFrameCommits())})
            EXPECT_EQ(found.gems, found.endIndex == 3 ? 87 : 100) << "frame " << frame;
        stored = EndedIn(InTheFile(device)).endIndex == 3;
        Tick();
    }
    EXPECT_TRUE(stored);

    UISystem::Instance().HideAllUI();
    ASSERT_TRUE(RunUntil([] { return !UISystem::Instance().HasUIShow(); }));
    EXPECT_FALSE(pass.isShowEndPanel);
    EXPECT_EQ(EndedIn(OnceThisFrameCommits()).unlocked, -1) << "a panel seen and closed is not owed again";
}

// A start saves the pass once, at its end: the record is the pass as it stands then, after a first start's reset, a
// new window's and the creatures' rotation.
TEST_F(DailyTradeTest, AStartStoresThePassAsItStandsAtItsEnd) {
    Boot();
    Pass& pass = ThePass();
    const auto stored = [] { return SaveUtils::GetString("vuzi_data3"); };
    EXPECT_EQ(stored(), pass.battlePassData.ToJson().Dump());
    pass.battlePassData.startId = TimeSystem::ServerDateTimeOffsetNow().AddDays(-20).ToString();
    pass.battlePassData.unLockCount = 3;
    pass.SaveData();
    Restart();
    EXPECT_EQ(pass.battlePassData.unLockCount, 0);
    EXPECT_EQ(stored(), pass.battlePassData.ToJson().Dump());
}

// What the pass is told of together is stored once, after it, as it stands then; and so when the telling fails part
// way, after which the pass stores each change at once again.
TEST_F(DailyTradeTest, WhatThePassIsToldTogetherIsStoredOnceAfterIt) {
    Boot();
    Pass& pass = ThePass();
    const auto stored = [] { return SaveUtils::GetString("vuzi_data3"); };
    const auto storedCount = [&] {
        PassData read;
        std::vector<Shared<DailyQuestData>> pool;
        read.ReadJson(Json::Parse(stored()), pool);
        return read.lastUnlockCount;
    };
    const std::string before = stored();
    pass.StoreOnceAfter([&] {
        pass.SetCount(1);
        pass.SetCount(2);
        EXPECT_EQ(stored(), before);
    });
    EXPECT_EQ(storedCount(), 2);
    EXPECT_EQ(stored(), pass.battlePassData.ToJson().Dump());

    const auto failing = [&] {
        pass.SetCount(3);
        throw std::runtime_error("a change that fails");
    };
    EXPECT_THROW(pass.StoreOnceAfter(failing), std::runtime_error);
    EXPECT_EQ(storedCount(), 3);
    pass.SetCount(4);
    EXPECT_EQ(storedCount(), 4);
}

TEST_F(DailyTradeTest, TheBarAlongTheSlotsFollowsTheSlotsAndTheDelivery) {
    const std::tuple<int, float, float> cases[] = {{3, 0.5f, 0.215f}, {0, 0.5f, 0.015f}, {14, 0.3f, 1}, {4, 1, 0.252f}};
    for (const auto& [unlocked, delivered, bar] : cases)
        EXPECT_NEAR(UIPanel_VuziShipBattlePassPanel::LevelProgress(unlocked, delivered), bar, 1e-5) << unlocked;
}
