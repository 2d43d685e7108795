#include "platform/audio/sound_config.h"

#include "engine/assets/assets.h"
#include "engine/values/json.h"
#include "engine/values/strings.h"

using engine::Assets;
using engine::AudioClip;
using engine::Shared;

namespace Qelm::Audio {
namespace {

constexpr const char* PlaceholderName = "NULL";

Shared<AudioSoundConfigScriptable> LoadSoundConfig(std::string_view address) {
    const auto asset = Assets::Get<engine::TextAsset>(address);
    if (!asset)
        return nullptr;
    const engine::Json json = engine::Json::Parse(asset->text);
    const auto configuration = engine::MakeShared<AudioSoundConfigScriptable>();
    AudioSoundSerializableDictionary& table = configuration->soundConfiguration;
    json.Read("keys", table.keys);
    for (const engine::Json& clipName : json["values"].Items())
        table.values.push_back(AudioClip::Find(clipName.AsString()));
    table.OnAfterDeserialize();
    return configuration;
}

// Its files are located as text assets already.
[[maybe_unused]] const bool IsRegistered =
    Assets::Register<AudioSoundConfigScriptable>(LoadSoundConfig, [](std::string_view) { return false; });

} // namespace

std::string AudioSoundSerializableDictionary::Normalise(std::string_view name) {
    return engine::Replace(engine::Trim(name), " ", "");
}

void AudioSoundSerializableDictionary::Add(const std::string& name, Shared<AudioClip> clip) {
    BaseSerializableDictionary::Add(Normalise(name), std::move(clip));
}

void AudioSoundSerializableDictionary::OnBeforeSerialize() {
    if (const Shared<AudioClip> unnamed = Dictionary.Get(""))
        Set(Normalise(unnamed->name), unnamed);
    Dictionary.Remove("");
    BaseSerializableDictionary::OnBeforeSerialize();
    NormaliseStoredNames();
}

void AudioSoundSerializableDictionary::OnAfterDeserialize() {
    NormaliseStoredNames();
    BaseSerializableDictionary::OnAfterDeserialize();
}

void AudioSoundSerializableDictionary::NormaliseStoredNames() {
    std::ranges::transform(keys, keys.begin(), Normalise);
}

void AudioSoundConfigScriptable::AddEmptySound() {
    soundConfiguration.Dictionary.TryAdd(PlaceholderName, nullptr);
}

void AudioSoundConfigScriptable::RemoveEmptySound() {
    soundConfiguration.Dictionary.RemoveIf([](const std::string& name, const Shared<AudioClip>& clip) {
        return name.empty() || name == PlaceholderName || !clip;
    });
}

void AudioSoundConfigScriptable::KeyTrim() {
    soundConfiguration.OnBeforeSerialize();
    soundConfiguration.SetKeys(soundConfiguration.keys);
}

} // namespace Qelm::Audio
