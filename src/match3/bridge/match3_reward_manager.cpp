/*
 * Combines the rows of the reward table with lists written into the code, and hands out one
 * finished row per request. ReadConfig fills the dictionary; GetRewardByIndex finds a row and lets
 * the Create methods parse the lists of the level's band into it. GetDifficultyExtraReward reads
 * the difficulty from that same row, so the table has to be read first, and it keeps its draw in
 * two stored integers. The leftover coins and the scroll panel at the end work independently of
 * the table.
 */
#include "match3/bridge/match3_reward_manager.h"

#include "core/globals/globals.h"
#include "data/definitions/table_row.h"
#include "engine/scene/world.h"
#include "engine/values/numbers.h"
#include "engine/values/strings.h"
#include "platform/storage/stored_key.h"
#include "ui/framework/ui_panel_scene_change.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/component_currency_bar.h"
#include "ui/hud/ui_panel_main_panel.h"

using match3::PropsType;

REGISTER_COMPONENT(Match3ScrollReward);

namespace {

// These two values belong together: the level of the last draw and the booster drawn for it. They
// are loaded and saved as a pair, and a change to either name would leave the existing value
// unread.
const StoredInt kExtraRewardLevelKey{"Match3_DifficultyExtraReward_Level"};
const StoredInt kExtraRewardKey{"Match3_DifficultyExtraReward"};
constexpr auto kOverflowCoin = "Magic_Coin_Overflow";
constexpr auto kSpecialFreeObject = "Fallen_Star_0";
constexpr int kSpecialFreeWeight = 1200;
const RangeI kRewardCoins(10, 25);

// The reward lists of the bands of levels.
constexpr std::string_view kFirstFreeObject = "Life_Essence_Root,1,100";
// Each entry is name, amount, weight: "Dreamflower_1,1,50" is one Dreamflower_1 at weight 50. The
// weights are relative. The three longer lists each add up to 190, so Dreamflower_1 goes from 50
// in 190 here to 35 in 190 in the later bands.
constexpr std::string_view kFreeObjects1 = "Dreamflower_1,1,50:Dreamflower_2,1,10:Magic_Coin_1_Root,1,50:"
                                           "Magic_Coin_1_Root,1,10:Life_Essence_Root,1,30:Life_Orb_1_Root,1,30:"
                                           "Grass_1,1,10";
constexpr std::string_view kFreeObjects2 = "Dreamflower_1,1,35:Dreamflower_2,1,5:Magic_Coin_1_Root,1,35:"
                                           "Magic_Coin_1_Root,1,5:Life_Essence_Root,1,20:Life_Orb_1_Root,1,20:"
                                           "Green_Tree_1,1,40:Green_Tree_2,1,20:Grass_1,1,10";
// The weight of 60 that the Green_Tree entries hold in the list before is shared here: 30 for
// Green_Tree and 30 for Elder_Tree.
constexpr std::string_view kFreeObjects3 = "Dreamflower_1,1,35:Dreamflower_2,1,5:Magic_Coin_1_Root,1,35:"
                                           "Magic_Coin_1_Root,1,5:Life_Essence_Root,1,20:Life_Orb_1_Root,1,20:"
                                           "Green_Tree_1,1,20:Green_Tree_2,1,10:Elder_Tree_1,1,20:Elder_Tree_2,1,10:"
                                           "Grass_1,1,10";
// The elves carry the names of their breeds in the garden: an egg, then its levels from _Lv1.
constexpr std::string_view kFreeEggs1 = "GardenElf_Ladybug_Egg,1,30:GardenElf_Vulture_Egg,1,30";
constexpr std::string_view kFreeEggs2 = "GardenElf_Ladybug_Egg,1,20:GardenElf_Vulture_Egg,1,20:GardenElf_003_Egg,1,20";
constexpr std::string_view kFreeEggs3 = "GardenElf_Ladybug_Egg,1,20:GardenElf_Vulture_Egg,1,20:GardenElf_003_Egg,1,20:"
                                        "GardenElf_004_Egg,1,20";
// Rare entries have four fields, with the gem price before the weight:
// "GardenElf_Ladybug_Lv1,1,17,100" is one elf for 17 gems at weight 100. The weights here total
// 240, of which the two _Lv1 entries hold 200.
constexpr std::string_view kRare1 = "GardenElf_Ladybug_Lv1,1,17,100:GardenElf_Vulture_Lv1,1,17,100:"
                                    "GardenElf_Ladybug_Lv2,1,35,20:GardenElf_Vulture_Lv2,1,35,20";
constexpr std::string_view kRare2 = "GardenElf_Ladybug_Lv1,1,17,100:GardenElf_Vulture_Lv1,1,17,100:"
                                    "GardenElf_Ladybug_Lv2,1,35,20:GardenElf_Vulture_Lv2,1,35,20:"
                                    "GardenElf_003_Lv1,1,17,100:GardenElf_003_Lv2,1,35,20";
// In this band the two first elves weigh 20, not 100.
constexpr std::string_view kRare3 =
    "GardenElf_Ladybug_Lv1,1,17,20:GardenElf_Vulture_Lv1,1,17,20:GardenElf_Ladybug_Lv2,1,35,20:"
    "GardenElf_Vulture_Lv2,1,35,20:"
    "GardenElf_003_Lv1,1,17,100:GardenElf_003_Lv2,1,35,20:GardenElf_004_Lv1,1,17,100:GardenElf_004_Lv2,1,35,20:"
    "Dreamflower_3,1,3,100:Dreamflower_4,1,4,80:Dreamflower_5,1,8,40:Dreamflower_6,1,16,20:"
    "Universal_Egg_Fragment_2,1,100,50:Mystic_Topiary_2,1,90,50:Green_Tree_1,1,2,100:Green_Tree_2,1,4,80:"
    "Green_Tree_3,1,8,40:Green_Tree_4,1,16,20:Elder_Tree_1,1,4,100:Elder_Tree_2,1,8,80:Elder_Tree_3,1,16,40:"
    "Elder_Tree_4,1,32,20:Mystery_Egg_1_Nest,1,100,80:Mystery_Egg_2_Nest,1,110,80:Mystery_Egg_3_Nest,1,120,80:"
    "Bush_2,1,40,100:GardenElf_011_Nest,1,20,100:GardenElf_012_Nest,1,20,100:GardenElf_013_Nest,1,20,100:"
    "GardenElf_014_Nest,1,20,100";

// 0 for levels 1-2, 1 for 3-9, 2 for 10-25, 3 from 26 on.
int BandOf(int level) {
    // Zero and negative levels also land in band 0. The result indexes the four-element kLists
    // arrays below directly, so a new band needs a new element in each of them.
    if (level <= 2)
        return 0;
    if (level <= 9)
        return 1;
    return level <= 25 ? 2 : 3;
}

// Cuts the text at ":" into entries and each entry at "," into fields. kFreeEggs1, for example,
// gives two entries of three fields. The number of fields is not checked here; the callers do that
// through at().
std::vector<std::vector<std::string>> EntriesOf(std::string_view list) {
    std::vector<std::vector<std::string>> entries;
    for (const std::string& entry : engine::Split(list, ':'))
        entries.push_back(engine::Split(entry, ','));
    return entries;
}

// "min,max"
RangeI RangeOf(std::string_view text) {
    // A text with fewer than two parts makes at() throw instead of reading past the end. "1,2"
    // becomes the range from 1 to 2.
    const auto ends = engine::Split(text, ',');
    return {engine::ParseInt(ends.at(0)), engine::ParseInt(ends.at(1))};
}

std::vector<Match3FreeReward> FreeRewardsOf(std::string_view list) {
    std::vector<Match3FreeReward> rewards;
    // Field 0 is the name, 1 the amount and 2 the weight. An entry that is too short throws, which
    // stops the whole list from being returned.
    for (const auto& fields : EntriesOf(list))
        rewards.push_back(
            {RewardPackItem(fields.at(0), engine::ParseInt(fields.at(1))), engine::ParseInt(fields.at(2))});
    return rewards;
}

std::vector<Match3RareReward> RareRewardsOf(std::string_view list) {
    std::vector<Match3RareReward> rewards;
    // Field 2 is the price here and the weight moves to field 3, so a free list and a rare list
    // can't be parsed by each other's function.
    for (const auto& fields : EntriesOf(list))
        rewards.push_back({engine::ParseInt(fields.at(2)), RewardPackItem(fields.at(0), engine::ParseInt(fields.at(1))),
                           engine::ParseInt(fields.at(3))});
    return rewards;
}

// Reads only what the table holds. The lists stay empty and built stays false until
// GetRewardByIndex asks for them. Without a Difficulty or BG column the defaults remain: Normal
// and no background.
Shared<Match3Reward> RowOf(const TableRow& row) {
    auto reward = MakeShared<Match3Reward>();
    reward->level = row.Required("Level").Int32();
    if (row.HasColumn("Difficulty"))
        reward->difficulty = static_cast<Match3LevelDifficulty>(row["Difficulty"].Int32());
    if (row.HasColumn("BG"))
        reward->bg = row["BG"].String();
    // The prefix is completed to one name per tier, and the same index means the same tier in both
    // lists: index 1 is prefix + "T2" in the first and prefix + "T2_Big" in the second.
    if (const std::string& prefix = row["Timed Chest Prefix"].String(); !prefix.empty()) {
        reward->TimedChests_BasicSize = {prefix + "T1", prefix + "T2", prefix + "T3"};
        reward->TimedChests_BigSize = {prefix + "T1_Big", prefix + "T2_Big", prefix + "T3_Big"};
    }
    return reward;
}

} // namespace

