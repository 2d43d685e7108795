/*
 * Keeps a list of what the source has started, each entry with the real time at which it should
 * end, and passes the sound itself on to the `Mixer`. `Play` and `PlayOneShot` both lift a pause
 * and then go through `Start`; questions about playing are answered from the list, not from the
 * mixer.
 */
#include "engine/audio/audio_source.h"

#include "engine/scene/fields.h"
#include "engine/scene/game_time.h"

namespace engine {

REGISTER_COMPONENT(AudioSource);

void AudioSource::Describe(Fields& fields) {
    fields.Add("clip", m_clip);
    fields.Add("volume", m_volume);
    fields.Add("loop", loop);
    fields.Add("playOnEnable", playOnEnable);
}

Event<const AudioClip&>& AudioSource::ClipStarted() {
    static Event<const AudioClip&> started;
    return started;
}

void AudioSource::SetClip(Shared<AudioClip> clip) {
    // Setting the clip that it already has lets it play on.
    if (clip != m_clip)
        StopClip();
    m_clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMuted(bool muted) {
    m_muted = muted;
    ApplyVolume();
}

void AudioSource::Play() {
    // Worked out before `UnPause` clears the pause. When the list is empty or holds one-shots
    // alone, `all_of` is true, so the clip starts from its beginning.
    const bool resumes = m_pausedAt && !std::ranges::all_of(m_playing, &Playing::isOneShot);
    UnPause();
    if (resumes || !m_clip)
        return;
    StopClip();
    Start(*m_clip, 1, false);
}

void AudioSource::PlayOneShot(const Shared<AudioClip>& clip, float volumeScale) {
    if (!clip)
        return;
    UnPause();
    Start(*clip, volumeScale, true);
}

void AudioSource::Pause() {
    if (m_pausedAt)
        return;
    m_pausedAt = Time::PreciseRealNow();
    for (const Playing& playing : m_playing)
        Mixer::SetPaused(playing.voice, true);
}

void AudioSource::UnPause() {
    if (!m_pausedAt)
        return;
    for (Playing& playing : m_playing) {
        // Moves the end by the length of the pause: one due at 10, paused at 4 and resumed at 9,
        // ends at 15. A looping one stays at infinity.
        playing.endsAt += Time::PreciseRealNow() - *m_pausedAt;
        Mixer::SetPaused(playing.voice, false);
    }
    m_pausedAt.reset();
}

void AudioSource::Stop() {
    for (const Playing& playing : m_playing)
        Mixer::Stop(playing.voice);
    m_playing.clear();
    m_pausedAt.reset();
}

bool AudioSource::IsPlaying() const {
    const auto lasts = [](const Playing& playing) { return playing.endsAt > Time::PreciseRealNow(); };
    return !m_pausedAt && std::ranges::any_of(m_playing, lasts);
}

void AudioSource::OnEnabled() {
    if (playOnEnable)
        Play();
}

void AudioSource::OnDisabled() {
    Stop();
}

void AudioSource::Start(const AudioClip& clip, float volumeScale, bool isOneShot) {
    if (!IsActiveAndEnabled())
        return;
    const double now = Time::PreciseRealNow();
    // Ended entries are dropped here, so the list does not grow with every one-shot.
    std::erase_if(m_playing, [&](const Playing& playing) { return playing.endsAt <= now; });

    const bool loops = loop && !isOneShot;
    const Mixer::Voice voice = Mixer::Start(clip, loops, m_muted ? 0 : m_volume * volumeScale);
    const double endsAt = loops ? std::numeric_limits<double>::infinity() : now + clip.length;
    // The scale is kept apart from the volume, so that `ApplyVolume` can work out the product
    // afresh: 0.5 at a scale of 0.8 gives 0.4.
    m_playing.push_back({voice, volumeScale, endsAt, isOneShot});
    ClipStarted().Raise(clip);
}

void AudioSource::StopClip() {
    // There is at most one such entry, as `Play` stops the last before it starts another.
    const auto playing = std::ranges::find(m_playing, false, &Playing::isOneShot);
    if (playing == m_playing.end())
        return;
    Mixer::Stop(playing->voice);
    m_playing.erase(playing);
}

void AudioSource::ApplyVolume() {
    for (const Playing& playing : m_playing)
        Mixer::SetVolume(playing.voice, m_muted ? 0 : m_volume * playing.volumeScale);
}

} // namespace engine
