// A claim's reward is paid once, and the cloud hears that it was only once the save that holds it is committed.

#include "data/definitions/match_object_definition.h"
#include "economy/rewards/claimed_rewards.h"
#include "economy/rewards/reward_pack_system.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "garden/board/board.h"
#include "garden/board/meta_cell.h"
#include "garden/creatures/monster.h"
#include "services/save/level_records.h"
#include "services/save/player_data_record.h"
#include "services/save/qz_save_load.h"
#include "support/after_a_kill.h"
#include "support/game_test.h"

namespace {

using ClaimedRewardsTest = GameTest;

template <class Record>
Shared<ISyncObject> Make() {
    return MakeShared<Record>();
}

// What a launch after a kill at this moment finds: the level's tally, the player's, whether a flower waits to be
// handed out, and whether the claim is paid.
struct Found {
    int levelTally = -1;
    int playerTally = -1;
    bool flowerWaits = false;
    bool paid = false;
};

Found Holds(const StoredAfterAKill& stored, const std::string& claimId) {
    const auto level =
        QzSaveLoad::LoadFromString(Make<SaveData_Level>, "Level_Home", stored.text("Level_Home")).As<SaveData_Level>();
    const auto player = QzSaveLoad::LoadFromString(Make<SaveData_PlayerData>, QzSaveLoad::kPlayerData,
                                                   stored.text(QzSaveLoad::kPlayerData))
                            .As<SaveData_PlayerData>();
    const auto paid = engine::Json::TryParse(stored.text(ClaimedRewards::kPaid.Name()));
    return {level->m_currentPoints, player->m_earnedAdditionalConcurrentHarvesters,
            stored.text(RewardPackSystem::SaveKey_RewardPack(Game::CurrentLevelID()).Name()).find("Dreamflower_5") !=
                std::string::npos,
            paid && paid->IsObject() && paid->Has(claimId)};
}

// The file as it is, for a kill now.
Found AfterAKill(const TestHost& device, const std::string& claimId) {
    return Holds(InTheFile(device), claimId);
}

// What the store holds now, which this frame commits, for a kill in the next.
Found AfterTheFramesCommit(const std::string& claimId) {
    return Holds(OnceThisFrameCommits(), claimId);
}

// A crowded home, so that its save's text takes the worker several frames. The claim pays into the board's save,
// whose text the worker makes, into the player's, which the game's thread writes, and a flower, which is stored at
// once as waiting to be handed out.
TEST_F(ClaimedRewardsTest, AKillAtAnyMomentOfAClaimLosesNothingAndPaysNothingTwice) {
    BootToHome();
    const Board& board = *Board::Instance();
    for (std::size_t i = 0; board.EmptyLivingCells.size() > 20; ++i)
        MatchObjectDefinition::GetDefinition(i % 2 ? "Bush_2" : "Grass_3")
            ->CreateInMetaCell(MakeShared<MetaCell>(board.EmptyLivingCells.back()));
    Game::Instance()->CurrentLevel->Points = 0;
    Monster::s_earnedAdditionalConcurrentHarvesters = 0;
    QzSaveLoad::AutoSaveLevel();
    SaveUtils::StoreHeldWrites();
    // The next frame's end waits for this one's commit.
    Tick(2);
    ASSERT_EQ(AfterAKill(device, "mail:1").levelTally, 0);

    const auto pay = [] {
        Game::Instance()->CurrentLevel->Points += 7;
        Monster::s_earnedAdditionalConcurrentHarvesters += 1;
        RewardPackSystem::Instance().GiveReward(RewardPackContainer::ToContainer("Dreamflower_5,1"), true);
    };
    ASSERT_TRUE(ClaimedRewards::Instance().Pay("mail:1", pay));
    EXPECT_TRUE(device.CallsOf("confirmClaim").empty()) << "the save is still being made";
    const auto confirmed = [&] { return !device.CallsOf("confirmClaim").empty(); };
    int heldFrames = 0;
    for (int frame = 0; frame < 600 && !confirmed(); ++frame) {
        // The launch after a kill in this frame finds the claim paid and what it paid, or neither, when the push
        // comes again.
        for (const Found& found : {AfterAKill(device, "mail:1"), AfterTheFramesCommit("mail:1")}) {
            EXPECT_EQ(found.levelTally, found.paid ? 7 : 0) << "frame " << frame;
            EXPECT_EQ(found.playerTally, found.paid ? 1 : 0) << "frame " << frame;
            EXPECT_TRUE(found.paid || !found.flowerWaits) << "frame " << frame;
        }
        ++heldFrames;
        Tick();
    }
    ASSERT_TRUE(confirmed());
    // That frame's commit is written while the next frame runs, whose end waits for it; the host tells the cloud only
    // then.
    Tick();
    const Found found = AfterAKill(device, "mail:1");
    EXPECT_TRUE(found.paid) << "the claim was confirmed in the frame whose commit holds it";
    EXPECT_EQ(found.levelTally, 7);
    EXPECT_EQ(found.playerTally, 1);
    EXPECT_GE(heldFrames, 1);

    // The push again, as after a kill before the cloud heard: confirmed at once, and not paid.
    EXPECT_FALSE(ClaimedRewards::Instance().Pay("mail:1", pay));
    EXPECT_EQ(device.CallsOf("confirmClaim").size(), 2U);
    EXPECT_EQ(Game::Instance()->CurrentLevel->Points, 7);
}

} // namespace
