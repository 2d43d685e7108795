#include "economy/piggy_bank/piggy_bank_system.h"
#include "engine/values/json.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "platform/common/event_manager.h"
#include "platform/storage/save_utils.h"
#include "platform/time/timer_system.h"
#include "settings/text/language_manager.h"
#include "support/game_test.h"
#include "support/platform_test.h"

#include <set>

using engine::DateTimeOffset, engine::DeviceClock, engine::Json, engine::TimeSpan;

namespace {

class PiggyBank : public PlatformTest {
protected:
    PiggyBank() { DeviceClock::Set(DateTimeOffset(2026, 5, 10, 12, 0, 0, TimeSpan())); }

    // One bank whose window runs from a day ago to `daysLeft` from now.
    static Json Bank(const std::string& id, Json rates, int daysLeft = 3, int cycle = 7) {
        const DateTimeOffset now = TimerSystem::ServerUtcNow();
        Json bank = Json::Object({{"saveId", id},
                                  {"startTime", now.AddDays(-1).ToString()},
                                  {"endTime", now.AddDays(daysLeft).ToString()},
                                  {"cycle", cycle},
                                  {"progress_1", 5},
                                  {"progress_2", 8},
                                  {"payId", 41},
                                  {"price", "4.99"},
                                  {"discount", "300%"}});
        for (const auto& [key, value] : rates.Members())
            bank.Set(key, value);
        return bank;
    }
    void Configure(Json banks, Json isOpen = true) {
        device->SetRemoteConfig("piggy_bank", Json::Object({{"isOpen", isOpen}, {"data", banks}}).Dump());
        Tick();
    }
    // A system as the game starts it; each test has its own.
    std::unique_ptr<PiggyBankSystem> Start() {
        auto system = std::make_unique<PiggyBankSystem>();
        system->InitSystem();
        return system;
    }
    static void Spend(const char* event, int amount) { EventManager::ExecuteEvent(event, amount); }
};

TEST_F(PiggyBank, SpendingFillsTheBankUpToItsTop) {
    Configure(Json::Array({Bank("pb", Json::Object({{"spendGems", 10}, {"spendCoins", 1000}}))}));
    auto piggy = Start();
    ASSERT_TRUE(piggy->IsPiggyBankOpen("pb"));
    EXPECT_EQ(piggy->GetDesc("pb"), "");
    Spend(PiggyBankSystem::Event_PiggyBank_SpendGems, 25);
    Spend(PiggyBankSystem::Event_PiggyBank_SpendCoins, 2500);
    EXPECT_EQ(piggy->GetScoreNum("pb"), 4);
    EXPECT_FALSE(piggy->CanBuy("pb"));
    EXPECT_NE(piggy->GetDesc("pb"), "");
    Spend(PiggyBankSystem::Event_PiggyBank_SpendGems, 30);
    EXPECT_EQ(piggy->GetScoreNum("pb"), 7);
    EXPECT_TRUE(piggy->CanBuy("pb"));
    Spend(PiggyBankSystem::Event_PiggyBank_SpendGems, 1'000'000);
    EXPECT_EQ(piggy->GetScoreNum("pb"), 8);
    EXPECT_EQ(piggy->GetScoreNum("other"), 0);

    piggy->BuyCB("pb");
    EXPECT_FALSE(piggy->IsPiggyBankOpen("pb"));
    EXPECT_FALSE(piggy->CanBuy("pb"));
    Spend(PiggyBankSystem::Event_PiggyBank_SpendGems, 5); // a bought bank still gathers
    EXPECT_EQ(piggy->saveDataDic.At("pb").spendGems, 1'000'060);
}

TEST_F(PiggyBank, TheTipJoinsItsKindsAsTheLanguageJoinsAList) {
    struct Case {
        const char* language;
        std::set<std::string_view> kinds;
        const char* tip;
    };
    const Case cases[] = {
        {"en", {"merge"}, "Your piggy bank fills by merging!"},
        {"en", {"spendCoins", "merge"}, "Your piggy bank fills by spending coins and merging!"},
        {"en",
         {"spendGems", "spendCoins", "merge", "collect"},
         "Your piggy bank fills by spending coins, spending gems, merging and collecting!"},
        {"fr",
         {"spendCoins", "spendGems", "merge"},
         "Ta tirelire se remplit en dépensant des pièces, en dépensant des gemmes et en fusionnant !"},
        {"de", {"merge", "collect"}, "Dein Sparschwein füllt sich durch Kombinieren und Sammeln!"},
        {"zh-Hans", {"spendCoins", "spendGems", "collect"}, "花费金币、花费宝石和收集都能让存钱罐变满！"},
    };
    for (const Case& c : cases) {
        LanguageManager::PlayerSelectedNewLanguage(c.language);
        EXPECT_EQ(PiggyBankSystem::Describe([&](const auto& kind) { return c.kinds.contains(kind.name); }), c.tip)
            << c.language << " with " << c.kinds.size() << " kinds";
    }
    LanguageManager::PlayerSelectedNewLanguage("en");
}

TEST_F(PiggyBank, AKindWithoutRateGathersButGivesNoPointsAndIsNotHeardUnlessAnotherBankCounts) {
    Configure(Json::Array({Bank("a", Json::Object({{"spendGems", 10}})), Bank("b", Json::Object({{"merge", 2}}))}));
    auto piggy = Start();
    EXPECT_TRUE(piggy->NeedAddNumByAction("spendGems"));
    EXPECT_TRUE(piggy->NeedAddNumByAction("merge"));
    EXPECT_FALSE(piggy->NeedAddNumByAction("spendCoins"));
    EXPECT_FALSE(piggy->NeedAddNumByAction("collect"));
    Spend(PiggyBankSystem::Event_PiggyBank_SpendGems, 40);
    Spend(PiggyBankSystem::Event_PiggyBank_Merge, 6);
    Spend(PiggyBankSystem::Event_PiggyBank_SpendCoins, 900); // nobody counts coins: not heard
    EventManager::ExecuteEvent(PiggyBankSystem::Event_PiggyBank_Collect);
    EXPECT_EQ(piggy->saveDataDic.At("b").spendGems, 40); // gathered in every record
    EXPECT_EQ(piggy->saveDataDic.At("b").spendCoins, 0);
    EXPECT_EQ(piggy->saveDataDic.At("b").collect, 0);
    EXPECT_EQ(piggy->GetScoreNum("a"), 4);
    EXPECT_EQ(piggy->GetScoreNum("b"), 3);
}

TEST_F(PiggyBank, WindowsRollForwardByTheirCycleAndRecordsFollowThem) {
    const DateTimeOffset now = TimerSystem::ServerUtcNow();
    Json old = Bank("pb", Json::Object({{"collect", 1}}));
    old.Set("startTime", now.AddDays(-18).ToString());
    old.Set("endTime", now.AddDays(-10).ToString());
    Json once = Bank("never", Json::Object({{"collect", 1}}), -2, 0); // no cycle: its window is over for good
    Configure(Json::Array({old, once}));
    auto piggy = Start();
    EXPECT_EQ(piggy->totalPiggyBankDic.At("pb").startTime, now.AddDays(-4));
    EXPECT_EQ(piggy->totalPiggyBankDic.At("pb").endTime, now.AddDays(4));
    EXPECT_EQ(piggy->totalPiggyBankDic.At("never").endTime, now.AddDays(-2));
    EXPECT_EQ(piggy->saveDataDic.Keys(), std::vector<std::string>{"pb"});
    EXPECT_NE(piggy->GetRemainTime("pb"), "");
    EXPECT_EQ(piggy->GetRemainTime("never"), "");

    Configure(Json::Array({Bank("pb", Json::Object({{"collect", 1}}), 2)}));
    piggy = Start();
    EventManager::ExecuteEvent(PiggyBankSystem::Event_PiggyBank_Collect);
    EXPECT_EQ(piggy->saveDataDic.At("pb").collect, 1);
    EXPECT_NE(piggy->GetRemainTime("pb"), "");

    // The record is kept under its id with its window, and read back whole.
    const Json saved = Json::Parse(SaveUtils::GetString(PiggyBankSystem::SaveKey));
    EXPECT_EQ(saved["pb"].GetInt("collect"), 1);
    EXPECT_FALSE(saved["pb"].GetBool("hasBuy"));
    auto again = Start();
    EXPECT_EQ(again->saveDataDic.At("pb").endTime, piggy->saveDataDic.At("pb").endTime);

    // Once the window has passed the HUD has no bank to count down to, even before the record goes.
    EXPECT_EQ(again->FirstOpenBank(), "pb");
    DeviceClock::Advance(TimeSpan::FromDays(6.5));
    EXPECT_EQ(again->FirstOpenBank(), "");
    // The record goes, and the next window starts afresh.
    again->UpdataDataOnLoad();
    EXPECT_EQ(again->saveDataDic.Count(), 0);
    auto next = Start();
    ASSERT_TRUE(next->saveDataDic.Contains("pb"));
    EXPECT_EQ(next->saveDataDic.At("pb").collect, 0);
}

// A game left running past a window's end neither keeps selling the bank that was bought or ran out, nor waits for a
// restart to open the next window.
TEST_F(PiggyBank, AWindowThatEndsWhileTheGameRunsClosesItsBankAndOpensTheNext) {
    Configure(Json::Array({Bank("pb", Json::Object({{"collect", 1}}), 2)}));
    auto piggy = Start();
    EventManager::ExecuteEvent(PiggyBankSystem::Event_PiggyBank_Collect);
    piggy->BuyCB("pb");
    const DateTimeOffset firstEnd = piggy->saveDataDic.At("pb").endTime;

    // Between its windows (three days of every seven) it is closed.
    DeviceClock::Advance(TimeSpan::FromDays(2.5));
    Tick();
    piggy->RefreshWindows();
    EXPECT_FALSE(piggy->saveDataDic.Contains("pb"));
    EXPECT_EQ(piggy->FirstOpenBank(), "");

    DeviceClock::Advance(TimeSpan::FromDays(4));
    Tick();
    piggy->RefreshWindows();
    ASSERT_TRUE(piggy->saveDataDic.Contains("pb"));
    EXPECT_EQ(piggy->saveDataDic.At("pb").endTime, firstEnd.AddDays(7));
    EXPECT_TRUE(piggy->IsPiggyBankOpen("pb"));
    EXPECT_EQ(piggy->saveDataDic.At("pb").collect, 0);
    EXPECT_EQ(piggy->FirstOpenBank(), "pb");
}

TEST_F(PiggyBank, BadConfigurationAndRecordsLeaveTheBankAsTheyFoundIt) {
    Configure(Json::Array({Bank("pb", Json::Object({{"merge", 1}}))}), false);
    auto off = Start();
    EXPECT_FALSE(off->isOpen_RemoteConfig);
    EXPECT_FALSE(off->hasAddEvent);

    Configure(Json::Array({Bank("pb", Json::Object({{"merge", 1}}))}), "true"); // the text of a boolean reads
    EXPECT_TRUE(Start()->isOpen_RemoteConfig);

    // A second bank of the same id ends the reading; those before it stay.
    Configure(Json::Array({Bank("a", {}), Bank("a", {}), Bank("c", {})}));
    EXPECT_EQ(Start()->totalPiggyBankDic.Keys(), std::vector<std::string>{"a"});
    EXPECT_EQ(TakeErrors().size(), 1U);

    Configure(Json::Array({Bank("x", Json::Object({{"merge", 1}}))}));
    SaveUtils::SetString(PiggyBankSystem::SaveKey, R"({"x":{"startTime":"5/9/2026 12:00:00 PM +00:00",)"
                                                   R"("endTime":"5/13/2026 12:00:00 PM +00:00","merge":3},)"
                                                   R"("y":{"startTime":"soon","endTime":"later"}})");
    auto broken = Start();
    EXPECT_EQ(broken->saveDataDic.Keys(), std::vector<std::string>{"x"});
    EXPECT_EQ(broken->saveDataDic.At("x").merge, 3);
    EXPECT_FALSE(broken->hasAddEvent);
    EXPECT_EQ(TakeErrors().size(), 1U);
}

// The game's own start reads the configuration and the records, and starts the bank that runs.
class PiggyBankAtStart : public GameTest {
protected:
    // One bank that fills as the player merges, from a day ago to three days on.
    void ConfigureABank() {
        const DateTimeOffset now = TimerSystem::ServerUtcNow();
        const Json bank = Json::Object({{"saveId", "piggyBank_1"},
                                        {"startTime", now.AddDays(-1).ToString()},
                                        {"endTime", now.AddDays(3).ToString()},
                                        {"cycle", 7},
                                        {"merge", 1}});
        device->SetRemoteConfig("piggy_bank", Json::Object({{"isOpen", true}, {"data", Json::Array({bank})}}).Dump());
    }
};

TEST_F(PiggyBankAtStart, TheGameStartsTheBankAsItLoads) {
    ConfigureABank();
    BootToLoaded();
    const PiggyBankSystem& piggy = PiggyBankSystem::Instance();
    EXPECT_TRUE(piggy.isOpen_RemoteConfig);
    EXPECT_TRUE(piggy.hasAddEvent);
    EXPECT_EQ(piggy.FirstOpenBank(), "piggyBank_1");
}

// A restored save brings another player's store and reloads the game on it: the banks are read again from it, where
// what the earlier player had gathered stayed in the bank, to be bought and written into the restored game's store.
TEST_F(PiggyBankAtStart, ARestoredStoreHasTheBanksOfItsOwn) {
    ConfigureABank();
    BootToHome();
    const PiggyBankSystem& piggy = PiggyBankSystem::Instance();
    for (int merge = 0; merge < 3; ++merge)
        EventManager::ExecuteEvent(PiggyBankSystem::Event_PiggyBank_Merge, 1);
    ASSERT_EQ(piggy.saveDataDic.At("piggyBank_1").merge, 3);

    SaveUtils::DeleteKey(PiggyBankSystem::SaveKey);
    Game::Instance()->ReloadFromSave();
    ASSERT_TRUE(RunUntil([] { return Game::IsLevelUp() && Level::IsHomeLevel(Game::CurrentLevelID()); }, 30));
    EXPECT_EQ(piggy.FirstOpenBank(), "piggyBank_1");
    EXPECT_EQ(piggy.saveDataDic.At("piggyBank_1").merge, 0);
    EXPECT_FALSE(Json::Parse(SaveUtils::GetString(PiggyBankSystem::SaveKey))["piggyBank_1"].GetInt("merge"));
}

} // namespace
