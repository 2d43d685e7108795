#pragma once

#include "engine/canvas/ui.h"
#include "engine/prelude.h"
#include "match3/level/popup/ui_manager.h"

namespace engine {
class Rig;
}

namespace match3 {

// A group of buttons that folds out of a toggle. It is open while the toggle is off.
class SettingsBar : public Component, public IEscape {
public:
    inline static Ref<SettingsBar> Current;

    static void SetToggle(const Ref<engine::Toggle>& toggle, bool value, bool invokeCallback);

    void Describe(Fields& fields) override;

    // The toggle's handler. While the board is busy, the tap is undone.
    void OnBtSettingClick();
    void OnTouchOverlay() { m_btSetting->SetOn(true); }
    bool CanEscape() override;
    // Locks the bar.
    void OnLevelWin() const;

    void SwitchActiveState() const;
    void ShowButtons(bool show) const;
    void SetToTop(bool show) const;
    // Sound, music and leaving the level are switched elsewhere; these do nothing.
    void SoundAble(bool /*able*/) {}
    void MusicAble(bool /*able*/) {}
    void OnSound() {}
    void OnMusic() {}
    void OnBtExitClick() {}

private:
    void OnCreated() override { Current = this; }
    bool IsOpen() const { return !m_btSetting->IsOn(); }

    Ref<SceneObject> m_bg;
    Ref<SceneObject> m_uid;
    Ref<engine::Toggle> m_btSetting;
    Ref<engine::Rig> m_animator;
};

} // namespace match3
