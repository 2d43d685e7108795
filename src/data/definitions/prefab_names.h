/*
 * Compile-time addresses of templates, kept as constants and four arrays in a struct without
 * state. `PrefabDB` derives from it, so `PrefabDB::kPrefabName_Lock` works as well, and the text
 * goes to that class's lookups. Nothing here checks that an address exists: a mistyped one
 * compiles, and its lookup gives nothing. The constant's name and its address are independent, and
 * some addresses are shared, so search for both before changing either. Each constant is a `const
 * char*`, so `==` between two of them compares pointers and not text.
 */
#pragma once

#include <array>

// The addresses of the templates that several systems share. They are read through `PrefabDB`.
struct PrefabNames {
    // Interface
    static constexpr auto kPrefabName_SpeechBubbleWithDragon = "Icon_SpeechWithDragon";
    static constexpr auto kPrefabName_ScreenshotSetCapture = "ScreenshotSetCapture";
    static constexpr auto kPrefabName_CategoryMysteryEggs = "Category_MysteryEggs_Root";
    // The same address as `kPrefabName_Currency_Premium` and the first entry of
    // `kPrefabNames_Gems`. To point the gem at another template everywhere, change all three.
    static constexpr auto kPrefabName_NGUI_PremiumDrawnIconGem = "Premium_1_Root";
    static constexpr auto kPrefabName_NGUI_PremiumLandDrawnIcon = "PremLand1_DialogImg_Root";
    static constexpr auto kPrefabName_NGUI_Bundle_StarterPackDrawnIcon = "Bundle_StarterPack_UI_Icon";
    static constexpr auto kPrefabName_NGUI_DiscoveryScrollItem = "NGUI_ItemDiscovered_Scroll_Item";
    static constexpr auto kPrefabName_NGUI_DragonBookScrollItem = "NGUI_DragonBook_ScrollItem";
    static constexpr auto kPrefabName_NGUI_RewardScrollItem = "NGUI_RewardMenu_Scroll_Item";
    static constexpr auto kPrefabName_HomeInfo_HealLand = "HomeInfo_HealLand";
    static constexpr auto kPrefabName_DragonPower = "LevelInfo_DragonPowerIcon";
    static constexpr auto kPrefabName_Time = "LevelInfo_Time";
    // The address starts with `FloatingTextPro_`, as do those of two of the fog goals further
    // down.
    static constexpr auto kPrefabName_TextEngagementEventCurrency = "FloatingTextPro_EngagementEventCurrency";
    static constexpr auto kPrefabName_DragonSleepControl = "NGUI_DragonSleepControl";
    // The spaces and hyphens in the three stamp addresses are part of the address. The last word
    // alone tells the stamps apart.
    static constexpr auto kPrefabName_Win_QualityStamp_Good = "NGUI Container - Quality Stamp - Good";
    static constexpr auto kPrefabName_Win_QualityStamp_Great = "NGUI Container - Quality Stamp - Great";
    static constexpr auto kPrefabName_Win_QualityStamp_Epic = "NGUI Container - Quality Stamp - Epic";
    static constexpr auto kPrefabName_TNS = "NGUI_TNS";
    static constexpr auto kPrefabName_Leaderboard_PlayerItem = "QzLeaderboard_PlayerItem";
    // The five rewards from Diamond to Bronze are separate constants and not an array, so code
    // that goes from a rank to a template has to choose among them by name.
    static constexpr auto kPrefabName_Leaderboard_RewardDiamondItem = "QzLeaderboard_RewardDiamondItem";
    static constexpr auto kPrefabName_Leaderboard_RewardPlatinumItem = "QzLeaderboard_RewardPlatinumItem";
    static constexpr auto kPrefabName_Leaderboard_RewardGoldItem = "QzLeaderboard_RewardGoldItem";
    static constexpr auto kPrefabName_Leaderboard_RewardSilverItem = "QzLeaderboard_RewardSilverItem";
    static constexpr auto kPrefabName_Leaderboard_RewardBronzeItem = "QzLeaderboard_RewardBronzeItem";

