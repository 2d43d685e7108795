/*
 * Small helpers for drawing rewards, step bars and pop-ups, which skip a missing widget or an
 * empty name instead of failing.
 */
#include "events/event_shop/panels/event_shop_ui.h"

#include "engine/tween/tweens.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "fx/tween/tween_components.h"
#include "garden/objects/drawn_object.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_system.h"

namespace event_shop_ui {

void Breathe(const Ref<ItemBreathTween>& effect, bool on) {
    if (effect)
        effect->SetEnabled(on);
}

Task<> ShowReward(Ref<Component_Overlay_DrawnObjectIcon> holder, std::string rewardName) {
    if (holder && !rewardName.empty())
        co_await DrawnObject::CreateIcon_ForUIAsync(UIGlobal::GetGiftRewardShowPrefabName(rewardName), holder, false);
}

void FillStepBar(const Ref<engine::Slider>& slider, float fraction, bool useTween) {
    if (!slider)
        return;
    // A tween left from an earlier call would go on writing its own values over the new one.
    engine::Tweens::KillOn(slider);
    if (slider->Value() > fraction)
        slider->SetValue(0);
    if (!useTween) {
        slider->SetValue(fraction);
        return;
    }
    // The tween can outlast the slider, so each step checks the reference before writing.
    engine::Tweens::Value(slider, slider->Value(), fraction, 0.5f, [slider](float value) {
        if (slider)
            slider->SetValue(value);
    });
}

float Share(int done, int size) {
    // The casts come before the division, since whole numbers would turn 5 of 10 into 0 instead of
    // 0.5.
    return size != 0 ? static_cast<float>(done) / static_cast<float>(size) : 0;
}

void OpenPopup(const std::string& panel) {
    if (!panel.empty())
        UISystem::Instance().ShowUI(MakeShared<UIPanelDataBase>(panel, UIShowLayer::Popup));
}

} // namespace event_shop_ui
