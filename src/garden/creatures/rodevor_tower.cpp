/*
 * Plays an enemy tower's motions and switches the texts that it shows when tapped. Describe ties
 * the fields and handlers to names, through which they can be reached from outside the code.
 */
#include "garden/creatures/rodevor_tower.h"

#include "core/globals/globals.h"
#include "engine/rig/rig.h"
#include "settings/audio/audio_manager.h"

REGISTER_COMPONENT(Component_RodevorTower);
REGISTER_COMPONENT(Component_RodevorTower_Anim);

void Component_RodevorTower_Anim::Describe(Fields& fields) {
    fields.Add("animator", animator);
    fields.Handler("PlayTapAnim", this, &Component_RodevorTower_Anim::PlayTapAnim);
    fields.Handler("PlayDestroyAnim", this, &Component_RodevorTower_Anim::PlayDestroyAnim);
}

// So that towers do not move in step.
void Component_RodevorTower_Anim::OnCreated() {
    animator->Advance(Globals::Random(1));
}

void Component_RodevorTower_Anim::PlayTapAnim() {
    animator->Play("Tap");
    // Idle is queued behind the tap motion, so it follows the tap and does not replace it.
    animator->Queue("idle", true);
}

// Unlike the tap, this motion has nothing queued after it to bring the tower back to idle.
void Component_RodevorTower_Anim::PlayDestroyAnim() {
    animator->Play("Destroy");
    AudioManager::Instance()->Play(AudioManager::SFX_RodevorTowerDestroyed);
}

void Component_RodevorTower::Describe(Fields& fields) {
    fields.Add("type", type);
    fields.Add("tapCount", tapCount);
    fields.Add("isActive", isActive);
    fields.Add("arrow", arrow);
    fields.Add("animation", animation);
    fields.Add("tapTexts", TapTexts);
    fields.Handler("CycleTapText", this, &Component_RodevorTower::CycleTapText);
    fields.Handler("HideTapText", this, &Component_RodevorTower::HideTapText);
}

void Component_RodevorTower::CycleTapText() {
    const int count = engine::CountOf(TapTexts);
    // Just one text is left on: with 3 texts and a tapCount of 4, 4 % 3 = 1 shows the second. With
    // no texts the loop never runs, so there is no division by zero.
    for (int i = 0; i < count; ++i)
        TapTexts[i]->SetActive(i == tapCount % count);
}

void Component_RodevorTower::HideTapText() {
    for (const Ref<SceneObject>& text : TapTexts)
        text->SetActive(false);
}
