#pragma once

#include "engine/canvas/control.h"

namespace engine {

class Button : public Control, public IPointerClickHandler {
public:
    void Describe(Fields& fields) override;

    // Raised after the template's `onTap` handler, which clearing the listeners leaves in place.
    Event<> Clicked;

    // As if the player had tapped it.
    void Click();
    void OnPointerClick(PointerEvent&) override { Click(); }

private:
    NamedHandler m_onTap;
};

} // namespace engine