    // Objects and their markers
    static constexpr auto kPrefabName_DailyQuest_Rucksack = "QuestGiver_Rucksack";
    // Differs from the plain rucksack by its suffix alone, and is a separate template address.
    static constexpr auto kPrefabName_DailyQuest_Rucksack_Bonus = "QuestGiver_Rucksack_Bonus";
    // The constant and the address use different words for the flower, but the number is the same
    // in both: 2 here, 3 in the next.
    static constexpr auto kPrefabName_LifeFlower2 = "Dreamflower_2";
    static constexpr auto kPrefabName_LifeFlower3 = "Dreamflower_3";
    // The address shares no word with the constant, so searching for the constant's wording does
    // not lead to the template.
    static constexpr auto kPrefabName_DragonCrimson1 = "GardenElf_009_Lv1";
    // The alarm bonuses count from 0. The third, `kPrefabName_AlarmBonus_2`, stands after the
    // plinth; the order of these declarations has no effect.
    static constexpr auto kPrefabName_AlarmBonus_0 = "Alarm_Bonus_0";
    static constexpr auto kPrefabName_AlarmBonus_1 = "Alarm_Bonus_1";
    static constexpr auto kPrefabName_DailyChestPlinth = "DailyChestPlinth_Root";
    static constexpr auto kPrefabName_AlarmBonus_2 = "Alarm_Bonus_2";
    static constexpr auto kPrefabName_DropTargetInfo = "DropTarget_Root";
    static constexpr auto kPrefabName_BlueUseArrow = "BlueUseArrow_Root";
    static constexpr auto kPrefabName_GreenArrowDown = "GreenDownArrow_Root";
    static constexpr auto kPrefabName_GroundGrid = "SkewedGrid";
    static constexpr auto kPrefabName_CellSide_BrownRock = "TileUnder_0";
    static constexpr auto kPrefabName_Lock = "Lock";
    static constexpr auto kPrefabName_RewardChest_Free = "Reward_Chest_Free";
    static constexpr auto kPrefabName_RewardChest_Elite = "Reward_Chest_Elite";
    static constexpr auto kPrefabName_RewardChest_Exalted = "Reward_Chest_Exalted";
    static constexpr auto kPrefabName_PurpleStar = "Purple_Star_1";
    // The 6 belongs to the address and is no amount of points that code could read from here.
    static constexpr auto kPrefabName_Points = "TriPhase_6_Root";
    // The number stands in the middle of the address, before `_Root`, so another nexus cannot be
    // reached by adding a digit at the end.
    static constexpr auto kPrefabName_EnemyNexus0 = "Enemy_Spawn_Nexus_0_Root";
    // The four addresses differ only in the digit before `_Root`, from 1 to 4; there is none for
    // 0.
    static constexpr auto kPrefabName_Enemy_Rodevor_1_Root = "Rodevor_1_Root";
    static constexpr auto kPrefabName_Enemy_Rodevor_2_Root = "Rodevor_2_Root";
    static constexpr auto kPrefabName_Enemy_Rodevor_3_Root = "Rodevor_3_Root";
    static constexpr auto kPrefabName_Enemy_Rodevor_4_Root = "Rodevor_4_Root";
    // One address without a size, then six with one. The order of the two numbers matters, as 1x2
    // and 2x1 are different templates. A size outside the six, such as 2x3, has no constant here,
    // so code that builds the address from a size can ask for one that is not listed.
    static constexpr auto kPrefabName_ProgressionDupeCase = "ProgressionDupe_Case";
    static constexpr auto kPrefabName_ProgressionDupeCase_1x1 = "ProgressionDupe_Case_1x1";
    static constexpr auto kPrefabName_ProgressionDupeCase_1x2 = "ProgressionDupe_Case_1x2";
    static constexpr auto kPrefabName_ProgressionDupeCase_2x2 = "ProgressionDupe_Case_2x2";
    static constexpr auto kPrefabName_ProgressionDupeCase_2x1 = "ProgressionDupe_Case_2x1";
    static constexpr auto kPrefabName_ProgressionDupeCase_3x2 = "ProgressionDupe_Case_3x2";
    static constexpr auto kPrefabName_ProgressionDupeCase_3x3 = "ProgressionDupe_Case_3x3";
    static constexpr auto kPrefabName_EggBank = "EggBank";
    static constexpr auto kPrefabName_EggBankMystery = "EggBankMystery";
    // The words are turned round in the address, while the reveal effect
    // `kPrefabName_DecisionEgg_RevealFX` keeps the order of its constant. Neither address can be
    // derived from the other.
    static constexpr auto kPrefabName_DecisionEgg = "JeweledEggDecision";
    static constexpr auto kPrefabName_SceneObject_RedTarget = "RedTarget";

