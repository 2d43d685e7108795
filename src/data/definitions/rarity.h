/*
 * A rarity pairs an id with a text key and two colours; the id alone decides equality and order,
 * and `Rarities` leads from id to entry.
 */
#pragma once

#include "core/containers/uber_dictionary.h"
#include "engine/prelude.h"

#include <compare>
#include <string>

namespace engine {
class Text;
}

// The declaration order is the ranking used by `<=>`, so a new id in the middle moves every later
// one up. Premium and Event rank above Mythical but have no entry.
enum class RarityID { NONE, Common, Uncommon, Rare, Epic, Legendary, Mythical, Premium, Event };

// How rare a kind of object is, and how a label shows that.
class Rarity {
public:
    static constexpr Color Color_Rare_Common{1, 0.7372f, 0.1524f, 1};
    // This and the four below follow Common, so changing that one colour changes all six.
    static constexpr Color Color_Rare_Uncommon = Color_Rare_Common;
    static constexpr Color Color_Rare_Rare = Color_Rare_Common;
    static constexpr Color Color_Rare_Epic = Color_Rare_Common;
    static constexpr Color Color_Rare_Legendary = Color_Rare_Common;
    static constexpr Color Color_Rare_Mythical = Color_Rare_Common;
    static constexpr Color Color_RareWhiteBG{0.863f, 0.863f, 0.863f, 0.557f};
    static constexpr Color Color_RareBlackBG{0, 0, 0, 0.554f};

    // Common to Mythical; the other ids read as null.
    static const UberDictionary<RarityID, const Rarity*> Rarities;

    std::string Name() const;
    void FormatRarityLabel(const Ref<engine::Text>& label) const;
    void FormatRarityLabel(const Ref<engine::Text>& label, const std::string& text) const;

    // Colours and name key are ignored.
    bool operator==(const Rarity& other) const { return Rareness == other.Rareness; }
    auto operator<=>(const Rarity& other) const { return Rareness <=> other.Rareness; }

    // The entries are filled by position, so keep this field order.
    RarityID Rareness;
    const char* m_locKey_Name;
    Color TextColor;
    Color TextShadowColor;
};
