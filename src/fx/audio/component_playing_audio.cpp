/*
 * Plays one clip on an audio source and follows it through fades and pauses to its end. The Init
 * variants place the object and meet in SharedInit, which sets the volume, starts the clip and,
 * for a clip that plays once, schedules its release. AudioState steers the rest: Update advances a
 * running fade, and Finished marks that the ending has begun. A timed end, a manual kill and an
 * outside destruction all lead to Invokable_AudioDone.
 */
#include "fx/audio/component_playing_audio.h"

#include "settings/audio/audio_manager.h"

REGISTER_COMPONENT(Component_PlayingAudio);

namespace {

constexpr std::string_view kColorBombCharge = "battle_double_five";
constexpr float kPauseFadeSeconds = 1;

const std::unordered_map<std::string_view, float> kVolumeFactors = {
    {"match3_bomb", 0.5f},
    {"match3_colorhit", 0.1f},
    {"match3_rocket", 0.7f},
    {"PUZZLE_Success_Brass_Fanfare_Bright_Wet_stereo", 0.6f},
    {"battle_bomb_small", 0.7f},
    {"battle_cross", 0.6f},
    {"battle_double_five", 0.6f},
    {"battle_double_five_hit", 0.3f},
    {"battle_normal_hit1", 0.4f},
    {"battle_normal_hit2", 0.4f},
    {"battle_normal_hit3", 0.4f},
    {"battle_normal_hit4", 0.4f},
    {"battle_normal_hit5", 0.4f},
    {"battle_normal_hit6", 0.4f},
    {"battle_normal_hit7", 0.4f},
    {"Harvest 1", 0.1f},
    {"Harvest 2", 0.1f},
    {"Harvest 3", 0.1f},
    {"Harvest 4", 0.1f},
    {"Harvest 5", 0.1f},
    {"Harvest 6", 0.1f},
    {"SFX_Camp_CollectCoin3", 0.6f},
    {"SFX_Camp_CollectGem3", 0.6f},
    {"SFX_Camp_HealingDone3", 0.8f},
    {"SFX_Camp_HealingHit3", 0.3f},
    {"SFX_Camp_OpenBubble", 0.5f},
    {"SFX_UI_QuestRewardClaim", 0.5f},
    {"Close", 0.4f},
    {"MenuSelect", 0.4f},
    {"MonsterCreated", 0.45f},
    {"SelectFault", 0.6f},
};

} // namespace

void Component_PlayingAudio::Describe(Fields& fields) {
    fields.Add("source", m_source);
}

// Clips that are not in the table keep their full volume, a factor of 1.
float Component_PlayingAudio::GetChangeVolumn(std::string_view clipName) {
    const auto factor = kVolumeFactors.find(clipName);
    return factor == kVolumeFactors.end() ? 1 : factor->second;
}

Ref<Component_PlayingAudio> Component_PlayingAudio::Init(const Shared<AudioClip>& clip,
                                                         const Ref<SceneObject>& sourceObject,
                                                         float percentOfBaselineVolume) {
    AttachTo(sourceObject);
    SharedInit(clip, percentOfBaselineVolume);
    return this;
}

Ref<Component_PlayingAudio> Component_PlayingAudio::Init(const Shared<AudioClip>& clip, Vector3 position,
                                                         float percentOfBaselineVolume) {
    Object()->SetPosition(position);
    SharedInit(clip, percentOfBaselineVolume);
    return this;
}

Ref<Component_PlayingAudio> Component_PlayingAudio::InitLoop(const Shared<AudioClip>& clip,
                                                             const Ref<SceneObject>& sourceObject, Vector3 position,
                                                             int loopID, bool autoKillIfParentDies) {
    if (sourceObject)
        AttachTo(sourceObject);
    // The loop ID must be set before Init, because SharedInit asks IsLooped whether to loop the
    // source and whether to schedule a release.
    m_clipLoopID = loopID;
    m_autoKillIfParentDies = autoKillIfParentDies;
    return Init(clip, position, 1);
}

void Component_PlayingAudio::AttachTo(const Ref<SceneObject>& sourceObject) {
    Object()->SetParent(sourceObject);
    // Kept so that Update can notice when the source object dies.
    m_attachedTo = sourceObject;
}

void Component_PlayingAudio::SharedInit(const Shared<AudioClip>& clip, float percentOfBaselineVolume) {
    if (clip->name == kColorBombCharge)
        colorBombAudioList.push_back(this);
    // The three factors multiply: with a master of 1, "match3_rocket" at half volume plays at
    // 0.35. The fade baseline is not touched here.
    m_source->SetVolume(k_MASTER_BASELINE_VOLUME * percentOfBaselineVolume * GetChangeVolumn(clip->name));
    m_source->SetClip(clip);
    m_source->loop = IsLooped();
    m_source->Play();
    // A loop gets no timed release, so it plays until it is killed or destroyed.
    if (!IsLooped())
        ReleaseAfter(clip->length);
    AudioState = AudioStateID::PlayingNormally;
}

void Component_PlayingAudio::SetCurrentVolume(float volume, bool makeBaseline) {
    m_source->SetVolume(volume);
    if (makeBaseline)
        SetBaseVolume(volume);
}

