#pragma once

#include "core/time/timer.h"
#include "engine/prelude.h"

#include <optional>

// Shakes an interface object now and then, to catch the eye.
class Component_UI_ShakeAnim : public Component {
public:
    void Describe(Fields& fields) override;

    void EnableAnim();
    // Unless `immediately`, a shake that is under way runs to its end.
    void DisableAnim(bool immediately);
    void StartAnim();
    void StopAnim(bool immediately);

private:
    void OnCreated() override;
    void Update() override;
    void ComeToRest();

    Vector2 m_jitterAmount{0};
    Vector2 m_jitterDelayRange{0};
    Ref<SceneObject> m_owner;

    std::optional<Timer> m_jitterTimer;
    Vector3 m_originalPosition{0};
    bool m_jitterReady = false;
    bool m_hasShaken = false;
    bool m_enabled = true;
};
