#pragma once

#include "core/containers/weighted_list.h"
#include "core/time/timer.h"
#include "engine/prelude.h"

namespace engine {
class Rig;
}

// A baby creature of a group that acts in step: three rounds of idling, then one gesture, and so on. There is one
// group.
class SkeletonAnimationPlay : public Component {
public:
    struct AnimationPlay {
        std::string animatioName;
        float duration = 0;
    };

    static constexpr int UpdateInterralFace = 3;

    void Describe(Fields& fields) override;
    void Idle() const { Play(daijiAnimation); }
    void Play(const std::string& animation) const;

    // A rig joins only if its object has a player.
    static void SetBabyList(const std::vector<Ref<engine::Rig>>& rigs);
    static void SafeAddSkeletonAnimation(const Ref<engine::Rig>& rig);
    // For whoever shows the group, in every frame.
    static void OnPlayUpdate();
    static void OnIdlePlay();
    static void OnRandomPlay();
    static AnimationPlay GetRandomBabyAnimationState() { return animationStateList.GetRandomElementWeighted(); }
    static bool IsDaiJiCountMax() { return CurentDaijiFace >= UpdateInterralFace; }

private:
    void OnStarted() override;

    // The names of its clips
    std::string daijiAnimation;     // idling
    std::string daxiaoAnimation;    // laughing
    std::string henaiAnimation;     // drinking milk
    std::string jingyaAnimation;    // startled
    std::string paishouAnimation;   // clapping
    std::string zuoyoukanAnimation; // looking about
    Ref<engine::Rig> skeletonAnimation;

    static inline std::vector<Ref<SkeletonAnimationPlay>> babyAnimList;
    static inline WeightedList<AnimationPlay> animationStateList; // the gestures of the first that started
    static inline Timer playAnimTimer;
    static inline int CurentDaijiFace = 0; // rounds of idling since the last gesture
    static inline float daijiDuration = 0;
};

// Marks a rig that is only for looking at.
class SkeletonAnimationPreview : public Component {};