    // Fog and its keys
    static constexpr auto kPrefabName_CloudDungeon_Key = "Element_Cloud_key_Activity";
    // The same address as the plain key, so both constants lead to one template. A change to that
    // template shows for both, and giving one key its own look needs a new address.
    static constexpr auto kPrefabName_CloudDungeon_Key_Pink = "Element_Cloud_key_Activity";
    static constexpr auto kPrefabName_CloudDungeon_LockAndClouds = "MysticCloud_LockAndCloudsImage";
    static constexpr auto kPrefabName_CloudDungeon_HowToUnlock = "MysticCloud_HowToUnlock";
    static constexpr auto kPrefabName_Fog_CloudDungeon = "Fog_Cloud_Dungeon";
    // This is the goal text's address; the fog itself is `kPrefabName_Fog_CloudDungeon`.
    static constexpr auto kPrefabName_FogArea_CloudDungeon = "FloatingTextPro_CloudDungeon_Fog_Goal";
    // Unlike the pink key, this has an address of its own, with nothing in common with the plain
    // fog area's.
    static constexpr auto kPrefabName_FogArea_CloudDungeon_Pink = "SceneWorldUITitle_001_Activity";
    static constexpr auto kPrefabName_PremiumLand_FogArea = "FloatingTextPro_PremiumLand_Fog_Goal";

    // The map of levels
    static constexpr auto kPrefabName_WorldMap_StarSet = "MapLevel_StarSet";
    static constexpr auto kPrefabName_WorldMap_StarPair = "MapLevel_StarPair";
    // The older-looking address above is a prefix of this one, so a search for `MapLevel_StarPair`
    // finds both.
    static constexpr auto kPrefabName_WorldMap_StarPair_v2 = "MapLevel_StarPair_worldv2";
    static constexpr auto kPrefabName_WorldMap_LevelInProgressText = "WorldMapText-InProgress";
    static constexpr auto kPrefabName_v2Node_NextNodeFX_Normal = "NextLevel_Normal_Indicator";
    static constexpr auto kPrefabName_v2Node_NextNodeFX_Challenge = "NextLevel_Callenge_Indicator";
    static constexpr auto kPrefabName_v2Node_NextNodeFX_Rodevor = "NextLevel_Rodevor_Indicator";
    // Four states of a trophy: 0, 1 and 2 wins, then mastered. The last address ends in a word and
    // not in 3, so it cannot be made from a count of wins.
    static constexpr auto kPrefabName_ChallengeTrophy_NoWins = "ChallengeTrophy_0";
    static constexpr auto kPrefabName_ChallengeTrophy_1_Win = "ChallengeTrophy_1";
    static constexpr auto kPrefabName_ChallengeTrophy_2_Wins = "ChallengeTrophy_2";
    static constexpr auto kPrefabName_ChallengeTrophy_ChallengeMastered = "ChallengeTrophy_Complete";
    // The same four states for the second map. Here the mastered one does end in a number, 3, so
    // the two sets follow different patterns.
    static constexpr auto kPrefabName_Worldv2_ChallengeTrophy_NoWins = "World v2 Challenge Node - 0";
    static constexpr auto kPrefabName_Worldv2_ChallengeTrophy_1_Win = "World v2 Challenge Node - 1";
    static constexpr auto kPrefabName_Worldv2_ChallengeTrophy_2_Wins = "World v2 Challenge Node - 2";
    static constexpr auto kPrefabName_Worldv2_ChallengeTrophy_ChallengeMastered = "World v2 Challenge Node - 3";

