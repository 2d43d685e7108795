/*
 * Works out what swapping two cells does and how highly that swap ranks. GetSwapType goes from the
 * special to the general: both cells must be free to swap, then the bomb tables are searched, and
 * whatever they leave at None goes to a formula over the two pieces' combos. A SwapablePair then
 * keeps the type, the cells and the matches as constants and computes its weight once, on
 * construction. Nothing here looks for matches; the caller passes them in.
 */
#include "match3/engine/matching/swapable_pair.h"

#include "match3/model/config/game_config.h"
#include "match3/model/grid/cell_model.h"

namespace match3 {
namespace {

// The type counts in steps of 10000, and only Normal (5) gets extras on top. Those extras must
// total less than 10000, or a Normal swap would climb past type 6, which starts at 60000.
constexpr int kWeightPerType = 10000;
constexpr int kWeightPerCombo = 100;
constexpr int kWeightOfTwoMatches = 1000;

// In these tables Horizontal stands for both striped kinds.
struct Combination {
    BombType one;
    BombType other;
    SwapType type;
};

// Each pair is listed in one order only, because TypeOfTwoBombs tries both. A pair without a row,
// such as Square with Plane, yields None and goes on to TypeByFormula.
constexpr Combination kCombinations[] = {
    {BombType::BigBomb, BombType::BigBomb, SwapType::BigBomb_BigBomb},
    {BombType::BigBomb, BombType::Square, SwapType::BigBomb_Square},
    {BombType::BigBomb, BombType::Plane, SwapType::Plane_BigBomb},
    {BombType::BigBomb, BombType::Horizontal, SwapType::BigBomb_Striped},
    {BombType::Color, BombType::BigBomb, SwapType::Color_BigBomb},
    {BombType::Color, BombType::Color, SwapType::Color_Color},
    {BombType::Color, BombType::Horizontal, SwapType::Color_Striped},
    {BombType::Color, BombType::Square, SwapType::Color_Square},
    {BombType::Color, BombType::Plane, SwapType::Plane_Color},
    {BombType::Horizontal, BombType::Horizontal, SwapType::Striped_Striped},
    {BombType::Horizontal, BombType::Square, SwapType::Square_Striped},
    {BombType::Horizontal, BombType::Plane, SwapType::Plane_Striped},
    {BombType::Square, BombType::Square, SwapType::Square_Square},
    {BombType::Plane, BombType::Plane, SwapType::Plane_Plane},
    {BombType::VertAndBomb, BombType::VertAndBomb, SwapType::VertAndBomb_VertAndBomb},
    {BombType::VertAndBomb, BombType::Square, SwapType::VertAndBomb_Square},
    {BombType::VertAndBomb, BombType::Horizontal, SwapType::VertAndBomb_Striped},
    {BombType::VertAndBomb, BombType::Color, SwapType::VertAndBomb_Color},
};

// Color has no row because its result depends on the partner; TypeOfOneBomb handles it after the
// search.
constexpr std::pair<BombType, SwapType> kWithPlainPiece[] = {
    {BombType::VertAndBomb, SwapType::VertAndBomb_Normal}, {BombType::Plane, SwapType::Plane_Normal},
    {BombType::Square, SwapType::Square_Normal},           {BombType::BigBomb, SwapType::BigBomb_Normal},
    {BombType::Horizontal, SwapType::Striped_Normal},
};

// Bombs must pass through here before a lookup, since a striped bomb of another kind than
// Horizontal would match no row.
BombType TableKind(const ElementModel& bomb) {
    return bomb.IsStripedBomb() ? BombType::Horizontal : bomb.BombKind();
}

SwapType TypeOfTwoBombs(BombType a, BombType b) {
    for (const auto& [one, other, type] : kCombinations) {
        if ((a == one && b == other) || (a == other && b == one)) {
            return type;
        }
    }
    return SwapType::None;
}

SwapType TypeOfOneBomb(const ElementModel& bomb, const ElementModel& partner) {
    for (const auto& [kind, type] : kWithPlainPiece) {
        if (TableKind(bomb) == kind) {
            return type;
        }
    }
    return bomb.IsColorBomb() && partner.IsSwappableWithColorBomb() ? SwapType::Color : SwapType::None;
}

// For the pairs that the tables lack.
SwapType TypeByFormula(ElementCombo a, ElementCombo b) {
    const ElementCombo low = std::min(a, b);
    const ElementCombo high = std::max(a, b);
    if (low == ElementCombo::None) {
        return SwapType::None;
    }
    // A Normal result does not promise a match; that has to be checked elsewhere.
    if (low <= ElementCombo::Normal && high < ElementCombo::Color) {
        return SwapType::Normal;
    }
    // Sorting the two first makes the result independent of swap direction. Combos numbered 1 and
    // 16 give 1 + 2 * 16 = 33, which is SwapType::Color. The cast is unchecked, so a new combo
    // number needs enumerators for its sums.
    return low == ElementCombo::Invalid ? SwapType::None : static_cast<SwapType>(ToInt(low) + 2 * ToInt(high));
}

bool CanSwapNow(const Ref<CellModel>& cell) {
    return cell && cell->IsSwappable() && !cell->IsCellLockedPlayerSwapThisFrame();
}

} // namespace

// CalculateWeight reads the members type, activeMatchInfo and passiveMatchInfo, so weight must
// stay declared after them in the class: members are initialized in declaration order.
SwapablePair::SwapablePair(SwapType type, Ref<CellModel> activeCell, Ref<CellModel> passiveCell,
                           Shared<MatchInfo> active, Shared<MatchInfo> passive)
    : type(type),
      activeCell(std::move(activeCell)),
      passiveCell(std::move(passiveCell)),
      activeMatchInfo(std::move(active)),
      passiveMatchInfo(std::move(passive)),
      weight(CalculateWeight()) {}

SwapType SwapablePair::GetSwapType(const Ref<CellModel>& activeCell, const Ref<CellModel>& passiveCell) {
    if (!CanSwapNow(activeCell) || !CanSwapNow(passiveCell)) {
        return SwapType::None;
    }
    // Element is not tested for null, so a cell that passes CanSwapNow has to hold one.
    const ElementModel& a = *activeCell->Element;
    const ElementModel& b = *passiveCell->Element;
    SwapType type = SwapType::None;
    if (a.IsBomb() && b.IsBomb()) {
        type = TypeOfTwoBombs(TableKind(a), TableKind(b));
    } else if (a.IsBomb() != b.IsBomb() && GameConfig::HOP_TYPE == 0) {
        // The bomb goes first whichever cell it is in. With another HOP_TYPE a lone bomb skips the
        // table and is left to the formula.
        type = a.IsBomb() ? TypeOfOneBomb(a, b) : TypeOfOneBomb(b, a);
    }
    return type != SwapType::None ? type : TypeByFormula(a.Combo(), b.Combo());
}

std::vector<Shared<MatchInfo>> SwapablePair::Matches() const {
    std::vector<Shared<MatchInfo>> matches{activeMatchInfo, passiveMatchInfo};
    std::erase(matches, nullptr);
    return matches;
}

int SwapablePair::CalculateWeight() const {
    int total = ToInt(type) * kWeightPerType;
    if (type != SwapType::Normal) {
        return total;
    }
    // One plain match of three cells gives 50000 + 3 = 50003; two of them give 50000 + 3 + 3 +
    // 1000 = 51006. A match with a complex adds 100 times its combo number.
    for (const Shared<MatchInfo>& match : Matches()) {
        total += (match->complex ? kWeightPerCombo * ToInt(match->complex->Combo()) : 0) +
                 engine::CountOf(match->matchCells);
    }
    return total + (activeMatchInfo && passiveMatchInfo ? kWeightOfTwoMatches : 0);
}

std::string SwapablePair::ToString() const {
    const auto textOf = [](const Shared<MatchInfo>& match) { return match ? match->ToString() : "null"; };
    const auto colorOf = [](const Ref<CellModel>& cell) {
        return EnumName(cell->HasElement() ? cell->Element->Color() : ElementColor::None);
    };
    return fmt::format("{} [{}->{}]\n{}\n{}", EnumName(type), colorOf(activeCell), colorOf(passiveCell),
                       textOf(activeMatchInfo), textOf(passiveMatchInfo));
}

} // namespace match3