// --- The table ---

void Match3RewardManager::ReadConfig() {
    // A second reading replaces the first: a level comes twice only within one table.
    m_levelRewardDic.Clear();
    try {
        for (const TableRow& row : TableRow::TakeAll(kTableName)) {
            row.Read([&](const TableRow& cells) {
                Shared<Match3Reward> reward = RowOf(cells);
                // The check comes before Set, so when a level is repeated its first row stays in
                // the dictionary. The exception leaves the loop, and the rows after it are not
                // read.
                if (m_levelRewardDic.Contains(reward->level))
                    throw std::runtime_error(fmt::format("level {} comes twice", reward->level));
                m_levelRewardDic.Set(reward->level, std::move(reward));
            });
        }
    } catch (const std::exception& error) {
        Log::Error("The match-3 rewards stop short: {}", error.what());
    }
}

Shared<Match3Reward> Match3RewardManager::GetRewardByIndex(int level) {
    // Besides answering for a missing table, this makes sure that the search for the highest key
    // below has a key to find.
    if (m_levelRewardDic.IsEmpty())
        return nullptr;
    Shared<Match3Reward> reward = m_levelRewardDic.Get(level, nullptr);
    if (!reward) {
        // Covers every level without a row, gaps inside the table included. If the table ended at
        // 100, a request for 130 would get the row of 100 with its difficulty, background and
        // chests, but with lists for 130.
        int highest = 0;
        for (const auto& [key, row] : m_levelRewardDic)
            highest = std::max(highest, key);
        reward = m_levelRewardDic.At(highest);
    }
    // The lists come out the same for the same level: entering a level asks for its row several times in its busiest
    // frames, where building them again took up to a million instructions.
    if (reward->built && reward->level == level)
        return reward;
    // The level has to be set before the Create methods run, because they pick their band from it.
    // The row is shared and changed in place: after a request for 130 the row stored under 100
    // says 130, and the next request for 100 builds it again.
    reward->level = level;
    CreateFreeObjReward(*reward);
    CreateSpecialFreeReward(*reward);
    CreateRewardCoins(*reward);
    CreateFreeEggReward(*reward);
    CreateRareReward(*reward);
    reward->built = true;
    return reward;
}

