// Start-up, levels, the wallet and rewards.

#include "game/game.h"
#include "economy/currencies.h"
#include "economy/rewards/reward_pack_system.h"
#include "engine/scene/world.h"
#include "game/levels/challenge_level_controller.h"
#include "game/levels/level.h"
#include "game/levels/level_data.h"
#include "game/levels/level_data_manager.h"
#include "game/levels/level_manager.h"
#include "game/scenes/game_loader.h"
#include "match3/engine/game_manager.h"
#include "platform/firebase/firebase_system.h"
#include "playtest/driver.h"
#include "ui/framework/ui_panel_data_base.h"
#include "ui/framework/ui_panel_scene_change.h"
#include "ui/framework/ui_system.h"

namespace playtest {
namespace {

// Moves the game between garden levels and reports on levels, wallet and stars. Entering a level
// and the wait commands meet in WaitForLevel, which runs frames until IsPlayable holds for the
// wanted level or this many seconds have passed. The other arrangements change the wallet, tallies
// or rewards directly and do not wait for a level. The states and the query read the same game
// data back as Json, and give an empty Json where there is no such level.
constexpr double kLoadSeconds = 30;

const engine::OrderedMap<std::string, CurrencyID> kCurrencies{
    {"coins", CurrencyID::Emblems},
    {"stone", CurrencyID::Stone},
    {"gems", CurrencyID::Premium},
    {"energy", CurrencyID::Energy},
};

// A page on the loading layer, such as an event's own loading page, covers the whole screen while it is up.
bool IsLoadingPageUp() {
    const auto& panels = UISystem::Instance().UnmanagedPanels();
    // A panel may be null or have no data yet, so both are tested before its layer is read. The
    // layer is held as a name, hence the comparison with the enum's name and not its value.
    return std::ranges::any_of(panels, [](const Ref<UIBase>& panel) {
        return panel && panel->UIPanelData() && panel->UIPanelData()->UIShowLayer_ == EnumName(UIShowLayer::Loading);
    });
}

// A garden is playable once it is loaded, shown and not left for a match-3 level.
bool IsPlayable() {
    const Ref<UIPanel_SceneChange> cover = UIPanel_SceneChange::Instance();
    // The level has to be up, the active scene must not be the match-3 one, and neither splash,
    // scene cover nor loading page may be up. A scene cover that does not exist counts as not up.
    return Game::IsLevelUp() && engine::World::ActiveScene() != "PlayScene" && !GameLoader::IsSplashUp() &&
           !(cover && cover->IsUp()) && !IsLoadingPageUp();
}

void WaitForLevel(Driver& driver, const std::string& id) {
    // Both conditions have to hold in the same check. Playable alone could already be true of the
    // garden being left, and the id alone could match while the new one is still covered.
    if (!driver.RunUntil([&] { return IsPlayable() && Game::CurrentLevelID() == id; }, kLoadSeconds))
        Fail("{} did not become playable; the game is in state {} of level \"{}\"", id, EnumName(Game::GameState),
             Game::CurrentLevelID());
}

Json DescribeLevel() {
    // This test guards the dereferences below: without level data there may be no current level to
    // read.
    if (!Game::CurrentLevelDataExists())
        return {};
    const Level& level = *Game::Instance()->CurrentLevel;
    const Ref<ChallengeLevelController> challenge = ChallengeLevelController::Instance();
    // time_left is an empty Json outside a challenge area, so a script can tell "no limit" from a
    // limit that has run down to 0.
    return Json::Object(
        {{"id", level.ID},
         {"state", EnumName(level.State())},
         {"win_step", EnumName(level.CompletedState())},
         {"tally", EnumName(level.PointsTallyState())},
         {"points", level.Points},
         {"play_time", level.m_playerTime.Time()},
         {"time_left", challenge && Game::InAChallengeArea() ? Json(challenge->TimeLeftInSeconds()) : Json()}});
}

Json DescribeTallies(const std::string& id) {
    const Shared<LevelData> row = LevelDataManager::Get(id);
    // An unknown id gives an empty Json here, whereas the "wins" arrangement fails on one, since
    // it would have nothing to change.
    if (!row)
        return {};
    return Json::Object({{"won", row->TimesWon},
                         {"lost", row->TimesLost},
                         {"stars", row->MaxStarsAchieved},
                         {"high_score", row->HighScore},
                         {"unlocked", row->IsUnLock()},
                         {"has_save", Level::LevelSaveFileExists(id)}});
}

Json DescribeWallet() {
    Json wallet = Json::Object();
    // Each currency gives two keys, so "coins" comes with "coins_cap". A currency added to the
    // table shows up here and in the wallet arrangement without further change.
    for (const auto& [name, id] : kCurrencies) {
        wallet.Set(name, Currencies::GetCurrencyAmount(id));
        wallet.Set(name + "_cap", Currencies::GetCurrencyCaps(id));
    }
    return wallet;
}

const Command kCommands[] = {
    {"wait-home", "Runs until the home garden is loaded and uncovered",
     [](Driver& driver, Words&) { WaitForLevel(driver, Level::LevelHomeID); }},
    {"wait-level ID", "The same for any garden level, such as Level_1_1",
     [](Driver& driver, Words& words) { WaitForLevel(driver, words.Text()); }},
};

const Arrangement kArrangements[] = {
    {"enter ID", "Opens a garden level, or Level_Home, free of charge, and waits until it is playable",
     [](Driver& driver, Words& words) {
         const std::string id = words.Text();
         // From a match-3 level the game first leaves it, as its own way home does.
         if (Game::InMatch3Area()) {
             // The match-3 manager goes to level select first and then quits its scene; both come
             // before the garden level is entered below.
             const Ref<match3::GameManager> manager = match3::GameManager::GetInstance();
             manager->GotoLevelSelectDirect();
             manager->QuitScene();
         }
         // A refusal fails at once. Otherwise the script would wait out the full load time for a
         // level that was never going to open.
         if (!LevelManager::Instance()->EnterLevelAndChargeEnergy(id))
             Fail("the game refused to enter {}", id);
         WaitForLevel(driver, id);
     }},
    {"win", "Completes the garden level", [](Driver&, Words&) { Game::Instance()->LevelCompleted(); }},
    {"lose", "Loses the garden level", [](Driver&, Words&) { Game::Instance()->Defeated(); }},
    {"wins ID N", "Counts N earlier wins of a garden level, also towards its next progress reward",
     [](Driver&, Words& words) {
         const std::string id = words.Text();
         const Shared<LevelData> row = LevelDataManager::Get(id);
         if (!row)
             Fail("there is no garden level {}", id);
         // The number is read once and goes to both fields: "wins Level_1_1 4" sets the total and
         // the count since the last reward to 4, replacing what was there.
         row->TimesWon = row->TimesWonSinceLastReward = words.Int();
     }},
    {"wallet coins|stone|gems|energy N", "Sets a balance, whatever its cap",
     [](Driver&, Words& words) {
         // Name and amount are read in separate statements because the script gives the name
         // first, and C++ does not fix the order in which a call's arguments are evaluated.
         const CurrencyID id = kCurrencies.At(words.Text());
         Currencies::RestoreCurrencyAmount(id, words.Int());
     }},
    {"give REWARDS [panel]", "Grants rewards such as \"gems,5;Dreamflower_2,3\", with the rewards panel if asked",
     [](Driver& driver, Words& words) {
         // Rewards are separated by semicolons and a name from its amount by a comma, so
         // "gems,5;Dreamflower_2,3" stands for two rewards.
         const auto rewards = RewardPackItem::StringToList(words.Text());
         RewardPackSystem::Instance().GiveReward(rewards, words.Accept("panel"));
         driver.RunFrames(3);
     }},
};

const State kStates[] = {
    {"playable", "A garden level is loaded and nothing hides it", [] { return Json(IsPlayable()); }},
    {"game", "The game's state, such as InLevel", [] { return Json(EnumName(Game::GameState)); }},
    {"level", "id, state, win_step, tally, points, play_time and time_left of the garden level", DescribeLevel},
    {"wallet", "coins, stone, gems and energy, and coins_cap and so on", DescribeWallet},
    {"stars", "The stars earned in all", [] { return Json(LevelDataManager::TotalStarsEarned()); }},
    {"load_failed", "Something failed to load, so this run keeps out of the cloud",
     [] { return Json(FirebaseSystem::Instance().IsUploadForbidden()); }},
};

const Query kTallies("tallies[ID]", "won, lost, stars, high_score, unlocked and has_save of a garden level",
                     DescribeTallies);

} // namespace
} // namespace playtest
