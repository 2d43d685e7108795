/*
 * Keeps two buttons floating over a house and removes itself when the house is gone. AttachTo must
 * name the house first, since Update destroys the object if it has no target. The wake button acts
 * on that house, while the sleep button reaches creatures everywhere.
 */
#include "garden/creatures/component_dragon_sleep_control.h"

#include "engine/canvas/button.h"
#include "garden/creatures/component_monster_home.h"
#include "progress/tips/tome_tip.h"
#include "settings/audio/audio_manager.h"
#include "settings/device/u_push_notification.h"

REGISTER_COMPONENT(Component_DragonSleepControl);

namespace {

// At this scale 240 units of the button layout make one unit outside it.
const Vector3 SCALE{1 / 240.0f, 1 / 240.0f, 1};

} // namespace

void Component_DragonSleepControl::Describe(Fields& fields) {
    fields.Add("target", _target);
    fields.Add("wake", ButtonWake);
    fields.Add("forceSleeping", ButtonForceSleeping);
    fields.Add("offset", PositionOffset);
}

void Component_DragonSleepControl::AttachTo(const Ref<Component_MonsterHome>& target) {
    _target = target;
    Object()->SetLocalScale(SCALE);
}

void Component_DragonSleepControl::OnCreated() {
    ButtonWake->Clicked.Subscribe(this, &Component_DragonSleepControl::OnWake);
    ButtonForceSleeping->Clicked.Subscribe(this, &Component_DragonSleepControl::OnForceSleeping);
}

void Component_DragonSleepControl::Update() {
    if (!_target)
        return Destroy(Object());
    Object()->SetPosition(_target->Object()->Position() + PositionOffset);
    // The buttons are switched off when they would find nobody: one looks at this house's
    // occupants, the other at all creatures that are not asleep.
    ButtonWake->interactable = !_target->Sleepers.empty() || !_target->Relaxers.empty();
    ButtonForceSleeping->interactable = !GetNonSleepers().empty();
}

void Component_DragonSleepControl::OnWake() {
    for (const Ref<Monster>& monster : Monster::Monsters) {
        if (monster && monster->InAHome() && monster->ActionTarget() == _target->Owner())
            monster->SetToIdle();
    }
    _target->WakeAllSleepers();
    AudioManager::Instance()->Play(AudioManager::SFX_ForceDragonsWakeUp);
    TomeTip::ShowGameTip(GameTipTypeID::Tip_WakeTest_WakeButton);
}

// Unlike OnWake, this does not look at the target house.
void Component_DragonSleepControl::OnForceSleeping() {
    for (const Ref<Monster>& monster : GetNonSleepers())
        monster->ForceSleep();
    UPushNotification::Instance()->SendPushMonsterWakeUP();
    AudioManager::Instance()->Play(AudioManager::SFX_ForceDragonsGoToSleep);
    TomeTip::ShowGameTip(GameTipTypeID::Tip_WakeTest_SendToSleepButton);
}

Monster::List Component_DragonSleepControl::GetNonSleepers() {
    // Works on a copy, so the global list keeps its entries, and ForceSleep may change it while
    // the caller loops.
    Monster::List awake = Monster::Monsters;
    std::erase_if(awake,
                  [](const auto& monster) { return !monster || monster->MonsterState == MonsterStateID::Sleep; });
    return awake;
}
