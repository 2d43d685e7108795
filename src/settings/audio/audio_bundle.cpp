/*
 * Keeps one bundle for each clip set, so that sequential play resumes where the last request for
 * that set left off.
 */
#include "settings/audio/audio_bundle.h"

#include "engine/values/random.h"

std::unordered_map<const AudioClips*, AudioBundle> AudioBundle::s_bundles;

engine::Shared<AudioClip> AudioBundle::GetClip(const AudioClips& clips, BundlePlayTypeID bundlePlayType,
                                               int itemLevel) {
    // The clips are copied at the first request for this address; later requests reuse that copy.
    return s_bundles.try_emplace(&clips, clips).first->second.GetClip(bundlePlayType, itemLevel);
}

void AudioBundle::ResetSequentialPlayIndicesForAllBundles() {
    for (auto& [clips, bundle] : s_bundles)
        bundle.m_nextIndexForSequentialPlay = 0;
}

engine::Shared<AudioClip> AudioBundle::GetClip(BundlePlayTypeID bundlePlayType, int itemLevel) {
    const int count = static_cast<int>(m_clips.size());
    // Must come before the `% count` below, which would divide by zero.
    if (count == 0)
        return nullptr;

    switch (bundlePlayType) {
    case BundlePlayTypeID::Sequential:
        // Returns the old index and stores the next: three clips play 0, 1, 2, 0.
        return m_clips[std::exchange(m_nextIndexForSequentialPlay, (m_nextIndexForSequentialPlay + 1) % count)];
    case BundlePlayTypeID::Random: return m_clips[engine::Random::Range(0, count)];
    // Levels below 1 count as 1, and high ones wrap: with three clips, level 3 gives index 2 and
    // level 4 gives index 0.
    case BundlePlayTypeID::BasedOnItemLevel: return m_clips[(std::max(itemLevel, 1) - 1) % count];
    }
    return m_clips.front();
}
