#pragma once

#include "engine/prelude.h"

namespace engine {
class Button;
}

namespace Qelm::Audio {

// Plays a named sound when the button on its object is clicked.
class AudioButtonComponent : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("soundName", soundName); }

    std::string soundName;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnClick();

    Ref<engine::Button> button;
};

} // namespace Qelm::Audio
