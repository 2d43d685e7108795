// The way into a match-3 level from the garden.

#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame.h"
#include "engine/render/picture.h"
#include "match3/bridge/match3_energy_manager.h"
#include "match3/bridge/match3_enter.h"
#include "match3/bridge/match3_item_manager.h"
#include "match3/level/level_controller.h"
#include "platform/storage/save_utils.h"
#include "support/game_test.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_parts.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

using match3::LevelController;
using match3::PropsType;
using testing::ElementsAre;

namespace {

// Opens the match-3 entry panel at a chosen level from a booted home, presses play and checks what
// that costs and shows. Open() gives each test its panel, and WaitForLevel() follows EnterGame()
// where a test needs the level itself, since play only starts a transition that takes frames. The
// booster stock and the lives are singletons shared with the panel, so the tests set them up and
// read the results through the same objects.
class EntryPanel : public GameTest {
protected:
    Ref<Match3Enter> Open(int level) {
        // The level is stored before the boot, so that home and the panel both come up with it
        // already set.
        LevelController::kLevelKey.Set(level);
        BootToHome();
        hud::OpenPopup(Match3Enter::kName);
        const auto shown = [] { return UISystem::Instance().TryGetUI<Match3Enter>(Match3Enter::kName); };
        EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(shown()); }));
        RunFor(1);
        return shown();
    }

    void WaitForLevel() {
        // A failed ASSERT leaves only this helper, so the calling test still runs its remaining
        // checks.
        ASSERT_TRUE(RunUntil([] { return LevelController::Current() && LevelController::Current()->Level; }, 30));
    }

    Match3ItemManager& items = Match3ItemManager::Instance();
    Match3EnergyManager& lives = Match3EnergyManager::Instance();
};

// A booster whose window runs goes in without leaving the stock; a second press of play does nothing.
TEST_F(EntryPanel, ChosenBoostersLeaveTheStockAndOneLifeIsSpentOnce) {
    const Ref<Match3Enter> panel = Open(12);
    items.AddInfiniteTime(PropsType::ColorBomb, 600);
    // The panel was already open when the window was added, so it is refreshed before the toggles.
    panel->RefreshUIState();
    panel->ToggleItem(0);
    panel->ToggleItem(2);
    EXPECT_TRUE(panel->IsSelected(0));
    // Toggling the booster with a running window does not select it, yet it is among the chosen
    // ones below: one selected plus one running gives two.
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
    // Checked before any frame runs, so EnterGame() itself must fill the list, with no booster
    // toggled.
    EXPECT_THAT(items.replaceItems, ElementsAre(PropsType::HoriAndVert, PropsType::BigBomb, PropsType::ColorBomb));
    WaitForLevel();
    for (const PropsType type : Match3Enter::kBoosters)
        EXPECT_EQ(items.GetItemNum(type), 3) << EnumName(type);
}

// The panel reads the pictures of the level's start while it is looked over, so that none of them is read in a frame
// that shows it, from the cover's coming to the level's first move.
TEST_F(EntryPanel, TheLevelsStartShowsOnlyPicturesReadAhead) {
    engine::Atlas::Instance().Reset();
    const Ref<Match3Enter> panel = Open(12);
    std::vector<const engine::Texture*> start;
    for (const Shared<engine::Picture>& picture : LevelController::PicturesOfTheStart(12)) {
        start.push_back(picture->texture.get());
        EXPECT_TRUE(picture->texture->IsReadingAhead()) << picture->path;
    }
    ASSERT_TRUE(std::ranges::any_of(start, [](const engine::Texture* texture) { return texture->Width() == 1920; }));
    // One deadline covers the whole list, 20 seconds in all and not for each picture. A picture
    // still unread by then is left for the readThen count to catch.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (const engine::Texture* texture : start) {
        while (!texture->IsReadAhead() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    panel->EnterGame();
    engine::DrawList list;
    int shown = 0, readThen = 0;
    // Serves as both the stop condition and the recorder: each call records a frame and takes its
    // uploads.
    const auto drawn = [&] {
        engine::RecordFrame(list);
        for (const engine::Atlas::Upload& upload : engine::Atlas::Instance().TakeUploads()) {
            if (std::ranges::find(start, upload.texture.get()) == start.end())
                continue;
            ++shown;
            // Sampled before the pixels are read on the next line, so that this read cannot
            // influence the count.
            readThen += !upload.texture->IsReadAhead();
            (void)engine::ReadBakedPixels(std::array{static_cast<const engine::Texture*>(upload.texture.get())});
        }
        return LevelController::Current() && LevelController::Current()->IsOperatable();
    };
    ASSERT_TRUE(RunUntil(drawn, 30));
    // Without this, a run that uploaded none of the pictures would pass the zero check below.
    EXPECT_GT(shown, 5);
    EXPECT_EQ(readThen, 0);
}

TEST_F(EntryPanel, WithoutLivesPlayDoesNothing) {
    const Ref<Match3Enter> panel = Open(3);
    lives.SetEnergyCount(0);
    panel->EnterGame();
    // Gives a level started by mistake time to appear before its absence is checked.
    RunFor(3);
    EXPECT_FALSE(LevelController::Current());
    EXPECT_TRUE(UISystem::Instance().TryGetUI<Match3Enter>(Match3Enter::kName));
}

} // namespace