// --- The bands ---

std::string_view Match3RewardManager::GetFreeObjReward(int level) {
    static constexpr std::string_view kLists[] = {kFirstFreeObject, kFreeObjects1, kFreeObjects2, kFreeObjects3};
    return kLists[BandOf(level)];
}

// How many free objects are offered: exactly one up to level 9, one or two from level 10.
std::string_view Match3RewardManager::GetFreeObjRewardNum(int level) {
    return BandOf(level) < 2 ? "1,1" : "1,2";
}

std::string_view Match3RewardManager::GetFreeEggReward(int level) {
    // The empty text for band 0 makes CreateFreeEggReward return early, so levels 1 and 2 offer no
    // egg.
    static constexpr std::string_view kLists[] = {"", kFreeEggs1, kFreeEggs2, kFreeEggs3};
    return kLists[BandOf(level)];
}

std::string_view Match3RewardManager::GetMatch3RareReward(int level) {
    // Rare rewards begin at level 5, inside band 1, so levels 3 and 4 have to be turned away here.
    // The empty first element below keeps the indexes in step with BandOf.
    if (level <= 4)
        return "";
    static constexpr std::string_view kLists[] = {"", kRare1, kRare2, kRare3};
    return kLists[BandOf(level)];
}

void Match3RewardManager::CreateFreeObjReward(Match3Reward& reward) {
    const std::string_view list = GetFreeObjReward(reward.level);
    if (list.empty())
        return;
    reward.FreeObjReward = FreeRewardsOf(list);
    reward.FreeObjRangeI = RangeOf(GetFreeObjRewardNum(reward.level));
}

// Begins at level 4 and offers exactly one object, the sole entry of its list. For lower levels it
// leaves both fields untouched.
void Match3RewardManager::CreateSpecialFreeReward(Match3Reward& reward) {
    if (reward.level <= 3)
        return;
    reward.SPFreeReward = {{RewardPackItem(kSpecialFreeObject, 1), kSpecialFreeWeight}};
    reward.SPFreeRangeI = {1, 1};
}

