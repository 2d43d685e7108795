/*
 * Builds the header and body of a dialog that tells what a chest or mystery item can give. A tap
 * runs ShowLootInfo, which has SetData refresh both texts from the type and then hands them to a
 * scrollable dialog. The static builders gather lines and join them with line breaks; nested loot
 * tables are flattened into one list of overall chances.
 */
#include "ui/rewards/component_ngui_loot_info_button.h"

#include "camp/victory_chests/victory_chest_manager.h"
#include "camp/victory_chests/victory_chest_vo.h"
#include "data/catalogues/shop_menus.h"
#include "data/catalogues/timed_shop_menu_item_definition.h"
#include "data/loot/loot_list_definition.h"
#include "data/loot/loot_table.h"
#include "data/taps/on_tap_behavior_definition.h"
#include "services/config/app_config.h"
#include "settings/text/script_localization.h"
#include "ui/dialogs/modal_dialog_definition.h"
#include "ui/framework/ui_system.h"

using LootInfoButton = Component_NGUI_LootInfoButton;

REGISTER_COMPONENT(Component_NGUI_LootInfoButton);

namespace {

constexpr int kGachaItemCount = 5;

template <class... Args>
std::string Line(std::string_view term, const Args&... args) {
    return engine::Format(ScriptLocalization::Get(term), args...);
}

// A name without a definition is shown as it is, so the line still says which item it means.
std::string NameOf(const std::string& prefabName) {
    const auto definition = MatchObjectDefinition::GetDefinition(prefabName);
    return definition ? definition->Name() : prefabName;
}

// "12.5% Acorn (Lvl 2)"
std::string ChanceLine(float chance, const std::string& prefabName) {
    const auto definition = MatchObjectDefinition::GetDefinition(prefabName);
    return engine::Format("{0:0.0}% {1} {2}", chance * 100, NameOf(prefabName),
                          definition ? definition->GetVisibleLevelTextShortParenthetical() : "");
}

} // namespace

void LootInfoButton::Describe(Fields& fields) {
    fields.Add("type", Type);
    fields.Handler("ShowLootInfo", this, &LootInfoButton::ShowLootInfo);
}

void LootInfoButton::OnStarted() {
    Object()->SetActive(MergeGameAppConfig::LOOT_BOX_INFO_ENABLED());
}

void LootInfoButton::ShowLootInfo() {
    // The texts are worked out again on each tap, so a chest's dialog follows what its slot holds
    // at that moment.
    SetData();
    UISystem::Show(ModalGeneric1ButtonDefinition::Presets::Scrollable1Button(_header, _body));
}

void LootInfoButton::SetData() {
    switch (Type) {
    case LootInfoType::VICTORY_CHEST_1:
    case LootInfoType::VICTORY_CHEST_2:
    case LootInfoType::VICTORY_CHEST_3: {
        // The chest types are the first three of the enum, so their values 0, 1 and 2 serve as
        // slot indexes. Moving them in the enum would pick other slots, and `at` throws when there
        // is no such slot.
        const auto& slot = VictoryChestManager::chestsInventory.at(static_cast<size_t>(Type));
        SetObject(MatchObjectDefinition::GetDefinition(slot->m_chestPrefabName));
        break;
    }
    case LootInfoType::VUZI_MYSTERY_ITEM:
        _header = Line("Dialogs/Smart_Timed_Shop_Vuzi_Mystery_Item_Label");
        _body = GetVuziMysteryItemLootInfo();
        break;
    case LootInfoType::EGG_BANK_MYSTERY_ITEM:
        _header = NameOf(PrefabDB::kPrefabName_EggBankMystery);
        _body = GetEggBankMysteryItemLootInfo();
        break;
    default: break;
    }
}

void LootInfoButton::SetObject(const Shared<MatchObjectDefinition>& def) {
    _header = def ? def->Name() : "";
    _body = GetObjectLootInfo(def);
}

