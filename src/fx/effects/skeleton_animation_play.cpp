/*
 * Keeps a group of rigs playing the same clip at the same time. The group, its timer and its count
 * of idle rounds are static, so OnPlayUpdate drives them without any one player: when the timer
 * runs out, it starts another idle round or a random gesture on each member and sets the timer to
 * that clip's length.
 */
#include "fx/effects/skeleton_animation_play.h"

#include "engine/rig/rig.h"

REGISTER_COMPONENT(SkeletonAnimationPlay);
REGISTER_COMPONENT(SkeletonAnimationPreview);

void SkeletonAnimationPlay::Describe(Fields& fields) {
    fields.Add("daijiAnimation", daijiAnimation);
    fields.Add("daxiaoAnimation", daxiaoAnimation);
    fields.Add("henaiAnimation", henaiAnimation);
    fields.Add("jingyaAnimation", jingyaAnimation);
    fields.Add("paishouAnimation", paishouAnimation);
    fields.Add("zuoyoukanAnimation", zuoyoukanAnimation);
    fields.Add("skeletonAnimation", skeletonAnimation);
}

void SkeletonAnimationPlay::OnStarted() {
    constexpr float kGestureWeight = 20;
    if (!skeletonAnimation)
        skeletonAnimation = GetComponent<engine::Rig>();
    // Later players leave a filled list alone, so gestures go by the first player's clip names and
    // lengths, which the other rigs need to share. With equal weights, each has one chance in
    // five.
    if (animationStateList.Count() == 0) {
        for (const std::string& name :
             {zuoyoukanAnimation, jingyaAnimation, paishouAnimation, daxiaoAnimation, henaiAnimation})
            animationStateList.Add({name, skeletonAnimation->ClipLength(name)}, kGestureWeight);
    }
    daijiDuration = skeletonAnimation->ClipLength(daijiAnimation);
    // This round is not counted, so a fresh group idles four times before its first gesture and
    // three times between later ones.
    Idle();
    playAnimTimer.Set(daijiDuration);
}

void SkeletonAnimationPlay::Play(const std::string& animation) const {
    skeletonAnimation->Play(animation);
}

void SkeletonAnimationPlay::SetBabyList(const std::vector<Ref<engine::Rig>>& rigs) {
    babyAnimList.clear();
    for (const Ref<engine::Rig>& rig : rigs)
        SafeAddSkeletonAnimation(rig);
}

void SkeletonAnimationPlay::SafeAddSkeletonAnimation(const Ref<engine::Rig>& rig) {
    if (const auto player = rig ? rig->GetComponent<SkeletonAnimationPlay>() : nullptr) {
        // Set here because the group may be told to play before this player's OnStarted has looked
        // for its rig.
        player->skeletonAnimation = rig;
        babyAnimList.push_back(player);
    }
}

void SkeletonAnimationPlay::OnPlayUpdate() {
    std::erase_if(babyAnimList, [](const Ref<SkeletonAnimationPlay>& player) { return !player; });
    // An empty group returns before the timer is advanced.
    if (babyAnimList.empty() || !playAnimTimer.IsUpdateDone(Time::Delta()))
        return;
    if (IsDaiJiCountMax())
        OnRandomPlay();
    else
        OnIdlePlay();
}

void SkeletonAnimationPlay::OnIdlePlay() {
    for (const Ref<SkeletonAnimationPlay>& player : babyAnimList)
        player->Idle();
    playAnimTimer.Set(daijiDuration);
    ++CurentDaijiFace;
}

void SkeletonAnimationPlay::OnRandomPlay() {
    const AnimationPlay gesture = GetRandomBabyAnimationState();
    for (const Ref<SkeletonAnimationPlay>& player : babyAnimList)
        player->Play(gesture.animatioName);
    playAnimTimer.Set(gesture.duration);
    CurentDaijiFace = 0;
}