    // Effects
    static constexpr auto kPrefabName_Particles_LevelCompleteHeadline = "ParticleRoot_LevelCompleteHeadline";
    static constexpr auto kPrefabName_ParticlesDeadLevel = "Particles_DeadLevel";
    static constexpr auto kPrefabName_ParticlesLevelNewlyCompleted = "ParticleRoot_MapLoc_Unlocked";
    // The address above with `_JustBurst` added; the two are separate templates.
    static constexpr auto kPrefabName_ParticlesLevelNewlyCompleted_Mapv2 = "ParticleRoot_MapLoc_Unlocked_JustBurst";
    static constexpr auto kPrefabName_ParticlesUnSummon = "ParticleRoot_UnSummon";
    static constexpr auto kPrefabName_ParticlesObjectBeingSmashedLooping = "ParticleRoot_ObjectBeingSmashed_Root";
    static constexpr auto kPrefabName_ParticlesSmashedWood = "ParticleRoot_Smashed_Wood_Root";
    static constexpr auto kPrefabName_ParticlesSmashedRock = "ParticleRoot_Smashed_RockGray_Root";
    static constexpr auto kPrefabName_ParticlesTileDeadeningInProgress = "ParticleRoot_TileDeadeningInProgress";
    static constexpr auto kPrefabName_ParticlesTileDeadened = "ParticleRoot_TileDeadened";
    static constexpr auto kPrefabName_ParticlesLevelDying = "ParticleRoot_LevelIsDying";
    static constexpr auto kPrefabName_Particles_HitEnemyWithLifeParticle = "ParticleRoot_LifeParticleHitEnemy";
    static constexpr auto kPrefabName_Particles_FogCleared = "ParticleRoot_FogCleared";
    // Fog has three clearing effects: the general one above, this one for the cloud dungeon, and
    // the premium one below. Code that clears fog has to pick the one that fits.
    static constexpr auto kPrefabName_Particles_FogCleared_CloudDungeon = "ParticleRoot_FogCleared_CloudDungeon";
    static constexpr auto kPrefabName_Particles_PremiumFogCleared = "ParticleRoot_PremiumFogCleared";
    static constexpr auto kPrefabName_Particles_SpeedUp = "ParticleRoot_SpeedUp";
    static constexpr auto kPrefabName_Particles_SellOrTrash = "ParticleRoot_SellOrTrash";
    static constexpr auto kPrefabName_Particles_EarthImpact = "ParticleRoot_EarthImpact";
    static constexpr auto kPrefabName_Particles_Zzz = "ParticleRoot_Zzz";
    static constexpr auto kPrefabName_Particles_ChimneySmoke = "ParticleRoot_ChimneySmoke";
    static constexpr auto kPrefabName_Particles_OpenChest1 = "ParticleRoot_OpenChest1";
    // The constant speaks of a monster and the address of an action; the address is what is looked
    // up.
    static constexpr auto kPrefabName_Particles_UserDirectedMonster = "ParticleRoot_UserDirectedAction";
    static constexpr auto kPrefabName_Particles_ChestUnlock = "ParticleRoot_ChestUnlock";
    // "Burst" in the constant is "Pulse" in the address, so a search for one misses the other.
    static constexpr auto kPrefabName_Particles_NeighborHealBurst = "ParticleRoot_NeighborHealPulse";
    static constexpr auto kPrefabName_Particles_WinObjectParticles = "ParticleRoot_WinObject";
    static constexpr auto kPrefabName_Particles_LevelLootOrb = "ParticleRoot_LevelLootOrb";
    static constexpr auto kPrefabName_Particles_UIStarSlam = "ParticleRoot_StarSlam";
    static constexpr auto kPrefabName_Particles_BuildActivity = "ParticleRoot_BuildActivity";
    static constexpr auto kPrefabName_Particles_SpawnLife = "ParticleRoot_SpawnLife";
    static constexpr auto kPrefabName_Particles_AdRewardImpact = "ParticleRoot_AdRewardImpact";
    static constexpr auto kPrefabName_Particles_KeyholdPendingUnlock = "ParticleRoot_KeyholePendingMatch";
    // This is the second chest-opening effect by its address, next to `ParticleRoot_OpenChest1`.
    // Changing that template for chests changes the light pillars too.
    static constexpr auto kPrefabName_Particles_LightPillars = "ParticleRoot_OpenChest2";
    // From here to the end of the group the addresses lack the `ParticleRoot_` prefix, so code
    // cannot tell an effect by that prefix.
    static constexpr auto kPrefabName_Particles_TempleUpgrade = "TempleFX";
    static constexpr auto kPrefabName_JeweledEgg_RevealFX = "JeweledEgg_RevealFX";
    static constexpr auto kPrefabName_DecisionEgg_RevealFX = "DecisionEgg_RevealFX";
    static constexpr auto kPrefabName_EggBankMysteryActive_InBankFX = "EggBankMysteryActive_InBankFX";
    static constexpr auto kPrefabName_EggBankMysteryCampIdleFX = "EggBankMysteryCampIdleFX";
    static constexpr auto kPrefabName_JeweledEggHudHitFX = "JeweledEggHudHitFX";
    static constexpr auto kPrefabName_EggBankCampIdleFX = "EggBankCampIdleFX";
    static constexpr auto kPrefabName_EggBankHudBounceFX = "EggBankHudBounceFX";
    static constexpr auto kPrefabName_JeweledEggCampIdleFX = "JeweledEggCampIdleFX";