std::string LootInfoButton::GetObjectLootInfo(const Shared<MatchObjectDefinition>& def) {
    // Without a definition or a tap behaviour there is nothing to list, and the body is empty.
    if (!def || !def->TapBehavior)
        return {};
    const OnTapBehaviorDefinition& tap = *def->TapBehavior;

    Lines lines;
    // Heading and lines go together: a missing table adds neither. The base of 1 makes the chances
    // under each heading start afresh.
    const auto addTable = [&](const Shared<LootTable>& table, std::string heading) {
        if (!table)
            return;
        lines.push_back(std::move(heading));
        AddLootTable(table, lines, 1);
    };
    if (def->NumTaps.Max > 1)
        lines.push_back(Line("Script/LootDropRates_TapCount", def->NumTaps.ToReadableString()));
    if (tap.BonusLootList) {
        lines.push_back(Line("Script/LootDropRates_GuaranteedReward"));
        AddLootList(tap.BonusLootList, lines);
    }
    addTable(tap.CreateOnTap(), Line("Script/LootDropRates_General_Body1", tap.CreationCount_Range.ToReadableString()));
    addTable(tap.BonusLoot(), Line("Script/LootDropRates_General_Body1", tap.BonusLootCount_Range.ToReadableString()));
    // The chance of this second bonus stands in the heading only. The lines below it tell what
    // comes once the bonus is given, and are not multiplied by it.
    addTable(tap.BonusLoot_2(), Line("Script/LootDropRates_General_Body2", tap.BonusLoot_2_Chance,
                                     tap.BonusLoot_2_CountRange.ToReadableString()));
    return engine::Join("\n", lines);
}

void LootInfoButton::AddLootList(const Shared<LootListDefinition>& loot, Lines& result) {
    for (const ItemAmountPair& item : loot->Items) {
        if (!item.ItemID.empty())
            result.push_back(engine::Format("{0} ({1}x)", NameOf(item.ItemID), item.Count));
    }
}

// Entries count as tried in order, each only when those before it missed. With a base of 1 and two
// entries of 0.5, the first gets 0.5 and the second 0.5 * 0.5 = 0.25; the last 0.25 gets no line.
void LootInfoButton::AddLootTable(const Shared<LootTable>& loot, Lines& result, float baseProbability) {
    float allMissed = 1;
    for (const LootItemChancePair& entry : loot->GetAllLootPairs()) {
        // The cap keeps `allMissed` from going below zero. An entry with a chance of 1 leaves 0
        // for those after it.
        const float chance = std::min(entry.DropChanceModifiedByABTest(), 1.0f);
        const float share = baseProbability * allMissed * chance;
        allMissed *= 1 - chance;
        // A nested table adds no line of its own but passes its share down as the base: a share of
        // 0.4 and an inner chance of 0.5 give a line of 20.0%.
        if (const Shared<LootTable> subTable = entry.m_subLootTable())
            AddLootTable(subTable, result, share);
        else
            result.push_back(ChanceLine(share, entry.LootItemPrefabName()));
    }
}

std::string LootInfoButton::GetVuziMysteryItemLootInfo() {
    const auto& offers = Component_NGUI_TimedShopMenu::SlotMysteryMenuItemDefinitions;
    float totalWeight = 0;
    // The sum has to be complete before the first line, since each chance is a part of the whole:
    // a weight of 1 in a total of 4 reads 25.0%.
    for (const auto& offer : offers)
        totalWeight += static_cast<float>(offer->Weight);

    Lines lines{Line("Script/LootDropRates_SharedMysteryItemBody")};
    for (const auto& offer : offers) {
        const std::string chance = ChanceLine(static_cast<float>(offer->Weight) / totalWeight, offer->LootOrPrefabId);
        lines.push_back(engine::Format("{0} ({1}x)", chance, offer->SaleLimitRange.ToReadableString()));
    }
    return engine::Join("\n", lines);
}

std::string LootInfoButton::GetEggBankMysteryItemLootInfo() {
    return Line("Script/LootDropRates_SharedMysteryItemBody");
}

std::string LootInfoButton::GetGachaLootInfo(const GachaTier& gachaTier) {
    Lines lines{
        Line("Script/LootDropRates_GuaranteedReward"),
        Line("Script/LootDropRates_GachaEventPoints",
             fmt::format("{}-{}", gachaTier.MinResource, gachaTier.MaxResource)),
        Line("Script/LootDropRates_GachaItems", kGachaItemCount),
    };
    float totalWeight = 0;
    for (const auto& item : gachaTier.Items)
        totalWeight += static_cast<float>(item.Weight);

    // The chance of at least one, over an average number of draws.
    const float draws = RangeI(gachaTier.MinRewards, gachaTier.MaxRewards).Midpoint();
    // A weight of 1 in 4 over 1 to 3 rewards means 2 draws, so 1 - 0.75^2 = 0.4375. Each line
    // stands for itself, so together they can pass 100%.
    for (const auto& item : gachaTier.Items)
        lines.push_back(
            ChanceLine(1 - std::pow(1 - static_cast<float>(item.Weight) / totalWeight, draws), item.RewardId));
    return engine::Join("\n", lines);
}
