#pragma once

#include "settings/audio/sound_slot.h"

enum class BundlePlayTypeID { Sequential, Random, BasedOnItemLevel };

// Picks from a set of clips, and remembers how far sequential play has come in it.
class AudioBundle {
public:
    // A set is known by its address, so it must be one that lasts, as a slot's does. An empty set gives no clip.
    static engine::Shared<AudioClip> GetClip(const AudioClips& clips, BundlePlayTypeID bundlePlayType,
                                             int itemLevel = 0);
    static void ResetSequentialPlayIndicesForAllBundles();

    explicit AudioBundle(AudioClips clips) : m_clips(std::move(clips)) {}
    engine::Shared<AudioClip> GetClip(BundlePlayTypeID bundlePlayType, int itemLevel = 0);

private:
    static std::unordered_map<const AudioClips*, AudioBundle> s_bundles;

    AudioClips m_clips;
    int m_nextIndexForSequentialPlay = 0;
};