void Component_PlayingAudio::FadeIn(float seconds, bool forceToSilenceFirst) {
    if (AudioState == AudioStateID::FadingIn)
        return;
    if (forceToSilenceFirst)
        m_source->SetVolume(0);
    else if (m_source->Volume() == m_baselineVolume)
        return;

    // The paused source is silenced before it resumes, so that it doesn't burst in at its old
    // volume.
    if (AudioState == AudioStateID::Paused) {
        m_source->SetVolume(0);
        m_source->UnPause();
    }
    // A sound louder than its baseline has to come down to it, so the work goes to FadeOut with
    // the full baseline as its goal and no pause.
    if (m_source->Volume() > m_baselineVolume)
        return FadeOut(seconds, 1, false);
    m_fadeToVolume = m_baselineVolume;
    AudioState = AudioStateID::FadingIn;
    SetFadeTimer(seconds);
}

void Component_PlayingAudio::FadeOut(float seconds, float percentOfBaseline, bool pauseAfterwards) {
    using enum AudioStateID;
    if (AudioState == NotStarted || AudioState == Paused || AudioState == FadingOut || m_source->Volume() <= 0)
        return FadeComplete();
    m_fadeToPause = pauseAfterwards;
    // The goal is a share of the baseline, not of the current volume: a baseline of 0.8 and a
    // share of 0.25 give 0.2.
    m_fadeToVolume = m_baselineVolume * percentOfBaseline;
    AudioState = FadingOut;
    SetFadeTimer(seconds);
}

void Component_PlayingAudio::Pause(bool fadeOut) {
    if (!m_source)
        return;
    // The source itself is paused only when the fade ends, in FadeComplete. Without a fade it
    // stops at once and keeps its volume.
    if (fadeOut)
        return FadeOut(kPauseFadeSeconds, 0, true);
    m_source->Pause();
    AudioState = AudioStateID::Paused;
}

void Component_PlayingAudio::UnPause(bool fadeIn) {
    if (!m_source)
        return;
    if (fadeIn)
        FadeIn(kPauseFadeSeconds, false);
    else
        AudioState = AudioStateID::PlayingNormally;
    m_source->Play();
}

void Component_PlayingAudio::SetFadeTimer(float seconds) {
    m_fadeTimer.Set(seconds);
    // A fade starts from the volume heard now, so one that replaces another carries on without a
    // jump. Callers that want silence first must set it before this.
    m_fadeFromVolume = m_source->Volume();
}

void Component_PlayingAudio::Update() {
    if (AudioState == AudioStateID::FadingIn || AudioState == AudioStateID::FadingOut)
        AdvanceFade();
    // WasSet tells a source object that has died from one that was never given; a loop without a
    // source must not end itself.
    if (m_autoKillIfParentDies && m_attachedTo.WasSet() && !m_attachedTo)
        KillAudioManually();
}

void Component_PlayingAudio::AdvanceFade() {
    m_fadeTimer.Update(Time::Delta());
    // Once the timer is done the goal is used as it stands, so the comparisons below are sure to
    // end the fade. Halfway from 0.8 to 0.2 the volume is 0.5.
    const float volume =
        m_fadeTimer.Done() ? m_fadeToVolume : std::lerp(m_fadeFromVolume, m_fadeToVolume, m_fadeTimer.PercentElapsed());
    m_source->SetVolume(volume);

    if (AudioState == AudioStateID::FadingOut && volume <= m_fadeToVolume)
        FadeComplete();
    else if (AudioState == AudioStateID::FadingIn && volume >= m_fadeToVolume)
        AudioState = AudioStateID::PlayingNormally;
}

void Component_PlayingAudio::FadeComplete() {
    m_source->SetVolume(m_fadeToVolume);
    if (m_fadeToPause)
        m_source->Pause();
    AudioState = m_fadeToPause ? AudioStateID::Paused : AudioStateID::PlayingNormally;
}

Task<> Component_PlayingAudio::KillAudioManually() {
    if (m_source)
        m_source->Stop();
    return Invokable_AudioDone();
}

Task<> Component_PlayingAudio::ReleaseAfter(float seconds) {
    co_await WaitSeconds(seconds);
    // A sound that was killed early has already been through the ending and must not go through it
    // again.
    if (AudioState != AudioStateID::Finished)
        Invokable_AudioDone();
}

Task<> Component_PlayingAudio::Invokable_AudioDone() {
    // This must come before Destroy, since OnDestroyed starts the ending again for any sound that
    // is not yet Finished.
    AudioState = AudioStateID::Finished;
    // The manager may already be gone when this runs, and asking for its instance is skipped then.
    if (AudioManager::Exists())
        AudioManager::Instance()->AudioStopped(this);
    Destroy(Object());
    co_await WaitFrame();
    // Erasing at once would shift the entries under a loop that is stopping them. For a sound that
    // never joined the list this does nothing.
    std::erase(colorBombAudioList, this);
}

// A sound that goes with its source object or its scene must leave the lists too.
void Component_PlayingAudio::OnDestroyed() {
    if (AudioState != AudioStateID::Finished)
        Invokable_AudioDone();
}
