/*
 * Finds what a held object would act on when let go, marks that target, and sends eggs into the
 * storehouse. GetDropTarget is the shared lookup: the monster drop and the egg drop both start
 * from it. The highlight and the record of its latest target are static, so all objects share one
 * marker, and showing a new target moves it. An egg drop ends in one of two ways: the egg flies in
 * and is destroyed, or it is turned away and reappears elsewhere.
 */
#include "garden/objects/drawn_object.h"

#include "core/globals/garden_utils.h"
#include "core/globals/globals.h"
#include "data/definitions/category_id.h"
#include "data/definitions/match_object_definition.h"
#include "engine/tween/tweens.h"
#include "game/game.h"
#include "garden/board/board.h"
#include "garden/board/fog_group_id.h"
#include "garden/board/input/input_manager.h"
#include "garden/board/meta_cell.h"
#include "garden/extras/elf_store_house_manager.h"
#include "garden/objects/object_names.h"
#include "settings/text/localization_components.h"
#include "settings/text/script_localization.h"
#include "ui/hud/floating_text.h"
#include "ui/hud/in_level_ui_event_handler.h"

// The finger takes precedence, but only over an object with actions for
// AutonomyLevelID::UserDirected. Otherwise the object's own position, shifted by its scaled
// original offset, decides. The result may be null.
Ref<DrawnObject> DrawnObject::GetDropTarget(bool getDrawnTouchObject) const {
    const Ref<DrawnObject> underFinger =
        GetDropTargetUnder(InputManager::MouseFingerPositionWorldSpace(), getDrawnTouchObject);
    if (underFinger && underFinger->HasActionsAvailable(AutonomyLevelID::UserDirected))
        return underFinger;
    return GetDropTargetUnder(Position2D() + Vector2(m_originalPosition * m_restingScale), getDrawnTouchObject);
}

void DrawnObject::CheckForDropOnMonsterActionTarget(bool showFeedbackTextIfAvailable) {
    if (!IsAMonster() || !Idle())
        return;
    if (const Ref<DrawnObject> target = GetDropTarget())
        DroppedOnPotentialActionObject(target, showFeedbackTextIfAvailable);
}

void DrawnObject::ShowDropTargetHighlight(const Ref<DrawnObject>& dropTarget, const std::string& infoText) {
    const std::string name = dropTarget->GetBlueHighlightPrefabName();
    // The instance is reused while the prefab name stays the same. SetName stores the very name
    // that the next call compares, so without it the highlight could be rebuilt on each call.
    if (!s_dropTargetHighlight || s_dropTargetHighlight->Name() != name) {
        Destroy(s_dropTargetHighlight);
        s_dropTargetHighlight = Instantiate(name);
        s_dropTargetHighlight->SetName(name);
    }
    s_dropTargetHighlight->SetActive(true);
    s_dropTargetHighlight->SetPosition(dropTarget->RootPosition());
    s_dropTargetMostRecentTarget = dropTarget;

    // Without a HUD or its info panel the highlight still shows; only the text is left out.
    const auto hud = InLevel_UIEventHandler::Instance();
    if (!hud || !hud->DropTargetInfo)
        return;
    hud->DropTargetInfo->SetPosition(dropTarget->PositionTopCenter());
    hud->DropTargetText->SetText(infoText);
    hud->DropTargetInfo->SetActive(true);
}

void DrawnObject::HideDropTargetHighlightAndInfo() {
    if (!s_dropTargetHighlight || !s_dropTargetHighlight->IsActive())
        return;
    s_dropTargetHighlight->SetActive(false);
    if (const auto hud = InLevel_UIEventHandler::Instance(); hud && hud->DropTargetInfo)
        hud->DropTargetInfo->SetActive(false);
}

bool DrawnObject::IsStorableEgg() const {
    return Definition->IsEgg && HasCategory(CategoryID::Eggs) && !Dead() && !IsFogArea;
}

// True only when the egg was stored. After a false from a full storehouse this object has already
// been replaced or moved into a loot orb, so a caller must not go on using it as if nothing had
// happened.
bool DrawnObject::CheckForElfHouse() {
    const bool isFree = IsIn({MatchStateID::Idle, MatchStateID::SwoopingToCell, MatchStateID::PostSwoopStillSelected});
    if (!Game::InAHomeArea() || !isFree || !IsStorableEgg())
        return false;
    const Ref<DrawnObject> storehouse = GetDropTarget(true);
    if (!storehouse || storehouse->GetPrefabName() != object_names::kStorehouse)
        return false;

    ClearPreviews(m_targetMetaCell);
    ClearCurrentPushList();
    const bool isStored = ElfStoreHouseManager::Instance().SetEgg(Definition->PrefabName);
    if (isStored)
        FlyIntoStorehouse(storehouse);
    else
        BounceOffFullStorehouse(storehouse);
    return isStored;
}

void DrawnObject::BounceOffFullStorehouse(const Ref<DrawnObject>& storehouse) {
    const Footprint lastCell = ExtrasOrNone().lastCell;
    // With no last cell to return to, the egg waits in a loot orb instead.
    if (!lastCell) {
        MoveIntoLootOrb();
        return;
    }
    // Letting go must not push the storehouse aside.
    m_targetMetaCell = m_metaCell;
    Deselect();
    VacateMetaCell();
    // The egg itself does not travel back: a new one of the same prefab starts at the last cell,
    // and this one is destroyed below.
    CreateAtPointAndSwoopToFreeCell(Definition->PrefabName, lastCell->Center);
    storehouse->m_targetMetaCell =
        Board::Instance()->GetMetaCell_CenteredOn(storehouse->X(), storehouse->Y(), storehouse);
    FloatingText::CreateInfoText(ScriptLocalization::Get("Obj/ElfHouse/tip6"), InfoTextColorID::Red, this);
    DestroyDrawnObject_Immediate();
}

void DrawnObject::FlyIntoStorehouse(const Ref<DrawnObject>& storehouse) {
    using engine::Tweens;
    // Death is not among the states that CheckForElfHouse accepts, so an egg in flight cannot be
    // stored twice.
    SetMatchState(MatchStateID::Death);
    storehouse->SetMatchState(MatchStateID::Idle);

    const Vector3 start = RootPosition();
    const Vector3 door = storehouse->RootPosition() + Vector3(0.09f, 0, 1);
    // The middle of the path, raised by 2: from (0, 0) to a door at (4, 2) the apex is (2, 3).
    const Vector3 apex = (start + door) / 2.0f + Vector3(0, 2, 0);
    const auto fly = [root = m_root, start, apex, door](float t) {
        root->SetPosition({Vector2(GardenUtils::Bezier(start, apex, door, t)), 0});
    };
    // The sequence belongs to the storehouse, since the egg is gone before it ends.
    Tweens::Sequence(storehouse->m_root)
        .Insert(0, Tweens::Value(m_root, 0, 1, 0.5f, fly))
        .Insert(0, Tweens::Scale(m_root, 0, 0.6f))
        .Insert(0.4f, Tweens::Scale(storehouse->m_root, {0.9f, 1.1f, 1}, 0.2f))
        .Insert(0.6f, Tweens::Scale(storehouse->m_root, 1, 0.1f))
        .InsertCallback(0.4f,
                        [door] { Globals::CreateFromPrefabAt("ParticleSystem_HitElvesTree", door.x, door.y, door.z); });
    // The flight takes 0.5 seconds, so the egg goes on arrival, while the storehouse is still
    // stretching; that settles between 0.6 and 0.7.
    Tweens::DelayedCall(m_root, 0.5f, Guard(this, [this] { DestroyDrawnObject_Immediate(); }));
}
