#pragma once

#include "engine/canvas/slider.h"
#include "engine/prelude.h"

class Component_Overlay_DrawnObjectIcon;
class ItemBreathTween;

// What the event shop's panels share.
namespace event_shop_ui {

void Breathe(const Ref<ItemBreathTween>& effect, bool on);
// The picture of a reward, by the object that shows it; nothing for no name.
Task<> ShowReward(Ref<Component_Overlay_DrawnObjectIcon> holder, std::string rewardName);
// Moves a step bar to `fraction`: back to empty first when it would fall, then in half a second or at once.
void FillStepBar(const Ref<engine::Slider>& slider, float fraction, bool useTween);
// The share of a step that `done` of `size` makes; 0 for a step of no size.
float Share(int done, int size);
void OpenPopup(const std::string& panel);

} // namespace event_shop_ui
