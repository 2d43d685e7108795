/*
 * Shows a layer under a piece and follows its model's hit points. The factory picks the component
 * for the layer's type; from then on the skin name is built from the kind and the current hit
 * points, and a change in them plays an effect before the base class handles it. When the layer
 * counts towards a goal, a separate flying object is made for the trip.
 */
#include "match3/view/addition.h"

#include "match3/level/level_controller.h"
#include "match3/level/level_model.h"
#include "match3/mechanics/views/red_carpet_addition.h"
#include "match3/view/asset_utility.h"
#include "match3/view/effect_controller.h"
#include "match3/view/grid.h"

namespace match3 {

// Callers must expect an empty Ref for AdditionType::None, in which case the object gets no
// component.
Ref<Addition> Addition::Factory::Create(const Ref<SceneObject>& viewObject, AdditionType type) {
    if (type == AdditionType::None)
        return nullptr;
    if (type == AdditionType::RedCarpet)
        return viewObject->AddComponent<RedCarpetAddition>();
    return viewObject->AddComponent<Addition>();
}

void Addition::UpdateHolder(const Ref<Grid>& grid) {
    Object()->SetParent(grid->GetHolder(GridHolderType::Addition), false);
    AdjustZOrder(grid);
}

// Tiles with 2 hit points use the skin "FloorLayer_2"; other types put their enum name in front.
// The name is worked out at the call, so a later change in hit points needs another call.
void Addition::UpdateAnimSkin(std::string_view animName, bool loop, float startTime) {
    const std::string kind = addition()->IsTiles() ? "FloorLayer" : EnumName(addition()->Type);
    SetAnimSkin(fmt::format("{}_{}", kind, model()->Hp()), animName, loop, startTime);
}

void Addition::UpdateView() {
    ItemView::UpdateView();
    ShowStillAnim();
}

// Going from 3 to 2 plays the crush effect; a rise, or an unchanged count, plays the other.
// Without an effect controller the base class is still told.
void Addition::OnHPChange() {
    if (const Ref<EffectController> effects = EffectController::Current()) {
        if (model()->Hp() < model()->LastHp)
            effects->PlayCrushAdditionEffect(this);
        else
            effects->PlayAddAdditionEffect(this);
    }
    ItemView::OnHPChange();
}

// True means that a flight was started. A negative index stands for no goal.
bool Addition::ShowCollectAnim(int index) {
    if (index < 0)
        return false;
    const Shared<TargetModel> goal = LevelController::Current()->Level->targets.at(index);
    const Ref<SceneObject> flyer = AssetUtility::CreateFlyingTargetByTargetModel(goal);
    if (!flyer) {
        // The goal is told here that nothing will fly, so the false below does not mean it was
        // passed over.
        goal->ShowWithoutFlight();
        return false;
    }

    const Ref<Addition> copy = flyer->GetComponent<Addition>();
    // The flyer wears the skin one step above the current count: with 1 hit point left it shows
    // "FloorLayer_2", and with none left "FloorLayer_1".
    if (copy && goal->SubType == ToInt(AdditionType::Tiles))
        copy->SetAnimSkin(fmt::format("FloorLayer_{}", model()->Hp() + 1), "FloorLayer_fly");
    flyer->SetPosition(Object()->Position());
    flyer->SetLocalScale(Vector3(1));
    EffectController::Current()->ItemFlyToTargetByAnimCurve(flyer, index);
    return true;
}

} // namespace match3
