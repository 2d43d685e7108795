// The plinth of the camp's free daily chest: a tap claims the chest, which swoops to a free cell.

#include "camp/daily_chests/qz_daily_chests_manager.h"
#include "data/definitions/match_object_definition.h"
#include "data/definitions/prefab_db.h"
#include "data/taps/component_on_tap_behavior.h"
#include "garden/board/camera_manager.h"
#include "garden/objects/drawn_object.h"
#include "ui/hud/floating_text.h"

namespace {

Task<> ClaimDailyChest(Vector2 plinth) {
    const std::string chestId = QzDailyChestsManager::TryClaimChest();
    const Ref<DrawnObject> chest = DrawnObject::CreateAtPointAndSwoopToFreeCell(
        chestId, plinth, nullptr, PrefabDB::GetPrefab("ParticleRoot_ShopBuyImpact"),
        /*shakeCameraVerticalImpact=*/true);
    if (!chest)
        co_return;
    // On a full board `chest` is the orb around it.
    const auto kind = MatchObjectDefinition::GetDefinition(chestId);
    co_await FloatingText::CreateInfoText(fmt::format("+{}!", (kind ? kind : chest->Definition)->Name()),
                                          InfoTextColorID::Green, chest, true, true, true, true);
    if (chest)
        CameraManager::Instance()->SetFollowTarget(chest, /*useGlide=*/true);
}

} // namespace

void Component_OnTapBehavior::CustomCall_OnDailyChestPlinthTapped() {
    ClaimDailyChest(m_owner->DrawnCenter());
}
