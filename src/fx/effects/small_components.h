#pragma once

// Small parts of object templates.

#include "core/time/timer.h"
#include "engine/prelude.h"
#include "engine/render/picture.h"
#include "ui/widgets/close_with_tip.h"

namespace engine {
class Sprite;
class Text;
} // namespace engine

class DrawnObject;

// Its object's sprite or image is a pair of closed eyes, which it shows for a moment now and then.
class Component_Blinker : public Component {
public:
    // Counts one frame towards opening the eyes for the first time.
    void TryFirstUnblink();

protected:
    void OnStarted() override;
    void BlinkWith(const Ref<Component>& eyelids);

private:
    static constexpr float kBlinkSeconds = 0.2f;

    void Update() override;
    void Unblink();

    Ref<Component> m_eyelids;
    Timer m_blinkDelay;
    Timer m_blinkDuration{kBlinkSeconds};
    bool m_blinking = false;
    int m_updatesToFirstUnblink = 3;
};

// The same for an image only.
class Component_Blinker_UI : public Component_Blinker {
    void OnStarted() override;
};

// Gives a sprite one of several pictures.
class Component_RandomizedSprite : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;

    Ref<engine::Sprite> spriteRenderer;
    std::vector<Shared<engine::Picture>> sprites;
};

// A part that can be taken off its object.
class Component_Detachable : public Component {
public:
    virtual void Detach() { Destroy(Object()); }
};

// Records which interface object something belongs with.
class Component_FollowUITarget : public Component {
public:
    void Init(const Ref<SceneObject>& follower, const Ref<SceneObject>& uiTarget);

    Ref<SceneObject> m_follower;
    Ref<SceneObject> m_uiTarget;
};

// A reward with a tooltip.
class Component_RewardObject : public Component {
public:
    void Describe(Fields& fields) override;
    void OnHover(bool isOver);

private:
    Ref<SceneObject> tooltip;
};

// A button over a board object that goes when the player turns to something else.
class Component_ConfirmButton : public Componet_CloseWithTip {
public:
    void OnHide() override;

    Ref<DrawnObject> forObject;
    Ref<engine::Text> confirmLabel;

private:
    void OnCreated() override;
};

// Marks that templates can carry.
class Component_SpellButtonData : public Component {};
class Component_WakeDragon : public Component {};
class Component_RotationToAround : public Component {};
