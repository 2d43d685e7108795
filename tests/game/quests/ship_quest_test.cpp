/*
 * Feeds pools of quest rows to the daily quest manager through the remote config and checks what
 * it reads, draws and restores. The fixture's manager exists before its pool is set, so it takes
 * the rows only when it reads or chooses. A choice goes by level range, weight and the quest
 * before; its state is saved within the player's data, from which a new manager takes it up.
 */
#include "events/daily_trade/vuzi_ship_battle_pass_manager.h"
#include "game/quests/daily_quest_manager.h"
#include "platform/time/timer_system.h"
#include "services/save/player_data_record.h"
#include "services/save/progress_records.h"
#include "support/platform_test.h"

using engine::Json;

namespace {

class ShipQuestTest : public PlatformTest {
protected:
    // Comes before a manager's first read or choice; a test that changes the pool makes a new
    // manager for it.
    void Pool(const std::string& rows) {
        device->SetRemoteConfig("daily_quests", rows);
        Tick();
    }
    static std::string Row(const std::string& id, const std::string& levels, int weight,
                           const std::string& amount = "3,7") {
        return Json::Object({{"Quest ID", id},
                             {"Level Range", levels},
                             {"Weight", weight},
                             {"Requested Item ID", "Dreamflower_1"},
                             {"Requested Amount Range", amount}})
            .Dump();
    }
    DailyQuestManager quests;
};

TEST_F(ShipQuestTest, RowsReadWhatTheyCanAndAFaultyPoolFailsTheTradePass) {
    const auto row = DailyQuestData::FromPoolRow(
        Json::Parse(R"({"Quest ID":"q","Level Range":"5,12","Weight":"30","Requested Amount Range":"4"})"));
    EXPECT_EQ(row->questId, "q");
    EXPECT_EQ(row->levelRange, RangeI(5, 12));
    // The weight may be text, as here, or a number, as Row writes it.
    EXPECT_EQ(row->weight, 30);
    EXPECT_FALSE(row->requestItemCount); // a single number is no range

    // Set first, so that the check below sees it cleared by the fault: two rows with one ID.
    VuziShipBattlePassManager::Instance().isInitSuccess = true;
    Pool("[" + Row("a", "0,9", 1) + "," + Row("a", "0,9", 1) + "]");
    quests.ReadJson();
    EXPECT_FALSE(VuziShipBattlePassManager::Instance().isInitSuccess);
    EXPECT_EQ(quests.GetAllData().size(), 1u); // what was read before the fault stays
}

TEST_F(ShipQuestTest, TheDrawFollowsTheWeightsAndAvoidsTheQuestBefore) {
    Pool("[" + Row("first", "0,9", 10) + "," + Row("never", "0,9", 0) + "," + Row("third", "0,9", 30) + "," +
         Row("later", "5,12", 100) + "]");
    std::map<std::string, int> drawn;
    // The weight of 0 and the level range from 5 rule out two rows. As the quest before is barred
    // too, the other two take turns, so the checks ask that each appears and not for a share of 10
    // to 30.
    for (int i = 0; i < 400; ++i) {
        const std::string id = quests.ChooseNewQuest().questId;
        ++drawn[id];
        EXPECT_NE(id, quests.State().previousQuestId) << "drawn twice in a row";
    }
    EXPECT_EQ(drawn.count("never") + drawn.count("later"), 0u);
    EXPECT_GT(drawn["first"], 0);
    EXPECT_GT(drawn["third"], 0);
}

TEST_F(ShipQuestTest, WithOneCandidateTheSameQuestComesAgainAndAnEmptyPoolAsksForTheFallback) {
    Pool("[" + Row("only", "0,9", 5, "2,2") + "," + Row("out", "20,30", 5) + "]");
    EXPECT_EQ(quests.ChooseNewQuest().questId, "only");
    // The rule against repeats gives way when no other row fits the level.
    EXPECT_EQ(quests.ChooseNewQuest().questId, "only");
    EXPECT_EQ(quests.GetRequestItemCount(), 2);

    Pool("[" + Row("out", "20,30", 5) + "]");
    DailyQuestManager other;
    EXPECT_EQ(other.ChooseNewQuest().questId, "out"); // no candidate: the first row

    Pool("[]");
    DailyQuestManager empty;
    const auto& fallback = empty.ChooseNewQuest();
    EXPECT_EQ(fallback.questId, "Daily-001");
    EXPECT_GE(fallback.requestedItemCount, 3);
    EXPECT_LE(fallback.requestedItemCount, 7);
}

TEST_F(ShipQuestTest, TheTimeLeftRunsFromOneToZeroOverADay) {
    Pool("[" + Row("only", "0,9", 5) + "]");
    quests.ChooseNewQuest();
    EXPECT_NEAR(quests.GetFractionOfTimeLeft(), 1, 1e-6);
    // Makes a manager from a saved choice that many hours old. Six hours leave 18 of 24, or 0.75;
    // thirty give -6 of 24, about -0.25, as the fraction is not held at zero.
    const auto chosenHoursAgo = [](double hours) {
        auto player = MakeShared<SaveData_PlayerData>();
        player->m_dailyQuestData = MakeShared<SaveData_DailyQuest>();
        player->m_dailyQuestData->lastRefreshTime = TimerSystem::ServerUtcNow().AddHours(-hours).ToUnixTimeSeconds();
        return DailyQuestManager(player).GetFractionOfTimeLeft();
    };
    EXPECT_NEAR(chosenHoursAgo(6), 0.75, 1e-3);
    EXPECT_LT(chosenHoursAgo(30), 0);
}

TEST_F(ShipQuestTest, TheSavedStateComesBackAndOldSavesKeepFileTimes) {
    Pool("[" + Row("only", "0,9", 5, "4,4") + "]");
    quests.ChooseNewQuest();
    quests.CompleteQuest();
    quests.ChooseNewQuest();
    auto player = MakeShared<SaveData_PlayerData>();
    player->m_dailyQuestData = quests.GetSaveDataObject();
    const DailyQuestManager restored(player);
    EXPECT_EQ(restored.GetNumOfHelp(), 1);
    EXPECT_EQ(restored.GetRequestItemCount(), 4);
    EXPECT_EQ(restored.State().previousQuestId, "only");
    // The save keeps whole seconds, so the ticks are divided down to seconds before they are
    // compared.
    EXPECT_EQ(restored.State().lastRefreshTime.Ticks() / engine::TimeSpan::TicksPerSecond,
              quests.State().lastRefreshTime.Ticks() / engine::TimeSpan::TicksPerSecond);

    // In a save of this format the same field is read as a file time: 13.2 billion seconds, some
    // 418.3 years after the start of 1601, fall in 2019.
    player->getFormat = 18;
    player->m_dailyQuestData->lastRefreshTime = 132'000'000'000'000'000; // 100 ns ticks since 1601
    const DailyQuestManager old(player);
    EXPECT_EQ(old.State().lastRefreshTime.Year(), 2019);
}

} // namespace
