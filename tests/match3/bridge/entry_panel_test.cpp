// The way into a match-3 level from the garden.

#include "match3/bridge/match3_energy_manager.h"
#include "match3/bridge/match3_enter.h"
#include "match3/bridge/match3_item_manager.h"
#include "match3/level/level_controller.h"
#include "platform/storage/save_utils.h"
#include "support/game_test.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_parts.h"

using match3::LevelController;
using match3::PropsType;
using testing::ElementsAre;

namespace {

class EntryPanel : public GameTest {
protected:
    Ref<Match3Enter> Open(int level) {
        LevelController::kLevelKey.Set(level);
        BootToHome();
        hud::OpenPopup(Match3Enter::kName);
        const auto shown = [] { return UISystem::Instance().TryGetUI<Match3Enter>(Match3Enter::kName); };
        EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(shown()); }));
        RunFor(1);
        return shown();
    }

    void WaitForLevel() {
        ASSERT_TRUE(RunUntil([] { return LevelController::Current() && LevelController::Current()->Level; }, 30));
    }

    Match3ItemManager& items = Match3ItemManager::Instance();
    Match3EnergyManager& lives = Match3EnergyManager::Instance();
};

// A booster whose window runs goes in without leaving the stock; a second press of play does nothing.
TEST_F(EntryPanel, ChosenBoostersLeaveTheStockAndOneLifeIsSpentOnce) {
    const Ref<Match3Enter> panel = Open(12);
    items.AddInfiniteTime(PropsType::ColorBomb, 600);
    panel->RefreshUIState();
    panel->ToggleItem(0);
    panel->ToggleItem(2);
    EXPECT_TRUE(panel->IsSelected(0));
    EXPECT_FALSE(panel->IsSelected(2));
    Match3Enter::Props chosen;
    ASSERT_TRUE(panel->TryGetReplaceItemsNames(chosen));
    EXPECT_THAT(chosen, ElementsAre(PropsType::HoriAndVert, PropsType::ColorBomb));

    panel->EnterGame();
    panel->EnterGame();
    WaitForLevel();
    EXPECT_EQ(lives.EnergyCount(), 4);
    EXPECT_EQ(items.GetItemNum(PropsType::HoriAndVert), 2);
    EXPECT_EQ(items.GetItemNum(PropsType::ColorBomb), 3);
    EXPECT_TRUE(SaveUtils::GetBool("Match3Item_ReplaceMemory_2"));
}

TEST_F(EntryPanel, TheFreeTryLevelTakesAllThreeForNothing) {
    const Ref<Match3Enter> panel = Open(Match3Enter::kFreeTryLevel);
    panel->EnterGame();
    EXPECT_THAT(items.replaceItems, ElementsAre(PropsType::HoriAndVert, PropsType::BigBomb, PropsType::ColorBomb));
    WaitForLevel();
    for (const PropsType type : Match3Enter::kBoosters)
        EXPECT_EQ(items.GetItemNum(type), 3) << EnumName(type);
}

TEST_F(EntryPanel, WithoutLivesPlayDoesNothing) {
    const Ref<Match3Enter> panel = Open(3);
    lives.SetEnergyCount(0);
    panel->EnterGame();
    RunFor(3);
    EXPECT_FALSE(LevelController::Current());
    EXPECT_TRUE(UISystem::Instance().TryGetUI<Match3Enter>(Match3Enter::kName));
}

} // namespace
