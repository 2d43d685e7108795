/*
 * Holds the six rarities as constants, indexes them by id, and lets each one give its localized
 * name and colour a label.
 */
#include "data/definitions/rarity.h"

#include "engine/canvas/text.h"
#include "settings/text/script_localization.h"

namespace {

// Filled by position, in the order of the fields in `Rarity`. Rare is the one entry with the white
// background colour.
constexpr Rarity kRarities[] = {
    {RarityID::Common, "Script/Rarity_Common", Rarity::Color_Rare_Common, Rarity::Color_RareBlackBG},
    {RarityID::Uncommon, "Script/Rarity_Uncommon", Rarity::Color_Rare_Uncommon, Rarity::Color_RareBlackBG},
    {RarityID::Rare, "Script/Rarity_Rare", Rarity::Color_Rare_Rare, Rarity::Color_RareWhiteBG},
    {RarityID::Epic, "Script/Rarity_Epic", Rarity::Color_Rare_Epic, Rarity::Color_RareBlackBG},
    {RarityID::Legendary, "Script/Rarity_Legendary", Rarity::Color_Rare_Legendary, Rarity::Color_RareBlackBG},
    {RarityID::Mythical, "Script/Rarity_Mythical", Rarity::Color_Rare_Mythical, Rarity::Color_RareBlackBG},
};

} // namespace

// Stores pointers into `kRarities`, which lives as long as the program, so they never dangle and
// nobody may delete them.
const UberDictionary<RarityID, const Rarity*> Rarity::Rarities = [] {
    UberDictionary<RarityID, const Rarity*> byId("Rarities");
    for (const Rarity& rarity : kRarities)
        byId.Set(rarity.Rareness, &rarity);
    return byId;
}();

std::string Rarity::Name() const {
    return ScriptLocalization::Get(m_locKey_Name);
}

// Sets the text colour only; `TextShadowColor` is left to the caller.
void Rarity::FormatRarityLabel(const Ref<engine::Text>& label) const {
    label->SetColor(TextColor);
}

void Rarity::FormatRarityLabel(const Ref<engine::Text>& label, const std::string& text) const {
    label->SetText(text);
    FormatRarityLabel(label);
}
