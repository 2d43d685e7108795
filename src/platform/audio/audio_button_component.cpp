#include "platform/audio/audio_button_component.h"

#include "engine/canvas/button.h"
#include "platform/audio/audio_service.h"

namespace Qelm::Audio {

REGISTER_COMPONENT(AudioButtonComponent);

void AudioButtonComponent::OnCreated() {
    button = GetComponent<engine::Button>();
}

void AudioButtonComponent::OnEnabled() {
    button->Clicked.Subscribe(this, &AudioButtonComponent::OnClick);
}

void AudioButtonComponent::OnDisabled() {
    if (button)
        button->Clicked.Unsubscribe(this, &AudioButtonComponent::OnClick);
}

void AudioButtonComponent::OnClick() {
    AudioService::PlaySound(soundName);
}

} // namespace Qelm::Audio
