#pragma once

#include <string>

#include "engine/prelude.h"
#include "match3/model/grid_geometry.h"
#include "match3/model/types.h"

namespace match3 {

// The base of everything that occupies cells: its place and size, its hit points, and what may be done to it.
// Items are held as Shared<>, so that a command can keep one that has left the board.
class ItemModel : public engine::SharedObject {
public:
    // The anchor is the lowest row and the leftmost column covered.
    int Row = -1;
    int Col = -1;
    int RowSpan = 1;
    int ColSpan = 1;
    // The hit points before the last change.
    int LastHp = 1;
    // While set, the item may not be eliminated.
    Shared<ItemModel> ElimLocker;
    // Seconds for which the cells under the dead item receive nothing.
    float forbiddenRecieveDelayTime = 0;

    GridPosition Position() const { return {Row, Col}; }
    void SetPosition(int row, int col);
    void SetPosition(GridPosition position) { SetPosition(position.row, position.col); }
    GridSize size() const { return {RowSpan, ColSpan}; }
    void SetSize(int rowSpan, int colSpan);
    GridRange Range() const { return {Row, Col, RowSpan, ColSpan}; }
    bool IsRanged() const { return RowSpan * ColSpan > 1; }

    int Hp() const { return m_hp; }
    // Clamps to 0..maxHp. Does nothing to a steady item.
    void SetHp(int hp);
    int maxHp() const { return m_maxHp; }
    bool IsDead() const { return m_hp < 1; }
    bool IsElimLocked() const { return static_cast<bool>(ElimLocker); }

    // Moving
    virtual bool IsSwappable() const { return Has(kSwappable); }
    virtual bool IsMovable() const { return Has(kMovable); }
    bool IsExitable() const { return Has(kExitable); }
    bool IsReverse() const { return Has(kReverse); }
    bool IsBlockConveyor() const { return Has(kBlockConveyor); }
    bool IsSupportMoveToLawnmower() const { return Has(kSupportMoveToLawnmower); }

    // What hurts it
    bool IsMatchElement() const { return Has(kMatchElement); }
    virtual bool IsElimByMatch() const { return Has(kElimByMatch); }
    virtual bool IsElimByBomb() const { return Has(kElimByBomb); }
    bool IsElimByFireWork() const { return Has(kElimByFireWork); }
    virtual bool IsSideElimByMatch() const { return Has(kSideElimByMatch | kSideElimByPoint); }
    void SetIsSideElimByMatch(bool value) { Set(kSideElimByMatch, value); }
    bool IsSideElimByPoint() const { return Has(kSideElimByPoint); }
    bool IsSteady() const { return Has(kSteady); }
    bool IsInvincible() const { return Has(kInvincible); }
    void SetIsInvincible(bool value) { Set(kInvincible, value); }

    // How a layer deals with hits on the layers above and below it
    bool IsElimOnUpDead() const { return Has(kElimOnUpDead); }
    bool IsElimBySideElimUp() const { return Has(kElimBySideElimUp); }
    bool IsElimByMatchElimDown() const { return Has(kElimByMatchElimDown); }
    bool IsElimBySideElimDown() const { return Has(kElimBySideElimDown); }
    bool IsCoverColor() const { return Has(kCoverColor); }
    bool IsBlockStripedBomb() const { return Has(kBlockStripedBomb); }
    bool IsPassElim() const { return Has(kPassElim); }

    // Whether a booster may target this item.
    virtual bool CanUseProp(PropsType) const { return false; }
    // Called by the cell that removes the dead item.
    void OnEliminate() const;

    virtual std::string Name() const { return "ItemModel"; }
    virtual std::string ToString() const;

protected:
    using Flags = uint32_t;
    static constexpr Flags kSwappable = 1 << 0;
    static constexpr Flags kMovable = 1 << 1;
    static constexpr Flags kExitable = 1 << 2;
    static constexpr Flags kReverse = 1 << 3;
    static constexpr Flags kBlockConveyor = 1 << 4;
    static constexpr Flags kSupportMoveToLawnmower = 1 << 5;
    static constexpr Flags kMatchElement = 1 << 6;
    static constexpr Flags kElimByMatch = 1 << 7;
    static constexpr Flags kElimByBomb = 1 << 8;
    static constexpr Flags kElimByFireWork = 1 << 9;
    static constexpr Flags kSideElimByMatch = 1 << 10;
    static constexpr Flags kSideElimByPoint = 1 << 11;
    static constexpr Flags kSteady = 1 << 12;
    static constexpr Flags kInvincible = 1 << 13;
    static constexpr Flags kElimOnUpDead = 1 << 14;
    static constexpr Flags kElimBySideElimUp = 1 << 15;
    static constexpr Flags kElimByMatchElimDown = 1 << 16;
    static constexpr Flags kElimBySideElimDown = 1 << 17;
    static constexpr Flags kCoverColor = 1 << 18;
    static constexpr Flags kBlockStripedBomb = 1 << 19;
    static constexpr Flags kPassElim = 1 << 20;

    // Whether any of the flags is set.
    bool Has(Flags flags) const { return (m_flags & flags) != 0; }
    void Set(Flags flags, bool value = true) { m_flags = value ? m_flags | flags : m_flags & ~flags; }

    int m_hp = 1;
    int m_maxHp = 1;
    Flags m_flags = 0;
};

} // namespace match3
