/*
 * Merges the progress of separate load scripts into one fill for the loading bar. The first report
 * builds the weighted table, and each report stores a script's fraction and sends the new total to
 * the GameLoader, if there is one. The table is static state: once CleanUpAfterLoad has emptied
 * it, another report would build it again with nothing done.
 */
#include "game/load_script.h"

#include "game/scenes/game_loader.h"

std::vector<LoadScript> LoadScript::Scripts;

void LoadScript::InitLoadScriptObjects() {
    using enum LoadScriptID;
    // clang-format off
    Scripts = {
        {SDK, 2}, {Core, 1}, {AssetMap, 1}, {AssetBundles, 1}, {Events, 1}, {Billing, 1}, {Globals, 1}, {TomeTips, 1},
        {PrimeTilesets, 1}, {Currencies, 1}, {LootTables, 2}, {MatchRecipes, 2}, {MatchObjectDefinitions, 6},
        {ProjectileDefinitions, 2}, {MonsterDefinitions, 4}, {EnemyDefinitions, 1}, {EnemyScenarioDefinitions, 1},
        {LevelData, 3}, {BuildMenu_ItemDefinitions, 1}, {ShopMenu_ItemDefinitions, 1}, {Goals, 3}, {Shouts, 1},
        {RetentionChests, 1}, {EggNestChestMap, 0.5f}, {MatchRecipeCleanup, 1}, {LoadPlayerData, 1},
        {LoadSettings, 0.2f}, {LoadAllOwnedMonsters, 1}, {LoadTutorial, 0.5f}, {LoadObjectDefState, 2},
        {LoadInnerMetrics, 0.2f}, {TimedShopMenu_ItemDefinitions, 1}, {SleepingTimeData, 0.2f}, {CinematicsData, 0.2f},
        {EggBankItemDropData, 0.2f}, {LoadAudioManager, 0.2f}, {LoadPurchaseHistory, 0.2f}, {LoadWorldMap, 0.2f},
        {LoadBreeds, 0.2f}, {Match3GameConfig, 1},
    };
    // clang-format on
    float totalLoadWeight = 0;
    // Scales the weights so that the shares add up to 1. They total 48.8, so
    // MatchObjectDefinitions, with 6, fills about 12.3% of the bar.
    for (const LoadScript& script : Scripts)
        totalLoadWeight += script.m_loadWeight;
    for (LoadScript& script : Scripts)
        script.m_loadBarAmount = script.m_loadWeight / totalLoadWeight;
}

void LoadScript::IncLoadProgress(LoadScriptID id, float percentOfScriptLoaded) {
    if (Scripts.empty())
        InitLoadScriptObjects();
    // The fraction replaces the earlier one and is not added to it. An id without a row, such as
    // LoadEggBank, leaves the total as it was.
    if (const auto script = std::ranges::find(Scripts, id, &LoadScript::m_scriptID); script != Scripts.end())
        script->m_percentComplete = percentOfScriptLoaded;
    if (const Ref<GameLoader> loader = GameLoader::Instance())
        loader->SetLoadProgressTo(GetTotalLoadProgress());
}

float LoadScript::GetTotalLoadProgress() {
    float total = 0;
    for (const LoadScript& script : Scripts)
        total += script.CurrentContributionToBarFill();
    return total;
}

void LoadScript::FinishLoadProgress() {
    if (const Ref<GameLoader> loader = GameLoader::Instance())
        loader->SetLoadProgressTo(1);
}

void LoadScript::CleanUpAfterLoad() {
    FinishLoadProgress();
    Scripts.clear();
}
