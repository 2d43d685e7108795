/*
 * Runs two HUD buttons: one that locks the camera and one that asks for confirmation through a
 * dialog. The lock's state lives in the Game instance and not in the button, so Init_LevelLoaded
 * can bring it back in the next level. Pressing, activating and restoring all go through
 * SetScrollLockState.
 */
#include "ui/widgets/hud_buttons.h"

#include "data/definitions/match_object_definition.h"
#include "fx/components/component_ui_shake_anim.h"
#include "game/game.h"
#include "garden/board/camera_manager.h"
#include "progress/tips/tome_tip.h"
#include "settings/audio/audio_manager.h"
#include "settings/text/script_localization.h"
#include "ui/dialogs/modal_dialog_definition.h"
#include "ui/framework/ui_system.h"
#include "ui/widgets/bouncing_arrow.h"

using ScrollLock = Component_NGUI_Button_ScrollLock;

REGISTER_COMPONENT(Component_NGUI_Button_ScrollLock);
REGISTER_COMPONENT(Discuss_Button);
REGISTER_COMPONENT(PuzzleEventMagicButton);

void ScrollLock::Describe(Fields& fields) {
    fields.Add("Obj_LockBright", Obj_LockBright);
    fields.Add("Obj_LockDark", Obj_LockDark);
    fields.Add("shakeAnimComponent", shakeAnimComponent);
    fields.Handler("Event_ButtonPressed", this, &ScrollLock::Event_ButtonPressed);
}

void ScrollLock::Init_LevelLoaded() {
    SetScrollLockState(Game::Instance()->ScrollLock_SavedState);
    // The saved lock has already been applied to the camera by now, and stays in force with the
    // button hidden.
    if (Game::InAnEventArea_Type2_ScorePuzzle())
        Object()->SetActive(false);
}

// Changes the two pictures, the saved state and the camera together, so that they agree. Without a
// camera manager the state is still saved, and a later Init_LevelLoaded applies it.
void ScrollLock::SetScrollLockState(bool setScrollLockActive) const {
    Obj_LockBright->SetActive(setScrollLockActive);
    Obj_LockDark->SetActive(!setScrollLockActive);
    Game::Instance()->ScrollLock_SavedState = setScrollLockActive;
    if (const Ref<CameraManager> camera = CameraManager::Instance())
        camera->isLocked = setScrollLockActive;
}

void ScrollLock::Event_ButtonPressed() {
    // Must be read before SetScrollLockState overwrites it; the sound below is chosen from the
    // same value.
    const bool locks = !Game::Instance()->ScrollLock_SavedState;
    SetScrollLockState(locks);
    TomeTip::ShowGameTip(GameTipTypeID::Tip_ScreenDragLock);
    // Pressing the button also puts away the help arrows that point to it.
    BouncingArrow::Disable(HelpArrowTypeID::ScrollLock);
    AudioManager::Instance()->Play(locks ? AudioManager::SFX_OptionToggleOff : AudioManager::SFX_OptionToggleOn);
}

void ScrollLock::StartShake() const {
    if (shakeAnimComponent)
        shakeAnimComponent->EnableAnim();
}

void ScrollLock::StopShake() const {
    if (shakeAnimComponent)
        shakeAnimComponent->DisableAnim(false);
}

void Discuss_Button::Describe(Fields& fields) {
    fields.Add("ButtonContainerObj", ButtonContainerObj);
    fields.Handler("Event_Pressed", this, &Discuss_Button::Event_Pressed);
}

void Discuss_Button::Event_Pressed() {
    Shared<MatchObjectDefinition> picture;
    MatchObjectDefinition::TryGetValue("Icon_SpeechWithDragon", picture);
    // Nothing happens on the press itself beyond showing the dialog. Discuss_Confirmed is the one
    // callback handed over; the two after it are left empty.
    UISystem::Show(ModalGeneric2ButtonDefinition::Presets::Simple2Button(
        Wording::Term("Script/Dialog_DiscussConfirm_Title"), Wording::Term("Script/Dialog_DiscussConfirm_Body"),
        Wording::Term("Script/Button_Discuss"), Wording::Term("Script/Button_Cancel"),
        Bind(this, &Discuss_Button::Discuss_Confirmed), {}, {}, true, true, picture, false));
}
