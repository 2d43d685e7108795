// What the names of rewards mean, and how rewards are pictured and counted.

#include "data/definitions/match_object_definition.h"
#include "economy/currencies.h"
#include "settings/text/script_localization.h"
#include "ui/framework/ui_global.h"
#include "ui/rewards/reward_kinds.h"

#include <unordered_map>

using engine::Format, engine::TimeSpan;

namespace {

using enum RewardNameType;

// A row of the table in FindKind. Names match exactly, case included, so each accepted spelling
// has its own entry. They are views, so their characters must live as long as the static index.
struct Kind {
    RewardNameType type;
    std::vector<std::string_view> names;
    // The wallet knows the icons of the kinds that name a currency. A kind with neither is pictured by its own name.
    std::string_view icon{};
    CurrencyID currency = CurrencyID::NONE;
};

// The game's own kinds; the features add theirs (reward_kinds.h).
const Kind* FindKind(std::string_view name) {
    // Static, because the returned pointers lead into it, and not const, because the lambda below
    // appends the features' kinds.
    static std::vector<Kind> kinds{
        {Gems, {"Gems", "gems", "Gem", "gem"}, "Premium_Reward_Icon"},
        {Coin, {"Coin", "coin", "Coins", "coins", "Gold", "gold", "golds"}, "", CurrencyID::Emblems},
        {Stone, {"Stone", "stone", "Stones", "stones"}, "", CurrencyID::Stone},
        {Energy, {"Energy", "energy"}, "", CurrencyID::Energy},
        {RewardNameType::ElfInfinityEnergy, {"ElfEnergy", "elfenergy"}, "Elf_Energy_0"},
        {Puzzle_pieces, {"Puzzle_pieces"}},
        {Organize_Props, {"Organize_Props"}},
        {Coin_Tower, {"Coin_Tower"}},
        {BigBomb, {"BigBomb", "bigbomb", "Bomb", "bomb"}, "Match3Icon_BigBomb"},
        {MoveChance, {"moveChance"}},
        {Plane, {"Plane", "plane"}, "Match3Icon_Plane"},
        {HoriAndVert, {"HoriAndVert", "horiandvert", "VertAndBomb", "vertandbomb"}, "Match3Icon_HoriAndVert"},
        {ColorBomb, {"ColorBomb", "colorbomb"}, "Match3Icon_ColorBomb"},
        {Spoon, {"Spoon", "spoon"}, "Match3Icon_Spoon"},
        {Brush, {"Brush", "brush", "Cross", "cross"}, "Match3Icon_Brush"},
        {Glove, {"Glove", "glove"}, "Match3Icon_Glove"},
        {Bell, {"Bell", "bell"}, "Match3Icon_Bell"},
        {Match3InfiniteEnergy, {"InfiniteEnergy", "infiniteenergy"}, "Match3Icon_InfiniteEnergy"},
        {Match3ShopPack1, {"Match3Shop_Pack1", "match3shop_pack1", "MATCH3SHOP_PACK1"}, "Match3Icon_ShopPack1"},
        {Match3ShopPack2, {"Match3Shop_Pack2", "match3shop_pack2", "MATCH3SHOP_PACK2"}, "Match3Icon_ShopPack2"},
        {Match3InfiniteHoriAndVert, {"InfiniteHoriAndVert", "infinitehoriandvert"}, "Match3Icon_InfiniteHoriAndVert"},
        {Match3InfiniteColorBomb, {"InfiniteColorBomb", "infinitecolorbomb"}, "Match3Icon_InfiniteColorBomb"},
        {Match3InfiniteBigBomb, {"InfiniteBigBomb", "infinitebigbomb"}, "Match3Icon_InfiniteBigBomb"},
        {RewardNameType::Billing, {"billing"}, "BattlePass_Chest_4"},
        {MatchEnergy_1, {"MatchEnergy_1"}, "MatchEnergy_1"},
    };
    // Built once, on the first lookup, so a kind that joins the registry after that is not found.
    static const auto byName = [] {
        for (const RewardKind& added : Registry<RewardKind>::All())
            kinds.push_back({added.type, added.names, added.icon});
        // Filled only when `kinds` has stopped growing: a later push_back could move the rows and
        // leave the stored pointers dangling.
        std::unordered_map<std::string_view, const Kind*> index;
        for (const Kind& kind : kinds) {
            // emplace keeps the first entry for a name, so where a feature repeats one of the
            // game's names, the game's kind wins.
            for (const std::string_view each : kind.names)
                index.emplace(each, &kind);
        }
        return index;
    }();
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

// For the objects that hold a length of unlimited energy: how long so many of them last. Empty for all others.
std::string DurationOfObjects(const std::string& name, int num) {
    const bool isElfEnergy = name.starts_with("Elf_Energy_");
    Shared<MatchObjectDefinition> definition;
    if (!(isElfEnergy || name.starts_with("Element_InfiniteEnergy")) ||
        !MatchObjectDefinition::TryGetValue(name, definition))
        return {};
    // Strength is rounded up for one object before the count applies: Strength 29.5 and num 2 give
    // 2 * 30 = 60 seconds, not 59.
    const int seconds = engine::TruncateToInt(num * std::ceil(static_cast<double>(definition->Strength)));
    if (seconds <= 0)
        return {};
    return isElfEnergy ? UIGlobal::GetFormatTime(seconds)
                       : UIGlobal::GetTimespanString_OneUnit(TimeSpan::FromSeconds(seconds));
}

// Compares positions in RewardNameType, so the unlimited kinds must stay together between these
// two ends of the range.
bool IsUnlimitedInMatch3(RewardNameType type) {
    return type == Match3InfiniteEnergy || (type >= Match3InfiniteHoriAndVert && type <= Match3InfiniteDoubleTomato);
}

} // namespace

// A name that no kind lists counts as Prefab, so an unknown name is not an error here.
RewardNameType UIGlobal::JustifyRewardType(std::string_view name) {
    const Kind* kind = FindKind(name);
    return kind ? kind->type : Prefab;
}

// Fills prefabName in every case, and returns true only when the name itself has to serve. "Plane"
// gives "Match3Icon_Plane" and false; "Puzzle_pieces", which has neither currency nor icon, gives
// itself and true.
bool UIGlobal::IsRewardNamePrefab(const std::string& name, std::string& prefabName) {
    const Kind* kind = FindKind(name);
    if (kind && kind->currency != CurrencyID::NONE) {
        prefabName = GetCurrencyPrefabByCurrencyID(kind->currency);
        return false;
    }
    const bool hasIcon = kind && !kind->icon.empty();
    prefabName = hasIcon ? std::string(kind->icon) : name;
    return !hasIcon;
}

std::string UIGlobal::GetCurrencyPrefabByCurrencyID(CurrencyID currencyID) {
    return Currencies::CurrencyIconPrefabs.Get(currencyID, "");
}

// Works in two steps: the name becomes an icon, then the icon is looked up as a match object,
// whose PrefabName replaces it unless that is empty.
std::string UIGlobal::GetGiftRewardShowPrefabName(const std::string& name) {
    std::string icon;
    IsRewardNamePrefab(name, icon);
    Shared<MatchObjectDefinition> definition;
    const bool isDefined = MatchObjectDefinition::TryGetValue(icon, definition) && !definition->PrefabName.empty();
    return isDefined ? definition->PrefabName : icon;
}

// The order of the tests matters: unlimited Match-3 kinds come first, so they give a text even for
// a num below 1, where the others give none. For them and for ElfInfinityEnergy num is in seconds;
// for objects it is a count, which DurationOfObjects may turn into a time.
std::string UIGlobal::GetGiftRewardShowCount(const std::string& name, int num, bool showInfiniteText) {
    const RewardNameType type = JustifyRewardType(name);
    if (IsUnlimitedInMatch3(type))
        return showInfiniteText ? GetTimespanString_OneUnit(TimeSpan::FromSeconds(num)) : "x1";
    if (num < 1)
        return {};
    // This too relies on the order of RewardNameType. Five of a kind from Gems to Energy read
    // "+5", five Planes "x5".
    if (type >= Gems && type <= Energy)
        return Format("+{0}", num);
    if (type == RewardNameType::ElfInfinityEnergy)
        return GetFormatTime(num);
    const std::string duration = DurationOfObjects(name, num);
    return duration.empty() ? Format("x{0}", num) : duration;
}

// Asks about a single object, so one whose Strength is zero or less does not count as a reward of
// time.
bool UIGlobal::IsRewardOfTime(const std::string& name) {
    const RewardNameType type = JustifyRewardType(name);
    return IsUnlimitedInMatch3(type) || type == RewardNameType::ElfInfinityEnergy ||
           !DurationOfObjects(name, 1).empty();
}

// Only a Prefab name uses `def`, and without one its text is empty. A known kind with no case
// here, such as Plane, also gives an empty text.
std::string UIGlobal::GetCurrencyNameOrPrefabName(const std::string& name, const Shared<MatchObjectDefinition>& def) {
    switch (JustifyRewardType(name)) {
    case Prefab: return def ? def->Name() : "";
    case Gems: return ScriptLocalization::Get("Obj/Name/Premium_1_Root");
    case Coin: return ScriptLocalization::Get("Obj/Chain/Magic Currency");
    case Stone: return ScriptLocalization::Get("Obj/Chain/Stone Bricks");
    case Energy: return ScriptLocalization::Get("UI/Main/Energy");
    default: return {};
    }
}
