#include "camp/victory_chests/victory_chest_manager.h"
#include "camp/victory_chests/victory_chest_vo.h"
#include "data/definitions/match_object_definition.h"
#include "game/levels/level.h"
#include "game/levels/level_data.h"
#include "game/levels/level_data_manager.h"
#include "platform/bridge/platform_sdk.h"
#include "services/save/home_records.h"
#include "services/save/player_data_record.h"
#include "services/save/progress_records.h"
#include "support/game_test.h"
#include "support/stand_in_definitions.h"

using engine::TimeSpan;
using enum VictoryChestState;
using testing::ElementsAre, testing::IsEmpty;

namespace {

struct NotificationLog : Qelm::PlatformSdkBase {
    void PushLocalNotification(Text key, Text, Text, int pushTime, int, bool, Text, Text) override {
        calls.push_back(fmt::format("{} in {}", key, pushTime));
    }
    void CancelLocalNotification(Text key) override { calls.push_back(fmt::format("cancel {}", key)); }
    bool IsPostNotificationPermissionGranted() override { return true; }

    static inline std::vector<std::string> calls;
};

class VictoryChests : public GameTest {
protected:
    using Manager = VictoryChestManager;

    VictoryChests() {
        BootToLoaded();
        Qelm::PlatformSdk::SetInstance(std::make_unique<NotificationLog>());
        Define("Chest_Hour", 3600);
        Define("Chest_Day", 86'400);
        Manager::DeleteChestsInventory();
        // The notices are this test's, where those of an earlier test in this process, told after it had read them,
        // stood first.
        NotificationLog::calls.clear();
    }

    // The chests of a game that an earlier test in this process left up come back for the tests that follow, where a
    // chest of a test's stood in a later test's slot.
    ~VictoryChests() override { Manager::chestsInventory = m_inventory; }

    void Define(const std::string& name, float seconds) {
        const Shared<MatchObjectDefinition> definition = m_definitions.Add(name);
        definition->TimedUnlockSeconds = seconds;
        definition->OnTapGemCost = 40;
    }
    static VictoryChestVO& Slot(int index) { return *Manager::chestsInventory.at(static_cast<size_t>(index)); }
    static std::vector<VictoryChestState> States() {
        return {Slot(0).GetState(), Slot(1).GetState(), Slot(2).GetState()};
    }
    // For the device and the server, in one frame.
    static void Wait(double seconds) {
        engine::DeviceClock::Advance(TimeSpan::FromSeconds(seconds));
        engine::World::Tick(seconds);
    }
    static std::vector<std::string> Notices() { return std::exchange(NotificationLog::calls, {}); }

private:
    const std::vector<Shared<VictoryChestVO>> m_inventory = Manager::chestsInventory;
    StandInDefinitions m_definitions;
};

TEST_F(VictoryChests, TheTierFollowsTheHomesHealedLand) {
    EXPECT_EQ(Manager::GetCurrentTierIndex(), 0); // no home statistics at all
    const auto home = MakeShared<LevelData>();
    home->HomeStats = MakeShared<SaveData_HomeStats>();
    // In place of the home of the game, which has it back as the test ends.
    const Shared<LevelData> gamesHome = LevelDataManager::LevelData_[Level::LevelHomeID];
    LevelDataManager::LevelData_.Add(Level::LevelHomeID, home);
    for (const auto& [healed, tier] : {std::pair{199, 0}, {200, 1}, {374, 1}, {375, 2}}) {
        home->HomeStats->m_healedLand = healed;
        EXPECT_EQ(Manager::GetCurrentTierIndex(), tier) << healed;
    }
    if (gamesHome)
        LevelDataManager::LevelData_.Set(Level::LevelHomeID, gamesHome);
    else
        LevelDataManager::LevelData_.Remove(Level::LevelHomeID);
}

TEST_F(VictoryChests, ChestsFillTheFirstFreeSlotAndCountDownOneAtATime) {
    int updates = 0;
    Manager::UpdatedChests.Subscribe(this, [&] { ++updates; });
    Manager::AddNewChestToInventory("Chest_Day");
    Manager::AddNewChestToInventory("Chest_Hour");
    Slot(0).SetEmpty();
    Manager::AddNewChestToInventory("Chest_Hour");
    EXPECT_EQ(Slot(0).m_chestPrefabName, "Chest_Hour");
    EXPECT_EQ(Manager::LastClaimChestPrefabName, "Chest_Hour");
    EXPECT_EQ(Manager::NumberOfOccupiedSlots(), 2);
    EXPECT_TRUE(Manager::IsThereFreeSpace());
    EXPECT_EQ(updates, 3);

    Manager::StartUnlocking(0);
    EXPECT_THAT(States(), ElementsAre(Unlocking, Locked, Empty));
    EXPECT_FALSE(Manager::CanStartUnlocking());
    EXPECT_EQ(Manager::GetChestCurrentlyUnlocking().Get(), &Slot(0));
    EXPECT_THAT(Notices(), ElementsAre("boxhome_timeover in 3605"));

    Wait(1800);
    EXPECT_NEAR(Slot(0).GetRemainingTimePercentage(), 0.5, 1e-6);
    EXPECT_EQ(Slot(0).TimeToUnlockInSeconds(), 1800);
    Wait(3600);
    EXPECT_THAT(States(), ElementsAre(Ready, Locked, Empty));
    EXPECT_EQ(Slot(0).TimeToUnlockInSeconds(), 0);
    EXPECT_GT(Slot(0).GetRemainingTimePercentage(), 1);
    EXPECT_TRUE(Manager::CanStartUnlocking()); // a ready chest does not hold the others back

    // A full room takes nothing and announces nothing.
    Manager::AddNewChestToInventory("Chest_Day");
    Manager::AddNewChestToInventory("Chest_Hour");
    EXPECT_EQ(updates, 5);
    EXPECT_FALSE(Manager::IsThereFreeSpace());
    EXPECT_EQ(Manager::LastClaimChestPrefabName, "Chest_Day");
    EXPECT_EQ(Slot(2).m_chestPrefabName, "Chest_Day");
}

TEST_F(VictoryChests, TheReminderFollowsTheCountdownThatIsStillRunning) {
    Manager::AddNewChestToInventory("Chest_Hour");
    Manager::AddNewChestToInventory("Chest_Day");
    Manager::StartUnlocking(0);
    Wait(3600);
    Manager::StartUnlocking(1);
    Notices();

    // Collecting the ready chest keeps the reminder for the one that counts down.
    Wait(600);
    Manager::CollectChest(0, false);
    EXPECT_THAT(Notices(), ElementsAre("boxhome_timeover in 85805"));

    // An advert's hour brings the reminder an hour nearer.
    Manager::SpeedUpByAnHour(Manager::chestsInventory.at(1));
    EXPECT_EQ(Slot(1).TimeToUnlockInSeconds(), 82'200);
    EXPECT_THAT(Notices(), ElementsAre("boxhome_timeover in 82205"));

    // With nothing left counting, collecting cancels it.
    Manager::CollectChest(1, true);
    EXPECT_THAT(Notices(), ElementsAre("cancel boxhome_timeover"));
    EXPECT_THAT(States(), ElementsAre(Empty, Empty, Empty));
}

TEST_F(VictoryChests, SlotsSurviveASaveAndFinishWhileClosed) {
    Manager::AddNewChestToInventory("Chest_Hour");
    Manager::AddNewChestToInventory("Chest_Day");
    Manager::StartUnlocking(0);
    const auto saved = MakeShared<SaveData_PlayerData>();
    Manager::OnSave(saved);
    ASSERT_EQ(saved->victoryChestsInventory.size(), 3u);
    EXPECT_EQ(saved->victoryChestsInventory[2]->m_chestPrefabName, "Empty");

    Manager::DeleteChestsInventory();
    Notices();
    Wait(1000);
    Manager::OnLoad(saved, SaveData_PlayerData::Format);
    EXPECT_THAT(States(), ElementsAre(Unlocking, Locked, Empty));
    EXPECT_THAT(Notices(), ElementsAre("boxhome_timeover in 2604")); // stored to the whole second

    Wait(7200);
    Manager::OnLoad(saved, SaveData_PlayerData::Format);
    EXPECT_THAT(States(), ElementsAre(Ready, Locked, Empty));
    EXPECT_THAT(Notices(), IsEmpty()); // finished while closed: nothing to remind of
}

TEST_F(VictoryChests, AnUnknownChestIsReadyAsSoonAsItStarts) {
    Manager::AddNewChestToInventory("No_Such_Chest");
    EXPECT_EQ(Slot(0).GetState(), Locked);
    Manager::StartUnlocking(0);
    EXPECT_EQ(Slot(0).GetState(), Ready);
    EXPECT_EQ(Manager::FormatHours(TimeSpan(1, 3, 59, 0)), "27h");
}

} // namespace
