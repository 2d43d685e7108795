#pragma once

#include <vector>

// clang-format off
enum class LoadScriptID {
    NONE, ABTest, Events, Billing, Globals, LocText, TomeTips, PrimeTilesets, Currencies, LootTables, MatchRecipes,
    MatchObjectDefinitions, ProjectileDefinitions, MonsterDefinitions, EnemyDefinitions, BuildMenu_ItemDefinitions,
    ShopMenu_ItemDefinitions, EnemyScenarioDefinitions, LevelData, Goals, Shouts, EggNestChestMap, RetentionChests,
    MatchRecipeCleanup, LoadPlayerData, LoadSettings, LoadAllOwnedMonsters, LoadTutorial, LoadObjectDefState,
    LoadInnerMetrics, TimedShopMenu_ItemDefinitions, SleepingTimeData, CinematicsData, EggBankItemDropData,
    LoadAudioManager, LoadEggBank, LoadPurchaseHistory, LoadWorldMap, LoadBreeds, AssetMap, AssetBundles,
    Match3GameConfig, SDK, Core,
};
// clang-format on

// What a load step that reads its table in chunks reports after each.
enum class DataLoadStateID { MoreDataToLoad, AllDataLoaded };

// One share of the loading bar.
class LoadScript {
public:
    LoadScript(LoadScriptID id, float weight) : m_scriptID(id), m_loadWeight(weight) {}

    // Sets how much of a script is done, as a fraction, and shows the total.
    static void IncLoadProgress(LoadScriptID id, float percentOfScriptLoaded);
    static float GetTotalLoadProgress();
    static void FinishLoadProgress();
    static void CleanUpAfterLoad();

    float CurrentContributionToBarFill() const { return m_percentComplete * m_loadBarAmount; }

private:
    static void InitLoadScriptObjects();

    static std::vector<LoadScript> Scripts;

    LoadScriptID m_scriptID;
    float m_loadWeight;
    float m_loadBarAmount = 0;
    float m_percentComplete = 0;
};
