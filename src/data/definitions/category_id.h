/*
 * Sorts board objects into groups that the rest of the data can ask about. A MatchObjectDefinition
 * keeps a list of these values, and its HasCategory searches that list, so one object can be in
 * several groups at once. Some groups also steer code: Eggs, EggChests, NestVaults and Nests
 * decide how an object's name is put together.
 */
#pragma once

// The groups that an object's row can put it in. Rows name them, and saves hold their numbers.
// clang-format off
enum class CategoryID {
    // A member's number is its place in this list: NONE is 0, Bushes 4, Coins 5 and CoinStorage 6.
    // Taking out Bushes would move CoinStorage to 5, and a stored 5 that meant Coins would then
    // read as CoinStorage. So members must not be removed, reordered or inserted between others.
    NONE, ANY, Test, AlreadyHasWinParticles, Bushes, Coins, CoinStorage, Chest_Red, Chest_Nature, Chest_Crystal,
    Chest_Purple, Chest_SuperNest, Chest_MegaNest, Chest_ValueTest, Clouds, DeadPlants, DeadTrees, DemonGates, Dragons,
    DragonPortals, DragonTrees, Ducks, Eggs, EggsFragment, EggBankDropPremium, EggBankDropRare, EggChests, Fruit,
    FruitTrees, FloatingLifeOrbs, Grass, HealingStatues, HideLootInfoButtonInBuyConf, LifeFlowers, LifeFlowerSeeds,
    LifeParticles, LifeTrees, LifelessRocks, LifeOrbs, LivingStones, Lvl1Dragons, Lvl2Dragons, Lvl3Dragons,
    Lvl4Dragons, Lvl7Dragons, Lvl8Dragons, Lvl9Dragons, Lvl10Dragons, LootOrbs, MonsterHouse, MonsterIdol, Mountains,
    Mushrooms, MushroomCaps, MysteryEggs, Nests, NestVaults, NormalFallenStars, NotInEvents, PetrifiedRodevors,
    PrismFlowers, Riches, Seeds, StarterBundle_1, StoneBricks, StoneStorage, TapOnDeadDrop, TimedChests, Totems,
    TreasureChests, MoonChests, GoldChests, DangerousChests, OccultChests, SpectralChests, Wonders, Wood, Rodevors,
    RodevorCaves, RodevorSpawner, AlarmBonuses, ForgottenFlowers, AncientObjects, DropTest, Merge_LockedT1_A,
    Merge_LockedT1_B, Merge_LockedT1_C, Merge_LockedT1_D, Merge_LockedT2_A, Merge_LockedT2_B, Merge_LockedT2_C,
    Merge_LockedT2_D, Merge_LockedT3_A, Merge_LockedT3_B, Merge_LockedT3_C, Merge_LockedT3_D, Merge_LockedT4_A,
    Merge_LockedT4_B, Merge_LockedT4_C, Merge_LockedT4_D, EggsandDragons, Merge_Bones, Chest_UltraNest, ElfEnergy,
    Chest_Spring, Chest_Summer, Chest_Fall, Chest_Winter, Spring, Summer, Fall, Winter, Vegetableplot, Vegetable,
    Berrybush, Berry, Calamus, Mush, Wildcard, SeasonPack, SideJob6_ConA, SideJob6_A_a, SideJob6_ConB, SideJob6_B_a,
    Battery, SideJob1_A, SideJob1_C, SideJob1_E, NeedEnergy, WeekendPoint, WeekendMatchPoint, SideJob1_Photo,
    SideJob1_Point, SideJob1_Base, SideJob1_B, SideJob1_D, SideJob2_A, SideJob2_B, SideJob2_C, SideJob2_D, SideJob2_E,
    SideJob2_F, SideJob3_A, SideJob3_B, SideJob3_C, SideJob3_D, SideJob3_E, SideJob3_F, SidejobElf_003_Egg, SideJob4_A,
    SideJob4_B, SideJob4_C, SideJob4_D, SideJob4_E, SideJob4_F, SideJob7_A, SideJob7_B, SideJob5_B, SideJob8_A,
    // A new member belongs after this one, where it shifts no existing number.
    SideJob8_B, SideJob8_C,
};
// clang-format on
