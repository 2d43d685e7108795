#pragma once

#include "engine/prelude.h"
#include "services/backend/live_event.h"

#include <string>
#include <vector>

class LootTable;
class MatchObjectDefinition;
struct LootListDefinition;

// clang-format off
enum class LootInfoType {
    VICTORY_CHEST_1, VICTORY_CHEST_2, VICTORY_CHEST_3, GACHA_SMALL, GACHA_MEDIUM, GACHA_LARGE, GACHA_EXTRA_LARGE,
    VUZI_MYSTERY_ITEM, EGG_BANK_MYSTERY_ITEM, GENERIC,
};
// clang-format on

// Opens a dialog that lists what a chest or a mystery item can give, and with which chance. It is there only where the
// configuration asks for it.
class Component_NGUI_LootInfoButton : public Component {
public:
    using Lines = std::vector<std::string>;
    using GachaTier = Harrowick::Module::Services::GameBackend::LiveEventGachaTierRO;

    void Describe(Fields& fields) override;

    void ShowLootInfo();
    // Works the texts out from `Type`; for the types that have no source of their own they stay as `SetObject` left
    // them.
    void SetData();
    void SetObject(const Shared<MatchObjectDefinition>& def);

    static std::string GetObjectLootInfo(const Shared<MatchObjectDefinition>& def);
    static std::string GetVuziMysteryItemLootInfo();
    static std::string GetEggBankMysteryItemLootInfo();
    static std::string GetGachaLootInfo(const GachaTier& gachaTier);
    static void AddLootList(const Shared<LootListDefinition>& loot, Lines& result);
    static void AddLootTable(const Shared<LootTable>& loot, Lines& result, float baseProbability);

    LootInfoType Type = LootInfoType::GENERIC;

protected:
    void OnStarted() override;

private:
    std::string _header;
    std::string _body;
};
