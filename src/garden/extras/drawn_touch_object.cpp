#include "garden/extras/drawn_touch_object.h"

#include "core/globals/globals.h"
#include "economy/ads/ad_manager.h"
#include "economy/ads/fly_ad_system.h"
#include "economy/component_monthly_card_gems.h"
#include "engine/tween/tweens.h"
#include "game/game.h"
#include "garden/board/input/master_object_mover.h"
#include "garden/extras/decorate_system.h"
#include "settings/audio/audio_manager.h"
#include "settings/device/vibrate_system.h"
#include "settings/text/script_localization.h"
#include "ui/framework/toast.h"
#include "ui/framework/ui_system.h"

REGISTER_COMPONENT(DrawnTouchObject);

namespace {

using Handler = void (*)(DrawnTouchObject&);

constexpr int kMostAdvertChecks = 10;

// These only keep their objects from chattering.
void DoNothing(DrawnTouchObject&) {}

void NextDecorationSkin(DrawnTouchObject& touched) {
    if (const auto point = touched.GetComponentInParent<DecorateMapItem>())
        DecorateSystem::Instance().ShowNextSkin(point->pointId);
}

const engine::OrderedMap<std::string, Handler> kHandlers{
    {"Event_TouchMonthlyGems",
     [](DrawnTouchObject& touched) {
         if (const auto fountain = touched.GetComponentInChildren<Component_MonthlyCardGems>())
             fountain->Touch_Gems();
     }},
    {"Event_TouchADBoat", [](DrawnTouchObject&) { UISystem::Instance().OpenUIPanel("UIPanel_FarmPanel"); }},
    // The bottle brings the offer of the bubbles that drift in: a reward for an advert. Until the next advert is ready
    // it stays afloat for a while, and a tap on it then says why nothing opens.
    {"Event_TouchADBottle",
     [](DrawnTouchObject&) {
         if (AdManager::Instance().CanShowAD_Normal())
             UISystem::Instance().ShowUI(MakeShared<UIPanelData_FlyAD>(nullptr));
         else
             AdManager::TellNoAdvert();
     }},
    {"ClickOrganize_PropsLand", DoNothing},
    {"OpenDecorationCharacter", DoNothing},
    {"OrganizeLootOrbs", DoNothing},
    {"NextDecorationSkin", NextDecorationSkin},
};

} // namespace

void DrawnTouchObject::Describe(Fields& fields) {
    DrawnObject::Describe(fields);
    fields.Add("TouchEventFuncName", TouchEventFuncName);
}

void DrawnTouchObject::OnStarted() {
    MainInitialization();
    Event_CustomTapFunction = kHandlers.Get(TouchEventFuncName);
}

void DrawnTouchObject::Deselect() {
    MasterObjectMover::Instance().DeselectIfActiveObject(this, true);
}

void DrawnTouchObject::Bounce() const {
    engine::Tweens::KillOn(Object());
    Object()->SetLocalScale(m_originalScale);
    engine::Tweens::Punch(Object(), engine::Placement::Scale, m_originalScale * 0.125f, 1);
    AudioManager::Instance()->PlayAt(AudioManager::SFX_SelectObject1, Vector2(Object()->Position()));
}

void DrawnTouchObject::Tapped() {
    Bounce();
    VibrateSystem::Haptic(HapticType::Selection);
    if (Event_CustomTapFunction)
        Event_CustomTapFunction(*this);
}

void DrawnTouchObject::DoubleTapped() {
    Bounce();
    if (Event_CustomTapFunction)
        return Event_CustomTapFunction(*this);
    if (Globals::RandomInt(0, 8) < 5 || (Game::InAHomeArea() && TryOfferAdvert()))
        return;
    const std::string chatter = ScriptLocalization::Get(fmt::format("Dialogs/AutoText{}", Globals::RandomInt(1, 5)));
    if (!chatter.empty())
        Toast::Instance().ShowTip(chatter, InfoTextColorID::Red);
}

bool DrawnTouchObject::TryOfferAdvert() {
    if (_sessionTapRewardedAdCount++ > kMostAdvertChecks || Globals::RandomInt(0, 8) < 6 ||
        !AdManager::Instance().CanShowAD_Normal())
        return false;
    UISystem::Instance().ShowUI(MakeShared<UIPanelData_FlyAD>(nullptr));
    return true;
}
