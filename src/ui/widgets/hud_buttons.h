#pragma once

#include "engine/prelude.h"
#include "platform/common/singleton.h"

class Component_UI_ShakeAnim;

// The button that locks the garden's camera against dragging.
class Component_NGUI_Button_ScrollLock : public Component {
public:
    void Describe(Fields& fields) override;

    void Init_LevelLoaded();
    void SetScrollLockState(bool setScrollLockActive) const;
    void ActivateScrollLock() const { SetScrollLockState(true); }
    void DeactivateScrollLock() const { SetScrollLockState(false); }
    void Event_ButtonPressed();

    void StartShake() const;
    void StopShake() const;

private:
    Ref<SceneObject> Obj_LockBright;
    Ref<SceneObject> Obj_LockDark;
    Ref<Component_UI_ShakeAnim> shakeAnimComponent;
};

// Asks whether to go to the players' discussion. It starts hidden, as there is none to go to.
class Discuss_Button : public Qelm::Singleton<Discuss_Button> {
public:
    void Describe(Fields& fields) override;

    void Event_Pressed();
    void Discuss_Confirmed() {}

    Ref<SceneObject> ButtonContainerObj;

private:
    void OnStarted() override { ButtonContainerObj->SetActive(false); }
};

// Reports a layout that still has the button of the retired competition events.
class PuzzleEventMagicButton : public Qelm::Singleton<PuzzleEventMagicButton> {
private:
    void OnCreated() override { Log::Error("Competition events are deprecated!"); }
};
