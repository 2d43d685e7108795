/*
 * Translates an effect id into a sound name by searching a fixed table row by row. Where the
 * matching row offers several sounds, one is drawn at random at each call, so the same id can give
 * different names.
 */
#include "settings/audio/audio_service_extension.h"

#include "engine/values/random.h"

namespace {

// Any of the effect ids gives one of the sounds, at random where there are several.
struct Conversion {
    // Must hold at least one name, since the lookup takes element 0 of a single-sound row and `at`
    // throws on an empty one. The views do not own their text; the string literals in the table
    // last for the whole run.
    std::vector<std::string_view> sounds;
    // An id belongs in one row only: the search stops at the first match, so a repeat further down
    // would have no effect.
    std::vector<std::string_view> effectIds;
};

// Sounds come first in each row, then the ids. `SFX_SuperTap` gives `Click`, while
// `SFX_Bundle_PageFlipSound` gives `MenuSelect` or `close`. The vectors are built during static
// initialization, so code that runs in another file's static initializers must not count on the
// table being ready.
const Conversion kConversions[] = {
    {{"Click"}, {"SFX_TapGenerator", "SFX_SelectObject1", "SFX_ButtonUnClick1", "SFX_WheelTick", "SFX_SuperTap"}},
    {{"BuyItem"},
     {"SFX_SpendLow", "SFX_SpendMed", "SFX_SpendHigh", "SFX_SpendEpic", "SFX_BuyLives", "SFX_BuyFromShop"}},
    {{"Higher_Perfect"},
     {"SFX_Appear_HighLevelObject", "SFX_Appear_RainCloud", "SFX_Appear_HeroObject", "SFX_Appear_EggVault",
      "SFX_Appear_EggChest", "SFX_T2DragonAppear", "SFX_Celebrate_FirstDragon_AnimationAudio",
      "SFX_Celebrate_FirstDragon_NameComplete", "SFX_Celebrate_FirstDragon", "SFX_Celebrate_LevelRewardsUnlocked",
      "SFX_Celebrate_QuestsUnlocked", "SFX_Celebrate_VuziSaved_AnimationAudio", "SFX_Celebrate_VuziSaved_PostAnimation",
      "SFX_LevelComplete_2", "SFX_LevelComplete_3", "SFX_LevelComplete_4", "SFX_LevelComplete_5"}},
    {{"Perfect"}, {"SFX_LevelComplete_1"}},
    {{"End"}, {"SFX_QuestComplete", "SFX_Vuzi_QuestConditionComplete", "SFX_BuildingFinished"}},
    {{"MenuSelect"}, {"SFX_OpenTomeTip", "SFX_Vuzi_TapGiveButton"}},
    {{"BurstOrb"}, {"SFX_Bundle_LifeParticleHit", "SFX_BurstLifeEssence", "SFX_BurstLifeOrb"}},
    {{"SpeedUp"}, {"SFX_SpeedUpBuild", "SFX_BuyBoost"}},
    {{"Unlocked"}, {"SFX_WorldLevelUnlock", "SFX_JustDiscoveredItem", "SFX_Unlock"}},
    {{"UnlockHigh"}, {"SFX_FindSecret"}},
    {{"PropCoin"},
     {"SFX_CoinAppear1", "SFX_CoinAppear2", "SFX_CoinAppear3", "SFX_CoinAppear4", "SFX_Tap_Riches",
      "SFX_Vuzi_TapCollectReward"}},
    {{"PropStone"},
     {"SFX_StoneAppear1", "SFX_StoneAppear2", "SFX_StoneAppear3", "SFX_PressSpinButton", "SFX_HomeStarCountIncreased",
      "SFX_Tap_DragonGem"}},
    {{"PropGem"}, {"SFX_GemAppear", "SFX_CollectDailyGems", "SFX_Challenge_DoubleReward"}},
    {{"ChestOpen"},
     {"SFX_OpenChest_LowLevel", "SFX_OpenChest_HighLevel", "SFX_OpenLootOrb", "SFX_Open_EggChest", "SFX_Open_EggVault",
      "SFX_TapPurpleStar1", "SFX_TapPurpleStar2", "SFX_TapPurpleStar3"}},
    {{"ReviveDeadLand"}, {"SFX_ReviveDeadLand", "SFX_AllLandHealed"}},
    {{"Building"}, {"SFX_Bundle_BuildSwoop"}},
    {{"Reborn"},
     {"SFX_StarAppearsOnWinScreen_Star1", "SFX_StarAppearsOnWinScreen_Star2", "SFX_StarAppearsOnWinScreen_Star3",
      "SFX_StarAppearsOnWinScreen_SupplementImpact", "SFX_GotAllStarsOnWinScreen", "SFX_WakeDragons"}},
    {{"BuyProp"}, {"SFX_PremiumPurchased"}},
    {{"LevelUp"}, {"SFX_MasteryLevelUp"}},
    {{"GaiaStatueAppear"}, {"SFX_GaiaStatueAppear_1", "SFX_GaiaStatueAppear_2"}},
    {{"close"}, {"SFX_Bundle_PageFlipSound1"}},
    {{"MenuSelect", "close"}, {"SFX_Bundle_PageFlipSound"}},
    {{"Harvest 1", "Harvest 2", "Harvest 3", "Harvest 4", "Harvest 5", "Harvest 6"}, {"SFX_Bundle_HarvestSwoop"}},
    {{"Dragon_Fireball_Big_Cast_01", "Dragon_Fireball_Big_Cast_02", "Dragon_Fireball_Big_Cast_03"},
     {"SFX_Bundle_DragonFireballChambered"}},
    {{"Explosion 1", "Explosion 2", "Explosion 3"}, {"SFX_Bundle_DragonFireballHit"}},
};

} // namespace

std::string AudioServiceExtension::ConvertSFXAudioName(std::string_view sfxName) {
    for (const auto& [sounds, effectIds] : kConversions) {
        // The whole name has to match, including case: `SFX_Bundle_PageFlipSound1` does not match
        // the row for `SFX_Bundle_PageFlipSound`.
        if (std::ranges::find(effectIds, sfxName) == effectIds.end())
            continue;
        const int count = static_cast<int>(sounds.size());
        // The range has to exclude its upper end: the six harvest sounds need an index from 0 to
        // 5. A single sound is taken without drawing a random number.
        return std::string(sounds.at(count > 1 ? engine::Random::Range(0, count) : 0));
    }
    // This also lets a caller pass a name that is already a sound: `Click` is not among the ids
    // and comes back as `Click`.
    return std::string(sfxName);
}