void Match3RewardManager::CreateRewardCoins(Match3Reward& reward) {
    reward.rewardCoinsRangeI = kRewardCoins;
}

void Match3RewardManager::CreateFreeEggReward(Match3Reward& reward) {
    const std::string_view list = GetFreeEggReward(reward.level);
    if (list.empty())
        return;
    reward.FreeEggReward = FreeRewardsOf(list);
    // The range is "0,1", so even a level with an egg list may offer none.
    reward.FreeEggRangeI = RangeOf(GetFreeEggRewardNum());
}

void Match3RewardManager::CreateRareReward(Match3Reward& reward) {
    const std::string_view list = GetMatch3RareReward(reward.level);
    if (list.empty())
        return;
    reward.RareReward = RareRewardsOf(list);
    reward.RareRangeI = RangeOf(GetRareRewardNum());
}

// --- The extra booster of hard levels ---

PropsType Match3RewardManager::GetDifficultyExtraReward(int level) {
    // The stored draw has to be in memory before the comparison below. Otherwise the first request
    // after a start would draw again and overwrite the booster already promised for that level.
    if (!hasLoadDifficultyExtraReward)
        LoadDifficultyExtraReward();
    // None does not count as a kept draw, so such a level looks up its row again on each request.
    // If level 12 drew BigBomb, asking for 12 again returns BigBomb; asking for 13 in between
    // replaces the pair, and 12 then draws afresh.
    if (level == difficultyExtraReward_Level && difficultyExtraReward != PropsType::None)
        return difficultyExtraReward;

    difficultyExtraReward_Level = level;
    const Shared<Match3Reward> row = GetRewardByIndex(level);
    // A missing row, which means that no table was read, is treated as Normal and gives no extra
    // booster.
    switch (row ? row->difficulty : Match3LevelDifficulty::Normal) {
    case Match3LevelDifficulty::VeryHard: difficultyExtraReward = PropsType::ColorBomb; break;
    case Match3LevelDifficulty::Hard:
        difficultyExtraReward = Globals::RandomInt(0, 1) == 0 ? PropsType::BigBomb : PropsType::HoriAndVert;
        break;
    default: difficultyExtraReward = PropsType::None; break;
    }
    SaveDifficultyExtraReward();
    return difficultyExtraReward;
}

// Older saves stored the piece kinds 7 and 6 for the boosters that replaced them.
void Match3RewardManager::LoadDifficultyExtraReward() {
    difficultyExtraReward_Level = kExtraRewardLevelKey.Get();
    difficultyExtraReward = static_cast<PropsType>(kExtraRewardKey.Get());
    // The conversion happens in memory only; storage keeps the old number until the next save.
    if (difficultyExtraReward == PropsType::VertAndBomb)
        difficultyExtraReward = PropsType::HoriAndVert;
    else if (difficultyExtraReward == PropsType::Square)
        difficultyExtraReward = PropsType::BigBomb;
    hasLoadDifficultyExtraReward = true;
}

void Match3RewardManager::SaveDifficultyExtraReward() const {
    kExtraRewardLevelKey.Set(difficultyExtraReward_Level);
    kExtraRewardKey.Set(static_cast<int>(difficultyExtraReward));
}

// --- Overflow coins ---

void Match3RewardManager::GiveExcessCoin() {
    // Zero means that nothing is waiting, so this can be called on each load without effect.
    if (excessCoinNum < 1)
        return;
    const Ref<UIPanel_MainPanel> hud = CommonUISystem::Instance()->mainPanel;
    if (hud && hud->Bar_Coins) {
        // The coins start from the world position that matches the coin icon of the currency bar,
        // so they seem to come out of the wallet.
        const Vector3 start = UISystem::GetWorldPositionOfGUI(hud->Bar_Coins->img_Icon->Object());
        Globals::HandleCurrencyRemainderCreation(start, kOverflowCoin, static_cast<float>(excessCoinNum));
    }
    // Cleared so that a later call does not hand out the same coins again.
    excessCoinNum = 0;
}

// --- The surprise scroll ---

void Match3ScrollReward::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("SurpriseReward", SurpriseReward);
    fields.Handler("ShowSurpriseReward", this, &Match3ScrollReward::ShowSurpriseReward);
    fields.Handler("ExitReward", this, &Match3ScrollReward::ExitReward);
}

void Match3ScrollReward::ShowSurpriseReward() {
    if (SurpriseReward)
        SurpriseReward->SetActive(true);
}

void Match3ScrollReward::ExitReward() {
    // The scene load is passed on as a callback that captures nothing, so it does not depend on
    // this panel, which is switched off straight after the call.
    UIPanel_SceneChange::EnterScene([] { engine::World::LoadScene("Scene_Loading"); });
    Object()->SetActive(false);
}