    // Currencies
    static constexpr auto kPrefabName_Currency_Emblems = "Magic_Coin_1_Root";
    // Some currency addresses end in `_Root` and others, such as `Energy_1`, do not, so the suffix
    // cannot be added or cut by rule.
    static constexpr auto kPrefabName_Currency_Stone = "Stone_1_Root";
    static constexpr auto kPrefabName_Currency_Premium = "Premium_1_Root";
    static constexpr auto kPrefabName_Currency_Energy = "Energy_1";
    static constexpr auto kPrefabName_Currency_StoneOverflow = "Stone_Overflow";
    // Belongs with `kPrefabName_Currency_Emblems`, whose address is also a `Magic_Coin` one,
    // although the two constants use different words.
    static constexpr auto kPrefabName_Currency_CoinsOverflow = "Magic_Coin_Overflow";
    static constexpr auto kPrefabName_Currency_Life = "Icon_Currency_Life";

    // Families
    static constexpr std::array kPrefabNames_DeathToLife{"Loot_DeathToLife_Flowers1_1x1", "Loot_DeathToLife_Trees1_1x1",
                                                         "Loot_DeathToLife_Stones1_1x1", "Loot_DeathToLife_Misc1_1x1"};
    // Index and number do not match: index 0 holds star 1, index 4 holds star 5, and the last,
    // index 5, holds star 0. Sorting the entries would change what an index means.
    static constexpr std::array kPrefabNames_FallenStars{"Fallen_Star_1", "Fallen_Star_2", "Fallen_Star_3",
                                                         "Fallen_Star_4", "Fallen_Star_5", "Fallen_Star_0"};
    // The number is the index plus one: index 0 holds particle 1 and index 4 holds particle 5. The
    // array's size is deduced from the list, so loops should use `size()`.
    static constexpr std::array kPrefabNames_LifeParticles{"Life_Particle_1_Root", "Life_Particle_2_Root",
                                                           "Life_Particle_3_Root", "Life_Particle_4_Root",
                                                           "Life_Particle_5_Root"};
    // Three gems, again numbered one above their index, so index 2 holds `Premium_3_Root`.
    static constexpr std::array kPrefabNames_Gems{"Premium_1_Root", "Premium_2_Root", "Premium_3_Root"};
};
