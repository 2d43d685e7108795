#include "engine/audio/mixer.h"

#include "engine/assets/content.h"
#include "engine/async/aside.h"
#include "engine/log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cstdarg>
#include <dlfcn.h>
#include <future>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannelCount = 48;
constexpr int kNoChannel = -1;
// A longer clip is music. It is decoded on another thread, so that no frame is held up, and is not kept afterwards.
constexpr float kLongestEffectSeconds = 10;

using Chunk = std::shared_ptr<Mix_Chunk>;
using Samples = std::shared_future<Chunk>;

struct VoiceState {
    Samples samples;
    bool loop = false;
    float volume = 1;
    bool paused = false;
    int channel = kNoChannel; // until the samples are ready
};

struct Device {
    std::map<Mixer::Voice, VoiceState> voices;
    std::map<std::string, Samples> effects;
    Mixer::Voice lastVoice = 0;
    bool suspended = false;
};

std::optional<Device> device;

Chunk Decode(const std::filesystem::path& path) {
    return {Mix_LoadWAV(path.c_str()), Mix_FreeChunk};
}

Samples SamplesOf(const AudioClip& clip) {
    if (clip.length > kLongestEffectSeconds)
        return RunAside([path = content::Path(clip.path)] { return Decode(path); });

    Samples& samples = device->effects[clip.path];
    if (!samples.valid())
        samples = std::async(std::launch::deferred, Decode, content::Path(clip.path));
    return samples;
}

void ApplySettings(const VoiceState& voice) {
    if (voice.channel == kNoChannel)
        return;
    Mix_Volume(voice.channel, static_cast<int>(std::lround(std::clamp(voice.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    (voice.paused || device->suspended ? Mix_Pause : Mix_Resume)(voice.channel);
}

// A channel stays with its voice until `Update` sees that it has ended, so a stale voice never touches another's.
int FreeChannel() {
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (std::ranges::none_of(device->voices, [&](const auto& entry) { return entry.second.channel == channel; }))
            return channel;
    }
    return kNoChannel;
}

// Starts the voice if its samples are ready. False once it is over, or when it cannot be played.
bool Advance(VoiceState& voice) {
    if (voice.channel != kNoChannel)
        return Mix_Playing(voice.channel);
    if (voice.samples.wait_for(std::chrono::seconds(0)) == std::future_status::timeout)
        return true;

    voice.channel = FreeChannel();
    if (voice.channel == kNoChannel || !voice.samples.get())
        return false;
    ApplySettings(voice); // the volume must be right from the first sample
    Mix_PlayChannel(voice.channel, voice.samples.get().get(), voice.loop ? -1 : 0);
    ApplySettings(voice); // playing undoes a pause
    return true;
}

VoiceState* FindVoice(Mixer::Voice voice) {
    if (!device)
        return nullptr;
    const auto found = device->voices.find(voice);
    return found == device->voices.end() ? nullptr : &found->second;
}

// The sound library beneath SDL writes its own complaints straight to the terminal, several lines of them when a
// machine has no sound card. They go to the log's debug level instead, and the one line that matters is ours below.
void QuietSoundLibrary(const char* /*file*/, int /*line*/, const char* function, int /*err*/, const char* format, ...) {
    char message[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    Log::Debug("Sound library: {}: {}", function ? function : "", message);
}

void QuietenSoundLibrary() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    // Kept open, so that SDL finds the same library, with the handler set, when it loads it.
    static void* const library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return;
    if (auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler")))
        setHandler(&QuietSoundLibrary);
}

} // namespace

bool Mixer::Open() {
    QuietenSoundLibrary();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        Log::Info("No sound: {}", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kChannelCount);
    device.emplace();
    return true;
}

void Mixer::Close() {
    if (!device)
        return;
    Mix_HaltChannel(-1);
    device.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Update() {
    if (!device)
        return;
    for (auto voice = device->voices.begin(); voice != device->voices.end();)
        voice = Advance(voice->second) ? std::next(voice) : device->voices.erase(voice);
}

void Mixer::SetSuspended(bool suspended) {
    if (!device)
        return;
    device->suspended = suspended;
    for (const auto& [id, voice] : device->voices)
        ApplySettings(voice);
}

Mixer::Voice Mixer::Start(const AudioClip& clip, bool loop, float volume) {
    if (!device)
        return 0;
    const Voice id = ++device->lastVoice;
    VoiceState& voice = device->voices[id] = {.samples = SamplesOf(clip), .loop = loop, .volume = volume};
    if (!Advance(voice))
        device->voices.erase(id);
    return id;
}

void Mixer::SetVolume(Voice voice, float volume) {
    if (VoiceState* state = FindVoice(voice)) {
        state->volume = volume;
        ApplySettings(*state);
    }
}

void Mixer::SetPaused(Voice voice, bool paused) {
    if (VoiceState* state = FindVoice(voice)) {
        state->paused = paused;
        ApplySettings(*state);
    }
}

void Mixer::Stop(Voice voice) {
    const VoiceState* state = FindVoice(voice);
    if (!state)
        return;
    if (state->channel != kNoChannel)
        Mix_HaltChannel(state->channel);
    device->voices.erase(voice);
}

} // namespace engine
