#pragma once

#include "data/definitions/match_object_definition.h"
#include "data/taps/on_tap_behavior_definition.h"
#include "game/game.h"
#include "garden/board/board.h"
#include "garden/board/cell.h"
#include "garden/board/meta_cell.h"
#include "garden/objects/drawn_object.h"
#include "support/game_test.h"

#include <algorithm>
#include <optional>
#include <vector>

// The real game in a new home whose open land has been healed and emptied. Cells count from the lower left of that
// meadow, which is six wide and five high.
class MeadowTest : public GameTest {
protected:
    using Cells = std::vector<Vector2Int>;
    static constexpr int kWidth = 6;
    static constexpr int kHeight = 5;

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(BootToHome());
        Clear();
    }
    // The definitions that the test took, and may have changed, are as the tables made them again for the tests that
    // follow in this process, and so are the player's settings of merging, which a new device has as they start.
    void TearDown() override {
        Game::CampMergeRequiresOverlapToInitiate = true;
        Game::CampAllowChainReactions = true;
        Game::PreferDragonMerge5 = false;
        for (const Kept& kept : s_kept) {
            *kept.of = kept.definition;
            if (kept.of->TapBehavior && kept.taps)
                *kept.of->TapBehavior = *kept.taps;
        }
        s_kept.clear();
    }

    void Clear() {
        for (const Ref<Cell>& cell : Board::CellList(Board::Instance()->DeadCells))
            cell->TryInstantHeal();
        RunFor(2);
        for (const Ref<DrawnObject>& obj : DrawnObject::GetAllDrawnObjects()) {
            if (obj->IsLoot() || (obj->m_metaCell && !obj->InFog()))
                obj->DestroyDrawnObject(DeathReasonID::CheatUsed);
        }
        Tick();
    }

    static Shared<MatchObjectDefinition> Def(std::string_view name) {
        Shared<MatchObjectDefinition> definition = MatchObjectDefinition::GetDefinition(name);
        if (definition && std::ranges::find(s_kept, definition, &Kept::of) == s_kept.end()) {
            const auto& taps = definition->TapBehavior;
            s_kept.push_back({definition, *definition, taps ? std::optional(*taps) : std::nullopt});
        }
        return definition;
    }

    static Shared<MetaCell> FootprintAt(Vector2Int cell, const Shared<MatchObjectDefinition>& size = nullptr) {
        return Board::Instance()->GetMetaCell(7 + cell.x, 15 + cell.y, size ? size->WidthInTiles : 1,
                                              size ? size->HeightInTiles : 1);
    }
    static Ref<DrawnObject> At(Vector2Int cell) { return FootprintAt(cell)->Anchor()->Occupant(); }

    // Those that stand on open land.
    static int Count(std::string_view name) {
        const auto isInTheOpen = [](const Ref<DrawnObject>& obj) { return !obj->ShowDead() && !obj->InFog(); };
        return static_cast<int>(std::ranges::count_if(DrawnObject::DrawnObjectLists[Def(name)], isInTheOpen));
    }

    // Gives the last one.
    Ref<DrawnObject> Place(const std::string& name, const Cells& cells) {
        Ref<DrawnObject> obj;
        for (const Vector2Int& cell : cells) {
            obj = DrawnObject::Create(name);
            obj->SetRootPosition(FootprintAt(cell, obj->Definition)->Center);
            obj->OccupyMetaCell(FootprintAt(cell, obj->Definition));
        }
        Tick(2);
        return obj;
    }

    // What the object mover does from the press to the release.
    static void Drop(const Ref<DrawnObject>& obj, Vector2Int cell) {
        const Shared<MetaCell> target = FootprintAt(cell, obj->Definition);
        obj->Select();
        obj->StartingDrag();
        obj->SetRootPosition(target->Center + 0.1f);
        obj->UpdateDragOrClickTargetCell(target);
        obj->PlayerDroppedFromDrag();
        obj->Deselect();
    }

    void DropAndSettle(const Ref<DrawnObject>& obj, Vector2Int cell) {
        Drop(obj, cell);
        RunFor(2);
    }

private:
    struct Kept {
        Shared<MatchObjectDefinition> of;
        MatchObjectDefinition definition;
        std::optional<OnTapBehaviorDefinition> taps;
    };
    static inline std::vector<Kept> s_kept;
};
