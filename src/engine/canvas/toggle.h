#pragma once

#include "engine/canvas/control.h"

namespace engine {

// Keeps at most one of the toggles below it on, as for tabs.
class ToggleGroup : public Component {
public:
    void Describe(Fields& fields) override;

    // Whether a tap on the one that is on switches it off.
    bool allowSwitchOff = false;
};

// A switch, tick box or tab. It shows one object while it is on and another while it is off.
class Toggle : public Control, public IPointerClickHandler {
public:
    void Describe(Fields& fields) override;

    Event<bool> Changed;

    bool IsOn() const { return m_on; }
    void SetOn(bool on) { Set(on, true); }
    void SetOnWithoutNotice(bool on) { Set(on, false); }

    void OnPointerClick(PointerEvent&) override;

protected:
    void OnCreated() override { Show(); }

private:
    Ref<ToggleGroup> Group() const;
    void Set(bool on, bool notify);
    void Show() const;

    bool m_on = false;
    Ref<SceneObject> m_whenOn;
    Ref<SceneObject> m_whenOff;
    NamedHandler m_onChange;
    NamedHandler m_onSelect; // only when it comes on
};

} // namespace engine
