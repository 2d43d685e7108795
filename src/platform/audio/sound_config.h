#pragma once

#include "engine/audio/audio_clip.h"
#include "platform/assets/serializable_dictionary.h"

namespace Qelm::Audio {

// From sound name to clip. Names that differ only in spaces are one name.
class AudioSoundSerializableDictionary
    : public BaseSerializableDictionary<std::string, engine::Shared<engine::AudioClip>> {
public:
    static std::string Normalise(std::string_view name);

    using BaseSerializableDictionary::Add;
    void Add(const std::string& name, engine::Shared<engine::AudioClip> clip) override;
    // A clip without a name is filed under its own.
    void OnBeforeSerialize() override;
    void OnAfterDeserialize() override;

private:
    void NormaliseStoredNames();
};

// The asset that names the framework's sounds: a JSON file of the two lists "keys" and "values" (clip names).
class AudioSoundConfigScriptable {
public:
    // For whoever edits the table.
    void AddEmptySound();
    void RemoveEmptySound();
    void KeyTrim();

    const AudioSoundSerializableDictionary& SoundConfiguration() const { return soundConfiguration; }

    AudioSoundSerializableDictionary soundConfiguration;
};

} // namespace Qelm::Audio
